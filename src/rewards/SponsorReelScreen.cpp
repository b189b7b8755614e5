/*
 * Plays sponsor cards for the local reel network, which owns the reel's clock and its outcome.
 * Awake attaches the screen as presenter, BeginReel fills the widgets from the next card, and
 * Update redraws from the network's elapsed time until the network stops playing. Closing goes
 * through the network, while EndReel only hides the panel. Most widget references may be null, but
 * without a panel or cards no reel begins.
 */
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

// Alpha from 0 to 1 over kFade seconds: the title, due at 0.4, is at 0.5 when 0.7 seconds have
// passed.
float FadeIn(double elapsed, float at) { return float(std::clamp((elapsed - at) / kFade, 0.0, 1.0)); }

// Every line is always laid out, so the block keeps its place; a line not due yet is clear.
std::string FadedLines(const std::vector<std::string>& lines, double elapsed, Color colour) {
    // Turns a channel from 0 to 1 into two hex digits, rounded and clamped: 0.35 becomes 89,
    // written "59".
    auto hex = [](float v) {
        static const char* digits = "0123456789ABCDEF";
        const int b = int(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
        return std::string{digits[b >> 4], digits[b & 15]};
    };
    const std::string rgb = hex(colour.r) + hex(colour.g) + hex(colour.b);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines start kLineGap apart: the third (i = 2) starts at 2.4 + 3.2 = 5.6 seconds and is
        // full at 6.2.
        const float alpha = FadeIn(elapsed, kLinesAt + kLineGap * float(i));
        out += (i ? "\n" : "") + std::string("<color=#") + rgb + hex(alpha) + ">" + lines[i] + "</color>";
    }
    return out;
}
}  // namespace

void SponsorReelScreen::Awake() {
    // Kept before any reel tints the button, so Refresh can restore it when the next reel starts.
    if (closeButton && closeButton->targetGraphic) closeIdle_ = closeButton->targetGraphic->color;
    network_ = services().localReels();
    if (network_) network_->AttachPresenter(this);
}

void SponsorReelScreen::OnDestroy() {
    if (network_) network_->DetachPresenter(this);
    // Cleared so the destructor does not detach a second time.
    network_ = nullptr;
}

SponsorReelScreen::~SponsorReelScreen() {
    // A scene torn down whole destroys without OnDestroy: only let go of the network then.
    if (network_) network_->DetachPresenter(this, false);
}

std::string SponsorReelScreen::ReelProblem() const {
    if (cards.empty()) return "no sponsor cards";
    if (!panel) return "no advert screen";
    return "";
}

void SponsorReelScreen::BeginReel(float seconds) {
    if (cards.empty() || !panel) return;
    // card_ starts at -1, so the first reel shows card 0; after the last card it wraps to 0.
    card_ = (card_ + 1) % int(cards.size());
    seconds_ = seconds;
    showing_ = true;
    const SponsorCard& c = cards[size_t(card_)];
    accent_ = c.accent;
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
    // Sets texts, fills and fades for the new reel at once, so the last reel's values do not
    // linger until the next Update.
    Refresh();
    if (onShowing) onShowing(true);
}

void SponsorReelScreen::EndReel() {
    // Makes a repeated call harmless: onShowing(false) is sent once for each reel begun.
    if (!showing_) return;
    showing_ = false;
    if (panel) panel->SetActive(false);
    if (onShowing) onShowing(false);
}

void SponsorReelScreen::CloseReel() {
    // Leaves showing_ and the panel alone; they change in EndReel, which Update calls if the
    // network is no longer playing.
    if (showing_ && network_) network_->Close();
}

void SponsorReelScreen::Update() {
    if (!showing_) return;
    // The advert went away without a close (its adapter was destroyed).
    if (!network_ || !network_->Playing()) {
        EndReel();
        return;
    }
    Refresh();
    if (input().GetKeyDown(Key::Escape) && network_ && network_->PlayedToEnd()) CloseReel();
}

void SponsorReelScreen::Refresh() {
    const double elapsed = network_ ? network_->Elapsed() : 0;
    const bool done = network_ && network_->PlayedToEnd();
    const double left = std::max(0.0, double(seconds_) - elapsed);
    // A reel of zero length counts as complete, which also avoids dividing by zero.
    const float share = seconds_ > 0 ? float(std::clamp(elapsed / seconds_, 0.0, 1.0)) : 1.0f;
    if (art) art->seconds = elapsed;
    if (countdown) {
        // Rounds up, so 14.2 seconds left shows 15; the small offset keeps 3.0000001 from showing
        // 4.
        countdown->SetText(done ? "" : std::to_string(int(std::ceil(left - 1e-6))));
    }
    if (ring) ring->SetFillAmount(done ? 1.0f : share);
    if (doneMark) doneMark->SetAlpha(done ? 1.0f : 0.0f);
    if (progress) progress->SetFillAmount(share);
    if (hint) hint->SetText(done ? texts.earned : texts.watching);
    if (title) title->SetAlpha(FadeIn(elapsed, kTitleAt));
    if (tagline) tagline->SetAlpha(FadeIn(elapsed, kTaglineAt));
    if (body && card_ >= 0) body->SetText(FadedLines(cards[size_t(card_)].lines, elapsed, body->color));
    // Once the reward is earned the close button stands out.
    if (closeButton)
        if (auto* face = dynamic_cast<Image*>(closeButton->targetGraphic))
            face->color = done ? Color{accent_.r, accent_.g, accent_.b, 1} : closeIdle_;
}

}  // namespace drift
