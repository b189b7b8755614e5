#pragma once
// One research item: what it changes, its level table, its texts and picture, and its level. The
// formulas by type live here (ResearchManager forwards to them by index): the level table gives every
// value of a SensorRange item; the other types compute theirs and use the table only for its length.
// Rounding R() is to the nearest whole number, halves to even.
#include <cstdint>
#include <string>
#include <vector>

#include "fleet/ResearchType.h"
#include "fleet/ResultTimeCost.h"
#include "platform/engine/Math.h"

namespace drift {

struct ResearchItem {
    ResearchType researchType = ResearchType::CargoCap;
    std::vector<ResultTimeCost> tiers;
    std::string displayName;
    std::string desc;  // holds "{0}" when formatDescription
    bool formatDescription = false;
    std::string displaySprite;
    Color iconColour = Color::White();
    int32_t currentLevel = 0;
    int32_t maxLevel = 0;  // <= 0: the table's last row

    double GetMagnitudeAtLevel(int32_t level) const;
    double GetCostAtLevel(int32_t level) const;
    double GetTimeAtLevel(int32_t level) const;
    double GetMagnitude() const { return GetMagnitudeAtLevel(currentLevel); }
    double GetNextMagnitude() const { return GetMagnitudeAtLevel(currentLevel + 1); }
    double GetCost() const { return GetCostAtLevel(currentLevel + 1); }
    double GetTime() const { return GetTimeAtLevel(currentLevel + 1); }

    // The text of the level the next research reaches.
    std::string GetDescription() const { return GetDescriptionAtLevel(currentLevel + 1); }
    std::string GetDescriptionAtLevel(int32_t level) const;
    std::string GetDescriptionAtTier(int32_t tier) const;
    std::string GetCustomDescription(double magnitude) const;

    int32_t EffectiveMaxLevel() const;
    bool MaxLevel() const { return currentLevel >= EffectiveMaxLevel(); }

    // Below 1000 with up to two decimals ("##0.##"), else the large-number text.
    static std::string FormatWithDecimal(double value);
    // Minutes to the step of their size: whole tens above 60, halves above 10, else quarters.
    static double RoundTime(double minutes);
    static double RoundHalfEven(double x);

    // The items of a content file (data/research.json); throws ContentError naming file and path.
    static std::vector<ResearchItem> LoadFile(const std::string& path);

private:
    const ResultTimeCost* Row(int32_t level) const;
};

}  // namespace drift
