#pragma once
// A named highlight the highlight screen can point at (scene data).
#include <string>

#include "tutorial/HighlightType.h"

namespace drift {

class GameObject;

struct Highlight {
    std::string highlightID;
    GameObject* highlightTarget = nullptr;
    HighlightType highlightType = HighlightType::World;
    float targetRadius = 0.2f;
};

}  // namespace drift
