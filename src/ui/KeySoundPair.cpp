/*
 * Builds one sound key's record from a content reader, reporting an empty key, a missing clip or a
 * nameless clip through the reader's Fail.
 */
#include "ui/KeySoundPair.h"

#include "platform/content/ContentReader.h"

namespace drift {

KeySoundPair KeySoundPair::Read(const ContentReader& r) {
    KeySoundPair p;
    p.key = r.Text("key");
    if (p.key.empty()) r.Fail("key", "must not be empty");
    p.clips = r.Texts("clips");
    if (p.clips.empty()) r.Fail("clips", "needs at least one clip");
    for (const std::string& clip : p.clips)
        if (clip.empty()) r.Fail("clips", "a clip name is empty");
    // Without this entry the pair keeps its default of 1 to 1.
    if (r.Has("pitchRange")) {
        std::array<float, 2> range = r.Floats<2>("pitchRange");
        p.pitchRange = {range[0], range[1]};
    }
    r.Done();
    return p;
}

}  // namespace drift
