#pragma once
// One day of the calendar window: its picture and title, a tick once claimed, an outline on today's
// day, a glow while today's day waits to be claimed, greyed otherwise. Selecting it shows the day in
// the popup.
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class DailyReward;
class GameObject;
class Image;
class Text;

class DailyRewardTile : public Component {
public:
    DailyReward* controllerRef = nullptr;
    Image* icon = nullptr;
    Text* titleText = nullptr;
    GameObject* checkmark = nullptr;
    GameObject* grey = nullptr;
    GameObject* glow = nullptr;
    GameObject* outline = nullptr;
    int index = 0;

    void Initialise(const std::string& iconSprite, const std::string& displayText, bool ready, bool complete,
                    int rewardIndex, DailyReward* dailyReward);
    void Select();

    std::string TypeName() const override { return "DailyRewardTile"; }
};

}  // namespace drift
