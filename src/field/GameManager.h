#pragma once
// Holds the asteroid field together (one per scene): the lists of asteroids and outposts, the sensor
// tiers and the field set-up per tier, outpost prices and building, the field-wide multipliers that
// boosts, research and the double-income bonus change, the field's gold per second, the
// once-per-second tick, the fog of war around the sensor range, a few settings, and the world's save
// records ("w0asteroids", "w0outposts", "useOldSensors", "w0mineTarget", "quality", "devMode").
//
// Load order: the game manager must load before the research participant, whose load-time events
// give restored outposts their researched cargo capacity and speed.
#include <functional>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "field/AsteroidTemplate.h"
#include "field/FieldMultipliers.h"
#include "field/FogOfWar.h"
#include "field/GameManagerStatics.h"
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
class GaussianTest;
class MultitabWindow;
class Outpost;
class ScanResults;
class ScannerSweep;
class Slider;
class Text;
class UIScreen;

class GameManager : public Component, public ISaveLoad, public IAsteroidField {
public:
    static GameManager* Instance();
    static GameManagerStatics& Statics();

    // --- The field. Index in `asteroids` = the asteroid's Index; index in `outposts` = its index.
    std::vector<Asteroid*> asteroids;
    std::vector<Outpost*> outposts;
    std::vector<ScanResults*> asteroidMenus;
    std::vector<GameObject*> outpostButtons;

    // --- Sensor tiers (scene data). SensorTiers() is the old table for saves from before the new one.
    std::vector<SensorTier> sensorTiers;
    std::vector<SensorTier> newSensorTiers;
    bool useOldSensorTiers = false;
    const std::vector<SensorTier>& SensorTiers() const { return useOldSensorTiers ? sensorTiers : newSensorTiers; }

    // --- Research-driven values.
    double cargoCapacity = 25;  // tons in every outpost's hold
    double cargoSpeed = 2;      // cargo ship speed

    // --- Fog, settings.
    bool boostActive = false;  // the double-income bonus runs
    float currentRadius = 20;  // radius of the revealed area
    int quality = 2;
    bool devMode = false;
    FogOfWar fog;

    // --- Templates and links (scene data; any link may be missing).
    std::vector<AsteroidTemplate> asteroidTemplates;
    Prefab asteroidPrefab;          // an object with an Asteroid; the template's data is applied after
    GameObject* asteroidParent = nullptr;
    Prefab outpostTemplate;
    Prefab miningShipTemplate;
    Prefab scanPanelTemplate;       // an object with a ScanResults on it or below
    GameObject* scanPanelParent = nullptr;
    Prefab outpostButtonTemplate;   // the outpost's marker; opens the outpost menu when pressed
    GameObject* outpostButtonParent = nullptr;
    GameObject* fogCentre = nullptr;
    BezierPoint* topBay = nullptr;
    BezierPoint* bottomBay = nullptr;
    ScannerSweep* scanner = nullptr;
    GameObject* background = nullptr;
    GameObject* fogObject = nullptr;
    Text* earningText = nullptr;
    Slider* qualitySlider = nullptr;
    UIScreen* shopScreen = nullptr;
    MultitabWindow* shopWindow = nullptr;
    UIScreen* developerWindow = nullptr;
    GaussianTest* blur = nullptr;
    // The outpost screen's opener (the outpost panels install it); without it the menu does nothing.
    std::function<void(Outpost*)> openOutpostMenu;
    // Extra set-up of a new outpost marker (the outpost panels install it).
    std::function<void(GameObject* marker, Outpost*)> setupOutpostButton;

    static constexpr float kBayDividerY = -5.88f;  // outposts above it dock at the top bay
    static constexpr float kFogWidenRate = 0.2f;   // fog widening takes 5 s

    // --- Field.
    int AsteroidCount() const override { return int(asteroids.size()); }
    Asteroid* GetAsteroid(int index) override;
    Asteroid* GetScannedAsteroid() const;
    Vec3 FogCentre() const;
    float FogRadius() const { return currentRadius; }
    // Adds the asteroids of one sensor tier; nothing beyond the last tier.
    void SetupAsteroids(int sensorTier);
    // Hands an Unscanned rock to the scanner; any other rock is left as it is.
    void ScanAsteroid(Asteroid* asteroid);
    bool Scanning() const;
    void SetBuildButtons(bool active);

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
    double GlobalMultiplier() const { return Multipliers().GlobalMultiplier(); }
    double IncomeMultiplier() const { return Multipliers().IncomeMultiplier(); }
    FieldMultipliers& Multipliers() const { return FieldMultipliers::Of(scene()); }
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
    void EnableBoost(BoostType type, double magnitude);
    void DisableBoost(BoostType type);
    void UpgradeResearch(ResearchType type, double magnitude, int level);
    void LoadResearch(ResearchType type, double magnitude, int level);
    void SetBonusActive(bool active);
    void SetDoubleEvent(bool active);

    // --- View. The camera calls MoveCamera and ChangeZoom; RefreshCamera re-sends the current size.
    static void MoveCamera(Vec3 position);
    static void ChangeZoom(float zoom);
    static void RefreshCamera();
    static float CameraSize();
    static Vec3 CameraPosition();

    // --- Settings.
    void SetQuality(float q);
    void SetDevMode(bool enabled);
    bool DevMode() const { return devMode; }
    void SetUseOldSensors(bool value) { useOldSensorTiers = value; }
    // Opens the shop on its second tab, only in the close system view, after the tutorial and with no
    // menu open.
    void OpenOnShop();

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
    void Update() override;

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
    void SetQualitySlider();
    void OnZoom(float zoom);
    void OnMove(Vec3 position);
    Vec2 FogCentreViewport() const;
    static float ScreenAspect();
    Routine SecondTick();
    Routine ExpandCamera(float from, float to);
    Routine Sparkle();
    void CheckDeveloperInput();
    double Gold() const;

    RoutineHandle expandRoutine_;
    RoutineHandle sparkleRoutine_;
    ScopedSubscription<float> zoomSubscription_;
    ScopedSubscription<Vec3> moveSubscription_;
    ScopedSubscription<ResearchType, double, int> researchUpgrade_;
    ScopedSubscription<ResearchType, double, int> researchLoaded_;
};

}  // namespace drift
