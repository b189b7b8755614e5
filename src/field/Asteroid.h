#pragma once
// One asteroid of the field: its mineral composition over the five tiers, catalogue name, lifecycle
// state, twelve docking angles for mining ships, debris cooldown and save text. The field manager
// creates, lists and saves asteroids; scanning, mining and outposts act on them through this API.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Tier.h"
#include "field/AsteroidState.h"
#include "field/AsteroidTemplate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace drift {

class MineralLoad;

// The asteroid class's scene-wide event.
struct AsteroidStatics {
    Event<AsteroidState> OnAnyStateChange;
};

class Asteroid : public Component {
public:
    using Shares = TierAmounts;
    static constexpr int maxShips = 12;

    // --- Events: per asteroid and for every asteroid of the active scene. SetState raises the
    // asteroid's own event first, then the scene-wide one.
    Event<AsteroidState> OnStateChange;
    static Event<AsteroidState>& OnAnyStateChange();

    // --- Child objects, created in Awake when the recipe did not wire them: the rock visual (rotated
    // and scaled) and the attachment points of an outpost, the station and the tutorial camera.
    GameObject* asteroidObject = nullptr;
    GameObject* outpostAnchor = nullptr;
    GameObject* miningStationAnchor = nullptr;
    GameObject* tutorialAnchor = nullptr;

    // --- Template data (ApplyTemplate copies it; the defaults hold when no template is applied).
    std::string rockID = "brownRock";
    std::string asteroidSprite;
    int spriteIndex = 0;
    int templateIndex = 0;
    int debrisIndex = 0;
    float minMiningDist = 0.75f, maxMiningDist = 1.125f;
    float minLaserDist = 0.5f, maxLaserDist = 0.25f;
    float rotationalRandom = 5;
    AsteroidTemplate::Look look;
    void ApplyTemplate(const AsteroidTemplate& t, int index);

    // --- State.
    Shares resourceYields{};
    float scaleFactor = 1;
    float debrisCooldown = 0;
    std::vector<float> angles;  // docking angles (degrees) not handed out yet

    int Index() const { return index_; }
    AsteroidState State() const { return state_; }
    void SetState(AsteroidState state);
    const std::string& AsteroidName() const { return asteroidName_; }
    const std::string& RockID() const { return rockID; }
    const std::string& AsteroidSprite() const { return asteroidSprite; }
    float ScaleFactor() const { return scaleFactor; }
    float Rotation() const;
    // The rock's world position, worked out once a frame (every ship mining it turns to it on every
    // frame); a move of the asteroid's own object shows at once.
    Vec3 Centre() const;
    int DebrisIndex() const { return debrisIndex; }
    bool DebrisReady() const { return debrisCooldown <= 0; }
    // Restarts the cooldown after debris was shed: 60..300 s.
    void ResetCooldown();

    // --- Set-up of a new asteroid.
    // A fresh unique name, registered at once.
    void SetupAsteroidName();
    // Rolls the composition from a sensor tier's five-tier template, sets the index, and rolls the
    // rock's rotation and scale.
    void SetupResourceYields(const Shares& mineralTemplate, int asteroidIndex);
    const Shares& GetResourceYields() const { return resourceYields; }
    // The composition for given random numbers (one per tier, in [0, 1]): shares cut to whole
    // percent that sum to 1, the lost hundredths going to the lowest tier present.
    static Shares RollComposition(const Shares& mineralTemplate, const Shares& randoms);

    // --- Mining arithmetic. The split weighs each share by the efficiency manifest; a split whose
    // weights are all zero mines nothing (no tons, no gold).
    static Shares GetEfficiencyManifest(double efficiency);
    Shares GetMinedSplit(double efficiency) const;
    void Mine(double speed, MineralLoad& load, double efficiency) const;
    double MineAmount(double tons, double efficiency) const;
    double GetGoldEarnedPerSecond(double speed, double efficiency) const;

    // --- Docking: a free angle in radians (twelve sectors, refilled once all are taken), and a
    // (hover distance, laser distance) pair scaled with the rock.
    float GetMiningAngle();
    std::pair<float, float> GetMiningDistance() const;

    // --- Save text: nine fields joined by "#". Load restores from it (empty text: nothing to do);
    // a record of fewer than four fields throws SaveFormatError and changes nothing. Values no game
    // could have saved (a position or rotation that is not finite, a yield outside 0..1, a negative
    // or non-finite scale, an unknown state) are mended and described in repairs (or, without it,
    // logged as warnings).
    std::string Save() const;
    void Load(const std::string& text, int asteroidIndex, std::vector<std::string>* repairs = nullptr);
    // The template index of a saved record (field 7), when present and readable.
    static std::optional<int> SavedTemplateIndex(std::string_view text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RollRotationAndScale();
    void ApplyRockTransform(float rotation, float scale);
    GameObject* EnsureChild(GameObject* current, const char* name);

    // Splits already worked out, by efficiency and yields (every ship on the rock asks each frame,
    // with one efficiency per ship type); a differing efficiency or yield in any bit works it out anew.
    struct SplitMemo {
        double efficiency = 0;
        Shares yields{}, split{};
        double total = 0;  // of split, summed in tier order
        bool set = false;
    };
    const SplitMemo& MinedSplit(double efficiency) const;
    static constexpr size_t kSplitMemos = 8;
    static Shares WorkOutSplit(const Shares& yields, double efficiency);

    int index_ = 0;
    AsteroidState state_ = AsteroidState::Unscanned;
    mutable std::array<SplitMemo, kSplitMemos> splits_{};
    mutable Vec3 centre_{}, centreLocal_{};
    mutable int centreFrame_ = -1;
    mutable size_t nextSplit_ = 0;
    std::string asteroidName_;
};

}  // namespace drift
