#pragma once
// The galaxy the camera shows when zoomed out past the field (it sits on the galaxy view object,
// home system at its origin). It is generated from its template when it first wakes, which is
// when the galaxy view is first shown, so a game that never looks pays nothing for it.
#include <string>

#include "platform/engine/Component.h"
#include "ui/GalaxyLayout.h"
#include "ui/GalaxyTemplate.h"

namespace drift {

class Text;

class GalaxyMap : public Component {
public:
    GalaxyTemplate content;
    // Shows how many systems were placed, followed by the template's count label; may be missing.
    Text* countText = nullptr;

    // (Re)builds the layout from content.
    void Generate();
    const GalaxyLayout& layout() const { return layout_; }
    bool generated() const { return generated_; }
    // Counts the layouts made, so a drawer's cached pictures know when they are stale.
    int generation() const { return generation_; }

    std::string TypeName() const override { return "GalaxyMap"; }

protected:
    void Awake() override;

private:
    GalaxyLayout layout_;
    bool generated_ = false;
    int generation_ = 0;
};

}  // namespace drift
