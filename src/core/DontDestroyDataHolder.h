#pragma once
// The holder that lives for the whole run. It keeps no game state; at its start it connects the
// install-attribution service with the app's key (a setting, never logged).
#include "core/Singleton.h"

namespace drift {

class DontDestroyDataHolder : public Singleton<DontDestroyDataHolder> {
public:
    // Always true; callers use it to make sure the holder exists.
    bool GetIsAround() const { return true; }

protected:
    void Start() override;
};

}  // namespace drift
