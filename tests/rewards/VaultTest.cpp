#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "rewards/Vault.h"

namespace drift {
namespace {

TEST(Vault, GemsBeforeSetUpWaitInThePool) {
    Scene scene;
    Vault* vault = scene.CreateObject("Vault")->AddComponent<Vault>();
    EXPECT_EQ(Vault::Instance(), vault);
    vault->AddGemsToVault(3);
    EXPECT_EQ(vault->gemsInVault, 0);
    EXPECT_EQ(vault->poolToAdd, 3);
    vault->setup = true;
    vault->AddGemsToVault(4);
    EXPECT_EQ(vault->gemsInVault, 4);
    EXPECT_EQ(vault->poolToAdd, 3);
}

}  // namespace
}  // namespace drift
