/*
 * Loads the statistics screen's captions and its ordered list of rows, checking them against the
 * statistics the caller says the game keeps. Single texts are read first, then each row is checked
 * and appended, so row order in the file becomes row order in the result.
 */
#include "ui/StatisticsTexts.h"

#include <algorithm>

#include "platform/content/ContentReader.h"

namespace drift {

StatisticsTexts StatisticsTexts::LoadFile(const std::string& path, const std::vector<std::string>& statistics) {
    const nlohmann::json file = ContentReader::LoadFile(path);
    ContentReader root = ContentReader::Root(file, path);
    // The reader is a parameter because the root and every row share this check, and a failure
    // must be reported against the one being read.
    const auto text = [](const ContentReader& r, const char* key) {
        std::string value = r.Text(key);
        if (value.empty()) r.Fail(key, "must not be empty");
        return value;
    };
    StatisticsTexts t;
    t.title = text(root, "title");
    t.button = text(root, "button");
    t.plotTitle = text(root, "plotTitle");
    t.now = text(root, "now");
    t.noSamples = text(root, "noSamples");
    t.gpsNow = text(root, "gpsNow");
    if (t.gpsNow.find("{0}") == std::string::npos) root.Fail("gpsNow", "must hold \"{0}\" for the amount");
    const std::vector<ContentReader> rows = root.Array("rows");
    if (rows.empty()) root.Fail("rows", "must list at least one statistic");
    for (size_t i = 0; i < rows.size(); ++i) {
        const ContentReader& r = rows[i];
        // Braces evaluate left to right, so a bad stat is reported before a bad label.
        Row row{text(r, "stat"), text(r, "label")};
        if (std::find(statistics.begin(), statistics.end(), row.stat) == statistics.end())
            r.Fail("stat", "\"" + row.stat + "\" is not a statistic the game keeps (achievements.json /statistics)");
        // The current row is not in t.rows yet, so it is compared only with rows already accepted.
        for (const Row& before : t.rows)
            if (before.stat == row.stat) r.Fail("stat", "\"" + row.stat + "\" is listed twice");
        r.Done();
        t.rows.push_back(std::move(row));
    }
    root.Done();
    return t;
}

}  // namespace drift
