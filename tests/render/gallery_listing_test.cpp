// The gallery lists only what is a picture file, not whatever bears a
// picture's name, and names its folder, whatever the name, so that it
// pastes back into a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

std::string text_of(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GalleryListing, TakesOnlyRegularPngFiles) {
    TemporaryFolder folder;
    const fs::path& out = folder.path();
    ASSERT_EQ(run_render_tool({"--state", "1", "--first", "4", "--out", out.string()}).status, 0);
    fs::create_symlink("/etc/passwd", out / "map-s00001-000001.png");
    fs::create_directory(out / "map-s00001-000002.png");
    std::ofstream(out / "map-s00001-000003.png") << "not a picture\n";
    fs::create_symlink(out / "map-s00001-000004.png", out / "map-s00001-000005.png");
    const ToolRun run = run_render_tool({"--gallery", "--out", out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string html = text_of(out / "index.html");
    EXPECT_NE(html.find("src=\"map-s00001-000004.png\""), std::string::npos);
    for (const char* name : {"000001", "000002", "000003", "000005"}) {
        EXPECT_EQ(html.find(std::string("map-s00001-") + name), std::string::npos) << name;
    }
}

// A picture file numbered beyond what --first and --count reach gets no
// command that mapgen-render would refuse.
TEST(GalleryListing, OffersOnlyCommandsThatAreTaken) {
    TemporaryFolder folder;
    const fs::path& out = folder.path();
    ASSERT_EQ(
        run_render_tool({"--state", "1", "--first", "99999", "--count", "2", "--out", out.string()})
            .status,
        0);
    fs::copy_file(out / "map-s00001-100000.png", out / "map-s00001-100001.png");
    ASSERT_EQ(run_render_tool({"--gallery", "--out", out.string()}).status, 0);
    const std::string html = text_of(out / "index.html");
    EXPECT_NE(html.find("--state 1 --first 100000 --out"), std::string::npos) << html;
    EXPECT_EQ(html.find("--first 100001"), std::string::npos) << html;
    EXPECT_NE(html.find("draws pictures 1 to 100000 of a run, not this one"), std::string::npos)
        << html;
}

// Folder names as an attacker picks them: quotes that end a word, a
// command after them, control characters, bytes that are no UTF-8.
const char* const HOSTILE_NAMES[] = {
    "pics it's",
    "pics\x01'; touch HACKED #",
    "pics $(touch HACKED) `touch HACKED` \\ %s %% \\n",
    "pictures \xff\xfe it's",
    "new\nline",
    "ends in a newline\n",
    "\x1b]0;title\x07 \xc2\x9b\x33\x31m",
    "-starts like an option",
};

class HostileFolderName : public testing::TestWithParam<const char*> {};

// The word the page gives names the folder for bash and for Debian's sh
// alike, runs nothing, and holds no control character: the page stays
// valid UTF-8.
TEST_P(HostileFolderName, IsReadBackTheSameByEveryShell) {
    TemporaryFolder folder;
    const fs::path out = folder.path() / GetParam();
    ASSERT_EQ(run_render_tool({"--state", "1", "--out", out.string(), "--gallery"}).status, 0);
    const std::string html = text_of(out / "index.html");
    const std::string marker = "The folder <code>";
    const auto at = html.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string word =
        html.substr(at + marker.size(), html.find("</code>", at) - at - marker.size());
    for (const char c : word) {
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << word;
    }
    const ToolRun tidy = run_program({"tidy", "-errors", "-quiet", (out / "index.html").string()});
    EXPECT_EQ(tidy.status, 0) << "tidy: " << tidy.err << tidy.out;
    std::string unescaped = word;
    for (const auto& [escape, plain] : {std::pair<std::string, std::string>{"&#39;", "'"},
                                        {"&quot;", "\""},
                                        {"&lt;", "<"},
                                        {"&gt;", ">"},
                                        {"&amp;", "&"}}) {
        for (auto found = unescaped.find(escape); found != std::string::npos;
             found = unescaped.find(escape)) {
            unescaped.replace(found, escape.size(), plain);
        }
    }
    // A trailing newline would be lost by the shell: the word adds a '/'.
    std::string expected = fs::absolute(out).string();
    if (expected.ends_with('\n')) expected += '/';
    for (const char* shell : {"bash", "dash"}) {
        TemporaryFolder work;
        const ToolRun run = run_program(
            {shell, "-c", "cd '" + work.path().string() + "' && printf %s " + unescaped});
        EXPECT_EQ(run.out, expected) << shell << ": " << unescaped;
        EXPECT_TRUE(work.names().empty()) << shell << " ran a command in " << unescaped;
    }
    // The folder holds what it did; nothing was made beside it.
    EXPECT_EQ(folder.names(), std::set<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Names, HostileFolderName, testing::ValuesIn(HOSTILE_NAMES));

// A folder without pictures: the names it leaves out are shown as escapes.
TEST(GalleryListing, NamesWhatItLeavesOutAsValidText) {
    TemporaryFolder folder;
    for (const char* name : {"bad \xff\xfe", "ctl \x1b[2J\x07", "c1 \xc2\x9b\x31m"}) {
        std::ofstream(folder.path() / name) << "not a picture";
    }
    ASSERT_EQ(run_render_tool({"--gallery", "--out", folder.path().string()}).status, 0);
    const fs::path page = folder.path() / "index.html";
    const ToolRun tidy = run_program({"tidy", "-errors", "-quiet", page.string()});
    EXPECT_EQ(tidy.status, 0) << "tidy: " << tidy.err << tidy.out;
    const std::string html = text_of(page);
    for (const char* shown : {"bad \\xff\\xfe", "ctl \\x1b[2J\\x07", "c1 \\xc2\\x9b1m"}) {
        EXPECT_NE(html.find(shown), std::string::npos) << shown << " in " << html;
    }
}

}  // namespace
}  // namespace mapgen
