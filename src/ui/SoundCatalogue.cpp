/*
 * Builds the sound catalogue from JSON, with LoadFile parsing the file and Read doing the
 * checking.
 */
#include "ui/SoundCatalogue.h"

#include "platform/content/ContentReader.h"

namespace drift {

SoundCatalogue SoundCatalogue::Read(const nlohmann::json& j, const std::string& file) {
    ContentReader root = ContentReader::Root(j, file);
    SoundCatalogue c;
    for (const ContentReader& s : root.Array("sounds")) c.sounds.push_back(KeySoundPair::Read(s));
    // The members' initial values are passed as fallbacks, so absent keys leave no music and
    // volume 1.
    c.music = root.Text("music", c.music);
    c.musicVolume = root.Float("musicVolume", c.musicVolume);
    // Negating the whole range also refuses NaN, which fails both comparisons.
    if (!(c.musicVolume >= 0 && c.musicVolume <= 1)) root.Fail("musicVolume", "must be between 0 and 1");
    root.Done();
    return c;
}

SoundCatalogue SoundCatalogue::LoadFile(const std::string& path) { return Read(ContentReader::LoadFile(path), path); }

}  // namespace drift
