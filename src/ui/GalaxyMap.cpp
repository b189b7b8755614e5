/*
 * Generates the layout on waking unless Generate has already run, and raises the generation count
 * with each rebuild.
 */
#include "ui/GalaxyMap.h"

#include "platform/widgets/Text.h"
#include "ui/GalaxyGenerator.h"

namespace drift {

void GalaxyMap::Awake() {
    if (!generated_) Generate();
}

void GalaxyMap::Generate() {
    layout_ = GalaxyGenerator::Generate(content);
    generated_ = true;
    ++generation_;
    if (countText) countText->SetText(std::to_string(layout_.systems.size()) + " " + content.countLabel);
}

}  // namespace drift
