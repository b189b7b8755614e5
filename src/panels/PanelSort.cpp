#include "panels/PanelSort.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/GameObject.h"

namespace drift {

// A stable sort picks exactly what repeated selection of the first best entry picks.
std::vector<int> PanelSort::Order(int count, const std::function<bool(int a, int b)>& better) {
    std::vector<int> order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), better);
    return order;
}

void PanelSort::Apply(const std::vector<GameObject*>& inOrder) {
    for (GameObject* g : inOrder)
        if (g) g->SetAsLastSibling();
}

GameObject* PanelSort::RowUnder(GameObject* item, const GameObject* list) {
    while (item && item->parent() && item->parent() != list) item = item->parent();
    return item;
}

}  // namespace drift
