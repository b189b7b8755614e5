#pragma once
// data/statistics.json: the statistics screen's texts and which lifetime statistics it lists, in
// order, each with its caption.
#include <string>
#include <vector>

namespace drift {

struct StatisticsTexts {
    struct Row {
        std::string stat;   // a StatTracker identifier
        std::string label;  // its caption on the screen
    };
    std::string title;
    std::string button;     // the button that opens the screen
    std::string plotTitle;
    std::string now;        // the plot's right edge
    std::string noSamples;  // shown over the plot while it has no sample
    std::string gpsNow;     // "{0}" is the field's gold per second
    std::vector<Row> rows;

    // Throws ContentError naming the file, path and problem: an empty text, gpsNow without "{0}", no
    // rows, a statistic twice or one that `statistics` (the game's list) does not keep.
    static StatisticsTexts LoadFile(const std::string& path, const std::vector<std::string>& statistics);
};

}  // namespace drift
