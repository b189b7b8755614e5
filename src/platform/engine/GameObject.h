#pragma once
// A node of the scene: name, active flag, parent, ordered children (sibling order is draw order),
// a transform and components. Owned by its parent, or by the Scene for root objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Layer (0..31): which cameras draw the object (Camera::cullingMask holds one bit per layer).
    // A new child starts on its parent's layer; re-parenting keeps the object's own.
    static constexpr int kLayerCount = 32;
    int layer() const { return layer_; }
    // Out-of-range values are a caller's bug: asserted, then clamped to 0..31.
    void SetLayer(int layer);
    // This object and every descendant.
    void SetLayerRecursively(int layer);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    GameObject* GetChild(int i) const { return children_[size_t(i)].get(); }
    // Re-parents under p (nullptr: a root). Keeps the local transform.
    void SetParent(GameObject* p);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Creates a child object (active).
    GameObject* CreateChild(std::string name);
    // The descendant at a "/"-separated path of names below this object, or nullptr.
    GameObject* Find(std::string_view path) const;
    // The path of names from the root, joined by "/".
    std::string Path() const;

    // Transform: local position, rotation about the view axis (degrees), scale. Plain fields, written
    // directly; the world values below are walked up the parents on every read.
    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vec3 LossyScale() const;
    // Maps a point from this object's local space to the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Direction of the object's local +x axis in the world (the "right"/forward of a ship seen from above).
    Vec3 Right() const;
    Vec3 Up() const;

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    // Depth first, this object first; inactive objects are searched only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    // Cosine and sine of one angle (degrees), kept with the angle they were taken of: a read up the
    // parents takes them only for an angle that changed since the last read, and gives the same bits.
    struct Trig {
        float degrees = 0, c = 1, s = 0;
        bool set = false;
    };
    struct Trigs {
        Trig local, inverse, world;  // of localRotation, -localRotation and the world rotation
    };
    static Vec3 Rotated(Vec3 v, float degrees, Trig& trig);

    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();
    // Whether the frame loop has nothing left to call in this subtree: every component has started
    // and has no Update of its own.
    bool NothingToCall() const;
    void PropagateActive(bool parentActive);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Trigs trig_;
};

}  // namespace drift
