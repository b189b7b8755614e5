#include "platform/widgets/LinePlot.h"

#include <algorithm>
#include <cmath>

namespace drift {

Vec2 LinePlot::PointAt(size_t i) const {
    const size_t width = std::max<size_t>(span, 2);
    const size_t n = std::min(values.size(), width);
    // Only the newest `width` values show; the first of them sits `width - n` positions in.
    const size_t first = values.size() - n;
    const size_t slot = (width - n) + (i - std::min(i, first));
    const float x = float(slot) / float(width - 1);
    const double v = i < values.size() ? values[i] : 0;
    double y = (yMax > 0 && v > 0) ? v / yMax : 0;
    if (!(y >= 0)) y = 0;
    return {x, float(std::min(y, 1.0))};
}

double LinePlot::NiceCeiling(double v) {
    if (!(v > 0) || !std::isfinite(v)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // 2.5 only where it stays a whole number (25, 250, ...).
        if (step == 2.5 && power < 10) continue;
        // A small tolerance so a value that is already round keeps its top.
        if (v <= step * power * (1 + 1e-12)) return step * power;
    }
    return 10 * power;
}

}  // namespace drift
