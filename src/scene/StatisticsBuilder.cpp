/*
 * Builds the statistics screen, the button that opens it and the number notation row of the
 * options. Build first creates the NumberNotation object, then the screen with its plot and rows,
 * and finally adds to the achievements and options screens, which it finds by name under
 * parts.screens; where one is absent, its addition is skipped. The texts come from the loaded
 * content, and the StatisticsScreen receives the widgets it has to fill. BuildNotationRow finds
 * the NumberNotation object by name, so that object must exist before the row is built.
 */
#include "scene/StatisticsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LinePlot.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "scene/HudBuilder.h"
#include "scene/MainSceneParts.h"
#include "scene/SceneContent.h"
#include "scene/UiFactory.h"
#include "ui/NumberNotation.h"
#include "ui/StatisticsScreen.h"

namespace drift {

namespace {
constexpr Color kButtonColour{0.25f, 0.30f, 0.42f, 1};
constexpr Color kRowColour{0.12f, 0.15f, 0.22f, 0.95f};
constexpr Color kStripe{1, 1, 1, 0.04f};
constexpr Color kGold{1.0f, 0.84f, 0.35f, 1};
constexpr Color kMuted{0.70f, 0.75f, 0.85f, 1};
constexpr Color kPillColour{0.26f, 0.40f, 0.62f, 1};
constexpr float kTitleY = HudBuilder::kHeight / 2 - 90;

// The plot's rectangle: centre and size in reference pixels.
constexpr Vec2 kPlotCentre{60, 450};
// With the centre above, the plot spans x from -370 to 490 and y from 250 to 650. It sits right of
// the middle to leave room for the value labels.
constexpr Vec2 kPlotSize{860, 400};
constexpr int kGridLines = 3;  // between the bottom and the top: four steps, five labels
constexpr int kTimeLabels = 5;
constexpr float kRowsTop = 130;
constexpr float kRowStep = 60;

// Makes a label that takes no taps, so a text cannot catch a press meant for what lies beneath it.
Text* Caption(Scene& scene, GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, float font,
              const std::string& text, TextAlignment align, Color colour) {
    Text* t = UiFactory::Label(scene, parent, name, centre, size, font, text);
    t->alignment = align;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

void BuildPlot(Scene& scene, GameObject* root, const SceneContent& content, StatisticsScreen* screen) {
    const StatisticsTexts& texts = content.statistics;
    Caption(scene, root, "PlotTitle", {0, 770}, {960, 70}, 48, texts.plotTitle, TextAlignment::Center, Color::White());
    // Starts empty; the screen is given the widget together with its format and the label for the
    // present moment.
    screen->gpsNow = Caption(scene, root, "GpsNow", {0, 705}, {960, 60}, 40, "", TextAlignment::Center, kGold);
    screen->gpsNowFormat = texts.gpsNow;
    screen->nowLabel = texts.now;

    GameObject* plotNode = UiFactory::Node(scene, root, "Plot", kPlotCentre, kPlotSize);
    LinePlot* plot = plotNode->AddComponent<LinePlot>();
    plot->gridLines = kGridLines;
    screen->plot = plot;
    const float bottom = kPlotCentre.y - kPlotSize.y / 2, left = kPlotCentre.x - kPlotSize.x / 2;
    // Runs from the bottom edge to the top edge inclusive, which is two more labels than inner
    // grid lines: with three lines y is 250, 350, 450, 550 and 650. yLabels is therefore ordered
    // from the bottom up.
    for (int i = 0; i <= kGridLines + 1; ++i) {
        const float y = bottom + kPlotSize.y * float(i) / float(kGridLines + 1);
        screen->yLabels.push_back(Caption(scene, root, "YLabel" + std::to_string(i), {left - 80, y}, {150, 44}, 34, "",
                                          TextAlignment::Right, kMuted));
    }
    for (int i = 0; i < kTimeLabels; ++i) {
        // Dividing by one less than the count puts the first label on the left edge and the last
        // on the right: -370, -155, 60, 275 and 490. kTimeLabels must therefore be at least 2.
        const float x = left + kPlotSize.x * float(i) / float(kTimeLabels - 1);
        screen->xLabels.push_back(Caption(scene, root, "XLabel" + std::to_string(i), {x, bottom - 36}, {160, 44}, 34, "",
                                          TextAlignment::Center, kMuted));
    }
    // Added after the plot, at its centre, so that it lies over it. The screen keeps the node
    // rather than the text, to show or hide it.
    Text* note = Caption(scene, root, "EmptyNote", kPlotCentre, {kPlotSize.x - 40, 60}, 36, texts.noSamples,
                         TextAlignment::Center, kMuted);
    screen->emptyNote = &note->gameObject();
}

// Lays out one row for each entry of the content, at y 130, 70, 10 and so on. There is no scroll
// view, so a longer list simply runs further down the screen.
void BuildRows(Scene& scene, GameObject* root, const SceneContent& content, StatisticsScreen* screen) {
    const StatisticsTexts& texts = content.statistics;
    GameObject* rows = UiFactory::Node(scene, root, "Rows", {0, 0}, {HudBuilder::kWidth, HudBuilder::kHeight});
    for (size_t i = 0; i < texts.rows.size(); ++i) {
        const float y = kRowsTop - kRowStep * float(i);
        GameObject* row = UiFactory::Node(scene, rows, texts.rows[i].stat, {0, y}, {1000, kRowStep - 4});
        // Rows 0, 2, 4 and so on get the faint stripe; the others have no Image at all.
        if (i % 2 == 0) row->AddComponent<Image>()->color = kStripe;
        Caption(scene, row, "Label", {-150, 0}, {660, kRowStep - 8}, 40, texts.rows[i].label, TextAlignment::Left,
                Color::White());
        Text* value = Caption(scene, row, "Value", {300, 0}, {360, kRowStep - 8}, 40, "0", TextAlignment::Right, kGold);
        // The stat key is stored beside its value text, pairing the widget with its statistic
        // without relying on the row's position.
        screen->rows.push_back({texts.rows[i].stat, value});
    }
}
}  // namespace

void StatisticsBuilder::Build(Scene& scene, const SceneContent& content, MainSceneParts& parts) {
    // Comes before the check for screens, so the notation object exists even in a scene that has
    // none.
    scene.CreateObject("NumberNotation")->AddComponent<NumberNotation>();
    if (!parts.screens) return;
    GameObject* root = UiFactory::Fill(scene, parts.screens, "StatisticsScreen");
    StatisticsScreen* screen = root->AddComponent<StatisticsScreen>();
    UiFactory::ScreenFrame(scene, screen, content.statistics.title);
    BuildPlot(scene, root, content, screen);
    BuildRows(scene, root, content, screen);
    root->SetActive(false);

    // In the achievements' header, left of the title: the statistics are what the achievements count.
    if (GameObject* achievements = parts.screens->Find("AchievementsScreen")) {
        Button* open = UiFactory::MakeButton(scene, achievements, "StatsButton", {-430, kTitleY}, {190, 110}, kButtonColour,
                                             content.statistics.button, 44);
        open->AddListener([screen] { screen->Open(); });
    }
    if (GameObject* options = parts.screens->Find("OptionsScreen")) BuildNotationRow(scene, options, -220);
}

// Shows the current number form as a switch with two faces, and a press calls Toggle on the
// NumberNotation object.
void StatisticsBuilder::BuildNotationRow(Scene& scene, GameObject* options, float y) {
    GameObject* row = UiFactory::Node(scene, options, "Notation", {0, y}, {960, 140});
    row->AddComponent<Image>()->color = kRowColour;
    Caption(scene, row, "Icon", {-400, 0}, {110, 90}, 40, "1e3", TextAlignment::Center, Color::White());
    Caption(scene, row, "Caption", {-120, 0}, {440, 90}, 50, "NUMBERS", TextAlignment::Left, Color::White());
    const UiFactory::Switch s = UiFactory::MakeSwitch(scene, row, {"Suffix", kPillColour, "1.5m"},
                                                      {"Scientific", kPillColour, "1.50e6"});
    Button* button = s.button;
    GameObject* suffix = s.first;
    GameObject* scientific = s.second;
    // Leaves just the suffix face showing, as both would otherwise be visible together at first.
    scientific->SetActive(false);
    GameObject* keeper = scene.Find("NumberNotation");
    // Without the NumberNotation object the row is still drawn, but pressing it does nothing.
    if (NumberNotation* n = keeper ? keeper->GetComponent<NumberNotation>() : nullptr) {
        n->suffixShown = suffix;
        n->scientificShown = scientific;
        button->AddListener([n] { n->Toggle(); });
    }
}

}  // namespace drift
