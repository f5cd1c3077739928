// Runs ended midway by a signal, and runs writing into one folder at once:
// every file in the folder is a whole picture under its own name, and
// nothing else is there.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "image_reading/image_reading.h"
#include "render/picture_names.h"
#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// Each entry is a picture of run 9, whole; how many there are.
int whole_pictures_in(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const auto picture = parse_picture_file_name(name);
        EXPECT_TRUE(picture && picture->run_number == 9) << name;
        if (!picture) continue;
        EXPECT_NO_THROW({
            const RgbPicture image = read_image_as_rgb(entry.path());
            EXPECT_EQ(image.width * image.height, 640u * 480u) << name;
        }) << name;
        ++count;
    }
    return count;
}

std::string signal_name(const testing::TestParamInfo<int>& info) {
    return info.param == SIGINT ? "Interrupt" : info.param == SIGTERM ? "Terminate" : "Kill";
}

class Interrupted : public testing::TestWithParam<int> {};

TEST_P(Interrupted, LeavesOnlyWholePictures) {
    TemporaryFolder folder;
    const int pid =
        start_render_tool({"--state", "9", "--count", "1000", "--out", folder.path().string()});
    // Some pictures in, most not yet.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (folder.names().size() < 3 && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid, GetParam());
    EXPECT_EQ(wait_for_tool(pid), -1);
    const int count = whole_pictures_in(folder.path());
    EXPECT_GE(count, 3);
    EXPECT_LT(count, 1000);
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, testing::Values(SIGINT, SIGTERM, SIGKILL),
                         signal_name);

// Hidden names in the folder: the temporaries of writes that were stopped.
int hidden_in(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with('.');
    }
    return count;
}

class StoppedWhileReplacing : public testing::TestWithParam<int> {};

// Runs that replace every picture, each stopped after a time drawn from
// the length of a whole run: some within a link and its rename. A stop
// the program can catch leaves no temporary; after a kill the next run
// removes what it left.
TEST_P(StoppedWhileReplacing, LeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    const std::vector<std::string> args = {
        "--state", "9", "--count", "150", "--force", "--out", folder.path().string()};
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(wait_for_tool(start_render_tool(args)), 0);
    const auto whole_run = std::chrono::steady_clock::now() - started;
    std::mt19937 random(20270105);
    std::uniform_int_distribution<long long> delay(0, whole_run.count());
    for (int stop = 0; stop < 40; ++stop) {
        const int pid = start_render_tool(args);
        std::this_thread::sleep_for(decltype(whole_run)(delay(random)));
        kill(pid, GetParam());
        wait_for_tool(pid);
        if (GetParam() != SIGKILL) {
            ASSERT_EQ(hidden_in(folder.path()), 0) << "after stop " << stop;
        }
    }
    ASSERT_EQ(wait_for_tool(start_render_tool(args)), 0);
    EXPECT_EQ(hidden_in(folder.path()), 0);
    EXPECT_EQ(whole_pictures_in(folder.path()), 150);
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedWhileReplacing, testing::Values(SIGINT, SIGTERM, SIGKILL),
                         signal_name);

TEST(TwoRunsAtOnce, BothWriteEveryPictureWhole) {
    TemporaryFolder folder;
    const std::vector<std::string> args = {
        "--state", "9", "--count", "60", "--force", "--out", folder.path().string()};
    const int first = start_render_tool(args);
    const int second = start_render_tool(args);
    EXPECT_EQ(wait_for_tool(first), 0);
    EXPECT_EQ(wait_for_tool(second), 0);
    EXPECT_EQ(whole_pictures_in(folder.path()), 60);
}

}  // namespace
}  // namespace mapgen
