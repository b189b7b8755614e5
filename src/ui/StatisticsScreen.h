#pragma once
// The statistics screen: the lifetime statistics (StatTracker) in the game's number form, the
// field's gold per second now, and a plot of the gold per second history (IncomeHistory) with its
// axis labels. The plot shows the last hour while the history is shorter, then the last 6 hours,
// then the whole day it keeps. Its texts are redone when it opens, every second while it is open,
// and when the number form changes.
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/UIScreen.h"

namespace drift {

class LinePlot;
class Text;

class StatisticsScreen : public UIScreen {
public:
    static StatisticsScreen* Instance();

    struct Row {
        std::string stat;
        Text* value = nullptr;
    };

    void Open() override;
    // Fills every text and the plot from the statistics and the history as they stand.
    void Refresh();

    // The plot's time span in samples for a history of `count` samples: 60, 360 or the capacity.
    static size_t SpanFor(size_t count);
    // The caption of a point `minutes` before now on the time axis ("-30m", "-6h").
    static std::string AgoLabel(size_t minutes);

    std::string TypeName() const override { return "StatisticsScreen"; }

    // Scene references and data.
    std::vector<Row> rows;
    Text* gpsNow = nullptr;
    std::string gpsNowFormat = "{0}/s";
    LinePlot* plot = nullptr;
    std::vector<Text*> yLabels;  // bottom (0) to top (the axis' top)
    std::vector<Text*> xLabels;  // left to right; the last is "now"
    std::string nowLabel = "NOW";
    GameObject* emptyNote = nullptr;

protected:
    void Awake() override;

private:
    ScopedSubscription<> tick_;
    ScopedSubscription<> notation_;
};

}  // namespace drift
