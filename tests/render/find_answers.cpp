/*
 * Turns what --find printed back into places, and draws a place again by running the tool itself,
 * so that a test can compare pixels and not only text.
 */
#include "tests/render/find_answers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "render/picture_names.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_decoding.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {

std::vector<Place> places_in(const std::string& text) {
    std::vector<Place> places;
    std::istringstream words(text);
    std::string word, state, first_word, first;
    // Every "--state S --first K", in whatever line.
    while (words >> word) {
        if (word != "--state") continue;
        // A "--state" without a number and "--first" after it ends the search, and the places
        // found so far are returned.
        if (!(words >> state >> first_word >> first) || first_word != "--first") break;
        places.push_back({static_cast<std::uint32_t>(std::stoul(state)), std::stoi(first)});
    }
    return places;
}

std::vector<std::uint8_t> rendered_picture(const Place& place) {
    TemporaryFolder folder;
    const ToolRun run =
        run_render_tool({"--state", std::to_string(place.run_number), "--first",
                         std::to_string(place.first), "--out", folder.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // ASSERT_EQ can't be used in a function that returns a value, so the failure is recorded above
    // and the early return is written out.
    if (run.status != 0) return {};
    return decode_png(folder.path() / picture_file_name(place.run_number, place.first)).pixels;
}

}  // namespace mapgen
