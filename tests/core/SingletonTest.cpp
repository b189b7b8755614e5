/*
 * Checks how Instance() picks the one object of its kind: an active one in the scene is used, the
 * first of two is used and reported as an error, and a holder object is created when there is
 * none. Each test builds a Scene of its own and reads that scene's log, so the wording of the log
 * lines is checked too. The last test steps the scene to see when DontDestroyDataHolder connects
 * attribution.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/DontDestroyDataHolder.h"
#include "platform/services/Services.h"

namespace drift {
namespace {

class Gadget : public Singleton<Gadget> {};

// Compared whole with the logged line, so the two spaces before the dash count.
const std::string kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
    "scene might fix it.";

TEST(Singleton, CreatesOneWhenNoneIsActiveAndSaysSo) {
    Scene scene;
    GameObject* sleeping = scene.CreateObject("Sleeping");
    sleeping->AddComponent<Gadget>();
    sleeping->SetActive(false);  // only active objects count

    Gadget* g = Gadget::Instance();

    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject().name(), "(singleton) Gadget");
    EXPECT_EQ(scene.log().Texts(),
              (std::vector<std::string>{
                  "[Singleton] An instance of Gadget is needed in the scene, so '(singleton) Gadget' was created."}));
    EXPECT_EQ(Gadget::Instance(), g);  // stored: no second search, no second line
    EXPECT_EQ(scene.log().Lines().size(), 1u);
    // The inactive object stays a root beside the created one, so it was neither used nor
    // replaced.
    EXPECT_EQ(scene.Roots().size(), 2u);
}

TEST(Singleton, UsesTheOneInTheScene) {
    Scene scene;
    Gadget* placed = scene.CreateObject("Gadget Holder")->AddComponent<Gadget>();
    EXPECT_EQ(Gadget::Instance(), placed);
    EXPECT_EQ(scene.log().Texts(),
              (std::vector<std::string>{"[Singleton] Using instance already created: Gadget Holder"}));
    EXPECT_EQ(scene.log().Lines()[0].level, LogLevel::Info);
}

TEST(Singleton, TwoInTheSceneIsAnErrorAndTheFirstIsUsed) {
    Scene scene;
    Gadget* first = scene.CreateObject("One")->AddComponent<Gadget>();
    scene.CreateObject("Two")->AddComponent<Gadget>();
    EXPECT_EQ(Gadget::Instance(), first);
    ASSERT_EQ(scene.log().Lines().size(), 1u);
    EXPECT_EQ(scene.log().Lines()[0].text, kTooMany);
    EXPECT_EQ(scene.log().Lines()[0].level, LogLevel::Error);
}

TEST(Singleton, DestroyedInstanceIsLookedUpAgain) {
    Scene scene;
    GameObject* holder = scene.CreateObject("Old");
    holder->AddComponent<Gadget>();
    Gadget::Instance();
    // The earlier call stored this Gadget, so the next call must drop the stored pointer and
    // search again; with no other Gadget left, it creates one.
    scene.DestroyImmediate(holder);
    Gadget* again = Gadget::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->destroyed());
    EXPECT_EQ(again->gameObject().name(), "(singleton) Gadget");
}

TEST(DontDestroyDataHolder, IsAroundAndConnectsAttributionOnceAtStartWithoutLoggingTheKey) {
    Scene scene;
    scene.services().settings.attributionApiKey = "secret-key-123";
    auto* attribution = dynamic_cast<RecordingAttribution*>(scene.services().attribution.get());
    ASSERT_NE(attribution, nullptr);

    EXPECT_TRUE(DontDestroyDataHolder::Instance()->GetIsAround());
    EXPECT_EQ(attribution->connects, 0);  // at start, not at creation
    scene.Step(1 / 60.f);
    // A second step, to show that it does not connect again.
    scene.Step(1 / 60.f);
    EXPECT_EQ(attribution->connects, 1);
    EXPECT_EQ(attribution->lastKeyLength, std::string("secret-key-123").size());
    EXPECT_FALSE(scene.log().Contains("secret-key-123"));
}

}  // namespace
}  // namespace drift
