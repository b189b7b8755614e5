#pragma once
// An ImGui context of its own for drawing outside the frame renderer's (the icon tool, pictures in the
// tests): current while the scope lives, with the default font and no settings or log files; the
// context current before is current again afterwards.
struct ImGuiContext;

namespace drift {

class ImGuiContextScope {
public:
    ImGuiContextScope();
    ~ImGuiContextScope();
    ImGuiContextScope(const ImGuiContextScope&) = delete;
    ImGuiContextScope& operator=(const ImGuiContextScope&) = delete;

private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
};

}  // namespace drift
