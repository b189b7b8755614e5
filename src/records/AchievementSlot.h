#pragma once
// One row of the achievements screen: the description at the tier being worked on, the statistic
// against its requirement, the stars of the claimed tiers and the claim button with its gem reward.
// The controller fills it (Setup); the claim button calls Claim.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace drift {

class AchievementController;
class Button;
class GameObject;
class Text;

class AchievementSlot : public Component {
public:
    // Scene data (the row's recipe sets them).
    Text* description = nullptr;
    Text* current = nullptr;
    Text* reward = nullptr;
    std::vector<GameObject*> stars;       // one per tier, lit when claimed
    std::vector<GameObject*> starFrames;  // the dim place of each tier the achievement has
    Button* claimButton = nullptr;
    Color activeColor = Color::White();
    static constexpr Color kShortColor{1, 0, 0, 1};

    std::string ID;
    AchievementController* controller = nullptr;

    // How many tiers the achievement has: that many star places show.
    void SetTierCount(int tiers);
    void Setup(const std::string& descriptionText, int currentLevel, double currentValue, double maxValue,
               double rewardValue, const std::string& id, AchievementController* achievementController, bool isMax);
    // The claim button's action: the controller pays; the row sounds the milestone.
    void Claim();

    std::string TypeName() const override { return "AchievementSlot"; }
};

}  // namespace drift
