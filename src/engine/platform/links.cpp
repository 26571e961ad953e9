/*
 * Hands web addresses to the system through SDL and reports whether that worked.
 */
#include "engine/platform/links.h"

#include "engine/platform/application.h"
#include "engine/system/log.h"

#include <SDL.h>

namespace corvane::engine {

bool OpenLink(const std::string& address)
{
    // The test is exact, so an address without a scheme or with one in capitals is refused.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Could not open {}: it is no web address", address);
        return false;
    }
    if (!Application::HasDisplay()) {
        Log::Info("There is no window, so {} is not opened", address);
        // Counts as success, so callers behave the same without a display.
        return true;
    }
    const bool opened = SDL_OpenURL(address.c_str()) == 0;
    if (!opened)
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
    return opened;
}

} // namespace corvane::engine
