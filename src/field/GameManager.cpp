#include "field/GameManager.h"

#include <cmath>
#include <stdexcept>

#include "core/CurrencyController.h"
#include "core/DontDestroyDataHolder.h"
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
#include "platform/widgets/Text.h"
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

// The object directly under `parent` that holds obj.
GameObject* RootUnder(GameObject* obj, GameObject* parent) {
    while (obj->parent() && obj->parent() != parent) obj = obj->parent();
    return obj;
}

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
    payHoursOfGold_.Bind(scene().Statics<CurrencyControllerStatics>().OnPayHoursOfGold,
                         [this](float hours) { AddHoursOfGold(hours); });
    DontDestroyDataHolder::Instance()->GetIsAround();
    StartRoutine(SecondTick());
}

void GameManager::OnEnable() {
    view_.Enable();
    ResearchManagerStatics& r = scene().Statics<ResearchManagerStatics>();
    researchUpgrade_.Bind(r.OnResearchUpgrade,
                          [this](ResearchType t, double m, int l) { UpgradeResearch(t, m, l); });
    researchLoaded_.Bind(r.OnResearchLoaded, [this](ResearchType t, double m, int l) { LoadResearch(t, m, l); });
}

void GameManager::OnDisable() {
    view_.Disable();
    researchUpgrade_.Reset();
    researchLoaded_.Reset();
}

void GameManager::OnDestroy() {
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

Asteroid* GameManager::GetScannedAsteroid() const {
    for (Asteroid* a : asteroids)
        if (a->State() == AsteroidState::Scanned) return a;
    return nullptr;
}

Vec3 GameManager::FogCentre() const { return fogCentre ? fogCentre->WorldPosition() : Vec3{}; }

Asteroid* GameManager::CreateAsteroid(int templateIndex) {
    if (!asteroidPrefab) throw std::runtime_error("GameManager: no asteroid prefab to create asteroids from");
    GameObject* root = scene().Instantiate(asteroidPrefab, asteroidParent);
    Asteroid* asteroid = root ? root->GetComponentInChildren<Asteroid>(true) : nullptr;
    if (!asteroid) throw std::runtime_error("GameManager: the asteroid prefab has no Asteroid");
    if (templateIndex >= 0 && templateIndex < int(asteroidTemplates.size()))
        asteroid->ApplyTemplate(asteroidTemplates[size_t(templateIndex)], templateIndex);
    return asteroid;
}

// Lists the asteroid and tells the panels. Asteroids are named by list index ("Asteroid3") so they
// can be found by path.
void GameManager::AddAsteroid(Asteroid* asteroid) {
    const int index = AsteroidCount();
    RootUnder(&asteroid->gameObject(), asteroidParent)->SetName("Asteroid" + std::to_string(index));
    asteroids.push_back(asteroid);
    scene().Statics<GameManagerStatics>().OnAsteroidAdded.Raise(asteroid, index);
}

void GameManager::SetupAsteroids(int sensorTier) {
    const std::vector<SensorTier>& tiers = SensorTiers();
    if (sensorTier < 0 || sensorTier >= int(tiers.size())) return;
    const SensorTier& tier = tiers[size_t(sensorTier)];
    const std::vector<Vec3> positions = tier.GetAsteroidPositions(random(), log());
    for (const Vec3& position : positions) {
        const int templateIndex = random().Range(0, int(asteroidTemplates.size()));
        Asteroid* asteroid = CreateAsteroid(templateIndex);
        asteroid->gameObject().SetWorldPosition(FogCentre() + position);
        asteroid->gameObject().localRotation = 0;
        asteroid->SetupAsteroidName();
        asteroid->SetupResourceYields(tier.mineralTemplate, AsteroidCount());
        AddAsteroid(asteroid);
    }
}

void GameManager::ScanAsteroid(Asteroid* asteroid) {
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
    root->localPosition = {};
    root->localRotation = 0;
    return outpost;
}

BezierPoint* GameManager::BayFor(const Outpost& outpost) const {
    return outpost.gameObject().WorldPosition().y > kBayDividerY ? topBay : bottomBay;
}

// Marks the asteroid, lists the outpost and tells the panels (its marker), then re-sends the zoom.
void GameManager::AddOutpost(Outpost* outpost, Asteroid* asteroid) {
    asteroid->SetState(AsteroidState::OutpostBuilt);
    const int index = GetOutpostCount();
    outposts.push_back(outpost);
    scene().Statics<GameManagerStatics>().OnOutpostAdded.Raise(outpost, index);
    RefreshCamera();
}

void GameManager::RaiseOutpostCost() {
    scene().Statics<GameManagerStatics>().OnRefreshOutpostCost.Raise(NextOutpostCost(), Gold());
}

void GameManager::BuildOutpost(int asteroidIndex) {
    Asteroid* asteroid = GetAsteroid(asteroidIndex);
    if (!asteroid || !outpostTemplate) return;
    const double cost = NextOutpostCost();
    CurrencyController* ledger = CurrencyController::Instance();
    if (!ledger || ledger->GetCurrency(CurrencyType::Gold) < cost) return;
    ledger->AddCurrency(-cost, CurrencyType::Gold, false);

    Outpost* outpost = CreateOutpost(asteroid);
    outpost->Setup(asteroidIndex, asteroid, GetOutpostCount(), cargoCapacity, BayFor(*outpost));
    outpost->SetupMiningShips(miningShipTemplate);
    outpost->SetCargoCapacity(cargoCapacity);
    outpost->SetCargoSpeed(float(cargoSpeed));
    AddOutpost(outpost, asteroid);

    RaiseOutpostCost();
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
    if (!ledger || std::isfinite(ledger->GetCurrency(CurrencyType::Gold))) return;
    ledger->ResetMoney();
    AddHoursOfGold(kFixMoneyHours);
    MessageLine::Display(scene(), kFixMoneyText);
}

std::string GameManager::PerMinuteText() const {
    const double perMinute = GetTotalEarnings() * 60;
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
            cargoCapacity = magnitude;
            s.OnCargoCapacityChange.Raise(magnitude);
            break;
        case ResearchType::CargoSpeed:
            cargoSpeed = magnitude;
            s.OnCargoSpeedChange.Raise(float(magnitude));
            break;
        case ResearchType::SensorRange:
            SetupAsteroids(level);
            if (level >= 0 && level < int(SensorTiers().size()))
                view_.WidenTo(float(SensorTiers()[size_t(level)].fogRange));
            break;
        case ResearchType::TapSpeed:
            if (station) station->SetMiningSpeed(magnitude);
            break;
        case ResearchType::TapEfficiency:
            if (station) station->SetMaxEfficiency(magnitude);
            break;
    }
}

void GameManager::LoadResearch(ResearchType type, double magnitude, int level) {
    if (type != ResearchType::SensorRange) {
        UpgradeResearch(type, magnitude, level);
        return;
    }
    // The saved field already holds the ring's asteroids: only the fog is restored.
    if (level < 0 || level >= int(SensorTiers().size())) return;
    view_.SetRadius(float(SensorTiers()[size_t(level)].fogRange));
}

// ---- Timed routines -----------------------------------------------------------------------------

Routine GameManager::SecondTick() {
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
    for (const Asteroid* a : asteroids) records.push_back(a->Save());
    saveData.Add("w0asteroids", Join(records, '|'));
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
    useOldSensorTiers = loadedData.LoadData<bool>("useOldSensors", true);
    if (loadedData.HasTag("w0asteroids")) LoadAsteroids(loadedData.LoadData<std::string>("w0asteroids", ""));
    if (loadedData.HasTag("w0outposts")) LoadOutposts(loadedData.LoadData<std::string>("w0outposts", ""));
    settings_.quality = loadedData.LoadData<int32_t>("quality", 2);
    settings_.SetQualitySlider();
    settings_.SetQuality(float(settings_.quality));
    if (MiningStation* station = MiningStation::Instance())
        station->SetTarget(loadedData.LoadData<int32_t>("w0mineTarget", -1));
    settings_.devMode = loadedData.LoadData<bool>("devMode", false);
}

void GameManager::LoadDefault() {
    useOldSensorTiers = false;
    settings_.quality = 2;
    settings_.SetQualitySlider();
    settings_.SetQuality(2);
    SetupAsteroids(0);
    if (MiningStation* station = MiningStation::Instance()) station->SetTarget(-1);
    settings_.devMode = false;
}

void GameManager::LoadAsteroids(const std::string& text) {
    const std::vector<std::string> records = Records(text);
    const int templateCount = int(asteroidTemplates.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& record = records[i];
        const int index = AsteroidCount();
        int templateIndex = random().Range(0, templateCount);
        if (FieldText::Split(record, '#').size() > 7)
            templateIndex = Asteroid::SavedTemplateIndex(record).value_or(0);
        if (templateIndex < 0 || templateIndex >= templateCount)
            throw std::runtime_error("Asteroid record " + std::to_string(i) + " names template " +
                                     std::to_string(templateIndex) + ", but there are " +
                                     std::to_string(templateCount) + " asteroid templates");
        Asteroid* asteroid = CreateAsteroid(templateIndex);
        try {
            asteroid->Load(record, index);
        } catch (...) {
            scene().DestroyImmediate(&asteroid->gameObject());
            throw;
        }
        AddAsteroid(asteroid);
    }
}

void GameManager::LoadOutposts(const std::string& text) {
    const std::vector<std::string> records = Records(text);
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string& record = records[i];
        const std::vector<std::string> fields = FieldText::Split(record, '^');
        int asteroidIndex = 0;
        if (fields.empty() || !FieldText::TryParseInt(fields[0], asteroidIndex))
            throw std::runtime_error("Outpost record " + std::to_string(i) + " has no readable asteroid index: \"" +
                                     record + "\"");
        Asteroid* asteroid = GetAsteroid(asteroidIndex);
        if (!asteroid)
            throw std::runtime_error("Outpost record " + std::to_string(i) + " stands on asteroid " +
                                     std::to_string(asteroidIndex) + ", but the field holds " +
                                     std::to_string(AsteroidCount()) + " asteroids");
        if (fields.size() > 3 && FieldText::Split(fields[3], ',').size() > size_t(Outpost::kShipSlots))
            throw std::runtime_error("Outpost record " + std::to_string(i) + " lists more than " +
                                     std::to_string(Outpost::kShipSlots) + " ship slots: \"" + fields[3] + "\"");
        Outpost* outpost = CreateOutpost(asteroid);
        try {
            outpost->Load(record, GetOutpostCount(), cargoCapacity, BayFor(*outpost));
        } catch (...) {
            scene().DestroyImmediate(RootUnder(&outpost->gameObject(), asteroid->outpostAnchor));
            throw;
        }
        outpost->SetupMiningShips(miningShipTemplate);
        AddOutpost(outpost, asteroid);
        RaiseOutpostCost();
    }
}

}  // namespace drift
