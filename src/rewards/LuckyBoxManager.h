#pragma once
// Lucky boxes: a reward of a tier that turns into a handful of random augments. One manager per
// scene, a save participant under "boxQueue". Showing a box draws its augments and credits them to
// the stock at once; then the box flies in, the tap prompt shows after 1.5 s, a tap opens it and
// the augments are revealed one after another; the done button shows the next queued box or closes
// the view. Boxes awarded while one is on screen wait in the queue behind it.
//
// The saved queue holds the boxes never shown; loading credits their augments to the stock
// without showing anything, so the augment stock must load first (it replaces counts).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ISaveLoad.h"
#include "core/Tier.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "rewards/Augment.h"
#include "rewards/LuckyBoxTemplate.h"
#include "rewards/RewardRow.h"

namespace drift {

class Animator;
class AugmentDisplay;
class AugmentManager;
class Button;
class IScreen;
class Image;
class RewardDisplay;
class Text;

class LuckyBoxManager : public Component, public ISaveLoad {
public:
    static LuckyBoxManager* Instance();

    static constexpr const char* kSaveTag = "boxQueue";
    static constexpr float kTapPromptSeconds = 1.5f;
    static constexpr float kOpenSeconds = 0.75f;
    static constexpr float kMusicFadeSeconds = 1.5f;

    // Where a box is: not shown, flying in (prompt not yet shown), waiting for the tap, revealing,
    // revealed (done button shown).
    enum class BoxState : int32_t { Hidden = 0, Arriving = 1, Ready = 2, Opening = 3, Revealed = 4 };

    // --- Scene data; the first template of each tier wins.
    std::vector<LuckyBoxTemplate> boxTemplates;
    void SetTemplates(std::vector<LuckyBoxTemplate> templates);
    float revealDelay = 0.3f;

    // --- Scene references (any may be missing).
    AugmentManager* augmentManager = nullptr;  // the scene's one when not set
    std::vector<RewardRow> rows;
    GameObject* rowsDisplay = nullptr;
    GameObject* doneButton = nullptr;
    GameObject* tapToOpen = nullptr;
    GameObject* menuObject = nullptr;
    Animator* animator = nullptr;
    Image* boxImage = nullptr;
    Text* titleText = nullptr;  // "RARE BOX" in the tier's colour
    IScreen* popup = nullptr;
    AugmentDisplay* popupDisplay = nullptr;
    Text* popupNameText = nullptr;
    Text* popupDescText = nullptr;
    // Hooks into the interface shell, wired by the scene: the screen stack's block-close flag, the
    // music fade (which minds the player's mute), and closing the popup without its animation.
    std::function<void(bool)> setBlockClose;
    std::function<void(float)> fadeMusic;
    std::function<void()> closePopupInstantly;

    // --- State.
    std::deque<Tier> boxQueue;
    Tier currentTier = Tier::Common;
    std::vector<Augment> augments;  // of the box on screen, already in the stock
    BoxState State() const { return state_; }
    bool Showing() const { return state_ != BoxState::Hidden; }
    // The tiles of the box on screen, in reveal order, and how many are revealed.
    const std::vector<RewardDisplay*>& Tiles() const { return tiles_; }
    int32_t RevealedCount() const { return revealed_; }

    // --- Operations.
    // Shows one box of that tier now (queued behind the box on screen, if any); a tier without a
    // template, or a number outside 0..4, shows and queues nothing.
    void OpenMenu(Tier tier);
    void OpenMenu(int32_t tierNumber);
    // Tier numbers separated by ","; every entry that is an integer tier is queued, the rest are
    // skipped; then the first queued box is shown when none is on screen.
    void Setup(std::string_view tierIndices);
    // The tap prompt: opens the waiting box and counts "luckyBoxes". OpenLuckyBox opens it without
    // counting. Both do nothing unless a box waits for its tap.
    void TapOpen();
    void OpenLuckyBox();
    // The done button: the next queued box, or the view closes. Nothing before the reveal is done.
    void PressDone();
    // The detail popup of a revealed augment.
    void OpenPopup(AugmentEffect effect, Tier tier);
    void ClosePopup();
    // A developer control: a box of a uniformly drawn tier.
    void DEBUGOpenRandomBox();

    // The box picture of a tier; empty when no box template has the tier.
    std::string GetSprite(Tier tier) const;
    const LuckyBoxTemplate* GetTemplate(Tier tier) const;
    // Draws a box's augments (tier by the template's weights, effect uniform) and credits each to
    // the stock at once. Empty for a tier without a template.
    std::vector<Augment> GetAugments(Tier tier);
    // The augment tier drawn from weights for a uniform number r01 in [0, 1]; tiers of weight 0 are
    // never drawn, all weights 0 give Common.
    static Tier DrawTier(const std::vector<float>& probabilities, float r01);
    // Lays the augments out over the rows: format[i] tiles shown in row i, rows past the format
    // hidden. Answers the tiles set up, row by row, left to right.
    std::vector<RewardDisplay*> Setup(const std::vector<int32_t>& format, const std::vector<Augment>& contents);

    // The queue as saved: tier numbers joined by ",".
    std::string SaveQueue() const;
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override {}

    std::string TypeName() const override { return "LuckyBoxManager"; }

protected:
    void Awake() override;

private:
    bool Queue(int32_t tierNumber);
    void ShowBox(Tier tier);
    void ShowNextQueued();
    void HideView();
    void StartOpening();
    AugmentManager* Stock() const;
    Routine ShowTapLater();
    Routine Opening();

    std::unordered_map<Tier, size_t> boxDictionary_;
    BoxState state_ = BoxState::Hidden;
    std::vector<RewardDisplay*> tiles_;
    int32_t revealed_ = 0;
    RoutineHandle routine_;
};

}  // namespace drift
