#pragma once
// data/tutorial.json: the markers that cut the interface into groups, the banner texts, the
// character's lines and the stages in play order.
#include <string>
#include <vector>

#include "tutorial/Feature.h"
#include "tutorial/HighlightType.h"
#include "tutorial/TutorialStage.h"

namespace drift {

class ContentReader;

struct TutorialContent {
    struct Marker {
        std::string object;  // scene path, e.g. "Canvas/HUD/UpgradesButton"
        Feature type = Feature::None;
        std::string id;
    };
    struct BannerText {
        std::string name;
        std::string beforeText;  // empty: none
        std::string afterText;   // empty: none
        bool counted = false;    // a counter (value/max) and a fill bar
        double maxValue = 0;
    };
    struct CharacterLine {
        std::string id;
        std::string text;
        bool continueButton = false;
        float additionalDelay = 0;
    };
    // A named highlight: the object (scene path) the hole is cut around, found when the stage shows
    // it, since rocks' panels appear only once the field is laid out.
    struct NamedHighlight {
        std::string id;
        std::string object;
        HighlightType type = HighlightType::Screen;
        float radius = 0.08f;  // screen heights
    };

    std::string file;
    std::vector<Marker> markers;
    std::vector<BannerText> banners;
    std::vector<CharacterLine> lines;
    std::vector<NamedHighlight> highlights;
    std::vector<TutorialStage> stages;

    // Throws ContentError naming the file, the JSON path and the problem: an unknown trigger or
    // feature, a banner or line that does not exist, a count without a target, no safe first stage,
    // a last stage that leaves a group hidden, 100 stages or more (100 is the saved "finished").
    static TutorialContent LoadFile(const std::string& path);
    static TutorialContent Read(const ContentReader& root);

    // The trigger IDs the game raises, and which of them are counts.
    static bool IsKnownTrigger(const std::string& id);
    static bool IsCount(const std::string& id);
    static const std::vector<std::string>& Triggers();
};

}  // namespace drift
