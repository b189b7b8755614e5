#pragma once
// Lays out a subtree now: every LayoutGroup under root (root included, inactive ones skipped), the
// deepest first, so a group sized to its children sees their final sizes.
namespace drift {

class GameObject;

class LayoutRebuilder {
public:
    static void ForceRebuild(GameObject* root);
};

}  // namespace drift
