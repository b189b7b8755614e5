/*
 * Makes a fresh ImGui context current and, on destruction, frees it and restores the saved one.
 */
#include "frontend/ImGuiContextScope.h"

#include <imgui.h>

namespace drift {

// previous_ must be initialised first: CreateContext makes its context current when none was.
ImGuiContextScope::ImGuiContextScope() : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.Fonts->AddFontDefault();
}

ImGuiContextScope::~ImGuiContextScope() {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

}  // namespace drift
