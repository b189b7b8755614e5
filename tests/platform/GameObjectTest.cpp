// Each object keeps the cosine and sine of its angles: after any change up the chain a read must give
// what a walk up the parents that takes them anew gives, to the bit.
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace drift::test {
namespace {

Vec3 Turned(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The world values walked up from the local fields, nothing kept.
Vec3 WalkedPoint(const GameObject* g, Vec3 p) {
    for (; g; g = g->parent()) p = Turned(Vec3::Scale(p, g->localScale), g->localRotation) + g->localPosition;
    return p;
}
Vec3 WalkedPosition(const GameObject* g) { return g->parent() ? WalkedPoint(g->parent(), g->localPosition) : g->localPosition; }
float WalkedRotation(const GameObject* g) { return g->parent() ? WalkedRotation(g->parent()) + g->localRotation : g->localRotation; }
Vec3 WalkedScale(const GameObject* g) { return g->parent() ? Vec3::Scale(WalkedScale(g->parent()), g->localScale) : g->localScale; }

void ExpectSameBits(Vec3 a, Vec3 b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

void ExpectWalked(const GameObject* g) {
    ExpectSameBits(g->WorldPosition(), WalkedPosition(g));
    EXPECT_EQ(g->WorldRotation(), WalkedRotation(g));
    ExpectSameBits(g->LossyScale(), WalkedScale(g));
    ExpectSameBits(g->Right(), Turned({1, 0, 0}, WalkedRotation(g)));
    ExpectSameBits(g->Up(), Turned({0, 1, 0}, WalkedRotation(g)));
    ExpectSameBits(g->TransformPoint({0.5f, -2, 0}), WalkedPoint(g, {0.5f, -2, 0}));
}

struct Chain {
    Scene scene;
    GameObject* root = scene.CreateObject("Root");
    GameObject* mid = root->CreateChild("Mid");
    GameObject* leaf = mid->CreateChild("Leaf");
    GameObject* other = scene.CreateObject("Other");
    Chain() {
        root->localPosition = {3, -1, 0};
        root->localRotation = 30;
        mid->localPosition = {1.5f, 2, 0};
        mid->localRotation = -12.5f;
        mid->localScale = {2, 2, 1};
        leaf->localPosition = {0.25f, 0.75f, 1};
        leaf->localRotation = 7;
        other->localPosition = {-20, 4, 0};
        other->localRotation = 145;
        other->localScale = {0.5f, 0.5f, 1};
    }
};

TEST(GameObjectTransform, ChildReadsWhatTheWalkGivesAfterEveryChangeUpTheChain) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    } cases[] = {
        {"parent moved", [](Chain& c) { c.mid->localPosition = {4, 4, 0}; }},
        {"parent moved along one axis", [](Chain& c) { c.mid->localPosition.x += 0.125f; }},
        {"grandparent moved", [](Chain& c) { c.root->localPosition.y = 9; }},
        {"parent rotated", [](Chain& c) { c.mid->localRotation += 90; }},
        {"grandparent rotated", [](Chain& c) { c.root->localRotation = -60; }},
        {"parent rotated to zero", [](Chain& c) { c.mid->localRotation = 0; }},
        {"parent scaled", [](Chain& c) { c.mid->localScale = {3, 0.5f, 1}; }},
        {"grandparent scaled along one axis", [](Chain& c) { c.root->localScale.x = 4; }},
        {"parent placed in the world", [](Chain& c) { c.mid->SetWorldPosition({-7, 2.5f, 0}); }},
        {"grandparent turned in the world", [](Chain& c) { c.root->SetWorldRotation(200); }},
        {"re-parented under another object", [](Chain& c) { c.leaf->SetParent(c.other); }},
        {"parent re-parented under another object", [](Chain& c) { c.mid->SetParent(c.other); }},
        {"made a root", [](Chain& c) { c.leaf->SetParent(nullptr); }},
        {"parent made a root", [](Chain& c) { c.mid->SetParent(nullptr); }},
        {"own position written", [](Chain& c) { c.leaf->localPosition.y = -3; }},
        {"own rotation written", [](Chain& c) { c.leaf->localRotation = 123.25f; }},
        {"placed and turned in the world", [](Chain& c) {
             c.leaf->SetWorldPosition({1, 1, 0});
             c.leaf->SetWorldRotation(-45);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        ExpectWalked(c.leaf);  // read once, so the angles' cosines and sines are kept
        const Vec3 before = c.leaf->WorldPosition();
        k.change(c);
        ExpectWalked(c.leaf);
        ExpectWalked(c.mid);
        // And it moved: every change above moves the leaf.
        const Vec3 after = c.leaf->WorldPosition();
        EXPECT_TRUE(after.x != before.x || after.y != before.y || c.leaf->WorldRotation() != 0) << "nothing changed";
    }
}

TEST(GameObjectTransform, KnownPlacesAfterParentChanges) {
    Scene scene;
    GameObject* p = scene.CreateObject("P");
    GameObject* c = p->CreateChild("C");
    c->localPosition = {1, 0, 0};
    EXPECT_FLOAT_EQ(c->WorldPosition().x, 1);
    p->localPosition = {10, 0, 0};
    EXPECT_FLOAT_EQ(c->WorldPosition().x, 11);
    p->localRotation = 90;
    EXPECT_NEAR(c->WorldPosition().x, 10, 1e-5);
    EXPECT_NEAR(c->WorldPosition().y, 1, 1e-5);
    EXPECT_FLOAT_EQ(c->WorldRotation(), 90);
    p->localScale = {3, 3, 1};
    EXPECT_NEAR(c->WorldPosition().y, 3, 1e-5);
    EXPECT_FLOAT_EQ(c->LossyScale().x, 3);
    GameObject* q = scene.CreateObject("Q");
    q->localPosition = {-5, 0, 0};
    c->SetParent(q);
    EXPECT_FLOAT_EQ(c->WorldPosition().x, -4);
    EXPECT_FLOAT_EQ(c->WorldRotation(), 0);
    EXPECT_FLOAT_EQ(c->LossyScale().x, 1);
}

// A destroyed parent's place may be taken by a new object at the same address: the child moved under
// it reads the new parent's transform, not the old one's.
TEST(GameObjectTransform, NewParentInTheOldOnesPlace) {
    Scene scene;
    GameObject* keep = scene.CreateObject("Keep");
    keep->localPosition = {1, 2, 0};
    for (int i = 0; i < 20; ++i) {
        GameObject* p = scene.CreateObject("P");
        p->localPosition = {float(i), float(-i), 0};
        p->localRotation = float(i * 10);
        GameObject* c = p->CreateChild("C");
        c->localPosition = {1, 1, 0};
        ExpectWalked(c);
        c->SetParent(keep);
        ExpectWalked(c);
        c->SetParent(p);
        ExpectWalked(c);
        scene.DestroyImmediate(p);
    }
}

// A component with no Update of its own.
class Plain : public Component {};

// A component that writes its name into the frame's list on every Update.
class Calls : public Component {
public:
    Calls(std::vector<std::string>& out, std::string name) : out_(out), name_(std::move(name)) {}
    void Update() override { out_.push_back(name_); }

private:
    std::vector<std::string>& out_;
    std::string name_;
};

// A subtree with nothing left to call (started, no Update of its own) is moved and switched without a new
// walk of the scene; the frame loop's calls stay what a walk gives, and a subtree that gains something to
// call is walked again.
TEST(GameObjectFrameLoop, SubtreesWithNothingToCallMoveAndSwitchWithoutChangingTheCalls) {
    using Lines = std::vector<std::string>;
    Scene scene;
    Lines calls;
    GameObject* parent = scene.CreateObject("P");
    GameObject* label = parent->CreateChild("Label");
    label->AddComponent<Plain>();
    label->CreateChild("Glyph")->AddComponent<Plain>();
    for (const char* name : {"a", "b", "c"}) parent->CreateChild(name)->AddComponent<Calls>(calls, name);
    auto frame = [&] {
        calls.clear();
        scene.Step(1.0f / 60);
        return calls;
    };
    EXPECT_EQ(frame(), (Lines{"a", "b", "c"}));
    label->SetAsLastSibling();
    label->SetActive(false);
    EXPECT_EQ(frame(), (Lines{"a", "b", "c"}));
    label->SetActive(true);
    label->SetAsFirstSibling();
    EXPECT_EQ(frame(), (Lines{"a", "b", "c"}));

    label->AddComponent<Calls>(calls, "label");
    EXPECT_EQ(frame(), (Lines{"label", "a", "b", "c"}));
    label->SetAsLastSibling();
    EXPECT_EQ(frame(), (Lines{"a", "b", "c", "label"}));
    label->SetActive(false);
    EXPECT_EQ(frame(), (Lines{"a", "b", "c"}));
    label->SetActive(true);
    EXPECT_EQ(frame(), (Lines{"a", "b", "c", "label"}));

    // Switched off before it ever started: switching it on again must bring it in.
    GameObject* late = parent->CreateChild("late");
    late->SetActive(false);
    late->AddComponent<Calls>(calls, "late");
    EXPECT_EQ(frame(), (Lines{"a", "b", "c", "label"}));
    late->SetActive(true);
    EXPECT_EQ(frame(), (Lines{"a", "b", "c", "label", "late"}));
}

}  // namespace
}  // namespace drift::test
