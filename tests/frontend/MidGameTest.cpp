#include "MidGame.h"

#include <gtest/gtest.h>

#include "field/GameManager.h"
#include "field/Outpost.h"

namespace drift::test {
namespace {

// Each outpost costs more than the one before, and the data's rings hold fewer rocks than a big field
// needs: the mid-game field still gets every outpost asked for, each with its ships.
TEST(MidGame, BuildsEveryOutpostAskedFor) {
    for (int outposts : {3, 30}) {
        SCOPED_TRACE(outposts);
        auto scene = MidGame::Build(outposts, 2, 0.5);
        Scene::ActiveScope active(*scene);
        GameManager& game = *GameManager::Instance();
        ASSERT_EQ(game.GetOutpostCount(), outposts);
        EXPECT_GE(game.AsteroidCount(), outposts + 2);
        for (Outpost* o : game.outposts) {
            EXPECT_EQ(o->GetShipAtIndex(0), o->index % 4) << "outpost " << o->index;
            EXPECT_EQ(o->GetShipAtIndex(1), (o->index + 1) % 4) << "outpost " << o->index;
        }
    }
}

}  // namespace
}  // namespace drift::test
