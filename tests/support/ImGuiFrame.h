#pragma once
// An ImGui context of its own with its font built and a frame begun, for tests that fill draw lists
// without a renderer; gone with the object.
#include <imgui.h>

namespace drift::test {

struct ImGuiFrame {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiFrame() {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // no settings file left behind
        io.DisplaySize = {540, 960};
        unsigned char* px = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsAlpha8(&px, &w, &h);  // a frame needs the font built
        ImGui::NewFrame();
    }
    ~ImGuiFrame() { ImGui::DestroyContext(context); }
    ImGuiFrame(const ImGuiFrame&) = delete;
    ImGuiFrame& operator=(const ImGuiFrame&) = delete;
};

// An ImGui context of its own for tests that draw through a renderer backend: the backend builds the
// font texture first, then Begin starts the frame.
struct ImGuiForBackend {
    ImGuiContext* context = ImGui::CreateContext();
    ~ImGuiForBackend() { ImGui::DestroyContext(context); }
    ImGuiForBackend(const ImGuiForBackend&) = delete;
    ImGuiForBackend& operator=(const ImGuiForBackend&) = delete;
    ImGuiForBackend() = default;
    void Begin(int width, int height) {
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().DisplaySize = {float(width), float(height)};
        ImGui::NewFrame();
    }
};

}  // namespace drift::test
