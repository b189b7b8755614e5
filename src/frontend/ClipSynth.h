#pragma once
// The game's sounds, synthesised at start from oscillators and envelopes (no recorded assets):
// the interface clips by key and a calm music loop. Mono samples in -1..1.
#include <string>
#include <vector>

namespace drift {

class ClipSynth {
public:
    static constexpr int kRate = 44100;

    // The clip of a sound key, or empty for a key the game has no sound for.
    static std::vector<float> Clip(const std::string& key);
    // Every key that has a clip.
    static const std::vector<std::string>& Keys();
    // A seamless loop of a few slow chords with a soft arpeggio over them.
    static std::vector<float> MusicLoop();
};

}  // namespace drift
