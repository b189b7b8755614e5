#pragma once
// The lucky-box view, a root canvas of its own above the main one ("LuckyBoxCanvas", 1080x1920):
//   LuckyBoxCanvas/LuckyBoxView           the whole view (a backdrop that takes every press), hidden
//                                         until a box is shown: Title ("RARE BOX"), Glow, Box (flies in, swells open),
//                                         TapToOpen (a button over the box with its Label), Rows/Row<i>
//                                         (Holder<j>/Tile: Outline, Symbol; one row per content row),
//                                         DoneButton
//   LuckyBoxCanvas/LuckyBoxPopup          the detail popup of a revealed augment: Panel with Display,
//                                         Name, Description, OkButton
// and the developer window's LuckyBoxes/OpenRandomBoxButton.
#include "platform/engine/Scene.h"

namespace drift {

class LuckyBoxManager;
struct LuckyBoxCatalogue;
struct MainSceneParts;

class LuckyBoxBuilder {
public:
    static void Build(Scene& scene, const LuckyBoxCatalogue& content, MainSceneParts& parts);

private:
    static void BuildRows(Scene& scene, GameObject* view, const LuckyBoxCatalogue& content, LuckyBoxManager* boxes);
    static void BuildPopup(Scene& scene, GameObject* canvas, LuckyBoxManager* boxes);
    static void BuildDeveloperControl(Scene& scene, MainSceneParts& parts, LuckyBoxManager* boxes);
};

}  // namespace drift
