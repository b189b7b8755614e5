#pragma once
// data/offline.json: the offline-earnings dialog's texts.
#include <string>

namespace drift {

struct OfflineEarningsTexts {
    std::string title;
    std::string adReadyText;        // the device is online
    std::string adUnavailableText;  // offline
    std::string adWatchedText;      // after the doubling advert
    std::string doubleCaption;      // under "WATCH AD TO" / "LOADING" on the double button
    std::string collectCaption;

    // Throws ContentError naming the file, path and problem (an empty text included).
    static OfflineEarningsTexts LoadFile(const std::string& path);
};

}  // namespace drift
