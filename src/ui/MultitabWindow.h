#pragma once
// A window of pages switched by tab buttons; the scene binds each tab's button to SelectTab.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "ui/Tab.h"

namespace drift {

class MultitabWindow : public Component {
public:
    // Shows tab `index` and hides the others; an index outside the tabs selects none.
    void SelectTab(int index);

    std::string TypeName() const override { return "MultitabWindow"; }

    std::vector<Tab> tabs;  // in display order
};

}  // namespace drift
