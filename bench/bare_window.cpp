// The floor for bench/idle: a window opened as mapgen opens its own (same
// size, depth and SDL settings, same loop of sleeps and event polls) that
// draws nothing. Ends on a close request, SIGTERM or SIGINT.
//   --show-once        clears the window and presents it once, as mapgen's
//                      display does when it opens the window
//   --key-wait-thread  adds a thread that sleeps 32 ms at a time, as mapgen's
//                      program thread does while it waits for a key
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>

namespace {

int sleep_for_ever(void*) {
    for (;;) SDL_Delay(32);
}

bool has_option(int argc, char* argv[], const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // As mapgen does: only where the environment has not chosen.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_EnableKeyRepeat(0, 0);
    SDL_EnableUNICODE(1);
    SDL_WM_SetCaption("Untitled", "Untitled");
    SDL_Surface* surface = SDL_SetVideoMode(640, 480, 32, 0);
    if (surface == nullptr) {
        std::fprintf(stderr, "SDL_SetVideoMode: %s\n", SDL_GetError());
        return 1;
    }
    if (has_option(argc, argv, "--show-once")) {
        SDL_FillRect(surface, nullptr, 0);
        SDL_UpdateRect(surface, 0, 0, 0, 0);
    }
    if (has_option(argc, argv, "--key-wait-thread")) SDL_CreateThread(sleep_for_ever, nullptr);

    // mapgen presents on one pass and takes events on the next; here the
    // presenting pass has nothing to do.
    for (bool event_pass = false;; event_pass = !event_pass) {
        SDL_Delay(15);
        SDL_Delay(1);
        if (!event_pass) continue;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                SDL_Quit();
                std::exit(0);
            }
        }
    }
}
