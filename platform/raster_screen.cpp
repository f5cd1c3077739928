/*
 * Rounds float coordinates to whole pixels, hands the drawing to the raster and unites the
 * rectangle that comes back into drawn_, so a clear blackens that area and not the full screen.
 */
#include "platform/raster_screen.h"

#include "platform/display_pause.h"
#include "platform/palette.h"
#include "platform/rounding.h"

void RasterScreen::open_screen() {
    auto blank = [this] {
        // Widened first, so this clear reaches pixels that drawn_ no longer covers.
        drawn_ = FULL_SCREEN;
        clear_screen();
    };
    if (display_ != nullptr) {
        display_->while_display_paused(blank);
    } else {
        blank();
    }
}

void RasterScreen::clear_screen() {
    raster_.fill_rect(drawn_, COLOR_BLACK);
    drawn_ = {};
}

void RasterScreen::draw_box(float x1, float y1, float x2, float y2, int colour) {
    changed(raster_.draw_box(round_to_int(x1), round_to_int(y1), round_to_int(x2), round_to_int(y2),
                             colour));
}

void RasterScreen::boundary_fill(float x, float y, int fill_colour, int border_colour) {
    changed(raster_.boundary_fill(round_to_int(x), round_to_int(y), fill_colour, border_colour));
}
