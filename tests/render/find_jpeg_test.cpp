// --find reads screenshots saved as JPEG or WebP, as screenshot tools,
// image programs and browsers save them.
#include <gtest/gtest.h>

#include <string>

#include "runs/run_start.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/jpeg_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/turned_pictures.h"
#include "tests/support/webp_writing.h"

namespace mapgen {
namespace {

enum class Saved { JPEG, WEBP_LOSSLESS, WEBP_LOSSY };

struct Shot {
    const char* name;
    // Only the JPEG branch of the test reads this, so the WebP rows leave it as {}.
    JpegKind kind;
    bool on_a_desktop;
    // Last and with a default, so that the JPEG rows can leave it out.
    Saved saved = Saved::JPEG;
};

const Shot SHOTS[] = {
    {"Quality95", {95, false, true, false}, false},
    {"Quality90FullColour", {90, false, false, false}, false},
    {"Quality80Progressive", {80, true, true, false}, false},
    {"Quality90OnADesktop", {90, false, true, false}, true},
    {"Arithmetic", {.quality = 90, .arithmetic = true}, true},
    {"ArithmeticProgressive", {.quality = 90, .progressive = true, .arithmetic = true}, false},
    // Stored turned, as cameras and phones do, shown upright by its EXIF.
    {"TurnedAQuarterClockwise", {.quality = 90, .orientation = 6}, false},
    {"TurnedAQuarterAnticlockwiseOnADesktop", {.quality = 90, .orientation = 8}, true},
    {"TurnedHalfRound", {.quality = 90, .orientation = 3}, false},
    {"WebpLossless", {}, false, Saved::WEBP_LOSSLESS},
    {"WebpLossyOnADesktop", {}, true, Saved::WEBP_LOSSY},
};

// GoogleTest finds this by argument type and prints the name for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.name;
}

class FindJpeg : public testing::TestWithParam<Shot> {};

TEST_P(FindJpeg, GivesThePictureWithItsRunAndNumber) {
    constexpr std::uint32_t RUN = 777;
    constexpr std::uint32_t NUMBER = 250;
    const std::vector<std::uint8_t> picture =
        drawn_picture(start_random_state(RunNumber{RUN}), NUMBER);
    const RgbPicture shot = rgb_of_raster(picture);
    TemporaryFolder folder;
    // WebP rows are written under this .jpg name too, so the ending does not tell the tool the
    // format.
    const std::string file = (folder.path() / "shot.jpg").string();
    // The desktop goes round the picture before any turning, so a turned row stores the whole
    // screen turned.
    const RgbPicture shown =
        GetParam().on_a_desktop ? on_desktop(shot, 1280, 1024, 257, 131) : shot;
    const int orientation = GetParam().kind.orientation;
    if (GetParam().saved == Saved::JPEG) {
        // Pixels and kind must carry the same orientation: for 6 the pixels are stored turned and
        // the kind passes 6 on to the writer. 0 means stored as shown.
        write_jpeg(file, orientation == 0 ? shown : stored_for_orientation(shown, orientation),
                   GetParam().kind);
    } else {
        write_webp(file, shown, GetParam().saved == Saved::WEBP_LOSSLESS);
    }

    const ToolRun found = run_render_tool({"--find", file, "--state", std::to_string(RUN)});
    ASSERT_EQ(found.status, 0) << found.err;
    const std::vector<Place> places = places_in(found.out);
    // Stops the test unless there is exactly one place, so front() below never meets an empty
    // list.
    ASSERT_EQ(places, (std::vector<Place>{{RUN, NUMBER}})) << found.out;
    // Compares a fresh drawing of the place found with the raster from before saving, so lossy
    // compression cannot make the two differ.
    EXPECT_TRUE(rendered_picture(places.front()) == picture);
}

// The row's name ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shots, FindJpeg, testing::ValuesIn(SHOTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
