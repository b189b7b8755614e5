/*
 * Looks up one category's cost and value at its current level and turns them into the row's texts.
 * The lookups keep their indexes inside the tables, and the text methods build on them:
 * GetDescription, for example, goes through GetValue, FormatNumber and Fill.
 */
#include "rewards/VIPCategoryTemplate.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/CurrencyController.h"

namespace drift {

namespace {
// Resumes the search after the inserted value, so a value that itself held "{0}" would not be
// filled again.
std::string Fill(const std::string& format, const std::string& value) {
    std::string out = format;
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}
}  // namespace

int32_t VIPCategoryTemplate::HighestLevel() const {
    return values.empty() ? 0 : int32_t(std::min<size_t>(values.size() - 1, INT32_MAX));
}

double VIPCategoryTemplate::GetCost() const {
    if (MaxLevel() || currentLevel < 0 || size_t(currentLevel) >= costs.size())
        return std::numeric_limits<double>::max();
    return costs[size_t(currentLevel)];
}

double VIPCategoryTemplate::GetValue() const {
    if (values.empty()) return 0;
    return values[size_t(std::clamp(currentLevel, 0, HighestLevel()))];
}

double VIPCategoryTemplate::GetNextValue() const {
    if (values.empty()) return 0;
    if (MaxLevel()) return values.back();
    // MaxLevel is ruled out above, so the index stays in the table: level 2 reads values[3], and a
    // level of -4 reads values[0].
    return values[size_t(std::max(currentLevel, -1) + 1)];
}

std::string VIPCategoryTemplate::FormatNumber(double value) {
    if (value >= 1000) return CurrencyController::FormatToString(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string VIPCategoryTemplate::GetDescription() const { return Fill(format, FormatNumber(GetValue())); }

std::string VIPCategoryTemplate::GetNextLevelText() const {
    if (MaxLevel()) return "";
    return Fill(nextLevelFormat, FormatNumber(GetNextValue()));
}

std::string VIPCategoryTemplate::GetCostText() const {
    if (MaxLevel()) return "MAX";
    return CurrencyController::FormatToString(GetCost());
}

}  // namespace drift
