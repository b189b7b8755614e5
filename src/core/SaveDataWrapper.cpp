/*
 * Turns a stored number into an int32_t and words the reports for values that could not be read as
 * asked. The conversion and the kind mismatch both end in ReportDamage, which logs to the active
 * scene, if there is one, and adds to the damage report, if one was given.
 */
#include "core/SaveDataWrapper.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/Scene.h"

namespace drift {

namespace {
// Seventeen significant digits tell any two doubles apart, so the report shows the exact stored
// value.
std::string NumberText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

// The case numbers follow the order of the alternatives in SaveValue and must change with it.
const char* SaveDataWrapper::KindName(const SaveValue& value) {
    switch (value.index()) {
        case 0: return "a number";
        case 1: return "a whole number";
        case 2: return "true or false";
        default: return "text";
    }
}

void SaveDataWrapper::ReportDamage(const std::string& tag, const std::string& what) const {
    if (Scene* scene = Scene::Active()) scene->log().Warning("Damaged save: \"" + tag + "\": " + what);
    if (damage_) damage_->Add(tag, what);
}

int32_t SaveDataWrapper::IntFromDouble(const std::string& tag, double value, int32_t def) const {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (std::isnan(value)) {
        ReportDamage(tag, "holds NaN where a whole number is expected; read as " + std::to_string(def));
        return def;
    }
    // Cutting comes before the range check: 2147483647.5 becomes 2147483647 and is reported as a
    // fraction, not as out of range. Infinities fail the check and are clamped.
    const double cut = std::trunc(value);
    if (cut < lo || cut > hi) {
        const int32_t clamped = cut < lo ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
        ReportDamage(tag, "holds " + NumberText(value) + ", beyond a 32-bit whole number; read as " +
                              std::to_string(clamped));
        return clamped;
    }
    if (cut != value)
        ReportDamage(tag, "holds " + NumberText(value) + " where a whole number is expected; read as " +
                              std::to_string(int32_t(cut)));
    return int32_t(cut);
}

void SaveDataWrapper::ReportOtherKind(const std::string& tag, const SaveValue& stored, const char* expected) const {
    ReportDamage(tag, std::string("holds a value of another kind (") + KindName(stored) + " where " + expected +
                          " is expected); skipped, the default is used");
}

}  // namespace drift
