#include "raster/raster_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "interfaces/rounding.h"
#include "raster/display_pause.h"
#include "tests/unit/float_names.h"
#include "tests/unit/raster_pictures.h"

namespace mapgen {

namespace {

struct RoundingCase {
    float coordinate;
    int pixel;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << float_text(c.coordinate) << " to pixel " << c.pixel;
}

class CoordinateRounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(CoordinateRounding, BoxCornersGoToTheNearestPixelHalvesToEven) {
    const auto [coordinate, pixel] = GetParam();
    RasterScreen screen;
    // The opposite corner stays at (300, 300), so any difference comes from rounding the tested
    // one.
    screen.draw_box(coordinate, coordinate, 300.0f, 300.0f, 15);
    screen.finish_drawing();
    Raster expected;
    expected.draw_box(pixel, pixel, 300, 300, 15);
    expect_same_picture(screen.raster(), Picture(expected));
}

TEST_P(CoordinateRounding, FillSeedGoesToTheNearestPixelHalvesToEven) {
    const auto [coordinate, pixel] = GetParam();
    // Walls either side of the seed's column: only a seed on that column fills it.
    RasterScreen screen;
    // For 2.5 the walls stand at 1 and 3 and the seed belongs on 2. Rounded up to 3 it would hit a
    // wall and fill nothing. For pixel 0 the left wall is off the raster, whose edge takes its
    // place.
    for (int wall : {pixel - 1, pixel + 1}) {
        screen.draw_box(static_cast<float>(wall), 0.0f, static_cast<float>(wall), 479.0f, 15);
    }
    // The fill also brings out the wall still held back, so no finish_drawing is needed here.
    screen.boundary_fill(coordinate, 100.0f, 4, 15);
    Raster expected;
    expected.draw_box(pixel - 1, 0, pixel - 1, 479, 15);
    expected.draw_box(pixel + 1, 0, pixel + 1, 479, 15);
    expected.fill_rect({pixel, 0, pixel, 479}, 4);
    expect_same_picture(screen.raster(), Picture(expected));
}

// 2.4999998 and 2.5000002 are the floats on either side of 2.5, so they must go to the nearest
// pixel while 2.5 itself goes to the even one.
INSTANTIATE_TEST_SUITE_P(Halves, CoordinateRounding,
                         testing::Values(RoundingCase{0.5f, 0}, RoundingCase{1.5f, 2},
                                         RoundingCase{2.5f, 2}, RoundingCase{3.5f, 4},
                                         RoundingCase{2.4999998f, 2}, RoundingCase{2.5000002f, 3},
                                         RoundingCase{10.0f, 10}, RoundingCase{-0.5f, 0}),
                         [](const auto& info) {
                             return float_name(info.param.coordinate) + "ToPixel" +
                                    std::to_string(info.param.pixel);
                         });

// A fixed mixture of boxes and fills all over the raster, in changing colours.
void draw_mixture(Screen& screen, int seed) {
    // The same seed repeats the same calls within a build, which lets a test draw one mixture on
    // two screens and compare them.
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    auto next = [&s](int n) {
        s = s * 1664525u + 1013904223u;
        // Whole numbers from 0 to n - 1. The low 8 bits are dropped because the low bits of such a
        // generator repeat after short periods.
        return static_cast<float>((s >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 60; ++i) {
        // Corners start between -30 and 669 across and -30 and 509 down, so some boxes are cut by
        // the raster's edges. The second corner lies up to 100 to either side, so they also come
        // in all orientations.
        const float x = next(700) - 30, y = next(540) - 30;
        screen.draw_box(x, y, x + next(200) - 100, y + next(200) - 100, static_cast<int>(next(16)));
        if (i % 3 == 0) screen.boundary_fill(next(640), next(480), static_cast<int>(next(16)), 15);
    }
}

TEST(RasterScreen, OpenScreenLeavesEveryPixelBlack) {
    RasterScreen screen;
    screen.open_screen();
    expect_same_picture(screen.raster(), Picture{});
}

TEST(RasterScreen, ClearScreenLeavesEveryPixelBlackAfterAnyDrawing) {
    RasterScreen screen;
    screen.open_screen();
    for (int round = 1; round <= 5; ++round) {
        draw_mixture(screen, round);
        // A fill of the whole background reaches pixels no box touched.
        screen.boundary_fill(639.0f, 479.0f, 3, 15);
        screen.clear_screen();
        expect_same_picture(screen.raster(), Picture{});
    }
    // A second clear with nothing drawn since the last must leave the raster black as well.
    screen.clear_screen();
    expect_same_picture(screen.raster(), Picture{});
}

TEST(RasterScreen, DrawsWhatTheRasterDraws) {
    RasterScreen screen;
    screen.open_screen();
    draw_mixture(screen, 7);
    Raster expected;
    // The same calls, rounded by hand; all coordinates are whole numbers.
    struct Direct final : Screen {
        Raster& r;
        explicit Direct(Raster& raster) : r(raster) {}
        void open_screen() override {}
        void clear_screen() override {}
        void draw_box(float x1, float y1, float x2, float y2, int c) override {
            // Truncation equals rounding here only because draw_mixture passes whole numbers.
            r.draw_box(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                       static_cast<int>(y2), c);
        }
        void boundary_fill(float x, float y, int f, int b) override {
            r.boundary_fill(static_cast<int>(x), static_cast<int>(y), f, b);
        }
        void finish_drawing() override {}
    } direct(expected);
    draw_mixture(direct, 7);
    // The mixture's last call is box 59, which gets no fill as 59 % 3 is 2, so it would otherwise
    // still be held back.
    screen.finish_drawing();
    expect_same_picture(screen.raster(), Picture(expected));
}

TEST(RasterScreen, HoldsABoxBackUntilTheNextCallOrFinishDrawing) {
    // Draws a box, then `after_box`; the raster must then show `expected`.
    auto check = [](const std::function<void(RasterScreen&)>& after_box, const Raster& expected) {
        RasterScreen screen;
        screen.open_screen();
        screen.draw_box(10.0f, 10.0f, 20.0f, 20.0f, 15);
        // (10, 15) lies on the box's left side, so it would be white had the box been drawn at
        // once.
        EXPECT_EQ(screen.raster().at(10, 15), 0) << "held back";
        after_box(screen);
        expect_same_picture(screen.raster(), Picture(expected));
    };
    Raster box;
    box.draw_box(10, 10, 20, 20, 15);
    check([](RasterScreen& s) { s.finish_drawing(); }, box);

    Raster two_boxes;
    two_boxes.draw_box(10, 10, 20, 20, 15);
    two_boxes.draw_box(30, 10, 40, 20, 15);
    check(
        [](RasterScreen& s) {
            // The second box pushes out the first and is then held itself until finish_drawing.
            s.draw_box(30.0f, 10.0f, 40.0f, 20.0f, 15);
            s.finish_drawing();
        },
        two_boxes);

    // A fill outside the box finds the box drawn first.
    Raster filled;
    filled.draw_box(10, 10, 20, 20, 15);
    // The seed is in the background: were the held box drawn after the fill, its inside would have
    // been flooded too.
    filled.boundary_fill(100, 100, 4, 15);
    check([](RasterScreen& s) { s.boundary_fill(100.0f, 100.0f, 4, 15); }, filled);

    // A clear leaves nothing held.
    check(
        [](RasterScreen& s) {
            // Whether the held box is dropped or drawn and then cleared makes no difference; it
            // must not appear afterwards.
            s.clear_screen();
            s.finish_drawing();
        },
        Raster{});
}

// Grids of boxes with fills seeded inside, as the map draws them and with
// what a screen that keeps the last column's sides and the last box's
// bottom must not take for the same: other columns, seeds and colours down
// a column, coordinates that round alike from other floats.
struct GridCase {
    const char* name;
    float x0, y0;  // the top-left box
    // The seed's offset from the box's left for box `n`; it lies one down.
    float (*seed_dx)(int n);
    bool reversed;  // corners given bottom-right first
    // The box's colour and the fill's border for box `n` of a column.
    int (*border)(int n);
    float (*x_of)(float x);  // the x a column's later boxes are given
    float pitch = 10.0f;     // the boxes' side, and how far apart they lie
};

float just_inside(int) {
    return 1.0f;
}
// Such a seed starts on the border colour, so the fill must paint nothing.
float on_the_left_side(int) {
    return 0.0f;
}
// Boxes 2, 5, 8 and so on get no fill, though the boxes above them in the column did.
float now_and_then_on_the_side(int n) {
    return n % 3 == 2 ? 0.0f : 1.0f;
}
int always_white(int) {
    return 15;
}
// Boxes 4, 9, 14 and so on change colour. Neighbours in a column share a side, so the next box
// must repaint the row the last one drew.
int white_then_yellow(int n) {
    return n % 5 == 4 ? 14 : 15;
}
float same_x(float x) {
    return x;
}
float x_nudged(float x) {
    // -0.0 equals 0.0 but has other bits; elsewhere the next float up is used, such as one just
    // above 10, which still rounds to pixel 10.
    return x == 0.0f ? -0.0f : std::nextafter(x, 1e9f);
}

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenGrids : public testing::TestWithParam<GridCase> {};

TEST_P(ScreenGrids, PaintAsTheRoundedCallsOneByOne) {
    const GridCase& c = GetParam();
    RasterScreen screen;
    screen.open_screen();
    Raster expected;
    std::uint32_t s = 5;
    for (int column = 0; column < 5; ++column) {
        for (int n = 0; n < 49; ++n) {
            const float first_x = c.x0 + c.pitch * static_cast<float>(column);
            const float x = n == 0 ? first_x : c.x_of(first_x);
            const float y = c.y0 + c.pitch * static_cast<float>(n);
            const float side = c.pitch;
            const int border = c.border(n);
            s = s * 1664525u + 1013904223u;
            const int fill = std::array{1, 2, 6, 14}[(s >> 8) % 4];
            if (c.reversed) {
                screen.draw_box(x + side, y + side, x, y, border);
            } else {
                screen.draw_box(x, y, x + side, y + side, border);
            }
            screen.boundary_fill(x + c.seed_dx(n), y + 1.0f, fill, border);
            expected.draw_box(round_to_int(x), round_to_int(y), round_to_int(x + side),
                              round_to_int(y + side), border);
            expected.boundary_fill(round_to_int(x + c.seed_dx(n)), round_to_int(y + 1.0f), fill,
                                   border);
            SCOPED_TRACE("column " + std::to_string(column) + ", box " + std::to_string(n));
            ASSERT_NO_FATAL_FAILURE(expect_same_picture(screen.raster(), Picture(expected)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ScreenGrids,
    testing::Values(
        GridCase{"TheMaps", 0.0f, 0.0f, just_inside, false, always_white, same_x},
        GridCase{"HalfPixels", 0.5f, 2.5f, just_inside, false, always_white, same_x},
        GridCase{"CornersTheOtherWayRound", 0.0f, 0.0f, just_inside, true, always_white, same_x},
        GridCase{"SeedOnTheLeftSide", 0.0f, 0.0f, on_the_left_side, false, always_white, same_x},
        GridCase{"SeedMovesDownAColumn", 0.0f, 0.0f, now_and_then_on_the_side, false, always_white,
                 same_x},
        GridCase{"BorderChangesDownAColumn", 0.0f, 0.0f, just_inside, false, white_then_yellow,
                 same_x},
        GridCase{"OtherFloatsForTheSameColumn", 0.0f, 0.0f, just_inside, false, always_white,
                 x_nudged},
        GridCase{"AboveTheRaster", 0.0f, -5.0f, just_inside, false, always_white, same_x},
        GridCase{"TallBoxes", 3.0f, 0.0f, just_inside, false, always_white, same_x, 23.0f},
        GridCase{"ShortBoxes", 0.0f, 1.0f, just_inside, false, always_white, same_x, 3.0f},
        GridCase{"HalfPixelsApart", 0.0f, 0.0f, just_inside, false, always_white, same_x, 10.5f}),
    [](const testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST(RasterScreen, ABoxDrawnBetweenTwoOfAColumnIsKept) {
    // Now and then a small white box inside the next box down, held and
    // drawn at the next call: the next fill must go round it.
    RasterScreen screen;
    screen.open_screen();
    Raster expected;
    for (int n = 0; n < 47; ++n) {
        const int y = 10 * n;
        const int fill = n % 2 == 0 ? 2 : 6;
        screen.draw_box(20.0f, static_cast<float>(y), 30.0f, static_cast<float>(y + 10), 15);
        screen.boundary_fill(21.0f, static_cast<float>(y + 1), fill, 15);
        expected.draw_box(20, y, 30, y + 10, 15);
        expected.boundary_fill(21, y + 1, fill, 15);
        SCOPED_TRACE("box " + std::to_string(n));
        ASSERT_NO_FATAL_FAILURE(expect_same_picture(screen.raster(), Picture(expected)));
        if (n % 3 == 1) {
            screen.draw_box(23.0f, static_cast<float>(y + 13), 26.0f, static_cast<float>(y + 16),
                            15);
            expected.draw_box(23, y + 13, 26, y + 16, 15);
        }
    }
}

// Columns of boxes as a Screen may be given them: mostly each the next box
// down, as high or not, its seed where the last one's was or not; now and
// then a column elsewhere, on or off the raster, ys off whole pixels, a
// fill of the border's colour, another box drawn or the screen cleared in
// between. Each fill paints what the rounded calls paint.
TEST(RasterScreen, RandomColumnsPaintAsTheRoundedCalls) {
    RasterScreen screen;
    screen.open_screen();
    Raster expected;
    std::uint32_t s = 11;
    const auto next = [&](std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % n);
    };
    const float halves[] = {0.0f, 0.5f, 0.25f, -0.5f};
    float x = 0, width = 10, y = 0, height = 10, seed_dy = 1;
    int border = 15;
    for (int step = 0; step < 600; ++step) {
        const int what = next(20);
        if (what == 0) {
            x = static_cast<float>(next(700) - 40) + halves[next(4)];
            width = static_cast<float>(8 + next(24));
            y = static_cast<float>(next(520) - 60) + (next(3) == 0 ? halves[next(4)] : 0.0f);
            border = std::array{15, 14, 4}[next(3)];
        } else if (what == 1) {
            height = static_cast<float>(2 + next(30));
        } else if (what == 2) {
            seed_dy = static_cast<float>(1 + next(static_cast<std::uint32_t>(height)));
        } else if (what == 3) {
            const float bx = static_cast<float>(next(640)), by = static_cast<float>(next(480));
            screen.draw_box(bx, by, bx + 5, by + 4, 15);
            expected.draw_box(round_to_int(bx), round_to_int(by), round_to_int(bx + 5),
                              round_to_int(by + 4), 15);
        } else if (what == 4) {
            screen.clear_screen();
            expected.fill_rect(FULL_SCREEN, 0);
        }
        if (y >= static_cast<float>(SCREEN_HEIGHT) + 40) y = -static_cast<float>(next(30));
        const int fill = next(8) == 0 ? border : std::array{1, 2, 6, 14}[next(4)];
        screen.draw_box(x, y, x + width, y + height, border);
        screen.boundary_fill(x + 1, y + seed_dy, fill, border);
        expected.draw_box(round_to_int(x), round_to_int(y), round_to_int(x + width),
                          round_to_int(y + height), border);
        expected.boundary_fill(round_to_int(x + 1), round_to_int(y + seed_dy), fill, border);
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_NO_FATAL_FAILURE(expect_same_picture(screen.raster(), Picture(expected)));
        y += height;
    }
}

// The words the display reads, against the picture it should see.
void expect_display_reads(const Raster& raster, const Picture& expected) {
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int w = 0; w < Raster::WORDS_PER_ROW; ++w) {
            std::uint64_t word = 0;
            // Going from the last pixel to the first leaves the leftmost one in the lowest byte:
            // pixels 1 and 2 at the left give a word ending in 0x0201.
            for (int b = PIXELS_PER_WORD - 1; b >= 0; --b) {
                word = word << 8 | expected.at(w * PIXELS_PER_WORD + b, y);
            }
            ASSERT_EQ(raster.word(y, w), word) << "row " << y << " word " << w;
        }
    }
}

// Keeps answering the screen-change handshake, as the display thread does.
class AnsweringDisplay {
  public:
    explicit AnsweringDisplay(DisplayPause& pause)
        : thread_([this, &pause] {
              // Relaxed order is enough, as the flag passes no other data; the join does the
              // synchronising.
              while (!stop_.load(std::memory_order_relaxed)) {
                  pause.stand_still_if_asked();
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~AnsweringDisplay() {
        // The thread must be told to stop and joined here, since destroying a std::thread that is
        // still joinable ends the program.
        stop_.store(true, std::memory_order_relaxed);
        thread_.join();
    }

  private:
    // Declared before the thread, which reads it as soon as it starts.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(RasterScreen, DisplaySeesEveryOperation) {
    DisplayPause pause;
    RasterScreen screen(&pause);
    {
        // open_screen waits for an answer, so the display has to run meanwhile. It is gone after
        // this block, so the clears and drawing below must get by without one.
        AnsweringDisplay display(pause);
        screen.open_screen();
    }
    expect_display_reads(screen.raster(), Picture{});

    // The same operations on a screen of its own, which no display reads.
    RasterScreen drawn_alone;
    drawn_alone.open_screen();
    std::uint32_t version = screen.raster().version();
    // Passes each drawing call to both screens and checks the display's view after it, so
    // draw_mixture can run unchanged.
    struct Checked final : Screen {
        RasterScreen& screen;
        RasterScreen& alone;
        std::uint32_t& version;
        Checked(RasterScreen& s, RasterScreen& a, std::uint32_t& v)
            : screen(s), alone(a), version(v) {}
        void open_screen() override {}
        void clear_screen() override {
            after([](Screen& on) { on.clear_screen(); });
        }
        void draw_box(float x1, float y1, float x2, float y2, int c) override {
            after([&](Screen& on) { on.draw_box(x1, y1, x2, y2, c); });
        }
        void boundary_fill(float x, float y, int f, int b) override {
            after([&](Screen& on) { on.boundary_fill(x, y, f, b); });
        }
        void finish_drawing() override {
            after([](Screen& on) { on.finish_drawing(); });
        }
        void after(const std::function<void(Screen&)>& operation) {
            const Picture before(screen.raster());
            operation(screen);
            operation(alone);
            // Both screens hold boxes back alike, so they can be compared between a box and its
            // fill too.
            expect_display_reads(screen.raster(), Picture(alone.raster()));
            bool changed = false;
            for (int y = 0; y < SCREEN_HEIGHT && !changed; ++y) {
                for (int x = 0; x < SCREEN_WIDTH && !changed; ++x) {
                    changed = before.at(x, y) != screen.raster().at(x, y);
                }
            }
            if (changed) {
                // The version must grow when a pixel changed; growing without a change is allowed.
                EXPECT_GT(screen.raster().version(), version);
            }
            version = screen.raster().version();
        }
    } checked(screen, drawn_alone, version);

    draw_mixture(checked, 11);
    checked.clear_screen();
    draw_mixture(checked, 12);
    checked.boundary_fill(639.0f, 479.0f, 9, 15);
    checked.clear_screen();
}

TEST(RasterScreen, OpenScreenWaitsForTheDisplayToPause) {
    DisplayPause pause;
    RasterScreen screen(&pause);
    EXPECT_FALSE(pause.stand_still_if_asked());
    const std::uint32_t before = screen.raster().version();

    std::atomic<bool> opened{false};
    // open_screen blocks until the display answers, so it runs on its own thread while this one
    // plays the display.
    std::thread program([&] {
        screen.open_screen();
        opened.store(true, std::memory_order_relaxed);
    });
    // Nobody answers yet: the raster must not be replaced.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The 30 ms can't fail a screen that waits; they only give one that doesn't wait time to show
    // itself.
    EXPECT_FALSE(opened.load(std::memory_order_relaxed));
    EXPECT_EQ(screen.raster().version(), before);

    // The display answers and stands still.
    bool paused = false;
    // The request may not have been made yet, so this asks up to 5000 times, 1 ms apart, and stops
    // at the first success.
    for (int tries = 0; tries < 5000 && !paused; ++tries) {
        paused = pause.stand_still_if_asked();
        if (!paused) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(paused);
    // After the join the other thread's writes are visible here, so the flag and the raster can be
    // read plainly.
    program.join();
    EXPECT_TRUE(opened.load(std::memory_order_relaxed));
    EXPECT_GT(screen.raster().version(), before);
    EXPECT_FALSE(pause.stand_still_if_asked());  // and may draw again
    expect_display_reads(screen.raster(), Picture{});
}

}  // namespace

}  // namespace mapgen
