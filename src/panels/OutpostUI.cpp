/*
 * Keeps the outpost list's rows in step with the outposts and in the chosen order. Opening the
 * screen and the countdown both run Refresh, which redraws the rows, appends those still lacking
 * and ends in Sort; changing the mode goes straight to Sort. Sorting moves only the row objects in
 * the scene, so outpostTabs itself stays in outpost order.
 */
#include "panels/OutpostUI.h"

#include "field/GameManager.h"
#include "field/Outpost.h"
#include "panels/AsteroidFacts.h"
#include "panels/OutpostTab.h"
#include "panels/PanelSort.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

namespace drift {

void OutpostUI::Open() {
    UIScreen::Open();
    Refresh();
}

void OutpostUI::Update() {
    refreshCountdown -= time().deltaTime;
    if (refreshCountdown > 0) return;
    // Adding 1 instead of setting it carries the overshoot: a countdown of -0.02 becomes 0.98, so
    // late frames do not stretch the average interval.
    refreshCountdown += 1;
    Refresh();
}

void OutpostUI::CycleSortMode() {
    AudioManager::Play("Click", 0.75f);
    const int next = int(currentSortMode) + 1;
    // From Earnings, 3, the next value is 4, which equals the mode count and wraps to 0.
    SetSortMode(next >= kOutpostSortModeCount ? OutpostSortMode(0) : OutpostSortMode(next));
}

void OutpostUI::SetSortMode(OutpostSortMode mode) {
    currentSortMode = mode;
    if (sortModeText) sortModeText->SetText(OutpostSortModeName(mode));
    Sort();
}

void OutpostUI::Refresh() {
    GameManager* manager = GameManager::Instance();
    const int count = manager ? manager->GetOutpostCount() : 0;
    for (OutpostTab* tab : outpostTabs)
        if (tab->index < count) tab->Refresh();
    // Starting at the current size gives each new tab a position equal to its outpost index, which
    // SortedOrder relies on.
    for (int k = int(outpostTabs.size()); k < count && tabTemplate; ++k) {
        GameObject* row = scene().Instantiate(tabTemplate, listParent);
        OutpostTab* tab = row ? row->GetComponentInChildren<OutpostTab>(true) : nullptr;
        if (!tab) {
            log().Error("OutpostUI: the tab template has no OutpostTab");
            break;
        }
        row->SetName("Tab" + std::to_string(k));
        tab->Setup(this, k);
        outpostTabs.push_back(tab);
    }
    Sort();
}

std::vector<int> OutpostUI::SortedOrder() const {
    auto asteroid = [this](int i) { return outpostTabs[size_t(i)]->TargetAsteroid(); };
    auto earnings = [this](int i) {
        const Outpost* o = outpostTabs[size_t(i)]->Target();
        return o ? o->GetTotalGoldPerSecond() : 0.0;
    };
    const int n = int(outpostTabs.size());
    switch (currentSortMode) {
        case OutpostSortMode::Default: break;
        case OutpostSortMode::Distance:
            return PanelSort::Order(n, [&](int a, int b) {
                return AsteroidFacts::Distance(asteroid(a)) < AsteroidFacts::Distance(asteroid(b));
            });
        case OutpostSortMode::Yield:
            return PanelSort::Order(n, [&](int a, int b) {
                // Greater-than puts the richest first, while Distance uses less-than for the
                // nearest first. Both are strict, as the stable sort requires.
                return AsteroidFacts::Yield(asteroid(a)) > AsteroidFacts::Yield(asteroid(b));
            });
        case OutpostSortMode::Earnings:
            return PanelSort::Order(n, [&](int a, int b) { return earnings(a) > earnings(b); });
    }
    // Nothing goes before anything else here, so the stable sort leaves 0 to n-1 as they are.
    return PanelSort::Order(n, [](int, int) { return false; });
}

void OutpostUI::Sort() {
    std::vector<GameObject*> rows;
    // The tab may sit below its row's root, and only the object directly under listParent can be
    // reordered among the rows.
    for (int i : SortedOrder()) rows.push_back(PanelSort::RowUnder(&outpostTabs[size_t(i)]->gameObject(), listParent));
    PanelSort::Apply(rows);
}

}  // namespace drift
