/*
 * Owns the lists of asteroids and outposts and ties them to research, gold, the camera view and
 * the save. An asteroid's or outpost's list position is its identity: names, events, save records
 * and the mining target all use it, and entries are only appended here. Research arrives by events
 * and either changes stored values or adds asteroids; building pays from the currency ledger and
 * then lists the outpost. Loading restores asteroids before outposts, because outposts refer to
 * asteroids by index, and reports damaged records instead of giving up on the whole save.
 */
#include "field/GameManager.h"

#include <cmath>
#include <stdexcept>

#include "core/CurrencyController.h"
#include "core/DontDestroyDataHolder.h"
#include "core/FieldIncomeStatics.h"
#include "core/FieldText.h"
#include "core/GameTick.h"
#include "core/MessageLine.h"
#include "field/Asteroid.h"
#include "field/BezierPoint.h"
#include "field/MiningStation.h"
#include "field/Outpost.h"
#include "field/ScannerSweep.h"
#include "fleet/ResearchManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SaveStore.h"
#include "platform/widgets/Text.h"
#include "records/StatTracker.h"
#include "rewards/CoinBurster.h"
#include "tutorial/TutorialManager.h"

namespace drift {

namespace {
constexpr float kFixMoneyHours = 8;
constexpr const char* kFixMoneyText = "SORRY ABOUT THAT!\nHOPEFULLY THIS SHOULD FIX IT";

// An empty list text holds no records (not one empty record).
std::vector<std::string> Records(const std::string& text) {
    if (text.empty()) return {};
    return FieldText::Split(text, '|');
}

// The outpost names its record by its place among the outposts loaded so far; the damage report
// names it by its place in the saved list, which differs once an earlier one was skipped.
std::string Renumbered(const std::string& what, int loaded, size_t saved) {
    // Searching backwards from position 0 matches only at the start, so a message without this
    // prefix passes through unchanged. With loaded 1 and saved 3, "Outpost record 1 ..." becomes
    // "Outpost record 3 ...".
    const std::string from = "Outpost record " + std::to_string(loaded);
    if (what.rfind(from, 0) != 0) return what;
    return "Outpost record " + std::to_string(saved) + what.substr(from.size());
}

// The object directly under `parent` that holds obj.
GameObject* RootUnder(GameObject* obj, GameObject* parent) {
    while (obj->parent() && obj->parent() != parent) obj = obj->parent();
    return obj;
}

// The separator goes only between parts, so an empty list gives an empty text, which Records reads
// back as no records.
std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}
}  // namespace

GameManager* GameManager::Instance() { return Scene::Active()->Instance<GameManager>(); }

GameManagerStatics& GameManager::Statics() { return Scene::Active()->Statics<GameManagerStatics>(); }

// ---- Lifecycle ----------------------------------------------------------------------------------

void GameManager::Awake() {
    scene().SetInstance<GameManager>(this);
    IAsteroidField::Register(scene(), this);
    // Bound here and released in OnDestroy, so hours of gold are still paid while the component is
    // disabled, unlike the research and camera subscriptions, which follow OnEnable and OnDisable.
    payHoursOfGold_.Bind(scene().Statics<CurrencyControllerStatics>().OnPayHoursOfGold,
                         [this](float hours) { AddHoursOfGold(hours); });
    DontDestroyDataHolder::Instance()->GetIsAround();
    StartRoutine(SecondTick());
}

void GameManager::OnEnable() {
    view_.Enable();
    // The hook captures this object, so OnDisable must clear it before the manager goes away.
    scene().Statics<FieldIncomeStatics>().totalGoldPerSecond = [this] { return GetTotalGPS(); };
    ResearchManagerStatics& r = scene().Statics<ResearchManagerStatics>();
    researchUpgrade_.Bind(r.OnResearchUpgrade,
                          [this](ResearchType t, double m, int l) { UpgradeResearch(t, m, l); });
    researchLoaded_.Bind(r.OnResearchLoaded, [this](ResearchType t, double m, int l) { LoadResearch(t, m, l); });
}

void GameManager::OnDisable() {
    view_.Disable();
    scene().Statics<FieldIncomeStatics>().totalGoldPerSecond = nullptr;
    researchUpgrade_.Reset();
    researchLoaded_.Reset();
}

void GameManager::OnDestroy() {
    // Runs the disable steps again if they already ran; they only reset subscriptions and clear
    // the hook, so repeating them changes nothing further.
    OnDisable();
    IAsteroidField::Unregister(scene(), this);
    payHoursOfGold_.Reset();
}

double GameManager::Gold() const {
    CurrencyController* ledger = CurrencyController::Instance();
    return ledger ? ledger->GetCurrency(CurrencyType::Gold) : 0;
}

// ---- Field --------------------------------------------------------------------------------------

Asteroid* GameManager::GetAsteroid(int index) {
    if (index < 0 || index >= AsteroidCount()) return nullptr;
    return asteroids[size_t(index)];
}

// With several scanned asteroids, the one with the lowest index wins.
Asteroid* GameManager::GetScannedAsteroid() const {
    for (Asteroid* a : asteroids)
        if (a->State() == AsteroidState::Scanned) return a;
    return nullptr;
}

Vec3 GameManager::FogCentre() const { return fogCentre ? fogCentre->WorldPosition() : Vec3{}; }

Asteroid* GameManager::CreateAsteroid(int templateIndex) {
    // These failures are setup errors, not save damage: the loaders catch only SaveFormatError, so
    // a plain runtime_error ends the load instead of skipping record after record.
    if (!asteroidPrefab) throw std::runtime_error("GameManager: no asteroid prefab to create asteroids from");
    GameObject* root = scene().Instantiate(asteroidPrefab, asteroidParent);
    Asteroid* asteroid = root ? root->GetComponentInChildren<Asteroid>(true) : nullptr;
    if (!asteroid) throw std::runtime_error("GameManager: the asteroid prefab has no Asteroid");
    // An index outside the list leaves the asteroid as the prefab made it.
    if (templateIndex >= 0 && templateIndex < int(asteroidTemplates.size()))
        asteroid->ApplyTemplate(asteroidTemplates[size_t(templateIndex)], templateIndex);
    return asteroid;
}

// Lists the asteroid and tells the panels. Asteroids are named by list index ("Asteroid3") so they
// can be found by path.
void GameManager::AddAsteroid(Asteroid* asteroid) {
    // The count before appending is the new asteroid's index: with three listed, the next becomes
    // "Asteroid3" and is announced with index 3.
    const int index = AsteroidCount();
    RootUnder(&asteroid->gameObject(), asteroidParent)->SetName("Asteroid" + std::to_string(index));
    asteroids.push_back(asteroid);
    scene().Statics<GameManagerStatics>().OnAsteroidAdded.Raise(asteroid, index);
}

void GameManager::SetupAsteroids(int sensorTier) {
    const std::vector<SensorTier>& tiers = SensorTiers();
    // A tier outside the table adds nothing, so callers may pass a research level unchecked.
    if (sensorTier < 0 || sensorTier >= int(tiers.size())) return;
    const SensorTier& tier = tiers[size_t(sensorTier)];
    const std::vector<Vec3> positions = tier.GetAsteroidPositions(random(), log());
    for (const Vec3& position : positions) {
        const int templateIndex = random().Range(0, int(asteroidTemplates.size()));
        Asteroid* asteroid = CreateAsteroid(templateIndex);
        // Tier positions are offsets from the fog's centre, which keeps the rings concentric with
        // the revealed circle.
        asteroid->gameObject().SetWorldPosition(FogCentre() + position);
        asteroid->gameObject().localRotation = 0;
        asteroid->SetupAsteroidName();
        // The asteroid is not listed yet, so the count passed here is the index it is about to
        // get.
        asteroid->SetupResourceYields(tier.mineralTemplate, AsteroidCount());
        AddAsteroid(asteroid);
    }
}

void GameManager::ScanAsteroid(Asteroid* asteroid) {
    // A scanner set on this manager takes precedence over the scene's instance; with neither, the
    // request is dropped.
    ScannerSweep* s = scanner ? scanner : ScannerSweep::Instance();
    if (s) s->ScanAsteroid(asteroid);
}

bool GameManager::Scanning() const {
    ScannerSweep* s = scanner ? scanner : ScannerSweep::Instance();
    return s && s->scanning;
}

// ---- Outposts -----------------------------------------------------------------------------------

Outpost* GameManager::GetOutpost(int index) const {
    if (index < 0 || index >= GetOutpostCount()) return nullptr;
    return outposts[size_t(index)];
}

Outpost* GameManager::GetOutpostFromAsteroid(int asteroidIndex) const {
    for (Outpost* o : outposts)
        if (o->AsteroidIndex() == asteroidIndex) return o;
    return nullptr;
}

double GameManager::OutpostCost(int index, int level) { return Outpost::OutpostCost(index, level); }

Outpost* GameManager::CreateOutpost(Asteroid* asteroid) {
    if (!outpostTemplate) throw std::runtime_error("GameManager: no outpost template to build outposts from");
    GameObject* root = scene().Instantiate(outpostTemplate, asteroid->outpostAnchor);
    Outpost* outpost = root ? root->GetComponentInChildren<Outpost>(true) : nullptr;
    if (!outpost) throw std::runtime_error("GameManager: the outpost template has no Outpost");
    // Clearing the local pose puts the outpost exactly on its anchor. BayFor chooses by world
    // position, so it must be asked after this.
    root->localPosition = {};
    root->localRotation = 0;
    return outpost;
}

BezierPoint* GameManager::BayFor(const Outpost& outpost) const {
    // The comparison is strict: an outpost exactly on the divider uses the bottom bay.
    return outpost.gameObject().WorldPosition().y > kBayDividerY ? topBay : bottomBay;
}

// Marks the asteroid, lists the outpost and tells the panels (its marker), then re-sends the zoom.
void GameManager::AddOutpost(Outpost* outpost, Asteroid* asteroid) {
    asteroid->SetState(AsteroidState::OutpostBuilt);
    // Taken before the append, so the event carries the index under which GetOutpost finds the
    // outpost.
    const int index = GetOutpostCount();
    outposts.push_back(outpost);
    scene().Statics<GameManagerStatics>().OnOutpostAdded.Raise(outpost, index);
    // Sent after the event, so anything that began listening to the zoom while handling it also
    // receives the current size.
    RefreshCamera();
}

void GameManager::RaiseOutpostCost() {
    scene().Statics<GameManagerStatics>().OnRefreshOutpostCost.Raise(NextOutpostCost(), Gold());
}

void GameManager::BuildOutpost(int asteroidIndex) {
    Asteroid* asteroid = GetAsteroid(asteroidIndex);
    // Only a scanned rock takes an outpost: a second tap on BUILD, or a stale panel, finds it built.
    if (!asteroid || !outpostTemplate || asteroid->State() != AsteroidState::Scanned) return;
    // All refusals come before the payment, so a tap that cannot build costs nothing.
    const double cost = NextOutpostCost();
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger || ledger->GetCurrency(CurrencyType::Gold) < cost) return;
    ledger->AddCurrency(-cost, CurrencyType::Gold, false);

    Outpost* outpost = CreateOutpost(asteroid);
    // The outpost count passed as its number is the index AddOutpost will give it, so nothing may
    // be listed in between.
    outpost->Setup(asteroidIndex, asteroid, GetOutpostCount(), cargoCapacity, BayFor(*outpost));
    outpost->SetupMiningShips(miningShipTemplate);
    // Earlier research reaches the new outpost through these stored values, since the change
    // events were raised before it existed.
    outpost->SetCargoCapacity(cargoCapacity);
    outpost->SetCargoSpeed(float(cargoSpeed));
    AddOutpost(outpost, asteroid);

    // Listing the outpost changes the count, and the payment changed the gold, so the panels get
    // both figures now instead of at the next second tick.
    RaiseOutpostCost();
    StatTracker::Increment("outposts", 1);
    TutorialManager::OnTrigger("build");
}

void GameManager::OpenOutpostMenu(Outpost* outpost) {
    if (openOutpostMenu) openOutpostMenu(outpost);
}

// ---- Economy ------------------------------------------------------------------------------------

double GameManager::GetTotalGPS() const {
    double total = 0;
    for (const Outpost* o : outposts) total += o->GetTotalGoldPerSecond();
    return total;
}

void GameManager::AddHoursOfGold(float hours) {
    // Two hours are 2 x 60 x 60 = 7200 seconds; at 5 gold per second that pays 36000. The rate is
    // the one at the moment of payment.
    const float seconds = hours * 60.0f * 60.0f;
    const double amount = GetTotalGPS() * double(seconds);
    if (CoinBurster* burster = CoinBurster::Instance()) {
        burster->AddGoldWithEffect(amount);
        return;
    }
    // A scene without bursts still pays the gold, without an effect.
    if (amount > 0)
        if (CurrencyController* ledger = CurrencyController::Instance())
            ledger->AddCurrency(amount, CurrencyType::Gold, false);
}

void GameManager::FixMoney() {
    CurrencyController* ledger = CurrencyController::Instance();
    // Acts only when the balance is infinite or not a number; an ordinary balance, zero included,
    // is left alone.
    if (!ledger || std::isfinite(ledger->GetCurrency(CurrencyType::Gold))) return;
    // The reset must come before the payment, because adding gold to an infinite or NaN balance
    // would leave it non-finite. At 10 gold per second the 8 hours then pay 288000.
    ledger->ResetMoney();
    AddHoursOfGold(kFixMoneyHours);
    MessageLine::Display(scene(), kFixMoneyText);
}

std::string GameManager::PerMinuteText() const {
    const double perMinute = GetTotalEarnings() * 60;
    // Written as a negated test so that NaN, for which every comparison is false, also gives an
    // empty text.
    if (!(perMinute > 0)) return "";
    return "~" + CurrencyController::FormatToString(perMinute) + " per minute";
}

void GameManager::RefreshEarningText() {
    if (earningText) earningText->SetText(PerMinuteText());
}

// ---- Research -----------------------------------------------------------------------------------

void GameManager::UpgradeResearch(ResearchType type, double magnitude, int level) {
    GameManagerStatics& s = scene().Statics<GameManagerStatics>();
    MiningStation* station = MiningStation::Instance();
    switch (type) {
        case ResearchType::CargoCap:
            // Stored for outposts built or loaded later; the event serves whoever is listening
            // now. Cargo speed below works the same way.
            cargoCapacity = magnitude;
            s.OnCargoCapacityChange.Raise(magnitude);
            break;
        case ResearchType::CargoSpeed:
            cargoSpeed = magnitude;
            s.OnCargoSpeedChange.Raise(float(magnitude));
            break;
        case ResearchType::SensorRange:
            // Adds the asteroids of the new tier next to those already there, then widens the fog
            // to that tier's range. The check that follows guards the table access, as
            // SetupAsteroids returns quietly on a bad level.
            SetupAsteroids(level);
            if (level >= 0 && level < int(SensorTiers().size()))
                view_.WidenTo(float(SensorTiers()[size_t(level)].fogRange));
            break;
        case ResearchType::TapSpeed:
            // Tap research lives only in the station, so without one the new value is not kept
            // here.
            if (station) station->SetMiningSpeed(magnitude);
            break;
        case ResearchType::TapEfficiency:
            if (station) station->SetMaxEfficiency(magnitude);
            break;
    }
}

void GameManager::LoadResearch(ResearchType type, double magnitude, int level) {
    // Other research types just set values, so loading them can share the upgrade path; the sensor
    // upgrade would create asteroids a second time.
    if (type != ResearchType::SensorRange) {
        UpgradeResearch(type, magnitude, level);
        return;
    }
    // The saved field already holds the ring's asteroids: only the fog is restored.
    if (level < 0 || level >= int(SensorTiers().size())) return;
    // Sets the radius at once, where an upgrade animates it.
    view_.SetRadius(float(SensorTiers()[size_t(level)].fogRange));
}

// ---- Timed routines -----------------------------------------------------------------------------

Routine GameManager::SecondTick() {
    // Delays the first refresh by two frames after Awake; from then on the loop repeats each
    // second, with the panels refreshed before OnSecondUpdate is raised.
    co_await WaitFrames{2};
    for (;;) {
        RefreshEarningText();
        RaiseOutpostCost();
        GameTick::Of(scene()).OnSecondUpdate.Raise();
        co_await WaitSeconds{1};
    }
}

// ---- Save ---------------------------------------------------------------------------------------

void GameManager::Save(SaveDictionary& saveData) {
    std::vector<std::string> records;
    // Records are written in list order, because outposts and the mining target refer to asteroids
    // by that position.
    for (const Asteroid* a : asteroids) records.push_back(a->Save());
    saveData.Add("w0asteroids", Join(records, '|'));
    // The tag is left out when there are no outposts, and Load tests for it before reading.
    if (!outposts.empty()) {
        records.clear();
        for (const Outpost* o : outposts) records.push_back(o->Save());
        saveData.Add("w0outposts", Join(records, '|'));
    }
    saveData.Add("useOldSensors", useOldSensorTiers);
    MiningStation* station = MiningStation::Instance();
    saveData.Add("w0mineTarget", int32_t(station ? station->CurrentTarget() : -1));
    saveData.Add("quality", int32_t(settings_.quality));
    saveData.Add("devMode", settings_.devMode);
}

void GameManager::Load(SaveDataWrapper loadedData) {
    // Builds a reporter that files messages under one tag. It refers to loadedData, so it may be
    // used only during this call.
    auto damage = [&](const char* tag) {
        return [&loadedData, tag](const std::string& what) { loadedData.ReportDamage(tag, what); };
    };
    // A save without this tag reads as true, whereas a new game sets false in LoadDefault.
    useOldSensorTiers = loadedData.LoadData<bool>("useOldSensors", true);
    std::vector<int> loadedAs;  // per saved asteroid record, its place in the field (-1: skipped)
    if (loadedData.HasTag("w0asteroids"))
        loadedAs = LoadAsteroids(loadedData.LoadData<std::string>("w0asteroids", ""), damage("w0asteroids"));
    if (loadedData.HasTag("w0outposts"))
        LoadOutposts(loadedData.LoadData<std::string>("w0outposts", ""), loadedAs, damage("w0outposts"));
    // Must follow the outposts, since it looks for built asteroids that none of them claimed. It
    // also runs when the save has no outpost tag at all.
    ClearOutpostsNotRestored(damage("w0asteroids"));
    settings_.quality = loadedData.LoadData<int32_t>("quality", 2);
    if (settings_.quality < 0 || settings_.quality > 2) {
        loadedData.ReportDamage("quality",
                                "quality " + std::to_string(settings_.quality) + " is none of 0, 1, 2; read as 2");
        settings_.quality = 2;
    }
    settings_.SetQualitySlider();
    settings_.SetQuality(float(settings_.quality));
    if (MiningStation* station = MiningStation::Instance()) {
        int target = loadedData.LoadData<int32_t>("w0mineTarget", -1);
        const int saved = target;
        // Translates the saved index to the present one. With loadedAs {0, -1, 1}, target 2
        // becomes 1, while target 1, whose record was skipped, becomes -1, meaning no target.
        if (target >= 0 && target < int(loadedAs.size())) target = loadedAs[size_t(target)];
        if (target < -1 || target >= AsteroidCount()) {
            // Reports the number as saved, since the translated one would mean nothing to a reader
            // of the save.
            loadedData.ReportDamage("w0mineTarget", "asteroid " + std::to_string(saved) +
                                                        " is not in the field; the station has no target");
            target = -1;
        }
        station->SetTarget(target);
    }
    settings_.devMode = loadedData.LoadData<bool>("devMode", false);
}

void GameManager::LoadDefault() {
    useOldSensorTiers = false;
    settings_.quality = 2;
    settings_.SetQualitySlider();
    settings_.SetQuality(2);
    // The first tier supplies a new game's asteroids; no outposts exist yet and the station starts
    // without a target.
    SetupAsteroids(0);
    if (MiningStation* station = MiningStation::Instance()) station->SetTarget(-1);
    settings_.devMode = false;
}

void GameManager::LoadAsteroids(const std::string& text) {
    // Without a save wrapper to report to, damage goes to the log as warnings, and the index map
    // is dropped.
    LoadAsteroids(text, [this](const std::string& what) { log().Warning(what); });
}

void GameManager::LoadOutposts(const std::string& text) {
    // The empty map tells the loader that asteroid indexes in the text already match the field.
    LoadOutposts(text, {}, [this](const std::string& what) { log().Warning(what); });
}

std::vector<int> GameManager::LoadAsteroids(const std::string& text, const RecordDamage& damage) {
    const std::vector<std::string> records = Records(text);
    const int templateCount = int(asteroidTemplates.size());
    // Each entry starts as skipped and gets an index only once its asteroid is listed. If the
    // second of three records is bad, an empty field ends with {0, -1, 1}.
    std::vector<int> loadedAs(records.size(), -1);
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& record = records[i];
        const int index = AsteroidCount();
        // The random pick stands only for records of seven fields or fewer; longer ones carry
        // their template, with 0 used when it cannot be read.
        int templateIndex = random().Range(0, templateCount);
        if (FieldText::Split(record, '#').size() > 7)
            templateIndex = Asteroid::SavedTemplateIndex(record).value_or(0);
        try {
            if (templateIndex < 0 || templateIndex >= templateCount) {
                const std::string problem = "Asteroid record " + std::to_string(i) + " names template " +
                                            std::to_string(templateIndex) + ", but there are " +
                                            std::to_string(templateCount) + " asteroid templates";
                // With no templates there is nothing to fall back on, so the record is skipped
                // through the catch below.
                if (templateCount == 0) throw SaveFormatError(problem);
                // The rock keeps its place, yields and name; only its look comes from another template.
                damage(problem + "; drawn as template 0");
                templateIndex = 0;
            }
            std::vector<std::string> repairs;
            Asteroid* asteroid = CreateAsteroid(templateIndex);
            try {
                asteroid->Load(record, index, &repairs);
            } catch (...) {
                scene().DestroyImmediate(&asteroid->gameObject());
                throw;
            }
            // Repairs are reported only once the record has loaded; a record that fails is
            // reported once, as skipped.
            for (const std::string& repair : repairs) damage(repair);
            // Listed after loading, so listeners to the added event see the restored asteroid and
            // a failed record never takes an index.
            AddAsteroid(asteroid);
            loadedAs[i] = index;
        } catch (const SaveFormatError& e) {
            // The damage stays within one record: the loop goes on, and this record's entry in the
            // map remains -1.
            damage(std::string(e.what()) + "; skipped");
        }
    }
    return loadedAs;
}

// loadedAs maps a saved asteroid index to its place in the field (empty: the same place).
void GameManager::LoadOutposts(const std::string& text, const std::vector<int>& loadedAs, const RecordDamage& damage) {
    const std::vector<std::string> records = Records(text);
    for (size_t i = 0; i < records.size(); ++i) {
        std::string record = records[i];
        try {
            const std::vector<std::string> fields = FieldText::Split(record, '^');
            int saved = 0;
            if (fields.empty() || !FieldText::TryParseInt(fields[0], saved))
                throw SaveFormatError("Outpost record " + std::to_string(i) + " has no readable asteroid index: \"" +
                                      record + "\"");
            // The bound is the number of saved records, not of surviving asteroids, because the
            // outpost still names its asteroid by the saved numbering.
            const int savedCount = loadedAs.empty() ? AsteroidCount() : int(loadedAs.size());
            if (saved < 0 || saved >= savedCount)
                throw SaveFormatError("Outpost record " + std::to_string(i) + " stands on asteroid " +
                                      std::to_string(saved) + ", but the field holds " + std::to_string(savedCount) +
                                      " asteroids");
            // With loadedAs {0, -1, 1}, an outpost saved on asteroid 2 now stands on 1, and its
            // record's leading "2^" is rewritten to "1^"; one saved on asteroid 1 is skipped.
            const int asteroidIndex = loadedAs.empty() ? saved : loadedAs[size_t(saved)];
            if (asteroidIndex < 0)
                throw SaveFormatError("Outpost record " + std::to_string(i) + " stands on asteroid " +
                                      std::to_string(saved) + ", whose record was skipped");
            // Earlier asteroids may have been skipped: the record names the asteroid where it now is.
            if (asteroidIndex != saved) record = std::to_string(asteroidIndex) + record.substr(fields[0].size());
            // Cannot be null: the index was either checked against the field's count or stored
            // when its asteroid was listed.
            Asteroid* asteroid = GetAsteroid(asteroidIndex);
            Outpost* outpost = CreateOutpost(asteroid);
            // Kept in a variable because Renumbered must look for the same number that the outpost
            // was given in Load.
            const int number = GetOutpostCount();
            std::vector<std::string> repairs;
            try {
                outpost->Load(record, number, cargoCapacity, BayFor(*outpost), &repairs);
            } catch (const SaveFormatError& e) {
                // The Outpost may sit below the root of its template, so the whole instance
                // directly under the anchor is removed, leaving the asteroid free.
                scene().DestroyImmediate(RootUnder(&outpost->gameObject(), asteroid->outpostAnchor));
                throw SaveFormatError(Renumbered(e.what(), number, i));
            } catch (...) {
                scene().DestroyImmediate(RootUnder(&outpost->gameObject(), asteroid->outpostAnchor));
                // Anything other than a format error is passed on after the same removal and ends
                // the load.
                throw;
            }
            for (const std::string& repair : repairs) damage(Renumbered(repair, number, i));
            outpost->SetupMiningShips(miningShipTemplate);
            // Sets the asteroid to OutpostBuilt and appends the outpost, so the next record is
            // numbered one higher; a skipped record uses up no number.
            AddOutpost(outpost, asteroid);
            RaiseOutpostCost();
        } catch (const SaveFormatError& e) {
            damage(std::string(e.what()) + "; skipped");
        }
    }
}

// An asteroid saved as built on whose outpost did not load would offer neither its outpost nor a
// build button: it goes back to scanned, so the player can build there again.
void GameManager::ClearOutpostsNotRestored(const RecordDamage& damage) {
    for (int i = 0; i < AsteroidCount(); ++i) {
        Asteroid* asteroid = asteroids[size_t(i)];
        // Passes over asteroids that are not marked as built and those whose outpost was restored.
        if (asteroid->State() != AsteroidState::OutpostBuilt || GetOutpostFromAsteroid(i)) continue;
        damage("Asteroid record " + std::to_string(i) + " has an outpost built, but no outpost record stands on it; "
               "it is scanned again");
        // Scanned is the state BuildOutpost insists on, so the player can build here again at the
        // usual price.
        asteroid->SetState(AsteroidState::Scanned);
    }
}

}  // namespace drift
