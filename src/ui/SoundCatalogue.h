#pragma once
// The game's sound content (data/sounds.json): the clips of every sound key and the music loop.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/KeySoundPair.h"

namespace drift {

struct SoundCatalogue {
    std::vector<KeySoundPair> sounds;
    std::string music;        // the looping music clip; empty: no music
    float musicVolume = 1;    // 0..1

    // {"sounds": [...], "music": text (optional), "musicVolume": number (optional)}. Throws
    // ContentError naming file, path and problem.
    static SoundCatalogue Read(const nlohmann::json& j, const std::string& file);
    static SoundCatalogue LoadFile(const std::string& path);
};

}  // namespace drift
