/*
 * Checks how marker components are looked up by type and by name, how the tutorial manager hides
 * and shows objects through those lookups, and how two feature matrices are compared. The first
 * test builds one scene and keeps changing it, so its later expectations depend on what the
 * earlier calls left hidden or shown. The second test works on plain matrix values and needs no
 * scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "tutorial/FeatureDelegate.h"
#include "tutorial/FeatureIdentifier.h"
#include "tutorial/TutorialManager.h"

namespace drift {
namespace {

// T lets the same setup create a FeatureDelegate and return it as that type, so the caller can set
// delegateObject without a cast.
template <typename T = FeatureIdentifier>
T* Mark(Scene& scene, const char* name, Feature type, const char* id) {
    T* m = scene.CreateObject(name)->AddComponent<T>();
    m->type = type;
    m->ID = id;
    return m;
}

// Only active markers answer, delegates never by type; a name query returns a delegate's object, so
// an object hidden by name comes back through its delegate and a plain marker's does not.
TEST(FeatureIdentifier, QueriesByTypeAndNameAndTheDelegateThatBringsAnObjectBack) {
    Scene scene;
    EXPECT_TRUE(FeatureIdentifier::GetAllFeaturesByName("t").empty());
    FeatureIdentifier *topLeft = nullptr, *sheen = nullptr, *plain = nullptr, *hiddenTopLeft = nullptr;
    FeatureDelegate* delegate = nullptr;
    GameObject* target = nullptr;
    TutorialManager* tutorial = nullptr;
    scene.Build([&] {
        topLeft = Mark(scene, "TopLeft", Feature::TopLeft, "a");
        hiddenTopLeft = Mark(scene, "HiddenTopLeft", Feature::TopLeft, "b");
        sheen = Mark(scene, "Sheen", Feature::None, "glow");
        plain = Mark(scene, "Plain", Feature::None, "t");
        delegate = Mark<FeatureDelegate>(scene, "Delegate", Feature::TopRight, "t");
        target = scene.CreateObject("Target");
        delegate->delegateObject = target;
        tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    });
    // The two hidden objects differ in kind: one carries its marker itself and drops out of the
    // lookups, while the other is only pointed to by a delegate whose own object stays active.
    hiddenTopLeft->gameObject().SetActive(false);
    target->SetActive(false);

    // Any leaves out the None markers, and All includes them. The delegate has type TopRight and
    // would show up in both lists if delegates answered by type.
    EXPECT_EQ(FeatureIdentifier::GetAllFeaturesByType(Feature::Any), (std::vector<FeatureIdentifier*>{topLeft}));
    EXPECT_EQ(FeatureIdentifier::GetAllFeaturesByType(Feature::All),
              (std::vector<FeatureIdentifier*>{topLeft, sheen, plain}));
    EXPECT_EQ(FeatureIdentifier::GetAllFeaturesByType(Feature::TopLeft), (std::vector<FeatureIdentifier*>{topLeft}));
    EXPECT_EQ(FeatureIdentifier::GetAllFeaturesByName("t"), (std::vector<GameObject*>{&plain->gameObject(), target}));

    tutorial->SetInactiveByName("t");
    tutorial->SetActiveByName("t");
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(plain->gameObject().activeSelf());

    // The tutorial's start hides every attention object; one shown again after it is hidden by the
    // forced pass a second later.
    scene.Step(1 / 60.f);
    EXPECT_FALSE(sheen->gameObject().activeSelf());
    sheen->gameObject().SetActive(true);
    tutorial->ForceDisableAllSheen();
    // The two advances add up to 1.1 s: at 0.5 s the forced pass is still pending, and at 1.1 s it
    // has run. topLeft stays up because its type is not None.
    scene.Advance(0.5);
    EXPECT_TRUE(sheen->gameObject().activeSelf());
    scene.Advance(0.6);
    EXPECT_FALSE(sheen->gameObject().activeSelf());
    EXPECT_TRUE(topLeft->gameObject().activeSelf());
}

TEST(FeatureMatrix, ChangesInFieldOrderByTheFieldToGroupMapping) {
    FeatureMatrix a;
    a.bottomBar = true;
    FeatureMatrix b;
    b.leftSide = true;
    // A change counts in either direction: bottomBar goes from on to off and is reported as
    // LeftSide, leftSide goes from off to on and is reported as Skills.
    EXPECT_EQ(b.FindAllChangedFeatures(a), (std::vector<Feature>{Feature::LeftSide, Feature::Skills}));
    // The first, third and sixth switches are on. The third is play, which is reported as
    // BottomBar.
    const FeatureMatrix m(true, false, true, false, false, true);
    EXPECT_EQ(m.FindAllChangedFeatures(FeatureMatrix::GetEmptyMatrix()),
              (std::vector<Feature>{Feature::TopRight, Feature::BottomBar, Feature::MineButton}));
    // Values that stand for no single group own no switch, so they read false although three
    // switches of m are on.
    for (Feature f : {Feature::None, Feature::Any, Feature::All, Feature(42)}) EXPECT_FALSE(m.GetValueForFeature(f));
}

}  // namespace
}  // namespace drift
