/*
 * Puts default SDL settings into the environment before SDL_Init, skipping a variable that is
 * already set, even to an empty value.
 */
#include "sdl/plain_video.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace mapgen {

void prefer_plain_video() {
    // putenv keeps the strings.
    static char settings[][40] = {
        "SDL_RENDER_DRIVER=software",
        "SDL_FRAMEBUFFER_ACCELERATION=0",
        "SDL12COMPAT_SCALE_METHOD=nearest",
    };
    for (char* setting : settings) {
        const std::string name(setting, std::strchr(setting, '='));
        if (SDL_getenv(name.c_str()) == nullptr) SDL_putenv(setting);
    }
}

}  // namespace mapgen
