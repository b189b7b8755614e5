#include "rewards/SponsorReelScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/SponsorReelArt.h"

namespace drift {

namespace {
// When each part of the card fades in (seconds into the reel) and how long a fade takes.
constexpr float kTitleAt = 0.4f, kTaglineAt = 1.2f, kLinesAt = 2.4f, kLineGap = 1.6f, kFade = 0.6f;

float FadeIn(double elapsed, float at) { return float(std::clamp((elapsed - at) / kFade, 0.0, 1.0)); }

std::string Join(const std::vector<std::string>& lines, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}
}  // namespace

void SponsorReelScreen::Awake() {
    network_ = services().localReels();
    if (network_) network_->AttachPresenter(this);
}

void SponsorReelScreen::OnDestroy() {
    if (network_) network_->DetachPresenter(this);
    network_ = nullptr;
}

std::string SponsorReelScreen::ReelProblem() const {
    if (cards.empty()) return "no sponsor cards";
    if (!panel) return "no advert screen";
    return "";
}

void SponsorReelScreen::BeginReel(float seconds) {
    if (cards.empty() || !panel) return;
    card_ = (card_ + 1) % int(cards.size());
    seconds_ = seconds;
    showing_ = true;
    const SponsorCard& c = cards[size_t(card_)];
    if (label) label->SetText(texts.label);
    if (title) title->SetText(c.title);
    if (tagline) {
        tagline->SetText(c.tagline);
        tagline->color = {c.accent.r, c.accent.g, c.accent.b, 0};
    }
    if (art) {
        art->kind = c.art;
        art->accent = c.accent;
        art->reelSeconds = seconds;
    }
    if (progress) progress->color = {c.accent.r, c.accent.g, c.accent.b, 1};
    if (ring) ring->color = {c.accent.r, c.accent.g, c.accent.b, 1};
    panel->SetActive(true);
    Refresh();
    if (onShowing) onShowing(true);
}

void SponsorReelScreen::EndReel() {
    if (!showing_) return;
    showing_ = false;
    if (panel) panel->SetActive(false);
    if (onShowing) onShowing(false);
}

void SponsorReelScreen::CloseReel() {
    if (showing_ && network_) network_->Close();
}

void SponsorReelScreen::Update() {
    if (!showing_) return;
    Refresh();
    if (input().GetKeyDown(Key::Escape) && network_ && network_->PlayedToEnd()) CloseReel();
}

void SponsorReelScreen::Refresh() {
    const double elapsed = network_ ? network_->Elapsed() : 0;
    const bool done = network_ && network_->PlayedToEnd();
    const double left = std::max(0.0, double(seconds_) - elapsed);
    const float share = seconds_ > 0 ? float(std::clamp(elapsed / seconds_, 0.0, 1.0)) : 1.0f;
    if (art) art->seconds = elapsed;
    if (countdown) {
        countdown->SetText(done ? "" : std::to_string(int(std::ceil(left - 1e-6))));
    }
    if (ring) ring->SetFillAmount(done ? 1.0f : share);
    if (doneMark) doneMark->SetAlpha(done ? 1.0f : 0.0f);
    if (progress) progress->SetFillAmount(share);
    if (hint) hint->SetText(done ? texts.earned : texts.watching);
    if (title) title->SetAlpha(FadeIn(elapsed, kTitleAt));
    if (tagline) tagline->SetAlpha(FadeIn(elapsed, kTaglineAt));
    if (body && card_ >= 0) {
        const std::vector<std::string>& lines = cards[size_t(card_)].lines;
        size_t shown = 0;
        while (shown < lines.size() && elapsed >= kLinesAt + kLineGap * float(shown)) ++shown;
        body->SetText(Join(lines, shown));
        // The newest line fades in; the ones before it stay.
        body->SetAlpha(shown == 0 ? 0.0f : 1.0f);
    }
}

}  // namespace drift
