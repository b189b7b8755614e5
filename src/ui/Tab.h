#pragma once
// One tab of a tabbed window: its button and the object holding its page.
namespace drift {

class Button;
class GameObject;

struct Tab {
    Button* tabButton = nullptr;
    GameObject* tabView = nullptr;

    // A selected tab shows its page and disables its own button; an unselected one the reverse.
    void SetTabSelected(bool selected);
};

}  // namespace drift
