/* sdl12-compat asks for every SDL 2 function it knows by name as it starts;
   in one static module they are here, under the names SDL 2 was compiled
   with. Only those the program was seen to call (sdl2_called.txt) are SDL
   2's own, so the linker leaves the rest of SDL 2 out; any other is answered
   by a function of the same type that names it and stops the program. */
#include <SDL.h>
#include <SDL_syswm.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef SDL2_TABLE_LOG
#include <stdatomic.h>
#else
#include "sdl2_called.h"
#endif

struct sdl2_symbol {
    const char *name;
    void *address;
};

#ifdef SDL2_TABLE_LOG
/* Every function, each saying the first time it is called. */
static void note_call(atomic_flag *seen, const char *name)
{
    if (!atomic_flag_test_and_set_explicit(seen, memory_order_relaxed)) {
        fputs("sdl2_table called ", stderr);
        fputs(name, stderr);
        fputs("\n", stderr);
    }
}
#define SDL20_SYM(rc, fn, params, args, ret)                                                       \
    static atomic_flag seen_##fn = ATOMIC_FLAG_INIT;                                               \
    static rc SDLCALL logged_##fn params                                                           \
    {                                                                                              \
        note_call(&seen_##fn, "SDL_" #fn);                                                         \
        ret SDL_##fn args;                                                                         \
    }
#define SDL20_SYM_VARARGS(rc, fn, params)
#include "SDL20_syms.h"

#define SDL20_SYM(rc, fn, params, args, ret) {"SDL_" #fn, (void *)&logged_##fn},
#else
static _Noreturn void missing(const char *name)
{
    fputs(name, stderr);
    fputs(" is left out of the web build's SDL 2: add it to deps/web/sdl2_table/sdl2_called.txt\n",
          stderr);
    abort();
}
#define SDL20_SYM(rc, fn, params, args, ret)                                                       \
    static __attribute__((unused)) rc SDLCALL missing_##fn params { missing("SDL_" #fn); }
#define SDL20_SYM_VARARGS(rc, fn, params)
#include "SDL20_syms.h"

/* The first name if SDL2_CALLED_fn is 1, else the second. */
#define SDL2_CALLED_PROBE_1 ~,
#define SDL2_PICK(flag, called, missing) SDL2_PICK_(flag, called, missing)
#define SDL2_PICK_(flag, called, missing) SDL2_PICK__(SDL2_CALLED_PROBE_##flag called, missing)
#define SDL2_PICK__(probe_called, missing) SDL2_PICK___(probe_called, missing, ~)
#define SDL2_PICK___(ignored, chosen, ...) chosen
#define SDL20_SYM(rc, fn, params, args, ret)                                                       \
    {"SDL_" #fn, (void *)&SDL2_PICK(SDL2_CALLED_##fn, SDL_##fn, missing_##fn)},
#endif

static const struct sdl2_symbol symbols[] = {
/* A function of variable arguments cannot be passed on; these few are
   SDL's formatting and errors, which SDL 2 itself calls anyway. */
#define SDL20_SYM_VARARGS(rc, fn, params) {"SDL_" #fn, (void *)&SDL_##fn},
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
