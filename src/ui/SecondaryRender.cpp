/*
 * Passes a camera's frame image to the galaxy transition, when one is set.
 */
#include "ui/SecondaryRender.h"

#include "ui/GaussianTest.h"

namespace drift {

void SecondaryRender::Rendered(uint64_t image) {
    if (galaxyTransition) galaxyTransition->SetSecondaryImage(image);
}

}  // namespace drift
