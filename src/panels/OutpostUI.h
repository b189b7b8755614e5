#pragma once
// The outpost list screen: one OutpostTab row per outpost (row k for outpost k, made from the
// template when the list first sees outpost k), sorted by the current mode. Opening it and every
// second while it is active it redraws the rows, adds rows for new outposts and sorts.
#include <string>
#include <vector>

#include "panels/OutpostSortMode.h"
#include "platform/engine/Scene.h"
#include "ui/UIScreen.h"

namespace drift {

class GameObject;
class OutpostTab;
class Text;

class OutpostUI : public UIScreen {
public:
    // Scene data and links (the label may be missing; without a template no rows are made).
    Prefab tabTemplate;  // an object with an OutpostTab on it or below
    GameObject* listParent = nullptr;
    Text* sortModeText = nullptr;

    // State.
    std::vector<OutpostTab*> outpostTabs;  // index = outpost index, never null
    OutpostSortMode currentSortMode = OutpostSortMode::Default;
    float refreshCountdown = 1;

    void Open() override;
    // The sort button: the next mode, wrapping to the first, with a click.
    void CycleSortMode();
    void SetSortMode(OutpostSortMode mode);
    void Refresh();
    void Sort();

    std::string TypeName() const override { return "OutpostUI"; }

protected:
    void Update() override;

private:
    std::vector<int> SortedOrder() const;
};

}  // namespace drift
