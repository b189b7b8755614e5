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

}  // namespace drift::test
