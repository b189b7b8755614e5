#pragma once
// Catalogue names for asteroids ("Q47Kc3B"), unique within a scene while the game runs. The used
// names live in the scene, so every test and every replay starts from an empty list.
#include <string>
#include <unordered_set>

namespace drift {

class Scene;

class AsteroidNameHelper {
public:
    struct Statics {
        bool initialised = false;
        std::unordered_set<std::string> usedIDs;
    };

    // A name not yet in use. It is not registered: call AddName once an asteroid takes it.
    static std::string GetName();
    static std::string GetName(Scene& scene);
    // Registers a name (no-op when already present).
    static void AddName(const std::string& name);
    static void AddName(Scene& scene, const std::string& name);
    static bool IsUsed(Scene& scene, const std::string& name);
    // One random candidate: year, digit, digit, half-month, numerator, digit, second letter.
    static std::string GenerateString();
    static std::string GenerateString(Scene& scene);

    static constexpr const char* year = "NOPQ";
    static constexpr const char* halfMonths = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    static constexpr const char* numerator = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr const char* secondLetter = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

private:
    static Statics& State(Scene& scene);
};

}  // namespace drift
