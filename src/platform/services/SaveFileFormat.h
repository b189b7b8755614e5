#pragma once
// The byte format of a save file: one JSON document, one entry per line, in the order written.
//
//   {"format": "drift-save", "version": 1, "entries": [   (the tag is the game's: FileFormat)
//     {"tag": "gold", "kind": "double", "value": "40c3880000000000"},
//     {"tag": "timesReset", "kind": "int", "value": 3},
//     {"tag": "devMode", "kind": "bool", "value": false},
//     {"tag": "timeLeft", "kind": "text", "value": "2026:1:1:12:0:0"}
//   ]}
//
// A double is stored as the 16 lowercase hex digits of its IEEE-754 bit pattern, so every value comes
// back bit for bit: -0.0, denormals, infinities and NaN payloads included. Texts are UTF-8 JSON strings.
#include <string>
#include <utility>
#include <vector>

#include "platform/services/FileFormat.h"
#include "platform/services/SaveStore.h"

namespace drift {

using SaveEntries = std::vector<std::pair<std::string, SaveValue>>;

class SaveFileFormat {
public:
    // Throws std::invalid_argument naming the tag when a text is not valid UTF-8.
    static std::string Encode(const SaveEntries& entries, const FileFormat& format);
    // fileName goes into the messages. Throws SaveFormatError naming the file and what is wrong: not
    // JSON (damaged or cut short), another format or version, an unknown key at the top level, an
    // entry without tag, kind or value, of unknown kind, with a value that does not fit its kind, a
    // tag given twice. A later version of the format throws SaveFromNewerBuild. An entry whose tag,
    // kind and value are all sound but which holds a key more is read, and the key is named in the
    // data's Notes(): nothing that entry's value means is lost, and the caller keeps a copy of the
    // file before a save drops the key.
    static SaveData Decode(const std::string& text, const std::string& fileName, const FileFormat& format);
};

}  // namespace drift
