#include "find_answers.h"

#include <gtest/gtest.h>

#include <regex>

#include "png_decoding.h"
#include "temporary_folder.h"
#include "tool_process.h"
#include "tools/picture_names.h"

namespace mapgen {

std::vector<Place> places_in(const std::string& text) {
    static const std::regex PLACE("--state (\\d+) --first (\\d+)");
    std::vector<Place> places;
    for (std::sregex_iterator at(text.begin(), text.end(), PLACE), end; at != end; ++at) {
        places.push_back({static_cast<std::uint32_t>(std::stoul((*at)[1])), std::stoi((*at)[2])});
    }
    return places;
}

std::vector<std::uint8_t> rendered_picture(const Place& place) {
    TemporaryFolder folder;
    const ToolRun run =
        run_render_tool({"--state", std::to_string(place.state_number), "--first",
                         std::to_string(place.first), "--out", folder.path().string()});
    EXPECT_EQ(run.status, 0) << run.err;
    if (run.status != 0) return {};
    return decode_png(folder.path() / picture_file_name(place.state_number, place.first)).pixels;
}

}  // namespace mapgen
