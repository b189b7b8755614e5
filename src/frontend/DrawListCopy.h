#pragma once
// A copy of a finished draw list's vertices, indices and commands, to tell whether a later list
// would draw exactly the same (same bytes: positions, colours, texture coordinates, textures, clips).
#include <vector>

#include <imgui.h>

namespace drift {

class DrawListCopy {
public:
    bool Same(const ImDrawList& list) const;
    void Take(const ImDrawList& list);
    void Clear();
    bool empty() const { return cmds_.empty(); }
    const std::vector<ImDrawVert>& vertices() const { return vtx_; }
    const std::vector<ImDrawIdx>& indices() const { return idx_; }
    const std::vector<ImDrawCmd>& commands() const { return cmds_; }

private:
    std::vector<ImDrawVert> vtx_;
    std::vector<ImDrawIdx> idx_;
    std::vector<ImDrawCmd> cmds_;
};

}  // namespace drift
