#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "rewards/VIPManager.h"

namespace drift {
namespace {

TEST(VIPManagerValue, LevelPicksTheValueAndACategoryWithoutTemplateIsZero) {
    Scene scene;
    VIPManager* vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
    VIPCategoryTemplate debris{VIPCategory::Debris, {}, {1, 2, 3}, 1};
    VIPCategoryTemplate repeated{VIPCategory::Debris, {}, {50}, 0};
    vip->SetTemplates({debris, repeated});
    EXPECT_EQ(vip->GetValue(VIPCategory::Debris), 2);  // the first template of a category wins
    EXPECT_EQ(vip->GetValue(VIPCategory::OfflineEarnings), 0);
    vip->categoryTemplates[0].currentLevel = 9;  // past the table: the highest level's value
    EXPECT_EQ(vip->GetValue(VIPCategory::Debris), 3);
    EXPECT_EQ(VIPManager::Instance(), vip);
}

TEST(VIPManagerPoints, OnlyPositiveCountsAddAndTheTotalNeverWraps) {
    Scene scene;
    VIPManager* vip = scene.CreateObject("VIP")->AddComponent<VIPManager>();
    vip->AddVIPPoints(20);
    vip->AddVIPPoints(0);
    vip->AddVIPPoints(-5);
    EXPECT_EQ(vip->GetPoints(), 20);
    vip->AddVIPPoints(INT32_MAX);
    EXPECT_EQ(vip->GetPoints(), INT32_MAX);
}

}  // namespace
}  // namespace drift
