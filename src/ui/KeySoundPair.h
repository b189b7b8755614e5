#pragma once
// The clips one sound key may play (data/sounds.json). With several clips one is picked at random
// each time. pitchRange is kept with the record but not applied.
#include <array>
#include <string>
#include <vector>

namespace drift {

class ContentReader;

struct KeySoundPair {
    std::string key;
    std::vector<std::string> clips;  // clip names the audio output knows
    std::array<float, 2> pitchRange{1, 1};

    int ClipCount() const { return int(clips.size()); }

    // {"key": text, "clips": [text, ...] (at least one), "pitchRange": [lo, hi] (optional)}.
    static KeySoundPair Read(const ContentReader& r);
};

}  // namespace drift
