#pragma once
// A save participant: writes its own tags into the shared dictionary, restores itself from the loaded
// data, or takes its first-run state when there is no save file. A tag of the loaded file that no
// participant writes goes back into the file unchanged, so a participant clears a tag by writing its
// empty value, not by leaving it out.
#include "core/SaveDataWrapper.h"
#include "core/SaveDictionary.h"

namespace drift {

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;
    virtual void Save(SaveDictionary& saveData) = 0;
    virtual void Load(SaveDataWrapper loadedData) = 0;
    virtual void LoadDefault() = 0;
};

}  // namespace drift
