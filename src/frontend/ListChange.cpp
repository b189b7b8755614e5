/*
 * Finds which parts of the output differ between a kept copy of a draw list and a new list.
 * Commands are paired by position, and within each pair the triangles that match at the start and
 * at the end are set aside. The pixels touched by the rest, old and new, become boxes that are
 * merged when near each other and then reduced to a limited number. No result means the lists
 * cannot be compared this way, while an empty result means nothing changed.
 */
#include "frontend/ListChange.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/DrawListCopy.h"

namespace drift {

namespace {

// Borrowed pointers that give both lists one shape; they hold only while neither list is modified.
struct View {
    const ImDrawVert* vtx;
    const ImDrawIdx* idx;
    const ImDrawCmd* cmds;
    int cmdCount;
};

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the last pixel
    long Area() const { return long(x1 - x0) * long(y1 - y0); }
    bool Near(const Box& o) const {
        return x0 <= o.x1 + ListChange::kNear && o.x0 <= x1 + ListChange::kNear && y0 <= o.y1 + ListChange::kNear &&
               o.y0 <= y1 + ListChange::kNear;
    }
    Box Union(const Box& o) const { return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)}; }
};

// Element counts and offsets are left out on purpose: a command may gain or lose triangles and
// still be compared.
bool SameCommand(const ImDrawCmd& a, const ImDrawCmd& b) {
    return a.GetTexID() == b.GetTexID() && a.UserCallback == b.UserCallback && a.UserCallbackData == b.UserCallbackData &&
           std::memcmp(&a.ClipRect, &b.ClipRect, sizeof a.ClipRect) == 0;
}

const ImDrawVert& Corner(const View& v, const ImDrawCmd& c, unsigned triangle, int k) {
    return v.vtx[c.VtxOffset + v.idx[c.IdxOffset + triangle * 3 + unsigned(k)]];
}

// Compares the vertices themselves, not their indices, so triangles still match when an insertion
// earlier in the list has shifted the numbering.
bool SameTriangle(const View& a, const ImDrawCmd& ca, unsigned ta, const View& b, const ImDrawCmd& cb, unsigned tb) {
    for (int k = 0; k < 3; ++k)
        if (std::memcmp(&Corner(a, ca, ta, k), &Corner(b, cb, tb, k), sizeof(ImDrawVert)) != 0) return false;
    return true;
}

// The pixels a triangle can touch inside its clip and the output: widened by a pixel, as the cover
// of a kept layer is. Nothing when it touches none.
std::optional<Box> Touched(const View& v, const ImDrawCmd& c, unsigned triangle, int width, int height) {
    const ImVec2 p = Corner(v, c, triangle, 0).pos, q = Corner(v, c, triangle, 1).pos, r = Corner(v, c, triangle, 2).pos;
    const float x0 = std::max({std::min({p.x, q.x, r.x}) - 1, c.ClipRect.x, 0.0f});
    const float y0 = std::max({std::min({p.y, q.y, r.y}) - 1, c.ClipRect.y, 0.0f});
    const float x1 = std::min({std::max({p.x, q.x, r.x}) + 1, c.ClipRect.z, float(width)});
    const float y1 = std::min({std::max({p.y, q.y, r.y}) + 1, c.ClipRect.w, float(height)});
    // Written as negated comparisons so that a NaN on either side also counts as touching nothing.
    if (!(x1 > x0) || !(y1 > y0)) return std::nullopt;
    // Rounds outwards to whole pixels: corners from 10.4 to 12.2 widen to 9.4 and 13.2, giving 9
    // up to but not including 14.
    return Box{int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1))};
}

// Keeps the rule that no two boxes in the list are near each other. The scan restarts after each
// merge because the grown box may now reach one it had already passed. The order of the boxes is
// not kept.
void Add(std::vector<Box>& boxes, Box box) {
    // A box that reaches others swallows them, and may then reach more.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].Near(box)) {
                box = box.Union(boxes[i]);
                boxes[i] = boxes.back();
                boxes.pop_back();
                merged = true;
                break;
            }
    }
    boxes.push_back(box);
}

// Too many areas: the pair whose union adds the least is drawn as one, until few enough are left.
void Reduce(std::vector<Box>& boxes) {
    while (boxes.size() > size_t(ListChange::kMaxAreas)) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // The area a union would redraw for nothing: 10 x 10 boxes at x = 0 and x = 20
                // join to 30 x 10, which adds 100. Boxes that do not overlap never give less than
                // 0, so -1 can mean none found yet.
                const long extra = boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (best < 0 || extra < best) best = extra, bi = i, bj = j;
            }
        const Box joined = boxes[bi].Union(boxes[bj]);
        // bj is always above bi, so erasing it first leaves bi pointing at the right box.
        boxes.erase(boxes.begin() + long(bj));
        boxes.erase(boxes.begin() + long(bi));
        Add(boxes, joined);
    }
}

}  // namespace

std::optional<std::vector<TileRect>> ListChange::Between(const DrawListCopy& before, const ImDrawList& after, int width,
                                                         int height) {
    const View a{before.vertices().data(), before.indices().data(), before.commands().data(), int(before.commands().size())};
    const View b{after.VtxBuffer.Data, after.IdxBuffer.Data, after.CmdBuffer.Data, after.CmdBuffer.Size};
    if (a.cmdCount != b.cmdCount) return std::nullopt;
    std::vector<Box> boxes;
    for (int n = 0; n < a.cmdCount; ++n) {
        const ImDrawCmd& ca = a.cmds[n];
        const ImDrawCmd& cb = b.cmds[n];
        // What a callback draws cannot be told from triangles, so a list with one is never
        // compared.
        if (!SameCommand(ca, cb) || ca.UserCallback) return std::nullopt;
        const unsigned na = ca.ElemCount / 3, nb = cb.ElemCount / 3;
        // With 10 old triangles and 12 new ones, two of them inserted after the fourth, head is 4
        // and tail 6: no old triangle is left over, and new ones 4 and 5 are. Limiting tail to
        // what head left keeps a triangle from being matched twice.
        unsigned head = 0, tail = 0;
        while (head < std::min(na, nb) && SameTriangle(a, ca, head, b, cb, head)) ++head;
        while (tail < std::min(na, nb) - head && SameTriangle(a, ca, na - 1 - tail, b, cb, nb - 1 - tail)) ++tail;
        // Old triangles count as well, since the place something has left must be redrawn too.
        for (unsigned t = head; t < na - tail; ++t)
            if (auto box = Touched(a, ca, t, width, height)) Add(boxes, *box);
        for (unsigned t = head; t < nb - tail; ++t)
            if (auto box = Touched(b, cb, t, width, height)) Add(boxes, *box);
    }
    Reduce(boxes);
    std::vector<TileRect> areas;
    for (const Box& box : boxes) areas.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    return areas;
}

}  // namespace drift
