#pragma once
// The statistics screen, its way in and the number-form row of the options:
//   Canvas/Screens/StatisticsScreen   PlotTitle, GpsNow, Plot (a LinePlot) with YLabel0..4 and
//                                     XLabel0..4 beside it, EmptyNote over it, then Rows/<stat> with
//                                     Label and Value for each statistic of data/statistics.json
//   Canvas/Screens/AchievementsScreen/StatsButton   in the header's left corner: opens it
//   Canvas/Screens/OptionsScreen/Notation           NUMBERS with a Switch showing Suffix or Scientific
//   NumberNotation                                  the preference's keeper (ui/NumberNotation)
// Built after the screens and the options, whose nodes it adds to.
#include "platform/engine/Scene.h"

namespace drift {

struct MainSceneParts;
struct SceneContent;

class StatisticsBuilder {
public:
    static void Build(Scene& scene, const SceneContent& content, MainSceneParts& parts);
    // The options' NUMBERS row at height y of the options screen's node.
    static void BuildNotationRow(Scene& scene, GameObject* options, float y);
};

}  // namespace drift
