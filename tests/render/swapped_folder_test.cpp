// The output folder swapped for a link to another while a run writes:
// every file still goes into the folder that was opened, nothing into the
// link's target. And hidden temporaries that a stopped run left are taken
// away by the next run, but never one that a running write holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "image_reading/image_reading.h"
#include "render/picture_names.h"
#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

constexpr int COUNT = 1000;

void wait_for_names(const fs::path& folder, std::size_t count) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::distance(fs::directory_iterator(folder), fs::directory_iterator()) <
               static_cast<std::ptrdiff_t>(count) &&
           std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(SwappedFolder, ReceivesNothingThroughTheLink) {
    TemporaryFolder folder;
    const fs::path out = folder.path() / "out";
    const fs::path moved = folder.path() / "moved";
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directory(out);
    fs::create_directory(elsewhere);
    const int pid = start_render_tool({"--state", "9", "--count", std::to_string(COUNT), "--force",
                                       "--gallery", "--out", out.string()});
    wait_for_names(out, 3);
    fs::rename(out, moved);
    fs::create_directory_symlink(elsewhere, out);
    EXPECT_EQ(wait_for_tool(pid), 0);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << *fs::directory_iterator(elsewhere);
    const std::set<std::string> names = names_in(moved);
    EXPECT_EQ(names.size(), COUNT + 1u);
    EXPECT_TRUE(names.contains("index.html"));
    EXPECT_TRUE(names.contains(picture_file_name(9, COUNT)));
}

// A temporary's name for the picture, as a stopped run leaves it.
std::string left_temporary(const std::string& name, int serial) {
    return "." + name + ".999999-" + std::to_string(serial) + ".tmp";
}

TEST(LeftTemporaries, AreRemovedUnlessHeldOrNotOurs) {
    TemporaryFolder folder;
    const fs::path& out = folder.path();
    const std::string picture = picture_file_name(7, 1);
    const std::string left = left_temporary(picture, 0);
    const std::string held = left_temporary(picture, 1);
    const std::string linked = left_temporary(picture, 2);
    const std::string page_left = left_temporary("index.html", 3);
    const std::string not_ours = left_temporary("notes.txt", 4);
    for (const std::string& name : {left, held, page_left, not_ours}) {
        std::ofstream(out / name) << "part of a picture";
    }
    fs::create_symlink(out / not_ours, out / linked);
    // As a running write holds its temporary: locked.
    const int holder = open((out / held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    const ToolRun run = run_render_tool({"--state", "7", "--out", out.string()});
    close(holder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(names_in(out), (std::set<std::string>{picture, held, linked, not_ours}));
}

// Runs that replace their pictures, killed at random moments: whatever a
// kill leaves, the next run in the folder leaves only whole pictures.
TEST(StoppedForcedRuns, LeaveNothingAfterTheNextRun) {
    TemporaryFolder folder;
    const fs::path& out = folder.path();
    const std::vector<std::string> args = {"--state", "9",         "--count", "40",
                                           "--force", "--gallery", "--out",   out.string()};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run_render_tool(args).status, 0);
    const auto whole_run = std::chrono::steady_clock::now() - start;
    std::mt19937 random(2026);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole_run).count());
    for (int kill_number = 0; kill_number < 40; ++kill_number) {
        const int pid = start_render_tool(args);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(pid, kill_number % 2 == 0 ? SIGKILL : SIGTERM);
        wait_for_tool(pid);
        for (const std::string& name : names_in(out)) {
            if (!parse_picture_file_name(name)) continue;
            EXPECT_NO_THROW(read_image_as_rgb(out / name)) << name;
        }
    }
    ASSERT_EQ(run_render_tool(args).status, 0);
    std::set<std::string> expected = {"index.html"};
    for (int picture = 1; picture <= 40; ++picture) expected.insert(picture_file_name(9, picture));
    EXPECT_EQ(names_in(out), expected);
}

}  // namespace
}  // namespace mapgen
