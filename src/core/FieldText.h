#pragma once
// Number and list text forms of the field's save records. Parsing is locale-free and strict: the
// whole field (surrounding blanks aside) must be a number, else the Try functions return false.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace drift {

class FieldText {
public:
    static std::vector<std::string> Split(std::string_view text, char separator);

    // General format with at most 15 significant digits (doubles) or 7 (floats).
    static std::string Double15(double v);
    static std::string Float7(float v);
    // At most three decimals, trailing zeros dropped ("0.###").
    static std::string Float3(float v);

    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseDouble(std::string_view text, double& out);
    static bool TryParseFloat(std::string_view text, float& out);
    // Parse or 0.
    static int IntOrZero(std::string_view text);
    static double DoubleOrZero(std::string_view text);
    static float FloatOrZero(std::string_view text);

    // Position form "x,y,z" (floats, 7 significant digits). Reading starts from (0, 0, 0); missing or
    // unreadable parts give 0 and extra parts are ignored.
    static std::string Position(Vec3 p);
    static Vec3 ParsePosition(std::string_view text);
};

}  // namespace drift
