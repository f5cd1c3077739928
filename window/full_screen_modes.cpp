/*
 * Picks at most two display modes able to hold the raster, by running one search twice with
 * different filters. When the unfiltered search finds nothing, the 4:3 one is skipped, as it could
 * find nothing either.
 */
#include "window/full_screen_modes.h"

#include <optional>

namespace mapgen {

namespace {

template <typename Accept>
std::optional<VideoMode> least_excess(const std::vector<VideoMode>& listed, int width, int height,
                                      Accept accept) {
    std::optional<VideoMode> best;
    for (const VideoMode& mode : listed) {
        if (mode.width < width || mode.height < height || !accept(mode)) continue;
        // For a 640x350 raster, 640x480 has excess 0 + 130 and beats 800x600 with 160 + 250.
        const int excess = mode.width - width + mode.height - height;
        // <= lets a later mode of equal excess win.
        if (!best || excess <= best->width - width + best->height - height) best = mode;
    }
    return best;
}

}  // namespace

std::vector<VideoMode> full_screen_modes(const std::vector<VideoMode>& listed, int raster_width,
                                         int raster_height) {
    std::vector<VideoMode> steps;
    const auto any =
        least_excess(listed, raster_width, raster_height, [](const VideoMode&) { return true; });
    if (!any) return steps;
    steps.push_back(*any);
    // Cross-multiplying keeps the ratio exact in integers: 1280x1024 gives 3840 against 4096 and
    // is refused.
    const auto four_by_three =
        least_excess(listed, raster_width, raster_height,
                     [](const VideoMode& m) { return m.width * 3 == m.height * 4; });
    if (four_by_three && !(*four_by_three == *any)) steps.push_back(*four_by_three);
    return steps;
}

}  // namespace mapgen
