#pragma once
// Holds the asteroid field together (one per scene): the lists of asteroids and outposts, the sensor
// tiers and the field set-up per tier, outpost prices and building, research's effects, the field's
// gold per second, the once-per-second tick, and the world's save records ("w0asteroids",
// "w0outposts", "useOldSensors", "w0mineTarget", "quality", "devMode"). Three parts have a job of
// their own: View() the camera relay and the fog, Boosts() the boosts and multipliers, Settings() the
// settings and developer mode; the operations below forward to them for their callers.
//
// The field panels (scan panels, outpost markers) and the interface hear about new asteroids and
// outposts, the quality and the shop through GameManagerStatics; the manager knows none of them.
//
// Load order: the game manager must load before the research participant, whose load-time events
// give restored outposts their researched cargo capacity and speed.
#include <functional>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "field/AsteroidTemplate.h"
#include "field/FieldBoosts.h"
#include "field/FieldView.h"
#include "field/GameManagerStatics.h"
#include "field/GameSettings.h"
#include "field/IAsteroidField.h"
#include "field/SensorTier.h"
#include "fleet/ResearchType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"
#include "rewards/BoostType.h"

namespace drift {

class Asteroid;
class BezierPoint;
class Outpost;
class ScannerSweep;
class Text;

class GameManager : public Component, public ISaveLoad, public IAsteroidField {
public:
    static GameManager* Instance();
    static GameManagerStatics& Statics();

    // --- The field. Index in `asteroids` = the asteroid's Index; index in `outposts` = its index.
    std::vector<Asteroid*> asteroids;
    std::vector<Outpost*> outposts;

    // --- Sensor tiers (scene data). SensorTiers() is the old table for saves from before the new one.
    std::vector<SensorTier> sensorTiers;
    std::vector<SensorTier> newSensorTiers;
    bool useOldSensorTiers = false;
    const std::vector<SensorTier>& SensorTiers() const { return useOldSensorTiers ? sensorTiers : newSensorTiers; }

    // --- Research-driven values.
    double cargoCapacity = 25;  // tons in every outpost's hold
    double cargoSpeed = 2;      // cargo ship speed

    // --- Templates and links (scene data; any link may be missing).
    std::vector<AsteroidTemplate> asteroidTemplates;
    Prefab asteroidPrefab;          // an object with an Asteroid; the template's data is applied after
    GameObject* asteroidParent = nullptr;
    Prefab outpostTemplate;
    Prefab miningShipTemplate;
    GameObject* fogCentre = nullptr;
    BezierPoint* topBay = nullptr;
    BezierPoint* bottomBay = nullptr;
    ScannerSweep* scanner = nullptr;
    Text* earningText = nullptr;
    // The outpost screen's opener (the outpost panels install it); without it the menu does nothing.
    std::function<void(Outpost*)> openOutpostMenu;

    static constexpr float kBayDividerY = -5.88f;  // outposts above it dock at the top bay

    // --- The parts.
    FieldView& View() { return view_; }
    const FieldView& View() const { return view_; }
    FieldBoosts& Boosts() { return boosts_; }
    GameSettings& Settings() { return settings_; }
    const GameSettings& Settings() const { return settings_; }

    // --- Field.
    int AsteroidCount() const override { return int(asteroids.size()); }
    Asteroid* GetAsteroid(int index) override;
    Asteroid* GetScannedAsteroid() const;
    Vec3 FogCentre() const;
    float FogRadius() const { return view_.FogRadius(); }
    // Adds the asteroids of one sensor tier; nothing beyond the last tier.
    void SetupAsteroids(int sensorTier);
    // Hands an Unscanned rock to the scanner; any other rock is left as it is.
    void ScanAsteroid(Asteroid* asteroid);
    bool Scanning() const;

    // --- Outposts.
    Outpost* GetOutpost(int index) const;
    int GetOutpostCount() const { return int(outposts.size()); }
    Outpost* GetOutpostFromAsteroid(int asteroidIndex) const;
    // 100 when index <= 0 and level <= 0, otherwise 100 x 3^index x 2^level.
    static double OutpostCost(int index, int level);
    double NextOutpostCost() const { return OutpostCost(GetOutpostCount(), 0); }
    // Pays NextOutpostCost and builds on the asteroid; nothing without enough gold, for an index the
    // field does not hold, or for a rock that is not Scanned (one outpost per rock).
    void BuildOutpost(int asteroidIndex);
    void OpenOutpostMenu(Outpost* outpost);

    // --- Economy.
    double GlobalMultiplier() const { return boosts_.GlobalMultiplier(); }
    double IncomeMultiplier() const { return boosts_.IncomeMultiplier(); }
    FieldMultipliers& Multipliers() const { return boosts_.Multipliers(); }
    double GetTotalGPS() const;
    double GetTotalEarnings() const { return GetTotalGPS(); }
    double GetGoldEarned(double seconds) const { return GetTotalGPS() * seconds; }
    // Pays GetTotalGPS() x hours x 3600 (single precision) as a gold coin burst.
    void AddHoursOfGold(float hours);
    // NaN or infinite gold: reset, eight hours of gold and an apology. Otherwise nothing.
    void FixMoney();
    // "" without income, else "~{0} per minute".
    std::string PerMinuteText() const;

    // --- Boosts, research, the double-income bonus.
    void EnableBoost(BoostType type, double magnitude) { boosts_.EnableBoost(type, magnitude); }
    void DisableBoost(BoostType type) { boosts_.DisableBoost(type); }
    void UpgradeResearch(ResearchType type, double magnitude, int level);
    void LoadResearch(ResearchType type, double magnitude, int level);
    void SetBonusActive(bool active) { boosts_.SetBonusActive(active); }
    void SetDoubleEvent(bool active) { boosts_.SetDoubleEvent(active); }

    // --- View (FieldView). The camera calls MoveCamera and ChangeZoom; RefreshCamera re-sends the
    // current size.
    static void MoveCamera(Vec3 position) { FieldView::MoveCamera(position); }
    static void ChangeZoom(float zoom) { FieldView::ChangeZoom(zoom); }
    static void RefreshCamera() { FieldView::RefreshCamera(); }
    static float CameraSize() { return FieldView::CameraSize(); }
    static Vec3 CameraPosition() { return FieldView::CameraPosition(); }

    // --- Settings (GameSettings).
    void SetQuality(float q) { settings_.SetQuality(q); }
    void SetDevMode(bool enabled) { settings_.SetDevMode(enabled); }
    bool DevMode() const { return settings_.devMode; }
    void SetUseOldSensors(bool value) { useOldSensorTiers = value; }
    // Asks the interface for the shop (GameManagerStatics::OnOpenShop), which opens it on its second
    // tab only in the close system view, after the tutorial and with no menu open.
    void OpenOnShop() { scene().Statics<GameManagerStatics>().OnOpenShop.Raise(); }

    // --- Save participant. The world loads record by record: a record that cannot be restored is
    // skipped, one that can be mended is (see Asteroid::Load, Outpost::Load), and each is reported
    // (SaveDataWrapper::ReportDamage under "w0asteroids" or "w0outposts"). Outposts and the station's
    // target follow their asteroid when an earlier one was skipped.
    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;
    // The same, outside a save load: damaged records are logged as warnings.
    void LoadAsteroids(const std::string& text);
    void LoadOutposts(const std::string& text);

    std::string TypeName() const override { return "GameManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override { settings_.CheckDeveloperInput(); }

private:
    Asteroid* CreateAsteroid(int templateIndex);
    void AddAsteroid(Asteroid* asteroid);
    using RecordDamage = std::function<void(const std::string& what)>;
    // Returns, per record, the asteroid's place in the field (-1 when skipped).
    std::vector<int> LoadAsteroids(const std::string& text, const RecordDamage& damage);
    void LoadOutposts(const std::string& text, const std::vector<int>& loadedAs, const RecordDamage& damage);
    void ClearOutpostsNotRestored(const RecordDamage& damage);
    Outpost* CreateOutpost(Asteroid* asteroid);
    BezierPoint* BayFor(const Outpost& outpost) const;
    void AddOutpost(Outpost* outpost, Asteroid* asteroid);
    void RaiseOutpostCost();
    void RefreshEarningText();
    Routine SecondTick();
    double Gold() const;

    FieldView view_{*this};
    FieldBoosts boosts_{*this};
    GameSettings settings_{*this};
    ScopedSubscription<ResearchType, double, int> researchUpgrade_;
    ScopedSubscription<ResearchType, double, int> researchLoaded_;
    ScopedSubscription<float> payHoursOfGold_;
};

}  // namespace drift
