// The gallery lists only what is a picture file, not whatever bears a
// picture's name, and names a folder that is no UTF-8 so that its name
// pastes back into a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

TEST(GalleryListing, NamesAFolderThatIsNoUtf8AsTheShellReadsIt) {
    TemporaryFolder folder;
    const fs::path out = folder.path() / "pictures \xff\xfe it's";
    ASSERT_EQ(run_render_tool({"--state", "1", "--out", out.string(), "--gallery"}).status, 0);
    const std::string html = text_of(out / "index.html");
    const std::string marker = "The folder <code>";
    const auto at = html.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string word =
        html.substr(at + marker.size(), html.find("</code>", at) - at - marker.size());
    EXPECT_TRUE(word.starts_with("$&#39;")) << word;
    // The page is text: no byte that is not UTF-8.
    EXPECT_EQ(html.find('\xff'), std::string::npos);
    // The word, HTML's escapes undone, names the folder for bash.
    std::string unescaped = word;
    for (const auto& [escape, plain] :
         {std::pair<std::string, std::string>{"&#39;", "'"}, {"&amp;", "&"}}) {
        for (auto found = unescaped.find(escape); found != std::string::npos;
             found = unescaped.find(escape)) {
            unescaped.replace(found, escape.size(), plain);
        }
    }
    const ToolRun shell = run_program({"bash", "-c", "printf %s " + unescaped});
    EXPECT_EQ(shell.out, fs::absolute(out).string());
}

}  // namespace
}  // namespace mapgen
