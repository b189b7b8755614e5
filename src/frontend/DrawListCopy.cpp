/*
 * Keeps byte copies of a draw list's three buffers and compares later lists with them, giving up
 * at the first difference.
 */
#include "frontend/DrawListCopy.h"

#include <cstring>

namespace drift {

namespace {
template <typename T>
bool SameBytes(const std::vector<T>& kept, const ImVector<T>& now) {
    // Sizes are compared first, so memcmp never reads past the shorter buffer.
    return kept.size() == size_t(now.Size) && (kept.empty() || std::memcmp(kept.data(), now.Data, kept.size() * sizeof(T)) == 0);
}
}  // namespace

// ImDrawCmd zeroes its padding when made, so whole commands compare as bytes.
bool DrawListCopy::Same(const ImDrawList& list) const {
    // With no commands kept the answer is false, even for an empty list.
    return !cmds_.empty() && SameBytes(cmds_, list.CmdBuffer) && SameBytes(idx_, list.IdxBuffer) &&
           SameBytes(vtx_, list.VtxBuffer);
}

void DrawListCopy::Take(const ImDrawList& list) {
    vtx_.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    idx_.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    cmds_.assign(list.CmdBuffer.begin(), list.CmdBuffer.end());
}

void DrawListCopy::Clear() {
    vtx_.clear();
    idx_.clear();
    cmds_.clear();
}

}  // namespace drift
