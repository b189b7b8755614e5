#pragma once
// Draws the field: every component with a drawer on the objects of the world (root objects without a
// RectTransform and their children), farthest first (higher z is farther from the camera, so routes
// at z = 1 lie under ships at z = 0), in scene order where z is equal. Interface subtrees found in
// the world (world-anchored panels) are collected for a later pass, above the whole field.
#include <vector>

#include "frontend/DrawContext.h"

namespace drift {

class Component;
class ComponentDrawer;
class DrawerRegistry;
class GameObject;
class Scene;

class FieldPass {
public:
    explicit FieldPass(const DrawerRegistry& drawers) : drawers_(drawers) {}

    void Collect(const Scene& scene);
    void Draw(DrawContext ctx) const;
    const std::vector<const GameObject*>& worldInterface() const { return worldInterface_; }
    size_t itemCount() const { return items_.size(); }

private:
    struct Item {
        float z;
        int layer;
        const Component* component;
        const ComponentDrawer* drawer;
    };
    void Visit(const GameObject& obj, int depth);
    const DrawerRegistry& drawers_;
    std::vector<Item> items_;
    std::vector<const GameObject*> worldInterface_;
};

}  // namespace drift
