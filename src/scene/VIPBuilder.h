#pragma once
// The VIP window and its HUD button:
//   Canvas/HUD/VIPButton (470, -535)   opens the window; its Badge shows while a level is affordable
//   Canvas/Screens/VIPScreen           title, CloseButton, Points (Caption, Balance), Badge toggle
//                                      (NotifyToggle with its Label), Scroll/VIPList with one VIPSlot
//                                      row per category, named VIP + template index
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;

class VIPBuilder {
public:
    static void Build(Scene& scene, MainSceneParts& parts);
};

}  // namespace drift
