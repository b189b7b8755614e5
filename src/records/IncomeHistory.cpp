/*
 * Turns the game's second ticks into a bounded series of income samples and carries that series
 * through the save as text. A full count of ticks reads the field's total rate, which joins the
 * back of the deque while the front is trimmed. Ticks and Save do nothing until Load or
 * LoadDefault has set loaded_. Loading replaces both the samples and the partial count, and
 * reports whatever it has to drop.
 */
#include "records/IncomeHistory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/FieldIncomeStatics.h"
#include "core/GameTick.h"
#include "platform/engine/Scene.h"

namespace drift {

IncomeHistory* IncomeHistory::Instance() { return Scene::Active()->Instance<IncomeHistory>(); }

void IncomeHistory::Awake() {
    scene().SetInstance(this);
    tick_.Bind(GameTick::Of(scene()).OnSecondUpdate, [this] { CountSecond(); });
}

void IncomeHistory::CountSecond() {
    if (!loaded_) return;
    // Between calls the counter stays within 0 to 59: the tick that finds 59 raises it to 60,
    // falls through, resets it and samples.
    if (++seconds_ < kSecondsPerSample) return;
    seconds_ = 0;
    TakeSample();
}

void IncomeHistory::TakeSample() { AddSample(scene().Statics<FieldIncomeStatics>().TotalGPS()); }

// Keeps stored samples finite and not negative, which ParseSamples demands when the saved text is
// read back.
void IncomeHistory::AddSample(double goldPerSecond) {
    // The plot needs a number; a field that cannot say reads as earning nothing.
    if (!std::isfinite(goldPerSecond) || goldPerSecond < 0) goldPerSecond = 0;
    samples_.push_back(goldPerSecond);
    while (samples_.size() > kCapacity) samples_.pop_front();
}

std::string IncomeHistory::FormatSamples(const std::deque<double>& samples) {
    std::string text;
    char buf[32];
    for (double v : samples) {
        if (!text.empty()) text += ',';
        const auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back exactly
        text.append(buf, res.ptr);
    }
    return text;
}

std::deque<double> IncomeHistory::ParseSamples(const std::string& text) {
    std::deque<double> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (size_t index = 0;; ++index) {
        // Without another comma, find returns npos and min turns it into the text's length, so the
        // last piece ends there. "1.5,2" gives the ranges 0 to 3 and 4 to 5; a trailing comma
        // leaves an empty last piece, which is refused.
        const size_t end = std::min(text.find(',', start), text.size());
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        double v = 0;
        const auto res = std::from_chars(first, last, v);
        // The res.ptr test refuses a piece that only begins with a number, such as "12x".
        if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v) || v < 0)
            throw std::runtime_error("sample " + std::to_string(index) + " \"" + std::string(first, last) +
                                     "\" is not a gold rate (a number, 0 or more)");
        out.push_back(v);
        if (end == text.size()) break;
        start = end + 1;
    }
    return out;
}

void IncomeHistory::Save(SaveDictionary& saveData) {
    // A history that never loaded writes nothing over the saved one.
    if (!loaded_) return;
    saveData.Add(kSamplesTag, FormatSamples(samples_));
    saveData.Add(kSecondsTag, seconds_);
}

void IncomeHistory::Load(SaveDataWrapper loadedData) {
    samples_.clear();
    seconds_ = 0;
    // Set before parsing, so a history that proves unreadable still counts as loaded, and sampling
    // and saving go on from empty.
    loaded_ = true;
    const std::string text = loadedData.LoadData<std::string>(kSamplesTag, "");
    try {
        samples_ = ParseSamples(text);
    } catch (const std::runtime_error& e) {
        samples_.clear();
        loadedData.ReportDamage(kSamplesTag, std::string("the gold per second history cannot be read: ") + e.what() +
                                                 "; it starts empty");
    }
    if (samples_.size() > kCapacity) {
        loadedData.ReportDamage(kSamplesTag, "the history holds " + std::to_string(samples_.size()) + " samples, " +
                                                 "more than " + std::to_string(kCapacity) + "; the newest are kept");
        while (samples_.size() > kCapacity) samples_.pop_front();
    }
    const int32_t seconds = loadedData.LoadData<int32_t>(kSecondsTag, 0);
    if (seconds < 0 || seconds >= kSecondsPerSample) {
        loadedData.ReportDamage(kSecondsTag, "the seconds towards the next sample, " + std::to_string(seconds) +
                                                 ", are outside 0 to " + std::to_string(kSecondsPerSample - 1) +
                                                 "; read as 0");
        return;
    }
    seconds_ = seconds;
}

void IncomeHistory::LoadDefault() {
    samples_.clear();
    seconds_ = 0;
    loaded_ = true;
}

}  // namespace drift
