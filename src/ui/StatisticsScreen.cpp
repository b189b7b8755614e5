/*
 * Fills the statistics rows, the current income line and the income plot with its axis labels.
 * Refresh does all of it from the live sources and keeps no copy of its own, so Open, the
 * one-second tick and a change of number form simply call it again. The length of the history
 * picks the plot's span, and that span in turn sets the time labels. Widgets and sources that are
 * absent are skipped or read as zero.
 */
#include "ui/StatisticsScreen.h"

#include <algorithm>

#include "core/CurrencyController.h"
#include "core/CurrencyControllerStatics.h"
#include "core/FieldIncomeStatics.h"
#include "core/GameTick.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/LinePlot.h"
#include "platform/widgets/Text.h"
#include "records/IncomeHistory.h"
#include "records/StatTracker.h"

namespace drift {

StatisticsScreen* StatisticsScreen::Instance() { return Scene::Active()->Instance<StatisticsScreen>(); }

void StatisticsScreen::Awake() {
    scene().SetInstance(this);
    tick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] {
        if (IsOpen()) Refresh();
    });
    // Unlike the tick, this refreshes a closed screen too.
    notation_.Bind(scene().Statics<CurrencyControllerStatics>().OnNotationChanged, [this] { Refresh(); });
}

void StatisticsScreen::Open() {
    Refresh();
    UIScreen::Open();
}

// The limits are inclusive: 60 samples still give a span of 60, 61 give 360, and 361 give the full
// capacity.
size_t StatisticsScreen::SpanFor(size_t count) {
    if (count <= 60) return 60;
    if (count <= 360) return 360;
    return IncomeHistory::kCapacity;
}

// Whole hours come first, then half hours above one hour, then plain minutes: 360 gives "-6h", 90
// gives "-1.5h", 45 gives "-45m" and 100 gives "-100m".
std::string StatisticsScreen::AgoLabel(size_t minutes) {
    if (minutes == 0) return "0";
    if (minutes % 60 == 0) return "-" + std::to_string(minutes / 60) + "h";
    if (minutes > 60 && minutes % 30 == 0) return "-" + std::to_string(minutes / 60) + ".5h";
    return "-" + std::to_string(minutes) + "m";
}

void StatisticsScreen::Refresh() {
    const StatTracker* stats = scene().Instance<StatTracker>();
    for (Row& row : rows)
        if (row.value) row.value->SetText(CurrencyController::FormatToString(stats ? stats->GetStat(row.stat) : 0));

    if (gpsNow) {
        std::string text = gpsNowFormat;
        // Only the first "{0}" is replaced; a format without one is shown as it stands.
        const size_t at = text.find("{0}");
        const std::string amount = CurrencyController::FormatToString(scene().Statics<FieldIncomeStatics>().TotalGPS());
        if (at != std::string::npos) text.replace(at, 3, amount);
        gpsNow->SetText(text);
    }

    const IncomeHistory* history = scene().Instance<IncomeHistory>();
    const size_t count = history ? history->Samples().size() : 0;
    const size_t span = SpanFor(count);
    double top = 0;
    if (plot) {
        plot->values.clear();
        if (history) {
            const auto& samples = history->Samples();
            // Takes the newest samples, at most one span of them. The min keeps the start iterator
            // from falling before the beginning of a short history.
            plot->values.assign(samples.end() - long(std::min(samples.size(), span)), samples.end());
        }
        double highest = 0;
        for (double v : plot->values) highest = std::max(highest, v);
        // A round step between grid lines, whole gold at least, so every label reads as a number.
        const int intervals = plot->gridLines + 1;
        // With three grid lines there are four intervals, so an empty or all-zero plot gets a step
        // of 1 and a top of 4. The floor of 1 also keeps the axis from having no height.
        top = std::max(1.0, LinePlot::NiceCeiling(highest / intervals)) * intervals;
        plot->span = span;
        plot->yMax = top;
    }
    for (size_t i = 0; i < yLabels.size(); ++i) {
        if (!yLabels[i]) continue;
        // Five labels under a top of 4 read 0, 1, 2, 3 and 4. A lone label gets the top itself,
        // which avoids dividing by zero.
        const double value = yLabels.size() > 1 ? top * double(i) / double(yLabels.size() - 1) : top;
        yLabels[i]->SetText(CurrencyController::FormatToString(value));
    }
    for (size_t i = 0; i < xLabels.size(); ++i) {
        if (!xLabels[i]) continue;
        // Handling the last label here also means the division below runs only with two or more
        // labels. A span of 60 with three labels gives "-1h", "-30m" and the now text; one sample
        // counts as one minute.
        if (i + 1 == xLabels.size()) {
            xLabels[i]->SetText(nowLabel);
            continue;
        }
        // Evenly spaced over the span, the first at its left edge.
        xLabels[i]->SetText(AgoLabel(span * (xLabels.size() - 1 - i) / (xLabels.size() - 1)));
    }
    if (emptyNote) emptyNote->SetActive(count == 0);
}

}  // namespace drift
