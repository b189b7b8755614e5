#pragma once
// Plays the reward bursts (one per scene): a handful of coin or gem pictures burst out around the
// point a reward comes from and fly along cubic Bézier curves to the currency's display; the amount
// is paid to the ledger (without its gain label: the coins are the effect) when the flight ends,
// two seconds later at the default speed. Bursts overlap freely and land in the order they started.
//
// Rewards in flight are never lost: every save pays the amount of each burst still flying (just
// before the participants write their tags, so the file holds it), and that burst then lands without
// paying again. A quit or a pause therefore pays what is in the air.
//
// Pictures are taken from a pool of idle ones and go back to it when their burst ends.
#include <deque>
#include <vector>

#include "core/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "rewards/BurstSettings.h"

namespace drift {

class BurstTrail;
class Image;

class CoinBurster : public Component {
public:
    static CoinBurster* Instance();
    // More pictures than this in one burst are not drawn (the amount is paid all the same).
    static constexpr int kMaxPictures = 100;

    // Scene data (BurstSettings): templates, layer bounds, handle lengths, speed, easing.
    BurstSettings settings;
    // The burst layer: a square of side 2 x positionBounds (its own units) centred on the screen, as
    // high as the screen. Without one the bursts fly and pay all the same, with no pictures.
    GameObject* parentTransform = nullptr;
    // An interface object: the default origin (settings.defaultStart when unset).
    GameObject* testStart = nullptr;
    // Builds one idle picture under the layer (a RectTransform and an Image by default).
    Prefab pictureTemplate;
    // Screen size in pixels; {0, 0} takes the main camera's viewport (1080x1920 without one).
    Vec2 screenSize{0, 0};

    // A burst of count pictures from a screen position (pixels, origin bottom-left) paying toAdd of
    // the currency when it lands; 0, negative or NaN amounts fly and pay nothing. A currency without
    // a template has nothing to fly: its amount is paid at once, so no reward is lost. A non-finite
    // origin starts at the default origin.
    void NewBurst(CurrencyType type, Vec2 from, int count, double toAdd);
    // The same from an interface object (its position is a screen position).
    void NewBurst(CurrencyType type, const GameObject* from, int count, double toAdd);
    // The same from a world position, turned into a screen position by the main camera.
    void NewBurstFromWorld(CurrencyType type, Vec3 from, int count, double toAdd);
    // Bursts of 3 to 5 pictures from the default origin.
    void AddGoldWithEffect(double toAdd);
    void AddGemsWithEffect(double toAdd);

    // A screen point (pixels) on the burst layer (its own units, z = 1); a world point likewise.
    Vec3 GetPositionFromScreen(Vec2 point) const;
    Vec3 GetPositionFromWorld(Vec3 point) const;
    // The default origin, in screen pixels.
    Vec2 DefaultStart() const;
    const BlastTemplate* FindTemplate(CurrencyType type) const;

    // Progress a second: settings.speed, four times that in reduced motion (the same amount lands,
    // sooner).
    float FlightSpeed();

    // Pays every burst in flight that has not been paid yet; they land without paying again. Runs
    // before every save.
    void PayInFlight();

    // What is in the air.
    struct Flight {
        CurrencyType type;
        double toAdd;
        float progress;
        int pictures;
        bool paid;  // paid at a save; lands without paying
    };
    std::vector<Flight> InFlight() const;
    int PicturesInFlight() const;
    int PooledPictures() const { return int(bursterPool.size()); }
    int PicturesMade() const { return picturesMade_; }

    std::deque<GameObject*> bursterPool;  // idle pictures, first in first out

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PayWithoutFlight(CurrencyType type, double toAdd);
    struct Picture {
        GameObject* object;
        Vec3 p0, p1, p2, p3;  // start, start handle, end handle, end
        BurstTrail* trail = nullptr;
    };
    struct Burst {
        CurrencyType type;
        double toAdd;
        float progress = 0;
        int startFrame = 0;
        bool paid = false;
        std::vector<Picture> pictures;
    };

    void BuildTemplateDictionary();
    BlastTemplate* TemplateFor(CurrencyType type);
    Vec2 ScreenSize() const;
    Vec3 TargetPosition(const BlastTemplate& t) const;
    GameObject* TakePicture(const BlastTemplate& t);
    void Place(Picture& p, float along) const;
    void Place(Burst& burst) const;
    void Land(Burst& burst);
    static Vec3 Cubic(float t, const Picture& p);

    std::vector<BlastTemplate> templateDictionary_;  // first of each currency, by currency
    std::vector<Burst> bursts_;
    int picturesMade_ = 0;
    ScopedSubscription<> beforeSave_;
};

}  // namespace drift
