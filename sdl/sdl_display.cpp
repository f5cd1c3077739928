/*
 * Keeps one SDL surface and copies the raster to its middle. The display loop calls
 * present_screen(), which opens the window when there is none, carries out requested mode switches
 * through set_mode(), and draws through show() when the raster's version or the surface has
 * changed. Requests and exposures are only noted when they arrive and wait in members until a
 * presentation takes them. dress_window() comes before the first presentation, and hide_pointer()
 * before SDL_Quit.
 */
#include "sdl/sdl_display.h"

#include "interfaces/palette.h"
#include "raster/display_pause.h"
#include "raster/raster.h"
#include "sdl/full_screen_cover.h"
#include "window/icon_and_pointer.h"
#include "window/surface_pixels.h"

namespace mapgen {

namespace {

constexpr int WINDOW_DEPTH = 32;
// A window manager has settled a switch within half a second; these
// presentations take about two.
constexpr int COVER_CHECKS = 60;

std::vector<VideoMode> listed_full_screen_modes() {
    // SDL answers null for no mode at all, -1 for any size, or an array that ends with a null
    // pointer. An empty result leaves no full-screen step to take.
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN);
    if (modes == nullptr) return {};
    // Any mode will do: the raster's own.
    if (modes == reinterpret_cast<SDL_Rect**>(-1)) return {{SCREEN_WIDTH, SCREEN_HEIGHT}};
    std::vector<VideoMode> listed;
    for (int i = 0; modes[i] != nullptr; ++i) listed.push_back({modes[i]->w, modes[i]->h});
    return listed;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;

SdlDisplay::~SdlDisplay() {
    if (pointer_ != nullptr) SDL_FreeCursor(pointer_);
}

void SdlDisplay::dress_window() {
    SDL_WM_SetCaption("Untitled", "Untitled");

    auto pixels = icon_pixels();
    SDL_Surface* icon = SDL_CreateRGBSurface(SDL_SWSURFACE, ICON_SIZE, ICON_SIZE, 32, 0x00FF0000,
                                             0x0000FF00, 0x000000FF, 0);
    if (icon != nullptr) {
        for (int y = 0; y < ICON_SIZE; ++y) {
            // Rows are found by the pitch, in bytes, as a surface may pad them beyond four bytes a
            // pixel.
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                         y * icon->pitch);
            for (int x = 0; x < ICON_SIZE; ++x) {
                const Rgb c = PALETTE[pixels[y * ICON_SIZE + x]];
                out[x] = SDL_MapRGB(icon->format, c.r, c.g, c.b);
            }
        }
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }

    PointerImage arrow = arrow_pointer();
    pointer_ = SDL_CreateCursor(arrow.data.data(), arrow.mask.data(), POINTER_SIZE, POINTER_SIZE,
                                arrow.hot_x, arrow.hot_y);
    if (pointer_ != nullptr) SDL_SetCursor(pointer_);
}

// Called while SDL is still up, so the cursor is freed before SDL_Quit; the null then keeps the
// destructor from freeing it again.
void SdlDisplay::hide_pointer() {
    SDL_ShowCursor(SDL_DISABLE);
    if (pointer_ != nullptr) {
        SDL_FreeCursor(pointer_);
        pointer_ = nullptr;
    }
}

// Step 0 is the window at the raster's size, and step 1 takes full_screen_modes_[0], so a step
// must not exceed the size of that list. On failure surface_ and step_ keep their values.
bool SdlDisplay::set_mode(int step) {
    const bool full = step > 0;
    const VideoMode mode =
        full ? full_screen_modes_[step - 1] : VideoMode{SCREEN_WIDTH, SCREEN_HEIGHT};
    SDL_Surface* surface =
        SDL_SetVideoMode(mode.width, mode.height, WINDOW_DEPTH, full ? SDL_FULLSCREEN : 0);
    if (surface == nullptr) {
        // Copied at once, as a later SDL call may replace the message.
        window_failure_ = SDL_GetError();
        return false;
    }
    surface_ = surface;
    step_ = step;
    // The mapped values depend on the surface's pixel format, so each mode switch makes them
    // again.
    for (int i = 0; i < PALETTE_SIZE; ++i) {
        mapped_palette_[i] = SDL_MapRGB(surface_->format, PALETTE[i].r, PALETTE[i].g, PALETTE[i].b);
    }
    // show() writes only the raster's own area; this fill makes the border around it black.
    SDL_FillRect(surface_, nullptr, mapped_palette_[COLOR_BLACK]);
    SDL_ShowCursor(full ? SDL_DISABLE : SDL_ENABLE);
    // Full screen grabs the pointer and the window it returns to would keep
    // the grab; the program never asks for one.
    if (!full) SDL_WM_GrabInput(SDL_GRAB_OFF);
    // The new surface holds no picture, so the next check must draw even if the raster's version
    // is unchanged.
    surface_current_ = false;
    cover_checks_left_ = full ? COVER_CHECKS : 0;
    return true;
}

bool SdlDisplay::present_screen(DisplayPause& pause, const Raster& raster) {
    // Opening the window reads nothing of the raster, so it need not wait
    // for the program thread to let the display go on.
    const bool held = pause.stand_still_if_asked();
    if (surface_ == nullptr && !set_mode(0)) return false;
    // Nothing is drawn after a hold; requested steps and an exposure stay noted for the next
    // presentation.
    if (held) return true;
    if (steps_requested_ > 0) {
        // Listed at the first request and then kept, so a step number means the same mode for the
        // rest of the run.
        if (!modes_known_) {
            full_screen_modes_ =
                full_screen_modes(listed_full_screen_modes(), SCREEN_WIDTH, SCREEN_HEIGHT);
            modes_known_ = true;
        }
        const int next = display_step_after(step_, steps_requested_,
                                            static_cast<int>(full_screen_modes_.size()));
        // Cleared before the switch, so a mode that fails is not tried again at the next
        // presentation.
        steps_requested_ = 0;
        // A full screen that fails falls back to the window.
        if (next != step_ && !set_mode(next) && (next == 0 || !set_mode(0))) return false;
    }
    if (cover_checks_left_ > 0) {
        --cover_checks_left_;
        cover_monitor_again();
    }
    // Read before drawing: a version that moves on during the copy then differs from
    // shown_version_, and the next presentation draws again.
    const std::uint64_t version = raster.version();
    if (!surface_current_ || version != shown_version_) {
        show(raster);
        shown_version_ = version;
        surface_current_ = true;
    } else if (exposed_) {
        // The surface holds the picture still; the window only needs it.
        SDL_UpdateRect(surface_, 0, 0, 0, 0);
    }
    exposed_ = false;
    // Asked again after drawing, so a request made meanwhile need not wait for the next
    // presentation.
    pause.stand_still_if_asked();
    return true;
}

void SdlDisplay::show(const Raster& raster) {
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
    // A surface 160 pixels wider and 80 taller than the raster gives left 80 and top 40: the
    // picture starts 40 pitches plus 320 bytes into the pixels.
    const int left = (surface_->w - SCREEN_WIDTH) / 2;
    const int top = (surface_->h - SCREEN_HEIGHT) / 2;
    auto* top_left = static_cast<std::uint8_t*>(surface_->pixels) + top * surface_->pitch +
                     left * static_cast<int>(sizeof(std::uint32_t));
    write_surface_pixels(raster, mapped_palette_, top_left, surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_UpdateRect(surface_, 0, 0, 0, 0);
}

}  // namespace mapgen
