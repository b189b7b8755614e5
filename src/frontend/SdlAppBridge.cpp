/*
 * Passes links on to SDL_OpenURL without looking at the result.
 */
#include "frontend/SdlAppBridge.h"

#include <SDL.h>

namespace drift {

void SdlAppBridge::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace drift
