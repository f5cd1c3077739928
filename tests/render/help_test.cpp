// -h and --help print the usage, --version the version, on standard output,
// and succeed; or fail with the reason when the output cannot be written.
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

class FullDisk : public testing::TestWithParam<std::string> {};

TEST_P(FullDisk, FailsWithTheReason) {
    const ToolRun run = run_program(
        {"sh", "-c", std::string(MAPGEN_RENDER_PATH) + " " + GetParam() + " >/dev/full"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mapgen-render: cannot write to standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Options, FullDisk, testing::Values("--help", "--version"),
                         [](const auto& info) { return info.param.substr(2); });

}  // namespace

}  // namespace mapgen
