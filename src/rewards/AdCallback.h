#pragma once
// A feature's handler of advert results (one or more per request).
#include <functional>

#include "rewards/AdResult.h"

namespace drift {

using AdCallback = std::function<void(AdResult)>;

}  // namespace drift
