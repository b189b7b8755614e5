#pragma once
// Input fields: a recessed box (unless the field's own image is the box), lit while focused, with a
// blinking caret after the text. The text itself is the field's Text child, drawn as any label.
#include "frontend/ComponentDrawer.h"
#include "platform/widgets/InputField.h"

namespace drift {

class InputFieldDrawer : public TypedDrawer<InputField> {
protected:
    void DrawTyped(const InputField& field, DrawContext& ctx) const override;
};

}  // namespace drift
