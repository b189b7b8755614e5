#pragma once
// Reads one object of a content file (data/*.json) with strict checking: every key must be known, every
// value of the right type. Errors name the file, the JSON path and the problem, e.g.
//   data/ships.json: /ships/3/baseCost: expected a number, got a string
// A number too large for its field (1e400 anywhere, a whole number past the int range, a float field
// past the float range) is such an error too.
// Usage:
//   ContentReader r = ContentReader::Root(json, "data/ships.json");
//   for (ContentReader s : r.Array("ships")) { ship.name = s.Text("name"); ship.cost = s.Number("cost", 0); s.Done(); }
//   r.Done();   // throws if a key was not read
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace drift {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ContentReader {
public:
    // Loads and parses a file; throws ContentError naming the file on a missing file or bad JSON.
    static nlohmann::json LoadFile(const std::string& path);
    // Parses the text of a file; throws ContentError naming the file on bad JSON.
    static nlohmann::json Parse(const std::string& text, const std::string& file);
    static ContentReader Root(const nlohmann::json& j, std::string file) { return ContentReader(j, std::move(file), ""); }

    // Required values (throw when missing or of the wrong type).
    double Number(const std::string& key) const;
    int Int(const std::string& key) const;
    bool Bool(const std::string& key) const;
    std::string Text(const std::string& key) const;
    Vec3 Vector(const std::string& key) const;  // [x, y] or [x, y, z]
    Color Colour(const std::string& key) const; // "#RRGGBB" / "#RRGGBBAA"
    std::vector<double> Numbers(const std::string& key) const;
    template <size_t N>
    std::array<double, N> Numbers(const std::string& key) const {
        std::vector<double> v = Numbers(key);
        if (v.size() != N) Fail(key, "expected " + std::to_string(N) + " numbers, got " + std::to_string(v.size()));
        std::array<double, N> a{};
        for (size_t i = 0; i < N; ++i) a[i] = v[i];
        return a;
    }
    // Single-precision values: a number past the float range is refused as too large to read.
    float Float(const std::string& key) const;
    template <size_t N>
    std::array<float, N> Floats(const std::string& key) const {
        std::array<double, N> d = Numbers<N>(key);
        std::array<float, N> f{};
        for (size_t i = 0; i < N; ++i) f[i] = ToFloat(key + "/" + std::to_string(i), d[i]);
        return f;
    }
    std::vector<int> Ints(const std::string& key) const;
    std::vector<std::string> Texts(const std::string& key) const;
    ContentReader Object(const std::string& key) const;
    std::vector<ContentReader> Array(const std::string& key) const;

    // Optional values: the default when the key is absent; still type-checked when present.
    double Number(const std::string& key, double def) const { return Has(key) ? Number(key) : def; }
    float Float(const std::string& key, float def) const { return Has(key) ? Float(key) : def; }
    int Int(const std::string& key, int def) const { return Has(key) ? Int(key) : def; }
    bool Bool(const std::string& key, bool def) const { return Has(key) ? Bool(key) : def; }
    std::string Text(const std::string& key, const std::string& def) const { return Has(key) ? Text(key) : def; }
    Vec3 Vector(const std::string& key, Vec3 def) const { return Has(key) ? Vector(key) : def; }
    Color Colour(const std::string& key, Color def) const { return Has(key) ? Colour(key) : def; }

    bool Has(const std::string& key) const;
    // Throws when the object holds a key no call above has read.
    void Done() const;
    // Reports a problem at key (or at this object when key is empty).
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& file() const { return file_; }
    std::string PathOf(const std::string& key) const { return path_ + "/" + key; }
    const nlohmann::json& json() const { return *j_; }

private:
    ContentReader(const nlohmann::json& j, std::string file, std::string path);
    float ToFloat(const std::string& key, double value) const;
    const nlohmann::json& Get(const std::string& key) const;
    const nlohmann::json* j_;
    std::string file_, path_;
    mutable std::set<std::string> read_;
};

}  // namespace drift
