#pragma once
// Gives an audio manager the game's own sound table. Its clips are named after their keys, so a test
// reads the keys played straight off the recording output.
#include <string>

#include "ui/AudioManager.h"
#include "ui/SoundCatalogue.h"

namespace drift::test {

inline void UseGameSounds(AudioManager& audio) {
    audio.UseCatalogue(SoundCatalogue::LoadFile(std::string(DRIFT_DATA_DIR) + "/sounds.json"));
}

}  // namespace drift::test
