// Pictures already in the folder stay unless --force is given.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "render/picture_names.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_decoding.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {

namespace {

// Puts a text file where picture 2 of run 7 belongs, then has the tool draw pictures 1 to 3 into
// the same folder, so the clash comes in the middle of the run.
class ExistingPicture : public testing::Test {
  protected:
    void SetUp() override { std::ofstream(kept_path()) << KEPT; }

    std::filesystem::path kept_path() const { return folder_.path() / picture_file_name(7, 2); }
    // Reads the whole file, so a single byte added or lost shows up in the comparison with KEPT.
    std::string kept_text() const {
        std::ifstream file(kept_path());
        return {std::istreambuf_iterator<char>(file), {}};
    }
    ToolRun render(bool force) const {
        std::vector<std::string> args{"--state", "7",     "--count",
                                      "3",       "--out", folder_.path().string()};
        if (force) args.push_back("--force");
        return run_render_tool(args);
    }

    static constexpr const char* KEPT = "a picture of mine";
    TemporaryFolder folder_;
};

TEST_F(ExistingPicture, StopsTheRunBeforeAnyPictureIsWritten) {
    const ToolRun run = render(false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
    // Picture 1 has no file in its way. Its absence here shows that the tool looks for clashes
    // before it writes anything, not picture by picture.
    EXPECT_EQ(folder_.names(), std::set<std::string>{kept_path().filename().string()});
    EXPECT_EQ(kept_text(), KEPT);
}

TEST_F(ExistingPicture, IsReplacedWithForce) {
    const ToolRun run = render(true);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder_.names(),
              (std::set<std::string>{picture_file_name(7, 1), picture_file_name(7, 2),
                                     picture_file_name(7, 3)}));
    // Reading a PNG 640 pixels wide from this path proves that the text was overwritten; the names
    // alone would be the same either way.
    EXPECT_EQ(decode_png(kept_path()).width, 640u);
}

}  // namespace

}  // namespace mapgen
