// The pictures shown in the documentation are the tool's own: each one, drawn
// again from the run and number in its name, has the same pixels and palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "render/picture_names.h"
#include "tests/render/tool_process.h"
#include "tests/support/png_decoding.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

namespace mapgen {

namespace {

TEST(DocsPictures, AreWhatTheirNamesDraw) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(MAPGEN_DOCS_PICTURES)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        unsigned state = 0;
        int picture = 0;
        ASSERT_EQ(std::sscanf(name.c_str(), "map-s%5u-%6d.png", &state, &picture), 2);
        ASSERT_EQ(picture_file_name(state, picture), name);

        TemporaryFolder folder;
        const ToolRun run =
            run_render_tool({"--state", std::to_string(state), "--first", std::to_string(picture),
                             "--out", folder.path().string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const DecodedPng drawn = decode_png(folder.path() / name);
        const DecodedPng shown = decode_png(entry.path());
        EXPECT_TRUE(shown.pixels == drawn.pixels);
        EXPECT_TRUE(std::equal(
            shown.palette.begin(), shown.palette.end(), drawn.palette.begin(), drawn.palette.end(),
            [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }));
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no pictures in " << MAPGEN_DOCS_PICTURES;
}

}  // namespace

}  // namespace mapgen
