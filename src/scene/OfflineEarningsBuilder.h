#pragma once
// The offline-earnings dialog and its handler:
//   root OfflineEarnings                 the TimeSinceAwayHandler (subscribed to the return event
//                                        from its creation, before the save frame's load)
//   Canvas/Screens/OfflineEarningsDialog Panel with Title, Message, Amount (Coin, Value),
//                                        DoubleButton (WatchAd, DoubleText) and CollectButton
// The back key does not close the dialog: only COLLECT takes it away, with the gold.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class OfflineEarningsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
};

}  // namespace drift
