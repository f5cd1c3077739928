/*
 * Makes the pictures the tests work on: maps drawn by the program itself, turned into RGB, then
 * scaled, cropped, rotated, covered or set on a screen as a screenshot might have them. The
 * functions share no state: each returns a new picture or changes its own copy, so they can be
 * chained in any order. The scalers differ in how they weigh source pixels, and the drawing on
 * desktops goes through set_pixel, which clips at the edges.
 */
#include "tests/support/test_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "headless/headless_map.h"
#include "headless/program_generator.h"
#include "interfaces/palette.h"
#include "raster/raster.h"
#include "window/icon_and_pointer.h"

namespace mapgen {

std::vector<std::uint8_t> drawn_picture(std::uint32_t first_state, int number) {
    ProgramGenerator generator;
    std::uint32_t state = first_state;
    // Each picture's state comes from the cycle before it, so the earlier ones are run through
    // without a map: for number 3 this runs twice, for number 1 not at all.
    for (int picture = 1; picture < number; ++picture) state = generator.generate_cycle(state);
    HeadlessMap map(state);
    map.draw_next();
    return map.raster().pixels();
}

RgbPicture rgb_of_raster(const std::vector<std::uint8_t>& pixels) {
    // The size is fixed here, so the raster must hold SCREEN_WIDTH * SCREEN_HEIGHT indices for
    // image.at to work on the result.
    RgbPicture image{SCREEN_WIDTH, SCREEN_HEIGHT, {}};
    for (const std::uint8_t index : pixels) {
        const Rgb& c = PALETTE[index];
        image.bytes.insert(image.bytes.end(), {c.r, c.g, c.b});
    }
    return image;
}

RgbPicture scaled_nearest(const RgbPicture& image, std::size_t width, std::size_t height) {
    RgbPicture scaled{width, height, {}};
    scaled.bytes.reserve(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the fraction until the end, and the result stays
            // below the source size: from 640 to 1000 wide, x = 999 gives 639.
            const std::uint8_t* rgb = image.at(x * image.width / width, y * image.height / height);
            scaled.bytes.insert(scaled.bytes.end(), rgb, rgb + 3);
        }
    }
    return scaled;
}

namespace {

// Where a destination pixel's centre falls among the source pixels' centres.
struct Between {
    std::size_t low, high;
    double weight_high;
};

Between between(std::size_t at, std::size_t size, std::size_t source_size) {
    // The halves make centres line up with centres, not edges with edges. From 2 pixels to 4,
    // pixel 1 falls at 1.5 * 2 / 4 - 0.5 = 0.25, a quarter of the way from source 0 to source 1.
    // Pixel 0 falls at -0.25 and is clamped to 0, and pixel 3 at 1.25 is clamped to 1, where low
    // and high are the same pixel.
    const double source =
        (static_cast<double>(at) + 0.5) * static_cast<double>(source_size) / double(size) - 0.5;
    const double clamped = std::clamp(source, 0.0, static_cast<double>(source_size - 1));
    const auto low = static_cast<std::size_t>(std::floor(clamped));
    return {low, std::min(low + 1, source_size - 1), clamped - static_cast<double>(low)};
}

}  // namespace

RgbPicture scaled_smooth(const RgbPicture& image, std::size_t width, std::size_t height) {
    RgbPicture scaled{width, height, {}};
    scaled.bytes.reserve(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        const Between v = between(y, height, image.height);
        for (std::size_t x = 0; x < width; ++x) {
            const Between h = between(x, width, image.width);
            for (int c = 0; c < 3; ++c) {
                const double top = image.at(h.low, v.low)[c] * (1 - h.weight_high) +
                                   image.at(h.high, v.low)[c] * h.weight_high;
                const double bottom = image.at(h.low, v.high)[c] * (1 - h.weight_high) +
                                      image.at(h.high, v.high)[c] * h.weight_high;
                scaled.bytes.push_back(static_cast<std::uint8_t>(
                    std::lround(top * (1 - v.weight_high) + bottom * v.weight_high)));
            }
        }
    }
    return scaled;
}

namespace {

// How much of each source pixel a destination pixel covers along one axis.
std::vector<std::vector<std::pair<std::size_t, double>>> coverage(std::size_t size,
                                                                  std::size_t source_size) {
    // The width of a destination pixel in source pixels; dividing by it makes the weights of one
    // pixel add up to 1. From 3 pixels to 2 the step is 1.5: pixel 0 takes 2/3 of source 0 and 1/3
    // of source 1, pixel 1 takes 1/3 of source 1 and 2/3 of source 2.
    const double step = double(source_size) / double(size);
    std::vector<std::vector<std::pair<std::size_t, double>>> covered(size);
    for (std::size_t at = 0; at < size; ++at) {
        const double from = double(at) * step, to = from + step;
        // The test against source_size matters when rounding puts `to` a little past the last
        // source pixel.
        for (auto source = static_cast<std::size_t>(from);
             source < source_size && double(source) < to; ++source) {
            const double part = std::min(to, double(source + 1)) - std::max(from, double(source));
            if (part > 0) covered[at].emplace_back(source, part / step);
        }
    }
    return covered;
}

}  // namespace

RgbPicture scaled_by_area(const RgbPicture& image, std::size_t width, std::size_t height) {
    // A covered area is a product of its two sides, so the weights are worked out once per axis
    // and multiplied in the loop.
    const auto across = coverage(width, image.width), down = coverage(height, image.height);
    RgbPicture scaled{width, height, {}};
    scaled.bytes.reserve(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (const auto& [sy, wy] : down[y]) {
                    for (const auto& [sx, wx] : across[x]) sum += image.at(sx, sy)[c] * wx * wy;
                }
                scaled.bytes.push_back(static_cast<std::uint8_t>(std::lround(sum)));
            }
        }
    }
    return scaled;
}

RgbPicture with_pointer(RgbPicture image, std::size_t x, std::size_t y) {
    const PointerImage pointer = arrow_pointer();
    for (int row = 0; row < ICON_SIZE; ++row) {
        for (int column = 0; column < ICON_SIZE; ++column) {
            const int bit = row * ICON_SIZE + column;
            const auto byte = static_cast<std::size_t>(bit / 8);
            // The bits run on from row to row, the highest of each byte first: bit 10 is in byte 1
            // under mask 0x20.
            const int mask = 0x80 >> (bit % 8);
            // Left of or above the tip the difference is negative and wraps as unsigned; adding x
            // wraps it back. If the pixel lies off the image's left or top edge the sum stays
            // huge, and the test against the width or height skips it.
            const std::size_t px = x + static_cast<std::size_t>(column - pointer.hot_x);
            const std::size_t py = y + static_cast<std::size_t>(row - pointer.hot_y);
            if ((pointer.mask[byte] & mask) == 0 || px >= image.width || py >= image.height) {
                continue;
            }
            // Only pixels set in the mask get here; of those, a set data bit is black and a clear
            // one white.
            const std::uint8_t shade = (pointer.data[byte] & mask) != 0 ? 0 : 255;
            std::uint8_t* rgb = &image.bytes[(py * image.width + px) * 3];
            rgb[0] = rgb[1] = rgb[2] = shade;
        }
    }
    return image;
}

RgbPicture full_screen(const RgbPicture& image, std::size_t width, std::size_t height) {
    RgbPicture screen{width, height, std::vector<std::uint8_t>(width * height * 3)};
    // The screen must be at least as large as the image, as these differences are unsigned. A
    // 640x480 image on 1920x1080 starts at (640, 300); the pixels around it keep the zeros they
    // began with.
    const std::size_t left = (width - image.width) / 2;
    const std::size_t top = (height - image.height) / 2;
    for (std::size_t y = 0; y < image.height; ++y) {
        std::copy_n(image.at(0, y), image.width * 3, &screen.bytes[((top + y) * width + left) * 3]);
    }
    return screen;
}

namespace {

constexpr std::size_t TITLE_BAR = 20;

void set_pixel(RgbPicture& image, std::size_t x, std::size_t y, std::uint8_t r, std::uint8_t g,
               std::uint8_t b) {
    // Callers count on this to draw things that hang over the right or bottom edge.
    if (x >= image.width || y >= image.height) return;
    std::uint8_t* rgb = &image.bytes[(y * image.width + x) * 3];
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

}  // namespace

RgbPicture desktop(std::size_t width, std::size_t height) {
    RgbPicture desktop{width, height, std::vector<std::uint8_t>(width * height * 3)};
    for (std::size_t row = 0; row < height; ++row) {
        for (std::size_t column = 0; column < width; ++column) {
            const bool pane = column < width / 3 && row > height / 2;
            // Gives 0, 60, 120 or 180, in steps 7 pixels wide and 5 high. Green is the inverse of
            // the shade, so the stripes are coloured and the pane is plain grey.
            const auto stripe = static_cast<std::uint8_t>((column / 7 + row / 5) % 4 * 60);
            const std::uint8_t shade = pane ? 200 : stripe;
            set_pixel(desktop, column, row, shade,
                      pane ? shade : static_cast<std::uint8_t>(255 - shade), shade);
        }
    }
    return desktop;
}

RgbPicture with_window(RgbPicture desktop, const RgbPicture& image, std::size_t x, std::size_t y) {
    // The bar lies above y and reaches two pixels past the image on either side. Near the top or
    // left edge it starts at 0, since the unsigned subtraction would wrap.
    for (std::size_t row = y >= TITLE_BAR ? y - TITLE_BAR : 0; row < y; ++row) {
        for (std::size_t column = x >= 2 ? x - 2 : 0; column < x + image.width + 2; ++column) {
            set_pixel(desktop, column, row, 255, 255, 255);
        }
    }
    for (std::size_t row = 0; row < image.height; ++row) {
        for (std::size_t column = 0; column < image.width; ++column) {
            const std::uint8_t* rgb = image.at(column, row);
            set_pixel(desktop, x + column, y + row, rgb[0], rgb[1], rgb[2]);
        }
    }
    return desktop;
}

RgbPicture on_desktop(const RgbPicture& image, std::size_t width, std::size_t height, std::size_t x,
                      std::size_t y) {
    return with_window(desktop(width, height), image, x, y);
}

RgbPicture with_pane(RgbPicture image, std::size_t x, std::size_t y, std::size_t width,
                     std::size_t height) {
    for (std::size_t row = y; row < y + height; ++row) {
        for (std::size_t column = x; column < x + width; ++column) {
            const std::uint8_t shade = row < y + TITLE_BAR ? 255 : 210;
            set_pixel(image, column, row, shade, shade, shade);
        }
    }
    return image;
}

RgbPicture cropped(const RgbPicture& image, std::size_t x, std::size_t y, std::size_t width,
                   std::size_t height) {
    RgbPicture part{width, height, {}};
    // The part must lie wholly inside the image: rows are copied straight from it, with no
    // clipping.
    for (std::size_t row = y; row < y + height; ++row) {
        part.bytes.insert(part.bytes.end(), image.at(x, row), image.at(x, row) + width * 3);
    }
    return part;
}

RgbPicture turned(const RgbPicture& image, double degrees) {
    constexpr std::uint8_t BACKGROUND = 40;
    const double angle = degrees * std::numbers::pi / 180;
    const double cos_a = std::cos(angle), sin_a = std::sin(angle);
    const double mid_x = double(image.width) / 2, mid_y = double(image.height) / 2;
    RgbPicture out{image.width, image.height, {}};
    out.bytes.reserve(image.bytes.size());
    for (std::size_t y = 0; y < image.height; ++y) {
        for (std::size_t x = 0; x < image.width; ++x) {
            // Where the pixel came from: turned back, y down.
            const double dx = double(x) - mid_x, dy = double(y) - mid_y;
            // Working back from each result pixel fills them all, with no gaps. At 90 degrees, the
            // pixel 10 to the right of the middle comes from 10 below it, which is an
            // anticlockwise turn on screen.
            const double sx = mid_x + dx * cos_a - dy * sin_a;
            const double sy = mid_y + dx * sin_a + dy * cos_a;
            const double fx = std::floor(sx), fy = std::floor(sy);
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int j = 0; j < 2; ++j) {
                    for (int i = 0; i < 2; ++i) {
                        const double px = fx + i, py = fy + j;
                        const double weight =
                            (i == 0 ? 1 - (sx - fx) : sx - fx) * (j == 0 ? 1 - (sy - fy) : sy - fy);
                        // Tested as doubles, since px and py can be negative and must not be
                        // converted to an index then.
                        const bool inside = px >= 0 && py >= 0 && px < double(image.width) &&
                                            py < double(image.height);
                        // Neighbours outside still count with their weight, as background, so the
                        // weights add up to 1 and the picture's edge blends into the grey.
                        sum += weight * (inside ? image.at(static_cast<std::size_t>(px),
                                                           static_cast<std::size_t>(py))[c]
                                                : BACKGROUND);
                    }
                }
                out.bytes.push_back(static_cast<std::uint8_t>(std::lround(sum)));
            }
        }
    }
    return out;
}

}  // namespace mapgen
