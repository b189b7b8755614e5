#pragma once
// Short-lived gain labels ("+12k") reused through a queue of idle ones, so fast tapping does not
// create labels without bound. The owner shows a label and hands it back after its time.
#include <deque>
#include <string>

#include "platform/engine/Scene.h"

namespace drift {

class Text;

class GainLabelPool {
public:
    Prefab labelTemplate;           // builds one label; a Text on it or below takes the text
    GameObject* parent = nullptr;   // where new labels are placed
    std::deque<Text*> idle;

    // An idle label (re-activated and drawn on top of its siblings) or a new one from the template;
    // nullptr without a template.
    Text* Take(Scene& scene);
    void Return(Text* label);
};

}  // namespace drift
