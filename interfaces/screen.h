#pragma once

namespace mapgen {

// The drawing operations the map program is written against. Coordinates
// arrive as the program's floats and are rounded to the nearest pixel,
// halves to even; colours are taken modulo 16.
class Screen {
  public:
    virtual ~Screen() = default;

    virtual void open_screen() = 0;
    virtual void clear_screen() = 0;
    virtual void draw_box(float x1, float y1, float x2, float y2, int colour) = 0;
    virtual void boundary_fill(float x, float y, int fill_colour, int border_colour) = 0;
    // A screen may hold drawing back to paint it together with the next
    // call; the run time calls this before the program stands waiting, so
    // that a picture that stays is whole.
    virtual void finish_drawing() = 0;
};

}  // namespace mapgen
