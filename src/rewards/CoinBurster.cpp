/*
 * Turns a reward into a burst record that holds its amount and its pictures' curves, then moves it
 * frame by frame until its progress reaches 1 and the amount goes to the currency controller.
 * NewBurst converts screen pixels to layer units, takes pictures from the pool and appends to
 * bursts_; Update advances that list, hands pictures back through Land and pays afterwards.
 * PayInFlight can pay earlier from the same list, and the paid flag they share keeps an amount
 * from being paid twice.
 */
#include "rewards/CoinBurster.h"

#include <algorithm>
#include <cmath>

#include "core/CurrencyController.h"
#include "core/ReadabilityPrefs.h"
#include "core/SaveManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ICameraView.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/BurstTrail.h"

namespace drift {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr Vec2 kReferenceScreen{1080, 1920};

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

GameObject* DefaultPicture(Scene& scene, GameObject* parent) {
    GameObject* picture = scene.CreateObject("BurstPicture", parent);
    picture->AddComponent<RectTransform>();
    picture->AddComponent<BurstTrail>();  // drawn before the picture, so under it
    picture->AddComponent<Image>()->raycastTarget = false;
    return picture;
}
}  // namespace

CoinBurster* CoinBurster::Instance() { return Scene::Active()->Instance<CoinBurster>(); }

void CoinBurster::Awake() {
    scene().SetInstance<CoinBurster>(this);
    BuildTemplateDictionary();
    // Bound for the object's whole life: a burster switched off still pays what it holds at a save.
    beforeSave_.Bind(scene().Statics<SaveManagerStatics>().OnBeforeSave, [this] { PayInFlight(); });
}

// Templates may be set after creation (tests, the scene's wiring); the table is built again at start.
void CoinBurster::Start() { BuildTemplateDictionary(); }

// The save callback captures this, so it must not outlive the burster.
void CoinBurster::OnDestroy() { beforeSave_.Reset(); }

// The entries are copies: a later edit of settings.templates has no effect until the next build,
// and a target NewBurst finds by path is kept here, not in settings. A rebuild invalidates
// pointers that FindTemplate and TemplateFor returned before it.
void CoinBurster::BuildTemplateDictionary() {
    templateDictionary_.clear();
    // FindTemplate searches the table being filled, so a second entry for Gold finds the first one
    // there and is skipped.
    for (const BlastTemplate& t : settings.templates)
        if (!FindTemplate(t.currencyType)) templateDictionary_.push_back(t);
}

const BlastTemplate* CoinBurster::FindTemplate(CurrencyType type) const {
    for (const BlastTemplate& t : templateDictionary_)
        if (t.currencyType == type) return &t;
    return nullptr;
}

BlastTemplate* CoinBurster::TemplateFor(CurrencyType type) {
    for (BlastTemplate& t : templateDictionary_)
        if (t.currencyType == type) return &t;
    return nullptr;
}

// ---- Positions ------------------------------------------------------------------------------------

Vec2 CoinBurster::ScreenSize() const {
    if (screenSize.x > 0 && screenSize.y > 0) return screenSize;
    if (const Camera* camera = scene().StoredInstance<Camera>())
        if (camera->viewport.x > 0 && camera->viewport.y > 0) return camera->viewport;
    return kReferenceScreen;
}

Vec3 CoinBurster::GetPositionFromScreen(Vec2 point) const {
    const Vec2 screen = ScreenSize();
    const float bounds = settings.positionBounds;
    const float aspectRatio = screen.x / screen.y;
    // The layer is square, so x is narrowed to keep one scale on both axes. At 1080x1920 the ratio
    // is 0.5625 and e is 0.21875: x = 0 lands at -0.5625 x bounds, x = 540 at 0 and x = 1080 at
    // +0.5625 x bounds, while y covers the full -bounds to bounds.
    const float e = (1 - aspectRatio) * 0.5f;
    const float u = mathf::Lerp(e, 1 - e, point.x / screen.x);
    const float v = point.y / screen.y;
    return {mathf::Lerp(-bounds, bounds, u), mathf::Lerp(-bounds, bounds, v), 1};
}

Vec3 CoinBurster::GetPositionFromWorld(Vec3 point) const {
    return GetPositionFromScreen(ICameraView::WorldToScreen(scene(), point));
}

Vec2 CoinBurster::DefaultStart() const {
    // The canvas's world space is screen pixels, so an interface object's position is its screen point.
    if (testStart && !testStart->destroyed()) return testStart->WorldPosition().xy();
    return settings.defaultStart;
}

// Read once as a burst starts and stored as the end of its curves, so a target that moves during
// the flight is not followed.
Vec3 CoinBurster::TargetPosition(const BlastTemplate& t) const {
    if (!t.target || t.target->destroyed()) return GetPositionFromScreen(t.targetPoint);
    const Vec3 at = t.target->WorldPosition();
    return t.space == BlastSpace::World ? GetPositionFromWorld(at) : GetPositionFromScreen(at.xy());
}

// ---- Bursts ---------------------------------------------------------------------------------------

void CoinBurster::NewBurst(CurrencyType type, Vec2 from, int count, double toAdd) {
    BlastTemplate* t = TemplateFor(type);
    if (!t) {
        PayWithoutFlight(type, toAdd);
        return;
    }
    // A target built after the burster's wiring (or rebuilt) is looked up by its path.
    if ((!t->target || t->target->destroyed()) && !t->targetPath.empty()) t->target = scene().Find(t->targetPath);
    if (!Finite(from)) from = DefaultStart();
    Burst burst;
    burst.type = type;
    burst.toAdd = toAdd;
    burst.startFrame = time().frameCount;
    const Vec3 start = GetPositionFromScreen(from);
    const Vec3 end = TargetPosition(*t);
    // With a count of 0 or less the loop is skipped, and with it the division by n; the burst then
    // flies without pictures and still pays.
    const int n = std::clamp(count, 0, kMaxPictures);
    burst.pictures.reserve(size_t(n));
    Random& r = random();
    for (int i = 0; i < n; ++i) {
        // Spreads the start handles evenly: 4 pictures leave at 0, 90, 180 and 270 degrees. Sine
        // drives x and cosine y, so 0 points up and the angles grow clockwise.
        const float a = 360.0f / float(n) * float(i);
        const float d = r.Range(settings.minDist, settings.maxDist);
        // The end handle is turned 20 to 60 degrees further than the start handle, so a picture
        // that leaves at 90 comes in from somewhere between 110 and 150.
        const float b = a + r.Range(20.0f, 60.0f);
        const float d2 = r.Range(settings.minDist, settings.maxDist);
        Picture p{nullptr, start, start + Vec3{std::sin(a * kDegrees), std::cos(a * kDegrees), 0} * d,
                  end + Vec3{std::sin(b * kDegrees), std::cos(b * kDegrees), 0} * d2, end};
        // Null when there is no layer. The entry is kept all the same, so InFlight counts it and
        // PicturesInFlight does not.
        p.object = TakePicture(*t);
        if (p.object) p.trail = p.object->GetComponent<BurstTrail>();
        burst.pictures.push_back(p);
    }
    // Update skips the burst in this frame, so without this call a reused picture would show where
    // its last flight left it.
    Place(burst);
    bursts_.push_back(std::move(burst));
}

void CoinBurster::PayWithoutFlight(CurrencyType type, double toAdd) {
    // The negated test also refuses NaN, which a plain toAdd <= 0 would let through.
    if (!(toAdd > 0)) return;
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger) {
        log().Warning("Coin burst without a currency controller: nothing paid");
        return;
    }
    ledger->AddCurrency(toAdd, type, false);
}

void CoinBurster::NewBurst(CurrencyType type, const GameObject* from, int count, double toAdd) {
    NewBurst(type, from && !from->destroyed() ? from->WorldPosition().xy() : DefaultStart(), count, toAdd);
}

void CoinBurster::NewBurstFromWorld(CurrencyType type, Vec3 from, int count, double toAdd) {
    NewBurst(type, ICameraView::WorldToScreen(scene(), from), count, toAdd);
}

void CoinBurster::AddGoldWithEffect(double toAdd) {
    NewBurst(CurrencyType::Gold, DefaultStart(), random().Range(3, 6), toAdd);
}

void CoinBurster::AddGemsWithEffect(double toAdd) {
    NewBurst(CurrencyType::Diamonds, DefaultStart(), random().Range(3, 6), toAdd);
}

GameObject* CoinBurster::TakePicture(const BlastTemplate& t) {
    if (!parentTransform || parentTransform->destroyed()) return nullptr;
    GameObject* picture = nullptr;
    // An idle picture may have been destroyed while it waited; such entries are dropped until a
    // live one turns up or the pool is empty.
    while (!bursterPool.empty() && !picture) {
        picture = bursterPool.front();
        bursterPool.pop_front();
        if (picture->destroyed()) picture = nullptr;
    }
    if (!picture) {
        picture = scene().Instantiate(pictureTemplate ? pictureTemplate : Prefab(DefaultPicture), parentTransform);
        if (!picture) return nullptr;
        ++picturesMade_;
    }
    // Pooled pictures are shared by all currencies, so the look is set again on each take.
    if (Image* image = picture->GetComponent<Image>()) {
        image->SetSprite(t.sprite);
        image->color = t.colour;
    }
    if (RectTransform* rect = picture->GetComponent<RectTransform>()) rect->size = {t.pictureSize, t.pictureSize};
    if (BurstTrail* trail = picture->GetComponent<BurstTrail>()) {
        // A reused trail still holds points from its last flight, which would be joined to the new
        // one.
        trail->Clear();
        trail->head = t.trailHead;
        trail->tail = t.trailTail;
    }
    picture->SetActive(true);
    return picture;
}

// Bézier weights that add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 mixes the four
// points as 0.125, 0.375, 0.375 and 0.125.
Vec3 CoinBurster::Cubic(float t, const Picture& p) {
    const float u = 1 - t;
    return p.p0 * (u * u * u) + p.p1 * (3 * u * u * t) + p.p2 * (3 * u * t * t) + p.p3 * (t * t * t);
}

void CoinBurster::Place(Burst& burst) const {
    // Only the position is eased. Update tests the raw progress, so the shape of the curve does
    // not change when a burst lands.
    const float along = settings.curve.Evaluate(burst.progress);
    for (Picture& p : burst.pictures) Place(p, along);
}

void CoinBurster::Place(Picture& p, float along) const {
    if (!p.object) return;
    p.object->localPosition = Cubic(along, p);
    // Read after localPosition is set, so the trail records this frame's point.
    if (p.trail) p.trail->Push(p.object->WorldPosition().xy());
}

// Clearing the list matters as much as filling the pool: once pooled, a picture may be taken by
// another burst, and this one must no longer move it.
void CoinBurster::Land(Burst& burst) {
    for (Picture& p : burst.pictures) {
        if (!p.object || p.object->destroyed()) continue;
        p.object->SetActive(false);
        bursterPool.push_back(p.object);
    }
    burst.pictures.clear();
}

float CoinBurster::FlightSpeed() {
    const IPrefs* prefs = scene().services().prefs.get();
    const bool reduced = prefs && ReadabilityPrefs::ReducedMotion(*prefs);
    // Dividing by the share shortens the flight to that share: a speed of 0.5 takes 2 seconds, and
    // a share of 0.25 turns it into 2, which takes half a second.
    return reduced ? settings.speed / ReadabilityPrefs::kReducedFlightShare : settings.speed;
}

void CoinBurster::Update() {
    const float step = time().deltaTime * FlightSpeed();
    const int frame = time().frameCount;
    std::vector<Burst> landed;
    for (Burst& burst : bursts_) {
        // A burst started earlier in this frame moves from the next one, as a routine would.
        if (burst.startFrame == frame) continue;
        burst.progress += step;
        if (burst.progress < 1) {
            Place(burst);
            continue;
        }
        Land(burst);
        // Moving copies plain numbers, so the entry left in bursts_ keeps its progress of 1 or
        // more, which the erase below looks for.
        landed.push_back(std::move(burst));
    }
    if (landed.empty()) return;
    std::erase_if(bursts_, [](const Burst& b) { return b.progress >= 1; });
    // Paid after the list is settled: a payment's listeners may start new bursts.
    for (const Burst& burst : landed) {
        if (burst.paid || !(burst.toAdd > 0)) continue;
        if (CurrencyController* ledger = scene().Instance<CurrencyController>())
            ledger->AddCurrency(burst.toAdd, burst.type, false);
        else
            log().Warning("A coin burst landed without a currency controller: nothing paid");
    }
}

void CoinBurster::PayInFlight() {
    CurrencyController* ledger = scene().Instance<CurrencyController>();
    // Leaves before anything is marked, so the bursts stay unpaid and Update tries again when they
    // land.
    if (!ledger) return;
    // Marked before paying, so a listener that saves again cannot pay a burst twice.
    std::vector<std::pair<CurrencyType, double>> due;
    for (Burst& burst : bursts_) {
        if (burst.paid) continue;
        burst.paid = true;
        if (burst.toAdd > 0) due.emplace_back(burst.type, burst.toAdd);
    }
    // Paid from a separate list because a listener may start a burst, and growing bursts_ would
    // break a loop running over it.
    for (const auto& [type, amount] : due) ledger->AddCurrency(amount, type, false);
}

std::vector<CoinBurster::Flight> CoinBurster::InFlight() const {
    std::vector<Flight> out;
    out.reserve(bursts_.size());
    for (const Burst& b : bursts_) out.push_back({b.type, b.toAdd, b.progress, int(b.pictures.size()), b.paid});
    return out;
}

int CoinBurster::PicturesInFlight() const {
    int n = 0;
    for (const Burst& b : bursts_)
        for (const Picture& p : b.pictures) n += p.object ? 1 : 0;
    return n;
}

}  // namespace drift
