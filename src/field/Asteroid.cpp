/*
 * Keeps one asteroid's state and answers what mining it yields. A new asteroid gets a random
 * composition, rotation and scale, while Load restores them from a text whose fields Save wrote in
 * a fixed order. Mining runs from efficiency to manifest to split: the manifest weighs each tier,
 * the split normalises the weighted shares, and the tonnage and gold methods scale that split.
 * Splits are remembered per asteroid, as is the world position for the current frame.
 */
#include "field/Asteroid.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/FieldText.h"
#include "core/TierHelper.h"
#include "field/AsteroidNameHelper.h"
#include "field/MineralLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/SaveStore.h"

namespace drift {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kMinScale = 1.375f, kMaxScale = 1.625f;
constexpr size_t kRequiredFields = 4;
}  // namespace

Event<AsteroidState>& Asteroid::OnAnyStateChange() {
    return Scene::Active()->Statics<AsteroidStatics>().OnAnyStateChange;
}

GameObject* Asteroid::EnsureChild(GameObject* current, const char* name) {
    // A wired object wins, then an existing child of that name; a new child is made only when both
    // are missing, so no duplicate appears.
    if (current) return current;
    if (GameObject* found = gameObject().Find(name)) return found;
    return gameObject().CreateChild(name);
}

void Asteroid::Awake() {
    asteroidObject = EnsureChild(asteroidObject, "Rock");
    outpostAnchor = EnsureChild(outpostAnchor, "OutpostAnchor");
    miningStationAnchor = EnsureChild(miningStationAnchor, "StationAnchor");
    tutorialAnchor = EnsureChild(tutorialAnchor, "TutorialAnchor");
}

// The first wait is shorter than the 60 to 300 seconds that ResetCooldown gives after a shedding.
void Asteroid::Start() { debrisCooldown = random().Range(15.0f, 60.0f); }

void Asteroid::Update() {
    if (debrisCooldown > 0) debrisCooldown -= time().deltaTime;
}

void Asteroid::ApplyTemplate(const AsteroidTemplate& t, int index) {
    templateIndex = index;
    rockID = t.rockID;
    asteroidSprite = t.spriteKey;
    spriteIndex = t.spriteIndex;
    debrisIndex = t.debrisIndex;
    minMiningDist = t.minMiningDist;
    maxMiningDist = t.maxMiningDist;
    minLaserDist = t.minLaserDist;
    maxLaserDist = t.maxLaserDist;
    rotationalRandom = t.rotationalRandom;
    look = t.look;
}

// The state is stored before either event is raised, so listeners that call State() see the new
// value. Both events are raised even when the state is unchanged.
void Asteroid::SetState(AsteroidState state) {
    state_ = state;
    OnStateChange.Raise(state);
    scene().Statics<AsteroidStatics>().OnAnyStateChange.Raise(state);
}

Vec3 Asteroid::Centre() const {
    const GameObject& g = gameObject();
    const int frame = g.scene().time().frameCount;
    // Comparing bits instead of floats lets a NaN coordinate equal itself, so it does not force a
    // recomputation on every call. Only the local position is compared: a parent's move shows from
    // the next frame on.
    const bool moved = std::bit_cast<std::array<uint32_t, 3>>(g.localPosition) != std::bit_cast<std::array<uint32_t, 3>>(centreLocal_);
    if (frame != centreFrame_ || moved) {
        centre_ = g.WorldPosition();
        centreLocal_ = g.localPosition;
        centreFrame_ = frame;
    }
    return centre_;
}

float Asteroid::Rotation() const { return asteroidObject ? asteroidObject->localRotation : 0.0f; }

void Asteroid::ResetCooldown() { debrisCooldown = random().Range(60.0f, 300.0f); }

void Asteroid::SetupAsteroidName() {
    asteroidName_ = AsteroidNameHelper::GetName(scene());
    AsteroidNameHelper::AddName(scene(), asteroidName_);
}

// --- Composition ---

Asteroid::Shares Asteroid::RollComposition(const Shares& mineralTemplate, const Shares& randoms) {
    // Weights of 0.2, 0.15 and 0.1 sum to 0.45 and are cut to 0.44, 0.33 and 0.22. That makes
    // 0.99, so the first tier receives the missing 0.01 and ends at 0.45.
    Shares raw{};
    double sum = 0;
    for (size_t i = 0; i < size_t(kTierCount); ++i) {
        raw[i] = mineralTemplate[i] * randoms[i];
        sum += raw[i];
    }
    // An all-zero template or roll becomes a rock made wholly of the lowest tier, which also
    // avoids dividing by zero.
    if (sum == 0) {
        raw[0] = 1;
        sum = 1;
    }
    Shares cut{};
    double cutSum = 0;
    for (size_t i = 0; i < size_t(kTierCount); ++i) {
        cut[i] = std::floor(raw[i] / sum * 100) / 100;
        cutSum += cut[i];
    }
    Shares shares{};
    bool remainderGiven = false;
    for (size_t i = 0; i < size_t(kTierCount); ++i) {
        // A tier under one percent is cut to 0 and drops out, its share joining the remainder.
        // With non-negative weights the largest of five shares is at least a fifth, so some tier
        // is left to take it.
        if (cut[i] <= 0) continue;
        shares[i] = cut[i];
        if (!remainderGiven) {
            shares[i] += 1 - cutSum;
            remainderGiven = true;
        }
    }
    return shares;
}

void Asteroid::SetupResourceYields(const Shares& mineralTemplate, int asteroidIndex) {
    index_ = asteroidIndex;
    Shares randoms{};
    for (double& r : randoms) r = random().Value();
    resourceYields = RollComposition(mineralTemplate, randoms);
    RollRotationAndScale();
}

void Asteroid::RollRotationAndScale() {
    // The fmod folds a draw of exactly 360 back to 0.
    float rotation = std::fmod(random().Range(0.0f, 360.0f), 360.0f);
    scaleFactor = random().Range(kMinScale, kMaxScale);
    ApplyRockTransform(rotation, scaleFactor);
}

void Asteroid::ApplyRockTransform(float rotation, float scale) {
    if (!asteroidObject) return;
    asteroidObject->localRotation = rotation;
    asteroidObject->localScale = {scale, scale, 1};
}

// --- Mining ---

Asteroid::Shares Asteroid::GetEfficiencyManifest(double e) {
    // A tier counts for nothing until the efficiency passes its threshold, then grows with the
    // square of the excess. An efficiency of 12 gives 144 for the first tier, (7 x 1.1) squared =
    // 59.29 for the second, (2 x 1.2) squared = 5.76 for the third, and 0 for the last two.
    auto above = [e](double threshold, double factor) {
        double d = e - threshold;
        return d > 0 ? (d * factor) * (d * factor) : 0.0;
    };
    return {e * e, above(5, 1.1), above(10, 1.2), above(15, 1.3), above(25, 1.5)};
}

namespace {
bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
bool SameBits(const Asteroid::Shares& a, const Asteroid::Shares& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameBits(a[i], b[i])) return false;
    return true;
}
}  // namespace

Asteroid::Shares Asteroid::GetMinedSplit(double efficiency) const { return MinedSplit(efficiency).split; }

const Asteroid::SplitMemo& Asteroid::MinedSplit(double efficiency) const {
    // The yields are part of the key because resourceYields is public and Load rewrites it; a
    // changed composition simply misses, and nothing has to be cleared.
    for (const SplitMemo& m : splits_)
        if (m.set && SameBits(m.efficiency, efficiency) && SameBits(m.yields, resourceYields)) return m;
    // Slots are reused in turn, so a ninth distinct key replaces the oldest. The returned
    // reference holds only until its slot is reused, hence callers copy the split before scaling
    // it.
    SplitMemo& m = splits_[nextSplit_];
    nextSplit_ = (nextSplit_ + 1) % kSplitMemos;
    m = {efficiency, resourceYields, WorkOutSplit(resourceYields, efficiency), 0, true};
    double total = 0;
    for (double s : m.split) total += s;
    m.total = total;
    return m;
}

Asteroid::Shares Asteroid::WorkOutSplit(const Shares& yields, double efficiency) {
    // With shares of 0.5 and 0.5 and an efficiency of 10 the weights are 50 and 15.125, which
    // normalise to about 0.77 and 0.23.
    Shares manifest = GetEfficiencyManifest(efficiency);
    Shares split{};
    double sum = 0;
    for (size_t i = 0; i < size_t(kTierCount); ++i) {
        split[i] = yields[i] * manifest[i];
        sum += split[i];
    }
    // Nothing findable at this efficiency: mine nothing rather than divide by zero.
    if (!(sum > 0)) return {};
    for (double& s : split) s /= sum;
    return split;
}

void Asteroid::Mine(double speed, MineralLoad& load, double efficiency) const {
    const SplitMemo& memo = MinedSplit(efficiency);
    // The total is 0 when no tier present can be mined at this efficiency; the load is then left
    // untouched.
    if (memo.total <= 0) return;
    Shares split = memo.split;
    for (double& s : split) s *= speed;
    load.AddMinerals(split);
}

double Asteroid::MineAmount(double tons, double efficiency) const {
    Shares split = GetMinedSplit(efficiency);
    for (double& s : split) s *= tons;
    return TierHelper::Worth(split);
}

double Asteroid::GetGoldEarnedPerSecond(double speed, double efficiency) const {
    Shares split = GetMinedSplit(efficiency);
    // Half of the speed is priced: at 4, an amount of 2 is spread over the tiers by the split and
    // then valued.
    for (double& s : split) s = speed * 0.5 * s;
    return TierHelper::Worth(split);
}

// --- Docking ---

float Asteroid::GetMiningAngle() {
    // The refill happens on the first call after the last angle was taken. Sector 3 of 12 starts
    // at 90 degrees and, with a rotationalRandom of 5, lands between 85 and 95.
    if (angles.empty()) {
        for (int k = 0; k < maxShips; ++k)
            angles.push_back(float(k) / maxShips * 360.0f + random().Range(-rotationalRandom, rotationalRandom));
    }
    size_t pick = size_t(random().Range(0, int(angles.size())));
    float degrees = angles[pick];
    // Removing the angle keeps it from being given out twice before the next refill.
    angles.erase(angles.begin() + std::ptrdiff_t(pick));
    return degrees * kDegToRad;
}

std::pair<float, float> Asteroid::GetMiningDistance() const {
    float d = random().Range(minMiningDist, maxMiningDist);
    float laser = random().Range(minLaserDist, maxLaserDist);
    // 1.5 is the middle of the scale range, so distances hold as configured for a rock of that
    // size and shrink or grow with others. A hover distance of 1 and a laser draw of 0.4 give (1,
    // 0.6) there.
    float k = scaleFactor / 1.5f;
    return {d * k, (d - laser) * k};
}

// --- Save text ---

std::string Asteroid::Save() const {
    std::string yields;
    for (size_t i = 0; i < size_t(kTierCount); ++i) yields += (i ? "," : "") + FieldText::Double15(resourceYields[i]);
    // Load and SavedTemplateIndex find these fields by position, so a new one belongs at the end.
    std::vector<std::string> fields = {
        FieldText::Position(gameObject().WorldPosition()),
        yields,
        std::to_string(spriteIndex),
        std::to_string(int(state_)),
        std::to_string(index_),
        asteroidName_,
        FieldText::Float7(Rotation()),
        std::to_string(templateIndex),
        FieldText::Float3(scaleFactor),
    };
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? "#" : "") + fields[i];
    return text;
}

void Asteroid::Load(const std::string& text, int asteroidIndex, std::vector<std::string>* repairs) {
    if (text.empty()) return;
    const std::string where = "Asteroid record " + std::to_string(asteroidIndex);
    auto repaired = [&](const std::string& what) {
        if (repairs) repairs->push_back(where + ": " + what);
        else log().Warning(where + ": " + what);
    };
    std::vector<std::string> f = FieldText::Split(text, '#');
    // This check comes before anything is assigned, so a record that is too short leaves the
    // asteroid as it was.
    if (f.size() < kRequiredFields)
        throw SaveFormatError(where + " has " + std::to_string(f.size()) + " fields, needs at least 4: \"" + text + "\"");

    Vec3 position = FieldText::ParsePosition(f[0]);
    for (float* c : {&position.x, &position.y, &position.z}) {
        if (std::isfinite(*c)) continue;
        repaired("position \"" + f[0] + "\" is not finite; read as 0 there");
        *c = 0;
    }
    gameObject().SetWorldPosition(position);

    // Shares of the five tiers: a share outside 0..1 no roll can give.
    std::vector<std::string> yields = FieldText::Split(f[1], ',');
    // A list of fewer than five yields leaves the remaining tiers at their present values.
    for (size_t i = 0; i < size_t(kTierCount) && i < yields.size(); ++i) {
        double share = FieldText::DoubleOrZero(yields[i]);
        // The negated test catches NaN as well, which is then read as 0; a share above 1 becomes
        // 1.
        if (!(share >= 0 && share <= 1)) {
            const double kept = share > 1 ? 1 : 0;
            repaired("yield \"" + yields[i] + "\" is not a share from 0 to 1; read as " + FieldText::Double15(kept));
            share = kept;
        }
        resourceYields[i] = share;
    }

    spriteIndex = FieldText::IntOrZero(f[2]);

    int state = 0;
    if (FieldText::TryParseInt(f[3], state)) {
        if (state == int(AsteroidState::Scanning)) state = int(AsteroidState::Scanned);  // a scan is not resumed
        // SetState raises both events in the middle of loading: position and yields are already
        // restored, while index, name, rotation and scale still hold their earlier values.
        if (state >= 0 && state <= int(AsteroidState::OutpostBuilt))
            SetState(static_cast<AsteroidState>(state));
        else
            repaired("unknown state " + f[3]);
    }

    // The caller's index counts, not the one in the record's fifth field.
    index_ = asteroidIndex;

    asteroidName_ = f.size() > 5 ? f[5] : AsteroidNameHelper::GetName(scene());
    AsteroidNameHelper::AddName(scene(), asteroidName_);

    float rotation = 0;
    // A record without a readable rotation gets a random one silently; only a readable value that
    // is not finite is reported.
    const bool savedRotation = f.size() > 6 && FieldText::TryParseFloat(f[6], rotation);
    if (savedRotation && !std::isfinite(rotation)) repaired("rotation \"" + f[6] + "\" is not finite; a random one is used");
    if (!savedRotation || !std::isfinite(rotation)) rotation = std::fmod(random().Range(0.0f, 360.0f), 360.0f);

    // Rolled first so that a record without a ninth field still gets a valid scale; a usable saved
    // value then replaces it.
    scaleFactor = random().Range(kMinScale, kMaxScale);
    if (f.size() > 8) {
        const float saved = FieldText::FloatOrZero(f[8]);
        if (std::isfinite(saved) && saved >= 0)
            scaleFactor = saved;
        else
            repaired("scale \"" + f[8] + "\" is no size a rock can have; a random one is used");
    }
    ApplyRockTransform(rotation, scaleFactor);
}

// Load does not restore templateIndex or the template's data, so a caller that wants them reads
// the index here and passes it to ApplyTemplate with the matching template.
std::optional<int> Asteroid::SavedTemplateIndex(std::string_view text) {
    std::vector<std::string> f = FieldText::Split(text, '#');
    int index = 0;
    if (f.size() > 7 && FieldText::TryParseInt(f[7], index)) return index;
    return std::nullopt;
}

}  // namespace drift
