#pragma once
// The name of one of the game's file formats: the tag its files carry as "format" and the words the
// error messages use for such a file ("not a Drift save"). The platform knows no game; the game
// passes its own (core/GameIdentity).
#include <string>

namespace drift {

struct FileFormat {
    std::string tag;    // "drift-save"
    std::string title;  // "Drift save"
};

}  // namespace drift
