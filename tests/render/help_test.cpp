// -h and --help print the usage, --version the version, on standard output,
// and succeed.
#include <gtest/gtest.h>

#include <string>

#include "render/render_options.h"
#include "tests/render/tool_process.h"

namespace mapgen {

namespace {

class Help : public testing::TestWithParam<std::string> {};

TEST_P(Help, PrintsTheUsage) {
    const ToolRun run = run_render_tool({GetParam()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, render_usage());
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Spellings, Help, testing::Values("-h", "--help"));

TEST(Version, PrintsTheProjectVersionAlone) {
    const ToolRun run = run_render_tool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "mapgen-render " MAPGEN_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace

}  // namespace mapgen
