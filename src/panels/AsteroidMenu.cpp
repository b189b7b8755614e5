/*
 * Keeps a list with one row per asteroid and orders it by the chosen mode. Refresh, run at start,
 * on reopening and about once a second, updates existing rows and creates missing ones. Sort moves
 * the rows on screen but leaves the slots vector alone, so a slot's index stays its asteroid's
 * index.
 */
#include "panels/AsteroidMenu.h"

#include "field/Asteroid.h"
#include "field/GameManager.h"
#include "panels/AsteroidSlot.h"
#include "panels/PanelSort.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

namespace drift {

void AsteroidMenu::OnEnable() {
    // The callback captures this, so OnDisable and OnDestroy both drop the subscription.
    stateSubscription_.Bind(scene().Statics<AsteroidStatics>().OnAnyStateChange, [this](AsteroidState) { Sort(); });
    // Reopened: show the field as it is now, not as it was when the list was last seen.
    if (!started_) return;
    Refresh();
    // A full interval starts here, which keeps the next Update from refreshing again at once.
    countdown = 1;
}

void AsteroidMenu::OnDisable() { stateSubscription_.Reset(); }
void AsteroidMenu::OnDestroy() { OnDisable(); }

void AsteroidMenu::Start() {
    started_ = true;
    if (sortModeText) sortModeText->SetText(AsteroidSortModeName(currentSortMode));
    Refresh();
}

void AsteroidMenu::Update() {
    countdown -= time().deltaTime;
    if (countdown > 0) return;
    Refresh();
    // Adding 1 instead of setting it keeps the overshoot: a countdown of -0.02 becomes 0.98, so
    // the average pace holds.
    countdown += 1;
}

void AsteroidMenu::CycleSortMode() {
    AudioManager::Play("Click", 0.75f);
    const int next = int(currentSortMode) + 1;
    SetSortMode(next >= kAsteroidSortModeCount ? AsteroidSortMode(0) : AsteroidSortMode(next));
}

void AsteroidMenu::SetSortMode(AsteroidSortMode mode) {
    currentSortMode = mode;
    if (sortModeText) sortModeText->SetText(AsteroidSortModeName(mode));
    Sort();
}

// Rows are added but not removed here. Sorting follows only when one was added; otherwise the
// order waits for a state change or a new mode, even if distances have shifted.
void AsteroidMenu::Refresh() {
    GameManager* manager = GameManager::Instance();
    const int count = manager ? manager->AsteroidCount() : 0;
    bool added = false;
    for (int k = 0; k < count; ++k) {
        if (k < int(slots.size())) {
            slots[size_t(k)]->Refresh();
            continue;
        }
        if (!slotTemplate) break;
        GameObject* row = scene().Instantiate(slotTemplate, listParent);
        AsteroidSlot* slot = row ? row->GetComponentInChildren<AsteroidSlot>(true) : nullptr;
        if (!slot) {
            log().Error("AsteroidMenu: the slot template has no AsteroidSlot");
            // Stopping, not skipping, keeps slots free of gaps, so position k still means asteroid
            // k.
            break;
        }
        row->SetName("Slot" + std::to_string(k));
        slot->Setup(k);
        slots.push_back(slot);
        added = true;
    }
    if (added) Sort();
}

std::vector<int> AsteroidMenu::SortedOrder() const {
    auto at = [this](int i) { return slots[size_t(i)]; };
    const int n = int(slots.size());
    switch (currentSortMode) {
        case AsteroidSortMode::Distance:
            return PanelSort::Order(n, [&](int a, int b) { return at(a)->Distance() < at(b)->Distance(); });
        case AsteroidSortMode::Yield:
            return PanelSort::Order(n, [&](int a, int b) { return at(a)->Yield() > at(b)->Yield(); });
        case AsteroidSortMode::Status:
            return PanelSort::Order(n, [&](int a, int b) {
                const int ma = at(a)->StatusMetric(), mb = at(b)->StatusMetric();
                // Rows of equal status are ordered by the higher yield.
                return ma != mb ? ma > mb : at(a)->Yield() > at(b)->Yield();
            });
    }
    return PanelSort::Order(n, [](int, int) { return false; });
}

void AsteroidMenu::Sort() {
    std::vector<GameObject*> rows;
    // The slot may sit deeper inside its row, so the object directly under the list is looked up
    // and moved.
    for (int i : SortedOrder()) rows.push_back(PanelSort::RowUnder(&slots[size_t(i)]->gameObject(), listParent));
    PanelSort::Apply(rows);
}

}  // namespace drift
