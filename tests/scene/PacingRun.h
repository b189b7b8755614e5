#pragma once
// The two-hour pacing run behind the README's Pacing table: the scripted balance player (5 taps a
// second, researching) played minute by minute, with the gold a second it earned each minute and a
// table row every 10 minutes. tools/balance prints it; the long balance test asserts on the same run
// and checks the README still shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "scene/BalancePlayer.h"

namespace drift::test {

class PacingRun {
public:
    static constexpr double kTapsPerSecond = 5;
    static constexpr const char* kHeader =
        "| min | gold/s earned | outposts' income g/s | outposts | rocks (unscanned) | research levels: holds, engines, "
        "sensors, laser cycling, focused laser | achievements claimable |\n|---:|---:|---:|---:|---:|---|---:|";

    // Without habits this is the README table's run; with them, the same player also using rewards.
    explicit PacingRun(uint64_t seed, RewardHabits habits = {}) : player_(seed, kTapsPerSecond) {
        player_.AlsoResearch();
        player_.AlsoUseRewards(habits);
    }

    // Plays on to `minutes` of play; `onRow` sees each table row as it is made.
    template <class F>
    void PlayTo(int minutes, F&& onRow) {
        for (int m = int(earned_.size()) + 1; m <= minutes; ++m) {
            player_.PlayUntil(m * 60.0);
            const BalanceRun& r = player_.Run();
            earned_.push_back((r.TapRate(m * 60) + r.CargoRate(m * 60)) / 60);
            income_.push_back(player_.Driver().game().GetTotalGPS());
            if (m % 10 != 0) continue;
            rows_.push_back(Row(m));
            onRow(rows_.back());
        }
    }
    void PlayTo(int minutes) {
        PlayTo(minutes, [](const std::string&) {});
    }

    // Gold a second earned over the minute before `minute` (taps and cargo); the outposts' estimate
    // at its end.
    double EarnedAt(int minute) const { return Minute(earned_, minute); }
    double IncomeAt(int minute) const { return Minute(income_, minute); }
    // Gold a second earned over the `minutes` before `minute` (one minute swings with the cargo runs
    // that land in it and with a boost running or not).
    double EarnedOver(int minute, int minutes) const {
        double sum = 0;
        for (int m = minute - minutes + 1; m <= minute; ++m) sum += EarnedAt(m);
        return minutes > 0 ? sum / minutes : 0;
    }
    int Minutes() const { return int(earned_.size()); }
    const std::vector<std::string>& Rows() const { return rows_; }
    // "New rings open at 13.1, 31.4, ... minutes of play."
    std::string RingLine() const {
        std::string s = "New rings open at";
        const std::vector<double>& rings = player_.Run().ringOpened;
        for (size_t i = 0; i < rings.size(); ++i) s += (i ? ", " : " ") + Fixed(rings[i] / 60, 1);
        return s + (rings.empty() ? " no time" : "") + " minutes of play.";
    }
    BalancePlayer& Player() { return player_; }

    // Whole gold with thousands separators ("17,696").
    static std::string Grouped(double value) {
        std::string digits = Fixed(value, 0);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (negative) digits.erase(0, 1);
        for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), ",");
        return (negative ? "-" : "") + digits;
    }

private:
    static double Minute(const std::vector<double>& v, int minute) {
        return minute >= 1 && minute <= int(v.size()) ? v[size_t(minute - 1)] : 0;
    }
    static std::string Fixed(double value, int decimals) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        return buf;
    }

    std::string Row(int minute) {
        GameManager& gm = player_.Driver().game();
        int unscanned = 0;
        for (int i = 0; i < gm.AsteroidCount(); ++i)
            if (gm.GetAsteroid(i)->State() == AsteroidState::Unscanned) ++unscanned;
        std::string levels;
        if (ResearchManager* r = ResearchManager::Instance())
            for (int i = 0; i < r->ItemCount(); ++i) levels += (i ? ", " : "") + std::to_string(r->Level(i));
        const auto [claimable, achievements] = player_.ClaimableAchievements();
        char buf[256];
        std::snprintf(buf, sizeof buf, "| %d | %s | %s | %d | %d (%d) | %s | %d of %d |", minute, Grouped(EarnedAt(minute)).c_str(),
                      Grouped(IncomeAt(minute)).c_str(), gm.GetOutpostCount(), gm.AsteroidCount(), unscanned, levels.c_str(),
                      claimable, achievements);
        return buf;
    }

    BalancePlayer player_;
    std::vector<double> earned_, income_;  // per minute of play, from minute 1
    std::vector<std::string> rows_;
};

}  // namespace drift::test
