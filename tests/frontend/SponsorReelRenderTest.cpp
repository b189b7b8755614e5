// The desktop's sponsor reel as a player sees it: drawn over the whole game, its card, countdown and
// progress, for every card of data/adverts.json. The pictures land in the build's test folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MidGame.h"
#include "RenderHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "rewards/AdHub.h"
#include "rewards/SponsorReelScreen.h"

namespace drift {
namespace {

class SponsorReelRender : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = Services::Headless();
        auto network = std::make_unique<LocalReelNetwork>();
        reels = network.get();
        reels->SetDisplayProblem("");
        services->adverts = std::move(network);
        scene = MidGame::Build(2, 3, 5, 12345, std::move(services));
        Run(4);  // the first load, 3 s after start
        Scene::ActiveScope active(*scene);
        screen = scene->FindObjectOfType<SponsorReelScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // Frames of 1/60 s, the reel's clock moving with the game's, as the window runs them.
    void Run(double seconds) {
        Scene::ActiveScope active(*scene);
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            reels->Tick(1.0 / 60);
            scene->Step(1.0f / 60);
        }
    }
    void Show() {
        Scene::ActiveScope active(*scene);
        ASSERT_TRUE(AdHub::Ready());
        AdHub::Instance()->ShowAd([this](AdResult r) { results.push_back(r); });
    }
    static double Spread(const Picture& p, int x0, int y0, int x1, int y1) {
        const Color m = p.Mean(x0, y0, x1, y1);
        double s = 0;
        for (int y = y0; y < y1; y += 3)
            for (int x = x0; x < x1; x += 3) {
                const Color c = p.At(x, y);
                s += std::fabs(c.r - m.r) + std::fabs(c.g - m.g) + std::fabs(c.b - m.b);
            }
        return s;
    }

    std::unique_ptr<Scene> scene;
    LocalReelNetwork* reels = nullptr;
    SponsorReelScreen* screen = nullptr;
    std::vector<AdResult> results;
};

TEST_F(SponsorReelRender, EveryCardCoversTheGameWithItsPictureAndCountdown) {
    RenderHarness harness;
    const Picture game = harness.Render(*scene);
    const int cards = int(screen->cards.size());
    ASSERT_GE(cards, 1);
    for (int card = 0; card < cards; ++card) {
        Show();
        Run(card == 0 ? 6 : 9);
        ASSERT_TRUE(screen->Showing());
        const Picture reel = harness.Render(*scene);
        reel.Save("sponsor_reel_" + screen->cards[size_t(screen->CardIndex())].art + ".png");
        // The backdrop hides the field and the HUD: the top corner is the advert's dark blue, not the game.
        const Color corner = reel.Mean(0, 0, 30, 30);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.25f) << "card " << card;
        EXPECT_NE(game.Mean(0, 0, 540, 120).r, reel.Mean(0, 0, 540, 120).r);
        // The moving picture (upper half of the card) has something in it.
        EXPECT_GT(Spread(reel, 60, 160, 480, 520), 150.0) << "card " << card;
        Run(16);
        harness.Render(*scene).Save("sponsor_reel_done.png");
        Scene::ActiveScope active(*scene);
        screen->CloseReel();
        Run(0.2);
        EXPECT_FALSE(screen->Showing());
        Run(2);  // the next reel loads
    }
    EXPECT_EQ(results, std::vector<AdResult>(size_t(cards), AdResult::Success));
}

}  // namespace
}  // namespace drift
