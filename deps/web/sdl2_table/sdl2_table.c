/* sdl12-compat asks for each SDL 2 function by name; in one static module
   they are all here, under the names SDL 2 was compiled with. */
#include <SDL.h>
#include <SDL_syswm.h>
#include <string.h>

struct sdl2_symbol {
    const char *name;
    void *address;
};

static const struct sdl2_symbol symbols[] = {
#define SDL20_SYM(rc, fn, params, args, ret) {"SDL_" #fn, (void *)&SDL_##fn},
#include "SDL20_syms.h"
};

/* Any library name opens the module itself. */
void *mapgen_sdl2_open(const char *name, int flags)
{
    (void)name;
    (void)flags;
    return (void *)symbols;
}

void *mapgen_sdl2_symbol(void *handle, const char *name)
{
    (void)handle;
    for (size_t i = 0; i < sizeof symbols / sizeof symbols[0]; ++i) {
        if (strcmp(symbols[i].name, name) == 0) {
            return symbols[i].address;
        }
    }
    return NULL;
}

int mapgen_sdl2_close(void *handle)
{
    (void)handle;
    return 0;
}
