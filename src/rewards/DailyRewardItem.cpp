/*
 * Builds a day's display texts on request, leaving the stored texts unchanged.
 */
#include "rewards/DailyRewardItem.h"

namespace drift {

namespace {
// Replaces the first "{0}" only: "{0} GEMS" with "15" gives "15 GEMS".
std::string Fill(const std::string& text, const std::string& value) {
    std::string out = text;
    const size_t at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}
}  // namespace

std::string DailyRewardItem::Title() const { return formatTitle ? Fill(title, titleFormat) : title; }
std::string DailyRewardItem::Description() const { return formatDescription ? Fill(description, format) : description; }

}  // namespace drift
