/*
 * Switches pages by telling each tab whether its position equals the chosen index.
 */
#include "ui/MultitabWindow.h"

#include "ui/AudioManager.h"

namespace drift {

void MultitabWindow::SelectTab(int index) {
    AudioManager::Play("Click", 1);
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i].SetTabSelected(int(i) == index);
}

}  // namespace drift
