#pragma once
// The asteroid list: one AsteroidSlot row per asteroid of the field (row k shows asteroid k, made
// from the template the first time the list sees asteroid k), sorted by the current mode. Rows are
// redrawn when the list is shown again and once a second while it is active; the list re-sorts when
// rows are added and on every asteroid state change while enabled.
#include <string>
#include <vector>

#include "field/AsteroidState.h"
#include "panels/AsteroidSortMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace drift {

class AsteroidSlot;
class GameObject;
class Text;

class AsteroidMenu : public Component {
public:
    // Scene data and links (the label may be missing; without a template no rows are made).
    Prefab slotTemplate;  // an object with an AsteroidSlot on it or below
    GameObject* listParent = nullptr;
    Text* sortModeText = nullptr;

    // State.
    std::vector<AsteroidSlot*> slots;  // index = asteroid index, never null
    float countdown = 1;
    AsteroidSortMode currentSortMode = AsteroidSortMode::Distance;

    // The sort button: the next mode, wrapping to the first, with a click.
    void CycleSortMode();
    void SetSortMode(AsteroidSortMode mode);
    // Redraws every row, adds rows for new asteroids, and re-sorts when it added any.
    void Refresh();
    void Sort();

    std::string TypeName() const override { return "AsteroidMenu"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    std::vector<int> SortedOrder() const;
    ScopedSubscription<AsteroidState> stateSubscription_;
    bool started_ = false;
};

}  // namespace drift
