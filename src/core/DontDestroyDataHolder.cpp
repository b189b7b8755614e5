#include "core/DontDestroyDataHolder.h"

#include "platform/services/Services.h"

namespace drift {

void DontDestroyDataHolder::Start() {
    // The engine keeps one scene for the whole run, so surviving scene changes needs no step here.
    Services& s = services();
    if (s.attribution) s.attribution->Connect(s.settings.attributionApiKey);
}

}  // namespace drift
