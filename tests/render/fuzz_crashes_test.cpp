// Every input that ever crashed --find, kept in fuzz/crashes: an answer or
// one line of refusal now, never a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/render/tool_process.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> crash_inputs() {
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(MAPGEN_FUZZ_CRASHES)) {
        inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST(FuzzCrashes, EachGetsAnAnswerOrOneLine) {
    const std::vector<fs::path> inputs = crash_inputs();
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        const ToolRun run = run_render_tool({"--find", input.string()});
        EXPECT_TRUE(run.status == 0 || run.status == 1 || run.status == 2)
            << input << " ended with " << run.status << ": " << run.err;
        if (run.status != 0) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << input << run.err;
        }
    }
}

}  // namespace
}  // namespace mapgen
