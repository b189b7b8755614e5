#pragma once
// One row of the research list: the item's picture, name, next-level description, price, duration
// and level, and the button that starts it.
#include <cstdint>

#include "platform/engine/Component.h"

namespace drift {

class Button;
class Image;
class ResearchManager;
class Text;

class ResearchSlot : public Component {
public:
    Text* researchTitle = nullptr;
    Text* researchDescription = nullptr;
    Text* costText = nullptr;
    Text* timeText = nullptr;
    Text* levelText = nullptr;
    Image* displayImage = nullptr;
    Button* researchButton = nullptr;
    ResearchManager* researchManager = nullptr;
    int32_t index = 0;

    void SetupFromResearch(int32_t targetIndex, ResearchManager* managerRef, bool somethingResearching);
    void Refresh(bool somethingResearching);
    void Research();

    std::string TypeName() const override { return "ResearchSlot"; }
};

}  // namespace drift
