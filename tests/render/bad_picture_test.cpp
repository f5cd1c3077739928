// --find on files that are no picture of a run: status 2 and one line for
// a file that cannot be read as PNG, status 1 and one line for an image
// that shows no picture a run shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "runs/run_start.h"
#include "tests/render/tool_process.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// An unopened file gives an empty string here, not an error, so a failed write would show up later
// as an empty PNG.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode keeps the bytes as they are on every platform, and the unnamed stream closes before
// the function returns, so the tool can read the file at once.
void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Picture 40 of run 5, as a raster with one byte, a colour index, for each pixel and 640 pixels to
// a row.
std::vector<std::uint8_t> good_picture() {
    return drawn_picture(start_random_state(RunNumber{5}), 40);
}

// Goes through a file because write_png writes only to a path. That file stays in the folder, so
// its name must differ from the "picture.png" under test.
std::string good_png(const fs::path& folder) {
    const fs::path file = folder / "good.png";
    write_png(file, rgb_of_raster(good_picture()), PngKind::RGB);
    return bytes_of(file);
}

// Fills the inside of one box.
void with_box(std::vector<std::uint8_t>& raster, int column, int row, std::uint8_t colour) {
    // Boxes repeat every 10 pixels, and the loops leave pixel 0 of each step alone, so the lines
    // between boxes survive. Column 40, row 30 fills x 401 to 409 and y 301 to 309.
    for (int y = row * 10 + 1; y < row * 10 + 10; ++y) {
        for (int x = column * 10 + 1; x < column * 10 + 10; ++x) raster[y * 640 + x] = colour;
    }
}

// The picture with one box of another colour: sea becomes land, land
// another land.
std::vector<std::uint8_t> with_box_changed(int column, int row) {
    std::vector<std::uint8_t> raster = good_picture();
    // Samples the middle of the box, clear of its border: for column 40, row 30 that is x 405, y
    // 305.
    const std::uint8_t colour = raster[(row * 10 + 5) * 640 + column * 10 + 5];
    // Colour 2 turns into 6 and any other colour into 2, so the new colour differs from the old
    // one whatever the box held.
    with_box(raster, column, row, colour == 2 ? 6 : 2);
    return raster;
}

struct BadPicture {
    std::string name;
    int status;
    // Writes the image under test to `file`, and may use `folder` for helper files. Writing
    // nothing is allowed: that is how the "Missing" case works.
    std::function<void(const fs::path& file, const fs::path& folder)> make;
};

const BadPicture BAD_PICTURES[] = {
    {"Missing", 2, [](const fs::path&, const fs::path&) {}},
    {"Empty", 2, [](const fs::path& file, const fs::path&) { write_bytes(file, ""); }},
    {"Text", 2,
     [](const fs::path& file, const fs::path&) { write_bytes(file, "a picture, honestly\n"); }},
    {"Truncated", 2,
     [](const fs::path& file, const fs::path& folder) {
         // The first half keeps the PNG signature and header intact, so the reader starts well and
         // runs out of data partway.
         const std::string png = good_png(folder);
         write_bytes(file, png.substr(0, png.size() / 2));
     }},
    {"DamagedData", 2,
     [](const fs::path& file, const fs::path& folder) {
         std::string png = good_png(folder);
         // XOR with a value other than zero changes each of the 64 bytes. The range starts a third
         // of the way in, past the header, and stays inside the string as long as the PNG has at
         // least 96 bytes.
         for (std::size_t i = png.size() / 3; i < png.size() / 3 + 64; ++i) png[i] ^= 0x5A;
         write_bytes(file, png);
     }},
    {"WiderThanAnyScreen", 2,
     [](const fs::path& file, const fs::path&) { write_bytes(file, png_header_only(100000, 10)); }},
    {"LargerThanAnEightKScreen", 2,
     [](const fs::path& file, const fs::path&) { write_bytes(file, png_header_only(9000, 9000)); }},
    {"WhiteImage", 1,
     [](const fs::path& file, const fs::path&) {
         // Three bytes a pixel, all 255: a readable PNG of plain white, hence status 1 and not 2.
         write_png(file, RgbPicture{300, 200, std::vector<std::uint8_t>(300 * 200 * 3, 255)},
                   PngKind::RGB);
     }},
    {"GreyCopy", 1,
     [](const fs::path& file, const fs::path&) {
         write_png(file, rgb_of_raster(good_picture()), PngKind::GREY);
     }},
    {"HalfDrawn", 1,
     [](const fs::path& file, const fs::path&) {
         // Blanks columns 25 to 48 over all 48 rows with colour 0, which leaves the 25 columns on
         // the left as drawn. The lines between the boxes stay, since with_box fills insides only.
         std::vector<std::uint8_t> raster = good_picture();
         for (int column = 25; column < 49; ++column) {
             for (int row = 0; row < 48; ++row) with_box(raster, column, row, 0);
         }
         write_png(file, rgb_of_raster(raster), PngKind::RGB);
     }},
    // The first band finds the run; the program's generator then tells it apart.
    {"BoxChangedLate", 1,
     [](const fs::path& file, const fs::path&) {
         write_png(file, rgb_of_raster(with_box_changed(40, 30)), PngKind::RGB);
     }},
    {"BoxChangedFirst", 1,
     [](const fs::path& file, const fs::path&) {
         write_png(file, rgb_of_raster(with_box_changed(0, 0)), PngKind::RGB);
     }},
};

// Prints the name alone, as the function in `make` has no readable form.
void PrintTo(const BadPicture& c, std::ostream* os) {
    *os << c.name;
}

class BadPictureTest : public testing::TestWithParam<BadPicture> {};

TEST_P(BadPictureTest, OneLineAndItsStatus) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "picture.png";
    // The image must be made before the tool runs. Both paths lie in the same temporary folder,
    // which lasts until the checks are done.
    GetParam().make(file, folder.path());
    const ToolRun run = run_render_tool({"--find", file.string()});
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("mapgen-render: ")) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest, testing::ValuesIn(BAD_PICTURES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mapgen
