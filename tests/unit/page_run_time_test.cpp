/*
 * Runs the real map program over PageRunTime with scripted time and a raster screen, and compares
 * its pictures with those of HeadlessMap started from the same random state. It also checks the
 * place reported to the page for each picture: run number, picture number and a start time that
 * leads back to the same run. Runs start either from a link or from the time of day.
 */
#include "web/page_run_time.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless/headless_map.h"
#include "map/map_program.h"
#include "raster/raster_screen.h"
#include "runs/run_start.h"
#include "runtime/day_clock.h"
#include "tests/unit/raster_pictures.h"
#include "tests/unit/scripted_run_time.h"
#include "text/time_of_day.h"

namespace mapgen {
namespace {

// The map program over a page's run time: what it told the page and drew
// at each picture, for the first `pictures`.
struct PageRun {
    std::vector<PicturePlace> told;
    std::vector<Picture> drawn;
};

// Thrown from the key wait to leave run_program once enough pictures are drawn. It has no base
// class, so a handler for std::exception would not swallow it.
struct StopRun {};

PageRun run_page(std::optional<PageLink> link, double time_of_day, int pictures) {
    ScriptedRunTime live;
    live.time_of_day = time_of_day;
    RasterScreen screen;
    PageRun run;
    PageRunTime page(live, live.pending, link,
                     [&](const PicturePlace& place) { run.told.push_back(place); });
    // The program waits for a key after each picture, so the raster is copied while that picture
    // is complete. The copy is stored before the throw, so the last picture is kept too.
    live.on_wait_for_key = [&] {
        run.drawn.emplace_back(screen.raster());
        if (static_cast<int>(run.drawn.size()) == pictures) throw StopRun{};
    };
    MapProgram program(screen, page);
    try {
        program.run_program();
    } catch (const StopRun&) {
    }
    return run;
}

// Pictures first to first + count - 1 of the run that starts from `state`.
std::vector<Picture> headless_pictures(std::uint32_t state, int first, int count) {
    HeadlessMap map(state);
    std::vector<Picture> pictures;
    // Drawing begins at picture 1 whatever is asked for, since the map starts from the run's state
    // and has to be drawn forward. With first 5 and count 3 it draws 1 to 7 and keeps 5, 6 and 7.
    for (int picture = 1; picture < first + count; ++picture) {
        map.draw_next();
        if (picture >= first) pictures.emplace_back(map.raster());
    }
    return pictures;
}

TEST(PageRunTimeTest, LinkStartsAtItsPictureAndGoesOn) {
    const PageLink link{63208, 5};
    // The expected pictures come from the link alone, so noon as the time of day must not
    // influence the run.
    const PageRun run = run_page(link, 43200.0, 3);
    const std::vector<Picture> expected =
        headless_pictures(start_random_state(RunNumber{link.run_number}), 5, 3);
    ASSERT_EQ(run.drawn.size(), 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(run.drawn[i] == expected[i]);
        EXPECT_EQ(run.told[i].run_number, link.run_number);
        EXPECT_EQ(run.told[i].picture, link.first + i);
    }
}

TEST(PageRunTimeTest, TimeOfDayStartsTheRunItNamesAndAStartTimeOfIt) {
    const double seconds = DayClock::seconds_at(12 * 3600 * 1000);
    const PageRun run = run_page(std::nullopt, seconds, 2);
    const std::uint32_t state = RandomSource::state_seeded_at(seconds);
    const std::vector<Picture> expected = headless_pictures(state, 1, 2);
    ASSERT_EQ(run.drawn.size(), 2u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(run.drawn[i] == expected[i]);
        EXPECT_EQ(run.told[i].picture, i + 1);
        EXPECT_EQ(run.told[i].run_number, run_number(state));
        // The time the page shows starts that same run.
        EXPECT_EQ(start_random_state(StartTime{run.told[i].start_ms_of_day}), state);
        // The expected value holds the variant's integer alternative, so an error text from the
        // parser cannot compare equal.
        EXPECT_EQ(parse_time_of_day(run.told[i].start_time),
                  (std::variant<std::int64_t, std::string>{run.told[i].start_ms_of_day}));
    }
}

TEST(PageRunTimeTest, LinkedRunNamesATimeThatStartsIt) {
    const PageLink link{4321, 2};
    const PageRun run = run_page(link, 30000.0, 1);
    ASSERT_EQ(run.told.size(), 1u);
    // Start states are compared, not times: the named time need only start run 4321, and need not
    // be the 30000 seconds given above.
    EXPECT_EQ(start_random_state(StartTime{run.told[0].start_ms_of_day}),
              start_random_state(RunNumber{link.run_number}));
}

}  // namespace
}  // namespace mapgen
