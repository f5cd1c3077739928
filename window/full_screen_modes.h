#pragma once

#include <vector>

namespace mapgen {

struct VideoMode {
    int width = 0;
    int height = 0;
    bool operator==(const VideoMode&) const = default;
};

// The full-screen modes Alt+Enter steps through after the window, from the
// modes the system lists: the one of least excess (width plus height) that
// holds the raster, then the 4:3 one of least excess if that is another
// mode. Ties go to the mode listed last. Empty when no mode will do.
std::vector<VideoMode> full_screen_modes(const std::vector<VideoMode>& listed, int raster_width,
                                         int raster_height);

// Where `presses` of Alt+Enter lead from `step`: 0 is the window, k > 0 the
// k-th full-screen mode.
inline int display_step_after(int step, int presses, int full_screen_mode_count) {
    return (step + presses) % (full_screen_mode_count + 1);
}

}  // namespace mapgen
