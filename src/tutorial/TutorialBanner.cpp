/*
 * Shows the current goal as text, picture, counter and bar. Displays are kept in allOptions and
 * found by name through an index; SetDisplay fills the widgets from one, SetValue then moves the
 * progress, and Pulse starts a brief scaling that Update plays out.
 */
#include "tutorial/TutorialBanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace drift {

namespace {
// The counter shows whole numbers: values are cut toward zero and kept in the 32-bit range.
int32_t Truncated(double v) {
    // Positive infinity gives the largest value; negative infinity and NaN give 0.
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<int32_t>::max() : 0;
    // Must come before the cast, because converting a double outside the int32_t range is
    // undefined. 3e9 becomes 2147483647, and 7.9 is cut to 7.
    v = std::clamp(v, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max()));
    return int32_t(v);
}

void Show(Component* c, bool shown) {
    // Widgets are optional: a missing one is skipped.
    if (c) c->gameObject().SetActive(shown);
}
}  // namespace

TutorialBanner* TutorialBanner::Instance() { return Scene::Active()->Instance<TutorialBanner>(); }

bool TutorialBanner::InstanceExists() { return Instance() != nullptr; }

void TutorialBanner::Awake() {
    scene().SetInstance(this);
    BuildDictionary();
}

void TutorialBanner::BuildDictionary() {
    displayDictionary_.clear();
    // For a repeated name the first entry wins, since emplace doesn't overwrite.
    for (size_t i = 0; i < allOptions.size(); ++i) displayDictionary_.emplace(allOptions[i].name, i);
}

void TutorialBanner::AddDisplay(const TutorialDisplay& d) {
    auto it = displayDictionary_.find(d.name);
    if (it != displayDictionary_.end()) {
        // Replaced in place, so the indices already stored stay right.
        allOptions[it->second] = d;
        return;
    }
    allOptions.push_back(d);
    displayDictionary_.emplace(d.name, allOptions.size() - 1);
}

const TutorialDisplay* TutorialBanner::FindDisplay(const std::string& name) const {
    auto it = displayDictionary_.find(name);
    // Points into allOptions, so don't keep it across AddDisplay, which may move the vector's
    // elements.
    return it == displayDictionary_.end() ? nullptr : &allOptions[it->second];
}

bool TutorialBanner::IsActive() const { return gameObject().activeSelf(); }

void TutorialBanner::SetDisplay(const std::string& display, bool hide) {
    EnableBanner();
    // An unknown name leaves the previous contents in place, yet the banner is still shown unless
    // hide is set.
    if (const TutorialDisplay* d = FindDisplay(display)) SetupDisplay(*d);
    if (hide) DisableBanner();
}

void TutorialBanner::SetupDisplay(const TutorialDisplay& d) {
    if (beforeText) beforeText->SetText(d.beforeText);
    Show(beforeText, d.hasBefore);
    if (afterText) afterText->SetText(d.afterText);
    Show(afterText, d.hasAfter);
    if (image) image->sprite = d.image;
    Show(image, d.hasImage);
    Show(fillBar, d.counted);
    Show(counterText, d.counted);
    // Also resets the progress to zero, so call SetValue after SetDisplay, not before.
    SetupCounter(d.maxValue);
}

void TutorialBanner::SetupCounter(double max) {
    currentMaxValue = max;
    if (counterText) counterText->SetText("0/" + std::to_string(Truncated(max)));
    if (fillBar) fillBar->SetValueWithoutNotify(0);
}

void TutorialBanner::SetValue(double value) {
    const int32_t max = Truncated(currentMaxValue);
    // The counter is capped at the goal and the bar uses the uncut value: 3.9 of 10 reads "3/10"
    // with the bar at 0.39, and 12 of 10 reads "10/10".
    if (counterText) counterText->SetText(std::to_string(std::min(Truncated(value), max)) + "/" + std::to_string(max));
    // A goal of nothing is already reached; the slider keeps the bar within 0..1.
    if (fillBar) fillBar->SetValueWithoutNotify(currentMaxValue > 0 ? float(value / currentMaxValue) : 1.0f);
}

void TutorialBanner::DisableBanner() { gameObject().SetActive(false); }

void TutorialBanner::EnableBanner() { gameObject().SetActive(true); }

void TutorialBanner::Pulse() { lerp = 1; }

void TutorialBanner::Update() {
    if (lerp <= 0) return;
    // Shrinks by a share of what is left. At 60 frames a second the share is 0.05, so lerp goes 1,
    // 0.95, 0.9025 and the pulse lasts about a second.
    lerp = mathf::Lerp(lerp, 0.0f, time().deltaTime * 3);
    // The decay alone would only approach zero. Snapping here, before the scale is set, makes the
    // last step land exactly on normalScale.
    if (lerp < 0.05f) lerp = 0;
    gameObject().localScale = mathf::Lerp(normalScale, pulseScale, lerp);
}

}  // namespace drift
