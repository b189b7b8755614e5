/*
 * Checks how a registry of drawers answers for a component according to its class. The registered
 * drawers carry numbers, a lookup returns one of them or null, and the tests compare the numbers.
 * Components sit on objects of one scene, and each test starts with its own scene and registry.
 * Covered are lookups before and after a registration, the choice for subclasses, the work done
 * once per class and the role bits a class gets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/DrawerRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollView.h"
#include "ui/MultitabWindow.h"

namespace drift {
namespace {

struct Probe : Component {};
struct SubProbe : Probe {};
// Adds nothing to Button, so a role found for it must come from its base.
struct FancyButton : Button {};

struct NamedDrawer : ComponentDrawer {
    explicit NamedDrawer(int id_) : id(id_) {}
    void Draw(const Component&, DrawContext&) const override {}
    int id;
};

// Null reads as 0, so the drawers here are numbered from 1; the cast holds because only
// NamedDrawer is ever registered.
int IdOf(const ComponentDrawer* d) { return d ? static_cast<const NamedDrawer*>(d)->id : 0; }

struct DrawerRegistryFixture : ::testing::Test {
    Scene scene{3};
    GameObject* obj = scene.CreateObject("Holder");
    DrawerRegistry registry;
};

TEST_F(DrawerRegistryFixture, AClassRegisteredAfterItsFirstLookupIsDrawnByItsDrawer) {
    Probe* probe = obj->AddComponent<Probe>();
    Image* image = obj->AddComponent<Image>();
    registry.Add<Image, NamedDrawer>(1);
    EXPECT_EQ(IdOf(registry.Find(*image)), 1);
    EXPECT_EQ(registry.Find(*probe), nullptr);  // looked up, cached as drawn by none
    // This must drop the null remembered for Probe, or the next lookup would repeat it; Image
    // still has to find 1 afterwards.
    registry.Add<Probe, NamedDrawer>(2);
    EXPECT_EQ(IdOf(registry.Find(*probe)), 2);
    EXPECT_EQ(IdOf(registry.Find(*image)), 1);
}

TEST_F(DrawerRegistryFixture, ASubclassIsDrawnByTheFirstRegisteredDrawerOfAnyOfItsKinds) {
    SubProbe* sub = obj->AddComponent<SubProbe>();
    Probe* plain = obj->AddComponent<Probe>();
    registry.Add<Probe, NamedDrawer>(1);
    registry.Add<SubProbe, NamedDrawer>(2);
    // Both entries match a SubProbe and the earlier one wins, not the closer class, so a drawer
    // for a subclass has to be added before its base's.
    EXPECT_EQ(IdOf(registry.Find(*sub)), 1);
    EXPECT_EQ(IdOf(registry.Find(*plain)), 1);
    // Lookups alternating between classes (the last-lookup memo) still answer each its own.
    DrawerRegistry other;
    other.Add<SubProbe, NamedDrawer>(5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(IdOf(other.Find(*sub)), 5);
        EXPECT_EQ(other.Find(*plain), nullptr);
    }
}

TEST_F(DrawerRegistryFixture, EachClassIsWorkedOutOnce) {
    Image* a = obj->AddComponent<Image>();
    Image* b = scene.CreateObject("Other")->AddComponent<Image>();
    Probe* p = obj->AddComponent<Probe>();
    registry.Add<Image, NamedDrawer>(1);
    for (int i = 0; i < 4; ++i) {
        registry.Find(*a);
        registry.Find(*p);
        registry.Find(*b);
    }
    // Twelve lookups of three components come to two classes: both images share one entry, and
    // Probe has its own though no drawer fits it.
    EXPECT_EQ(registry.describedClasses(), 2u);
}

TEST_F(DrawerRegistryFixture, RolesFollowTheClassAndItsBases) {
    using R = ComponentClass;
    struct Case {
        const char* what;
        Component* component;
        uint8_t roles;
    };
    const Case cases[] = {
        {"RectTransform", obj->AddComponent<RectTransform>(), R::kRectTransform},
        {"CanvasGroup", obj->AddComponent<CanvasGroup>(), R::kCanvasGroup},
        {"Animator", obj->AddComponent<Animator>(), R::kAnimator},
        {"ScrollView", obj->AddComponent<ScrollView>(), R::kScrollView},
        {"MultitabWindow", obj->AddComponent<MultitabWindow>(), R::kTabbedWindow},
        {"Button", obj->AddComponent<Button>(), R::kButton},
        {"a Button subclass", obj->AddComponent<FancyButton>(), R::kButton},
        {"Image", obj->AddComponent<Image>(), 0},
        {"Probe", obj->AddComponent<Probe>(), 0},
    };
    // The whole role value is compared, so an extra bit fails as well as a missing one; no drawer
    // needs to be registered.
    for (const Case& c : cases) EXPECT_EQ(registry.Describe(*c.component).roles, c.roles) << c.what;
}

}  // namespace
}  // namespace drift
