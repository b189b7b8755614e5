#pragma once
// The readability screen and its button on the options screen:
//   Canvas/Screens/OptionsScreen/ReadabilityButton   under the links
//   Canvas/Screens/ReadabilityScreen                  Scale (Down, Value, Up), Contrast and Motion
//                                                     (each a Switch showing On or Off), Note
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;

class ReadabilityBuilder {
public:
    // After the options screen (its button goes there); nothing without one.
    static void Build(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
