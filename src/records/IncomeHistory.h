#pragma once
// The field's gold per second over the last hours of play: one sample a minute of play (60 of the
// game's second ticks), the newest last, at most kCapacity (24 hours) kept. Saved as "gpsHistory"
// (the samples as text, oldest first, comma-separated) and "gpsHistorySeconds" (the ticks counted
// towards the next sample), so short sessions add up. A save without them is an older build's and
// starts an empty history. A history that cannot be read (a sample that is not a number, or is
// negative) is reported and starts empty; the rest of the save loads as usual.
#include <cstdint>
#include <deque>
#include <string>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class IncomeHistory : public Component, public ISaveLoad {
public:
    static constexpr size_t kCapacity = 1440;
    static constexpr int32_t kSecondsPerSample = 60;
    static constexpr const char* kSamplesTag = "gpsHistory";
    static constexpr const char* kSecondsTag = "gpsHistorySeconds";

    static IncomeHistory* Instance();

    // Oldest first.
    const std::deque<double>& Samples() const { return samples_; }
    int32_t SecondsCounted() const { return seconds_; }
    // One second of play; every kSecondsPerSample-th takes a sample. Ignored before the save loaded.
    void CountSecond();
    // Appends the field's gold per second now, dropping the oldest past the capacity.
    void TakeSample();
    void AddSample(double goldPerSecond);

    // The text form of the samples and its reader; ParseSamples throws std::runtime_error naming the
    // first sample it cannot read.
    static std::string FormatSamples(const std::deque<double>& samples);
    static std::deque<double> ParseSamples(const std::string& text);

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "IncomeHistory"; }

protected:
    void Awake() override;

private:
    std::deque<double> samples_;
    int32_t seconds_ = 0;
    bool loaded_ = false;
    ScopedSubscription<> tick_;
};

}  // namespace drift
