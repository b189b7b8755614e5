#pragma once
// Draws one kind of component. Drawers read the component's public state and never change it.
namespace drift {

class Component;
struct DrawContext;

class ComponentDrawer {
public:
    virtual ~ComponentDrawer() = default;
    virtual void Draw(const Component& component, DrawContext& ctx) const = 0;
    // Among field objects at the same depth, higher orders draw later (on top): rocks 0, outposts 1,
    // ships and the station 2, beams 3, debris 4, particles 5, the scanner drone 6.
    virtual int DrawOrder() const { return 0; }
};

// A drawer for components of type T.
template <typename T>
class TypedDrawer : public ComponentDrawer {
public:
    void Draw(const Component& component, DrawContext& ctx) const final {
        DrawTyped(static_cast<const T&>(component), ctx);
    }

protected:
    virtual void DrawTyped(const T& component, DrawContext& ctx) const = 0;
};

}  // namespace drift
