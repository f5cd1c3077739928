// The searches of an image's pictures: alike ones share one, each gives
// the states states_drawing gives, and past the bound of work the rest are
// counted, never searched.
#include "find/picture_searches.h"

#include <gtest/gtest.h>

#include "find/state_search.h"
#include "runs/run_start.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

FoundPicture found(const std::vector<std::uint8_t>& raster) {
    const std::vector<FoundPicture> pictures = read_pictures(rgb_of_raster(raster)).pictures;
    EXPECT_FALSE(pictures.empty());
    return {pictures.empty() ? VisibleBoxes{} : pictures.front().boxes, {0, 0, 0, 0}};
}

std::vector<std::uint8_t> first_of(std::uint32_t run) {
    return drawn_picture(start_random_state(RunNumber{run}), 1);
}

TEST(PictureSearches, AlikeShareOneSearch) {
    const FoundPicture sea = found(sea_alone(first_of(12)));
    const FoundPicture land = found(first_of(4321));
    // Land first: a picture of sea alone is searched within the bound
    // after it, not before.
    const PictureSearches searches = search_pictures({land, sea, land, sea, sea});
    ASSERT_EQ(searches.states.size(), 2u);
    EXPECT_EQ(searches.alike, (std::vector<std::size_t>{0, 1, 0, 1, 1}));
    EXPECT_EQ(searches.states[0], states_drawing(land.boxes));
    EXPECT_EQ(searches.states[1], states_drawing(sea.boxes));
    EXPECT_EQ(searches.unsearched, 0u);
}

TEST(PictureSearches, PastTheBoundTheRestAreCounted) {
    // Each picture of sea alone with one box of land more is its own
    // search, and the costliest kind: its first row is sea.
    const std::vector<std::uint8_t> sea = sea_alone(first_of(12));
    std::vector<FoundPicture> pictures;
    constexpr std::size_t COUNT = 8;
    for (std::size_t i = 0; i < COUNT; ++i) {
        FoundPicture picture = found(sea);
        picture.boxes[VISIBLE_ROWS * (i + 1) - 1] = COLOR_GREEN;
        pictures.push_back(picture);
    }
    const PictureSearches searches = search_pictures(pictures);
    ASSERT_GE(searches.states.size(), 1u);
    ASSERT_LT(searches.states.size(), COUNT);
    EXPECT_EQ(searches.alike.size(), searches.states.size());
    EXPECT_EQ(searches.alike.size() + searches.unsearched, COUNT);
    for (std::size_t i = 0; i < searches.alike.size(); ++i) {
        EXPECT_EQ(searches.alike[i], i);
        EXPECT_EQ(searches.states[i], states_drawing(pictures[i].boxes));
    }
}

}  // namespace
}  // namespace mapgen
