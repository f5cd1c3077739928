// --gallery: one valid page of every picture in the folder, drawn crisply
// by a real browser, naming every file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "headless/run_start.h"
#include "interfaces/palette.h"
#include "raster/raster.h"
#include "render/picture_names.h"
#include "render/png_reading.h"
#include "tests/render/browser.h"
#include "tests/render/temporary_folder.h"
#include "tests/render/tool_process.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

struct Shown {
    std::uint32_t run_number;
    int number;
};

// This call's pictures and an earlier call's.
const Shown SHOWN[] = {{3, 1}, {3, 2}, {70, 5}};

std::string text_of(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Gallery : public testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(folder_.path() / "notes.txt") << "not a picture";
        const std::string out = folder_.path().string();
        ASSERT_EQ(run_render_tool({"--state", "3", "--count", "2", "--out", out}).status, 0);
        const ToolRun run =
            run_render_tool({"--state", "70", "--first", "5", "--out", out, "--gallery"});
        ASSERT_EQ(run.status, 0) << run.err;
        page_ = folder_.path() / "index.html";
        html_ = text_of(page_);
    }

    TemporaryFolder folder_;
    fs::path page_;
    std::string html_;
};

TEST_F(Gallery, IsOneValidPageInOrderWithNothingFetchedOrRun) {
    EXPECT_FALSE(fs::exists(folder_.path() / "index.html.partial"));
    const ToolRun tidy = run_program({"tidy", "-errors", "-quiet", page_.string()});
    EXPECT_EQ(tidy.status, 0) << "tidy: " << tidy.err << tidy.out;
    EXPECT_NE(html_.find("image-rendering: pixelated"), std::string::npos);
    for (const char* fetching : {"<script", "http:", "https:", "//", "<link", "@import"}) {
        EXPECT_EQ(html_.find(fetching), std::string::npos) << fetching;
    }
    EXPECT_EQ(html_.find("notes.txt"), std::string::npos);
    std::size_t before = 0;
    for (const Shown& shown : SHOWN) {
        const std::string name = picture_file_name(shown.run_number, shown.number);
        const std::string command = "mapgen-render --state " + std::to_string(shown.run_number) +
                                    " --first " + std::to_string(shown.number) + " --out " +
                                    folder_.path().string();
        const std::size_t at = html_.find("src=\"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, before) << name << " out of order";
        EXPECT_NE(html_.find(command, at), std::string::npos) << command;
        before = at;
    }
}

TEST_F(Gallery, WithoutARunIsWrittenAgainTheSame) {
    fs::remove(page_);
    const ToolRun run = run_render_tool({"--gallery", "--out", folder_.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(text_of(page_), html_);
}

TEST_F(Gallery, NamesEveryFileInTheBrowser) {
    const ToolRun dom = browser_dom(page_);
    ASSERT_EQ(dom.status, 0) << dom.err;
    for (const Shown& shown : SHOWN) {
        const std::string name = picture_file_name(shown.run_number, shown.number);
        EXPECT_NE(dom.out.find(name + "<br>"), std::string::npos) << name << " in " << dom.out;
    }
}

bool is_palette_colour(const std::uint8_t* rgb) {
    for (const Rgb& c : PALETTE) {
        if (rgb[0] == c.r && rgb[1] == c.g && rgb[2] == c.b) return true;
    }
    return false;
}

constexpr std::size_t THUMB_WIDTH = SCREEN_WIDTH / 2;
constexpr std::size_t THUMB_HEIGHT = SCREEN_HEIGHT / 2;

// Whether the shot holds the picture at half size from (x, y): every box
// is there in its colour, and every pixel is a palette colour, as only a
// nearest-pixel scaling leaves them.
bool thumbnail_at(const RgbPicture& shot, const std::vector<std::uint8_t>& picture, std::size_t x,
                  std::size_t y) {
    for (std::size_t column = 0; column < 49; ++column) {
        for (std::size_t row = 0; row < 48; ++row) {
            const Rgb& colour = PALETTE[picture[(row * 10 + 5) * SCREEN_WIDTH + column * 10 + 5]];
            const std::uint8_t* seen = shot.at(x + column * 5 + 2, y + row * 5 + 2);
            if (seen[0] != colour.r || seen[1] != colour.g || seen[2] != colour.b) return false;
        }
    }
    for (std::size_t dy = 0; dy < THUMB_HEIGHT; ++dy) {
        for (std::size_t dx = 0; dx < THUMB_WIDTH; ++dx) {
            if (!is_palette_colour(shot.at(x + dx, y + dy))) return false;
        }
    }
    return true;
}

bool holds_thumbnail(const RgbPicture& shot, const std::vector<std::uint8_t>& picture) {
    for (std::size_t y = 0; y + THUMB_HEIGHT <= shot.height; ++y) {
        for (std::size_t x = 0; x + THUMB_WIDTH <= shot.width; ++x) {
            if (thumbnail_at(shot, picture, x, y)) return true;
        }
    }
    return false;
}

TEST_F(Gallery, DrawsEveryThumbnailCrisplyInTheBrowser) {
    const fs::path shot_file = folder_.path() / "browser.png";
    const ToolRun browser = browser_screenshot(page_, shot_file, 1400, 1200);
    ASSERT_EQ(browser.status, 0) << browser.err;
    const RgbPicture shot = read_png_as_rgb(shot_file);
    for (const Shown& shown : SHOWN) {
        const std::vector<std::uint8_t> picture =
            drawn_picture(start_random_state(StartState{shown.run_number}), shown.number);
        EXPECT_TRUE(holds_thumbnail(shot, picture))
            << picture_file_name(shown.run_number, shown.number) << " is not drawn";
    }
}

}  // namespace
}  // namespace mapgen
