#pragma once
// Toggles. One without a graphic of its own is drawn as a switch (track and knob, lit when on); one
// with a graphic (tabs, pictures) marks its on state with a bright edge and dims when off.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/Toggle.h"

namespace drift {

class ToggleDrawer : public TypedDrawer<Toggle> {
protected:
    void DrawTyped(const Toggle& toggle, DrawContext& ctx) const override;
};

}  // namespace drift
