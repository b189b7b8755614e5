/*
 * Keeps the scene tree consistent: who owns each object, which objects are active, and where they
 * are in the world. Ownership moves as a unique_ptr between a parent's child list and the scene's
 * roots, while parent_ is a plain pointer back. Changes of structure or activity update the tree
 * first and then tell the scene, which calls the hooks and is marked so that its frame loop
 * notices. World values are not stored but worked out through the parents on each read; only sines
 * and cosines are cached.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "platform/engine/Scene.h"

namespace drift {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so a component never outlives its object's subtree.
    children_.clear();
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // Set before WakeComponent, because the component reaches its scene through this pointer.
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->MarkHierarchyChanged();
    scene_->WakeComponent(raw);
}

void GameObject::PropagateActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    // Visits the whole subtree, and a child with its own flag off stays inactive under an active
    // parent.
    for (auto& ch : children_) ch->PropagateActive(activeInHierarchy_);
}

void GameObject::RefreshActiveInHierarchy() {
    bool before = activeInHierarchy_;
    // The flags of the whole subtree are settled before any hook runs, so hooks see the final
    // state. Under an inactive parent SetActive changes only activeSelf_, and the comparison below
    // then ends the call without hooks.
    PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
    if (before == activeInHierarchy_) return;
    // Switching a subtree with nothing to call (a laser, its impact) changes no call of the frame loop.
    if (!NothingToCall()) scene_->MarkActivationChanged();
    if (activeInHierarchy_)
        scene_->SendActivation(this);
    else
        scene_->SendDeactivation(this);
}

bool GameObject::NothingToCall() const {
    for (const auto& c : components_)
        if (!c->started_ || !c->noUpdate_) return false;
    for (const auto& ch : children_)
        if (!ch->NothingToCall()) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    assert(it != children_.end() && "DetachChild: not a child of this object");
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    // The caller now holds the only ownership: unless it stores the result in another list, the
    // object and its subtree are destroyed.
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* p) {
    if (p == parent_) return;
    // Starts at p itself, so an object can be put neither under itself nor under a descendant,
    // where it would own itself.
    for (GameObject* a = p; a; a = a->parent_) assert(a != this && "SetParent: would make a cycle");
    // self keeps the object alive between the two lists. It joins the new one at the end, as the
    // last sibling.
    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(this) : scene_->DetachRoot(this);
    if (p) {
        self->parent_ = p;
        p->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
    }
    scene_->MarkHierarchyChanged();
    // Comes last because the result depends on the new parent: moving from an active parent to an
    // inactive one deactivates the subtree.
    RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->MutableRoots();
    int cur = GetSiblingIndex();
    if (cur < 0) return;
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (index == cur) return;
    std::unique_ptr<GameObject> self = std::move(list[size_t(cur)]);
    list.erase(list.begin() + cur);
    // index is the final position, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    list.insert(list.begin() + index, std::move(self));
    // Moving a subtree with nothing to call among its siblings leaves the order of every Start and
    // Update call as it was, and needs no new walk of the scene (a pooled gain label is brought to the
    // front on each payment).
    if (!NothingToCall()) scene_->MarkHierarchyChanged();
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->Roots();
    SetSiblingIndex(int(list.size()) - 1);
}

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < kLayerCount && "SetLayer: layers are 0..31");
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& ch : children_) ch->SetLayerRecursively(layer);
}

GameObject* GameObject::CreateChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    // An empty path gives this object itself. Among siblings of one name the first that is not
    // destroyed is taken, with no return to the others if the rest of the path is missing below
    // it.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

namespace {
// Comparing bits lets a NaN angle match itself, where == would fail and take the cosine and sine
// again on each read.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
}  // namespace

// The rotation of v by `degrees` about the view axis; the angle's cosine and sine are taken once per
// angle and kept in `trig`.
Vec3 GameObject::Rotated(Vec3 v, float degrees, Trig& trig) {
    if (degrees == 0) return v;
    if (!trig.set || !SameBits(trig.degrees, degrees)) {
        float r = degrees * kDeg2Rad;
        trig.c = std::cos(r);
        trig.s = std::sin(r);
        trig.degrees = degrees;
        trig.set = true;
    }
    const float c = trig.c, s = trig.s;
    // Positive angles turn anticlockwise: (1, 0) by 90 degrees becomes (0, 1), up to rounding. z
    // is kept.
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move, then the parents' transforms. With scale 2, rotation 90 and
    // position (5, 0), local (1, 0) goes to (2, 0), (0, 2) and (5, 2).
    Vec3 p = Rotated(Vec3::Scale(local, localScale), localRotation, trig_.local) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse order, outermost parent first: (5, 2) in that example goes
    // back to (0, 2), (2, 0) and (1, 0). An axis scaled by 0 cannot be undone and gives 0.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotated(p - localPosition, -localRotation, trig_.inverse);
    // x / 1 is x: an unscaled level (most of them) skips its divisions with the same result.
    auto div = [](float a, float b) { return b == 1 ? a : b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

// localPosition lies in the parent's space, so the object's own rotation and scale play no part.
Vec3 GameObject::WorldPosition() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetWorldPosition(Vec3 p) {
    localPosition = parent_ ? parent_->InverseTransformPoint(p) : p;
}

float GameObject::WorldRotation() const { return parent_ ? parent_->WorldRotation() + localRotation : localRotation; }

void GameObject::SetWorldRotation(float degrees) {
    // Under a parent turned by 30, a world angle of 90 is stored as 60. Angles are added and
    // subtracted without wrapping to 0..360.
    localRotation = parent_ ? degrees - parent_->WorldRotation() : degrees;
}

Vec3 GameObject::LossyScale() const {
    // Multiplies the scales axis by axis and leaves rotations out.
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale) : localScale;
}

// Right and Up turn by the same angle, so they share one cache entry and reading both takes the
// cosine and sine once.
Vec3 GameObject::Right() const { return Rotated({1, 0, 0}, WorldRotation(), trig_.world); }
Vec3 GameObject::Up() const { return Rotated({0, 1, 0}, WorldRotation(), trig_.world); }

}  // namespace drift
