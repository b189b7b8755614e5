#pragma once
// The lists' ordering: pick the best entry, append it, repeat; among equals the one earlier in the
// list goes first (so a sort never swaps entries with equal keys). The order is applied by moving
// each entry's object to the end of its parent's children, in order.
#include <functional>
#include <vector>

namespace drift {

class GameObject;

class PanelSort {
public:
    // Indices 0..count-1, best first. better(a, b) says entry a strictly goes before entry b.
    static std::vector<int> Order(int count, const std::function<bool(int a, int b)>& better);
    static void Apply(const std::vector<GameObject*>& inOrder);
    // The ancestor of item (or item itself) that is a child of list; item's root when list is not
    // above it.
    static GameObject* RowUnder(GameObject* item, const GameObject* list);
};

}  // namespace drift
