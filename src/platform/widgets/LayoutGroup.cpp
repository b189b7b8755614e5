/*
 * Places an object's active children in a row, a column or a grid, and can size the object to fit
 * them. Update calls Rebuild when the group is dirty or when a hash of the sizes, pivots, children
 * and active flags differs from the stored one. Rebuild collects the children, has LayoutStack or
 * LayoutGrid size and place them, then stores a new hash. Both layouts settle sizes before
 * positions, because alignment depends on the final inner rectangle.
 */
#include "platform/widgets/LayoutGroup.h"

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace drift {

namespace {

// 0 = start (left / top), 0.5 = middle, 1 = end (right / bottom).
float HorizontalFactor(ChildAlignment a) { return float(int(a) % 3) * 0.5f; }
// The alignment's number is read as row times 3 plus column: 5 is row 1, factor 0.5, and column 2,
// factor 1.
float VerticalFactor(ChildAlignment a) { return float(int(a) / 3) * 0.5f; }

// GetComponent<RectTransform>() with the same answer: a component of exactly that class is taken on a
// comparison of types, without a dynamic_cast (the signature below looks the rects up every frame).
RectTransform* RectOf(const GameObject& obj) {
    for (auto& c : obj.components()) {
        const Component& component = *c;
        if (component.destroyed()) continue;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
        if (auto* rt = dynamic_cast<RectTransform*>(c.get())) return rt;
    }
    return nullptr;
}

// Keeps the child order. Inactive, destroyed or rectless children are left out, so they take up
// neither room nor spacing.
std::vector<RectTransform*> LaidOutChildren(const GameObject& obj) {
    std::vector<RectTransform*> out;
    for (auto& ch : obj.children())
        if (ch->activeSelf() && !ch->destroyed())
            if (auto* rt = RectOf(*ch)) out.push_back(rt);
    return out;
}

// Puts a child's rect with its lower-left corner at (x, y) of the parent's space.
void PlaceAt(RectTransform* child, float x, float y) {
    // localPosition is where the pivot lands: a child 100 wide with pivot 0.5, placed at x 20,
    // gets 70.
    Vec2 s = child->Size();
    child->gameObject().localPosition.x = x + child->pivot.x * s.x;
    child->gameObject().localPosition.y = y + child->pivot.y * s.y;
}

// The result depends on the order of the values, so that reordering children shows up in the hash.
void Mix(uint64_t& h, uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

struct Inner {
    float left, right, top, bottom;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

// Insets the rectangle by the padding; y grows upward, so top is the larger edge.
Inner InnerRect(const RectTransform& rt, const LayoutPadding& p) {
    Rect r = rt.LocalRect();
    return {r.x + p.left, r.x + r.width - p.right, r.y + r.height - p.top, r.y + p.bottom};
}

void LayoutStack(RectTransform& self, const LayoutGroup& g, const std::vector<RectTransform*>& kids) {
    bool vertical = g.type == LayoutType::Vertical;
    // Three children at spacing 10 have gaps of 20. The empty case is split off because size() - 1
    // would wrap around.
    float gaps = kids.empty() ? 0 : g.spacing * float(kids.size() - 1);
    // Must come before the measuring below, which counts the new widths. They derive from the
    // object's own width before any fitting.
    if (vertical && g.controlChildWidth) {
        Inner in = InnerRect(self, g.padding);
        for (RectTransform* k : kids) k->size.x = in.width();
    }
    if (!vertical && g.controlChildHeight) {
        Inner in = InnerRect(self, g.padding);
        for (RectTransform* k : kids) k->size.y = in.height();
    }
    float along = gaps, across = 0;
    for (RectTransform* k : kids) {
        Vec2 s = k->Size();
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    const LayoutPadding& p = g.padding;
    if (vertical) {
        if (g.fitHeight) self.size.y = along + p.top + p.bottom;
        if (g.fitWidth) self.size.x = across + p.left + p.right;
    } else {
        if (g.fitWidth) self.size.x = along + p.left + p.right;
        if (g.fitHeight) self.size.y = across + p.top + p.bottom;
    }
    // Computed afresh because fitting may have just resized the object.
    Inner in = InnerRect(self, p);
    float hx = HorizontalFactor(g.childAlignment), vy = VerticalFactor(g.childAlignment);
    if (vertical) {
        // With 300 of inner height and 200 of content, middle alignment starts 50 below the top.
        // Content taller than the rectangle makes the difference negative, so it sticks out above
        // for middle and end alignment.
        float y = in.top - (in.height() - along) * vy;  // top of the next child
        for (RectTransform* k : kids) {
            Vec2 s = k->Size();
            PlaceAt(k, in.left + (in.width() - s.x) * hx, y - s.y);
            y -= s.y + g.spacing;
        }
    } else {
        float x = in.left + (in.width() - along) * hx;
        for (RectTransform* k : kids) {
            Vec2 s = k->Size();
            PlaceAt(k, x, in.top - s.y - (in.height() - s.y) * vy);
            x += s.x + g.spacing;
        }
    }
}

void LayoutGrid(RectTransform& self, const LayoutGroup& g, const std::vector<RectTransform*>& kids) {
    int n = int(kids.size());
    Vec2 cell = g.cellSize, gap = g.gridSpacing;
    int cols = 1;
    // Counts below 1 are treated as 1, which also keeps the divisions below from dividing by zero.
    int fixed = std::max(1, g.constraintCount);
    if (g.constraint == GridConstraint::FixedColumnCount) {
        cols = fixed;
    } else if (g.constraint == GridConstraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns.
        cols = std::max(1, (n + fixed - 1) / fixed);
    } else {
        Inner in = InnerRect(self, g.padding);
        float step = cell.x + gap.x;
        // The last column has no gap after it, so one gap is added to the width: 320 with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a
        // column that just fits.
        cols = step > 0 ? std::max(1, int(std::floor((in.width() + gap.x) / step + 1e-4f))) : 1;
    }
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Fixed rows count towards the height even when the children do not fill them.
    if (g.constraint == GridConstraint::FixedRowCount) rows = std::max(rows, fixed);
    // With fewer children than columns, only the columns in use are aligned and fitted.
    int usedCols = std::min(cols, std::max(n, 1));
    float blockW = float(usedCols) * cell.x + float(std::max(usedCols - 1, 0)) * gap.x;
    float blockH = float(rows) * cell.y + float(std::max(rows - 1, 0)) * gap.y;
    const LayoutPadding& p = g.padding;
    if (g.fitWidth) self.size.x = blockW + p.left + p.right;
    if (g.fitHeight) self.size.y = blockH + p.top + p.bottom;
    Inner in = InnerRect(self, p);
    float left = in.left + (in.width() - blockW) * HorizontalFactor(g.childAlignment);
    float top = in.top - (in.height() - blockH) * VerticalFactor(g.childAlignment);
    for (int i = 0; i < n; ++i) {
        RectTransform* k = kids[size_t(i)];
        k->size = cell;
        // Cells fill row by row: with 3 columns, index 4 lands in column 1 of row 1.
        int c = i % cols, r = i / cols;
        PlaceAt(k, left + float(c) * (cell.x + gap.x), top - float(r) * (cell.y + gap.y) - cell.y);
    }
}

}  // namespace

void LayoutGroup::Rebuild() {
    dirty_ = false;
    RectTransform* self = RectOf(gameObject());
    if (!self) return;
    std::vector<RectTransform*> kids = LaidOutChildren(gameObject());
    if (type == LayoutType::Grid)
        LayoutGrid(*self, *this, kids);
    else
        LayoutStack(*self, *this, kids);
    // Taken after the layout, which changes sizes that are hashed; an earlier hash could differ at
    // the next Update and cause a needless rebuild.
    signature_ = Signature();
}

// Settings of the group such as spacing and padding are not hashed, so changing one does not by
// itself alter the result; dirty_ or a direct Rebuild covers that.
uint64_t LayoutGroup::Signature() const {
    uint64_t h = 0;
    if (RectTransform* self = RectOf(gameObject())) {
        Vec2 s = self->Size();
        Mix(h, Bits(s.x));
        Mix(h, Bits(s.y));
    }
    for (auto& ch : gameObject().children()) {
        // Hashing the address notices a child added, removed or moved among its siblings even when
        // the sizes match.
        Mix(h, reinterpret_cast<uintptr_t>(ch.get()));
        Mix(h, ch->activeSelf());
        if (auto* rt = RectOf(*ch)) {
            Vec2 s = rt->Size();
            Mix(h, Bits(s.x));
            Mix(h, Bits(s.y));
            Mix(h, Bits(rt->pivot.x));
            Mix(h, Bits(rt->pivot.y));
        }
    }
    return h;
}

void LayoutGroup::Update() {
    if (dirty_ || Signature() != signature_) Rebuild();
}

}  // namespace drift
