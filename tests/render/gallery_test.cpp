// --gallery: one valid page of every picture in the folder, drawn crisply
// by a real browser, naming every file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "image_reading/image_reading.h"
#include "interfaces/palette.h"
#include "raster/raster.h"
#include "render/picture_names.h"
#include "runs/run_start.h"
#include "tests/render/browser.h"
#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// Fills a temporary folder through two calls of the tool, the second of which also writes
// index.html, and checks that page as raw text, as the DOM a browser builds and as a browser's
// screenshot. The fixture keeps the folder, the page's path and its text as first written. SHOWN
// ties the tests together: it must list just the pictures SetUp draws, in the order the page shows
// them, as tests match the page's elements to it by index. Further tests set up folders of their
// own, for a program found through PATH and for folders without pictures.
struct Shown {
    std::uint32_t run_number;
    int number;
};

// This call's pictures and an earlier call's.
const Shown SHOWN[] = {{3, 1}, {3, 2}, {70, 5}};

// A file that can't be opened reads as an empty string, so a missing page shows up as text that
// isn't found.
std::string text_of(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Gallery : public testing::Test {
  protected:
    void SetUp() override {
        // Written before the page is made, so that the gallery meets a file it has to leave out.
        std::ofstream(folder_.path() / "notes.txt") << "not a picture";
        const std::string out = folder_.path().string();
        // No --gallery here: these two pictures reach the page only if the next call lists what
        // the folder already holds.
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
    // The bare "//" also catches addresses without a scheme, so the page may not hold two slashes
    // in a row anywhere, not even in a path or a comment.
    for (const char* fetching : {"<script", "http:", "https:", "//", "<link", "@import"}) {
        EXPECT_EQ(html_.find(fetching), std::string::npos) << fetching;
    }
    EXPECT_EQ(html_.find("notes.txt"), std::string::npos);
    std::size_t before = 0;
    for (const Shown& shown : SHOWN) {
        const std::string name = picture_file_name(shown.run_number, shown.number);
        const std::string command = "mapgen-render --state " + std::to_string(shown.run_number) +
                                    " --first " + std::to_string(shown.number) +
                                    " --out mapgen-pictures";
        // The search starts from the top each time, so the check against the previous position is
        // what proves the order: run 3's pictures 1 and 2, then run 70's picture 5.
        const std::size_t at = html_.find("src=\"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, before) << name << " out of order";
        // Searching from the image onwards makes the command stand after its own picture. The text
        // also matches when a folder path precedes the program's name.
        EXPECT_NE(html_.find(command, at), std::string::npos) << command;
        before = at;
    }
}

TEST_F(Gallery, WithoutARunIsWrittenAgainTheSame) {
    // With the old page gone, the text read below can only come from the second call. Equal text
    // means that nothing in the page may depend on the call that wrote it, such as that call's run
    // or the time.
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
        // The line break after the name tells visible text from the same name in an attribute,
        // where a quote follows it.
        EXPECT_NE(dom.out.find(name + "<br>"), std::string::npos) << name << " in " << dom.out;
    }
}

// The text of each element of that name in the page as the browser read
// it, in order.
std::vector<std::string> elements(const std::string& dom, const std::string& start,
                                  const std::string& end) {
    std::vector<std::string> found;
    // The next search begins just after the last start mark, not after its end mark, so a start
    // inside a found text counts as well. A start with no end after it is dropped. The marks
    // themselves are cut off the results.
    for (std::size_t at = dom.find(start); at != std::string::npos; at = dom.find(start, at)) {
        at += start.size();
        const std::size_t stop = dom.find(end, at);
        if (stop == std::string::npos) break;
        found.push_back(dom.substr(at, stop - at));
    }
    return found;
}

// Binary mode keeps the bytes as they are on any platform, which comparing PNG files needs.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Gallery, LinksEveryThumbnailToItsPictureInTheBrowser) {
    const ToolRun dom = browser_dom(page_);
    ASSERT_EQ(dom.status, 0) << dom.err;
    const std::vector<std::string> links = elements(dom.out, "<a href=\"", "</a>");
    // Equal counts rule out stray links and keep SHOWN[i] within its bounds below.
    ASSERT_EQ(links.size(), std::size(SHOWN)) << dom.out;
    ASSERT_EQ(elements(dom.out, "<img ", ">").size(), std::size(SHOWN)) << dom.out;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::string name = picture_file_name(SHOWN[i].run_number, SHOWN[i].number);
        // The start mark ends inside the href attribute, so each text begins with the link's
        // target, as in map-s00003-000001.png"><img src="map-s00003-000001.png". A bare file name
        // keeps the link relative to the page's folder.
        EXPECT_TRUE(links[i].starts_with(name + "\"><img src=\"" + name + "\"")) << links[i];
        EXPECT_TRUE(fs::is_regular_file(folder_.path() / name)) << name;
    }
}

// Pasted into Debian's sh in a folder of its own, mapgen-render not in
// PATH: each names the program by the path it was run from, and draws its
// picture again.
TEST_F(Gallery, EveryCommandRunAsShownFromANewFolderSucceeds) {
    const ToolRun dom = browser_dom(page_);
    ASSERT_EQ(dom.status, 0) << dom.err;
    const std::string program = MAPGEN_RENDER_PATH;
    // Having the program's path in the start mark skips code elements that hold other things, such
    // as file names. The path is cut off with the mark, so the next line puts it back.
    std::vector<std::string> commands = elements(dom.out, "<code>" + program + " ", "</code>");
    for (std::string& command : commands) command.insert(0, program + " ");
    ASSERT_EQ(commands.size(), std::size(SHOWN)) << dom.out;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        TemporaryFolder user;
        // The command's --out is relative, so the cd decides where mapgen-pictures is made; &&
        // keeps the command from running elsewhere if the cd fails.
        const ToolRun run =
            run_program({"sh", "-c", "cd '" + user.path().string() + "' && " + commands[i]});
        EXPECT_EQ(run.status, 0) << commands[i] << ": " << run.err;
        const std::string name = picture_file_name(SHOWN[i].run_number, SHOWN[i].number);
        const fs::path drawn = user.path() / "mapgen-pictures" / name;
        // Must come before the comparison, as bytes_of gives an empty string for a missing file.
        ASSERT_TRUE(fs::exists(drawn)) << commands[i] << " drew no " << drawn;
        EXPECT_EQ(bytes_of(drawn), bytes_of(folder_.path() / name)) << commands[i];
    }
}

// Found through PATH, the program is named as the user does.
TEST(GalleryCommands, NameTheProgramAloneWhenPathFindsIt) {
    TemporaryFolder folder;
    const std::string tools = fs::path(MAPGEN_RENDER_PATH).parent_path().string();
    const char* path = std::getenv("PATH");
    // The tool's folder comes first in PATH, so that this build is run and not an installed one.
    // env changes PATH for the child alone, and an unset PATH is replaced by "" because a string
    // can't be built from a null pointer.
    const ToolRun run =
        run_program({"env", "PATH=" + tools + ":" + (path != nullptr ? path : ""), "mapgen-render",
                     "--state", "3", "--out", folder.path().string(), "--gallery"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string html = text_of(folder.path() / "index.html");
    EXPECT_NE(html.find("<code>mapgen-render --state 3 --first 1 --out mapgen-pictures</code>"),
              std::string::npos)
        << html;
}

// A folder without pictures: the page names what it left out, and why.
TEST(GalleryOfNoPictures, NamesWhatItLeftOut) {
    TemporaryFolder folder;
    std::ofstream(folder.path() / "notes.txt") << "not a picture";
    // Close to a picture's name but without the padding: run 1's first picture would be
    // map-s00001-000001.png.
    std::ofstream(folder.path() / "map-s1-1.png") << "not named as mapgen names them";
    const ToolRun run = run_render_tool({"--gallery", "--out", folder.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const ToolRun dom = browser_dom(folder.path() / "index.html");
    ASSERT_EQ(dom.status, 0) << dom.err;
    EXPECT_NE(dom.out.find("No pictures of mapgen"), std::string::npos) << dom.out;
    EXPECT_NE(dom.out.find("map-s<var>SSSSS</var>-<var>KKKKKK</var>.png"), std::string::npos)
        << dom.out;
    for (const char* name : {"notes.txt", "map-s1-1.png"}) {
        EXPECT_NE(dom.out.find(std::string("<code>") + name + "</code>"), std::string::npos)
            << name << " in " << dom.out;
    }
}

// A misspelt folder is refused with the system's reason, and not made.
TEST(GalleryOfNoPictures, OfAFolderThatIsNotThereIsRefused) {
    TemporaryFolder folder;
    const fs::path missing = folder.path() / "picturse";
    const ToolRun run = run_render_tool({"--gallery", "--out", missing.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    // Drawing into a missing --out folder makes it, as the pasted commands above rely on; a
    // gallery alone must not.
    EXPECT_FALSE(fs::exists(missing));
}

// Reads three bytes, red, green and blue, and wants an exact match, so a colour blended from two
// neighbours fails unless it happens to equal another entry.
bool is_palette_colour(const std::uint8_t* rgb) {
    for (const Rgb& c : PALETTE) {
        if (rgb[0] == c.r && rgb[1] == c.g && rgb[2] == c.b) return true;
    }
    return false;
}

// Half of 640 by 480, so 320 by 240: the size at which the page has to show a picture for the
// search below to find it.
constexpr std::size_t THUMB_WIDTH = SCREEN_WIDTH / 2;
constexpr std::size_t THUMB_HEIGHT = SCREEN_HEIGHT / 2;

// Whether the shot holds the picture at half size from (x, y): every box
// is there in its colour, and every pixel is a palette colour, as only a
// nearest-pixel scaling leaves them.
bool thumbnail_at(const RgbPicture& shot, const std::vector<std::uint8_t>& picture, std::size_t x,
                  std::size_t y) {
    // Compares the middle of each 10-pixel box with the middle of its 5-pixel copy. Column 3, row
    // 2 is read at (35, 25) in the picture and at (17, 12) in the thumbnail. This runs first
    // because it turns down most wrong positions after a few boxes, before the costly scan of all
    // pixels.
    for (std::size_t column = 0; column < 49; ++column) {
        for (std::size_t row = 0; row < 48; ++row) {
            const Rgb& colour = PALETTE[picture[(row * 10 + 5) * SCREEN_WIDTH + column * 10 + 5]];
            const std::uint8_t* seen = shot.at(x + column * 5 + 2, y + row * 5 + 2);
            if (seen[0] != colour.r || seen[1] != colour.g || seen[2] != colour.b) return false;
        }
    }
    // Box middles can keep their colour under smooth scaling while the edges blend, so the whole
    // area is scanned. It also covers the part to the right of the 49 columns.
    for (std::size_t dy = 0; dy < THUMB_HEIGHT; ++dy) {
        for (std::size_t dx = 0; dx < THUMB_WIDTH; ++dx) {
            if (!is_palette_colour(shot.at(x + dx, y + dy))) return false;
        }
    }
    return true;
}

// Tries every position, as the page's layout isn't known here. The bounds add to x and y rather
// than subtract from the shot's size, which would wrap round for a shot smaller than a thumbnail;
// such a shot gives false.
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
    // The window has to be large enough to show all the thumbnails whole without scrolling, so
    // adding to SHOWN may call for a larger one.
    const ToolRun browser = browser_screenshot(page_, shot_file, 1400, 1200);
    ASSERT_EQ(browser.status, 0) << browser.err;
    const RgbPicture shot = read_image_as_rgb(shot_file);
    for (const Shown& shown : SHOWN) {
        // Drawn afresh from the run's start, not read from the PNG, so a wrong picture file fails
        // here too.
        const std::vector<std::uint8_t> picture =
            drawn_picture(start_random_state(RunNumber{shown.run_number}), shown.number);
        EXPECT_TRUE(holds_thumbnail(shot, picture))
            << picture_file_name(shown.run_number, shown.number) << " is not drawn";
    }
}

}  // namespace
}  // namespace mapgen
