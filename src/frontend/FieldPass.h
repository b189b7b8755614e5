#pragma once
// Draws the field: every component with a drawer on the objects of the world (root objects without a
// RectTransform and their children) that the camera sees (its culling mask holds the object's layer),
// farthest first (higher z is farther from the camera, so routes at z = 1 lie under ships at z = 0),
// then by the drawer's order, in scene order where both are equal. Interface subtrees found in the
// world (world-anchored panels) whose root the camera sees are collected for a later pass, above the
// whole field.
#include <vector>

#include "frontend/DrawContext.h"

namespace drift {

class Camera;
class Component;
class ComponentDrawer;
class DrawerRegistry;
class GameObject;
class Scene;

class FieldPass {
public:
    explicit FieldPass(const DrawerRegistry& drawers) : drawers_(drawers) {}

    // camera: whose culling mask applies; every layer when null.
    void Collect(const Scene& scene, const Camera* camera);
    void Draw(DrawContext ctx) const;
    const std::vector<const GameObject*>& worldInterface() const { return worldInterface_; }
    size_t itemCount() const { return items_.size(); }

private:
    struct Item {
        float z;
        int order;
        const Component* component;
        const ComponentDrawer* drawer;
    };
    void Visit(const GameObject& obj, int depth, const Camera* camera);
    const DrawerRegistry& drawers_;
    std::vector<Item> items_;
    std::vector<const GameObject*> worldInterface_;
};

}  // namespace drift
