#pragma once
// How a C++ parameter or result type meets the console: the kind of word it takes (kind), how it is
// read from an argument (From) and how a result prints (ToJson). Built in: double, float, int32_t,
// int64_t (a whole number word), bool, std::string (and string_view parameters), enums (as their
// integer, or by name and number when ConsoleEnumNames is specialised for them), Vec2/Vec3 and Color
// results as arrays, std::vector and std::array results as arrays, and nlohmann::json results as
// they are.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "console/ConsoleArgs.h"
#include "console/JsonReply.h"
#include "platform/engine/Math.h"

namespace drift {

template <typename T, typename Enable = void>
struct ConsoleType;

template <>
struct ConsoleType<double> {
    static constexpr ConsoleKind kind = ConsoleKind::Number;
    static double From(const ConsoleArgs& a, size_t i, std::string_view n) { return a.Number(i, n); }
    static nlohmann::json ToJson(double v) { return JsonReply::Number(v); }
};

template <>
struct ConsoleType<float> {
    static constexpr ConsoleKind kind = ConsoleKind::Number;
    static float From(const ConsoleArgs& a, size_t i, std::string_view n) { return float(a.Number(i, n)); }
    static nlohmann::json ToJson(float v) { return JsonReply::Number(v); }
};

template <>
struct ConsoleType<int32_t> {
    static constexpr ConsoleKind kind = ConsoleKind::Int;
    static int32_t From(const ConsoleArgs& a, size_t i, std::string_view n) { return a.Int(i, n); }
    static nlohmann::json ToJson(int32_t v) { return v; }
};

template <>
struct ConsoleType<int64_t> {
    // Whole numbers a double holds exactly.
    static constexpr ConsoleKind kind = ConsoleKind::Number;
    static int64_t From(const ConsoleArgs& a, size_t i, std::string_view n) {
        const double d = a.Number(i, n);
        if (!(std::fabs(d) <= 9007199254740992.0) || d != std::trunc(d))
            a.Fail(i, n, "expected a whole number from -2^53 to 2^53, got " + a.word(i).text);
        return int64_t(d);
    }
    static nlohmann::json ToJson(int64_t v) { return v; }
};

template <>
struct ConsoleType<bool> {
    static constexpr ConsoleKind kind = ConsoleKind::Bool;
    static bool From(const ConsoleArgs& a, size_t i, std::string_view n) { return a.Bool(i, n); }
    static nlohmann::json ToJson(bool v) { return v; }
};

template <>
struct ConsoleType<std::string> {
    static constexpr ConsoleKind kind = ConsoleKind::Text;
    static std::string From(const ConsoleArgs& a, size_t i, std::string_view n) { return a.Text(i, n); }
    static nlohmann::json ToJson(const std::string& v) { return v; }
};

template <>
struct ConsoleType<std::string_view> {
    static constexpr ConsoleKind kind = ConsoleKind::Text;
    // The view points into the arguments, which outlive the call.
    static std::string_view From(const ConsoleArgs& a, size_t i, std::string_view n) { return a.Text(i, n); }
    static nlohmann::json ToJson(std::string_view v) { return std::string(v); }
};

// An enumeration the console also reads by name. Specialise next to the registration:
//   template <> struct ConsoleEnumNames<CurrencyType> {
//       static constexpr std::string_view names[] = {"Gold", "Toxins", "Diamonds", "Vault"};
//   };
// names[k] is the value k; a name or a number outside the list is refused before the call runs.
template <typename E>
struct ConsoleEnumNames;

template <typename E>
concept ConsoleNamedEnum = std::is_enum_v<E> && requires { ConsoleEnumNames<E>::names; };

template <typename E>
struct ConsoleType<E, std::enable_if_t<ConsoleNamedEnum<E>>> {
    static constexpr ConsoleKind kind = ConsoleKind::Choice;
    static E From(const ConsoleArgs& a, size_t i, std::string_view n) {
        return static_cast<E>(a.Choice(i, n, ConsoleEnumNames<E>::names));
    }
    static nlohmann::json ToJson(E v) { return static_cast<int64_t>(v); }
};

template <typename E>
struct ConsoleType<E, std::enable_if_t<std::is_enum_v<E> && !ConsoleNamedEnum<E>>> {
    static constexpr ConsoleKind kind = ConsoleKind::Int;
    static E From(const ConsoleArgs& a, size_t i, std::string_view n) { return static_cast<E>(a.Int(i, n)); }
    static nlohmann::json ToJson(E v) { return static_cast<int64_t>(v); }
};

template <>
struct ConsoleType<nlohmann::json> {
    static nlohmann::json ToJson(nlohmann::json v) { return v; }
};

template <>
struct ConsoleType<Vec2> {
    static nlohmann::json ToJson(Vec2 v) { return {JsonReply::Number(v.x), JsonReply::Number(v.y)}; }
};

template <>
struct ConsoleType<Vec3> {
    static nlohmann::json ToJson(Vec3 v) {
        return {JsonReply::Number(v.x), JsonReply::Number(v.y), JsonReply::Number(v.z)};
    }
};

template <>
struct ConsoleType<Color> {
    static nlohmann::json ToJson(Color c) {
        return {JsonReply::Number(c.r), JsonReply::Number(c.g), JsonReply::Number(c.b),
                JsonReply::Number(c.a)};
    }
};

template <typename T, size_t N>
struct ConsoleType<std::array<T, N>> {
    static nlohmann::json ToJson(const std::array<T, N>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& x : v) out.push_back(ConsoleType<T>::ToJson(x));
        return out;
    }
};

template <typename T>
struct ConsoleType<std::vector<T>> {
    static nlohmann::json ToJson(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& x : v) out.push_back(ConsoleType<T>::ToJson(x));
        return out;
    }
};

}  // namespace drift
