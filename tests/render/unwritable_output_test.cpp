// An output that cannot be written: status 2 and one line that names the
// user's own file or folder and the system's reason, and no file left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace fs = std::filesystem;

namespace mapgen {

namespace {

struct Unwritable {
    std::string name;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> args;  // "{dir}" stands for the test's folder
    std::string error;              // the same, after "mapgen-render: "
};

// Reading and entering stay allowed, so every_name_below can still walk the folder; without the
// write bit no entry can be created in it.
void read_only_folder(const fs::path& path) {
    fs::create_directory(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
}

// Each row becomes a test named by its first field, so the names must differ and hold no spaces.
// In the last row the folder's name has a raw escape byte and line break, which the message is
// expected to spell out as printable text, keeping it to one line.
const Unwritable UNWRITABLE[] = {
    {"ReadOnlyFolder",
     [](const fs::path& folder) { read_only_folder(folder / "pictures"); },
     {"--state", "7", "--out", "{dir}/pictures"},
     "cannot write '{dir}/pictures/map-s00007-000001.png': Permission denied"},
    {"InsideAReadOnlyFolder",
     [](const fs::path& folder) { read_only_folder(folder / "locked"); },
     {"--state", "7", "--out", "{dir}/locked/pictures"},
     "cannot create folder '{dir}/locked/pictures': Permission denied"},
    // The temporary file is written, but cannot take the picture's name.
    {"NameTakenByAFolder",
     [](const fs::path& folder) {
         // A folder that is not empty sits where the second picture belongs. The first picture is
         // written, the second fails, and the entry inside shows whether the user's folder
         // survived.
         fs::create_directories(folder / "pictures/map-s00007-000002.png/mine");
     },
     {"--state", "7", "--count", "2", "--force", "--out", "{dir}/pictures"},
     "cannot write '{dir}/pictures/map-s00007-000002.png': Is a directory"},
    {"DanglingLink",
     [](const fs::path& folder) { fs::create_symlink(folder / "nowhere", folder / "pictures"); },
     {"--state", "7", "--out", "{dir}/pictures"},
     "'{dir}/pictures' is a link to '{dir}/nowhere', which is not there"},
    {"AFileForTheFolder",
     [](const fs::path& folder) { std::ofstream(folder / "pictures") << "mine\n"; },
     {"--state", "7", "--out", "{dir}/pictures"},
     "'{dir}/pictures' is not a folder"},
    {"ALinkToAFileForTheFolder",
     [](const fs::path& folder) {
         std::ofstream(folder / "mine") << "mine\n";
         // This link leads to something that exists, so the expected message is that of a plain
         // file and names the link, not its target.
         fs::create_symlink(folder / "mine", folder / "pictures");
     },
     {"--state", "7", "--out", "{dir}/pictures"},
     "'{dir}/pictures' is not a folder"},
    {"NameThatSpeaksToTheTerminal",
     [](const fs::path& folder) { read_only_folder(folder / "\x1b[2J\n"); },
     {"--state", "7", "--out", "{dir}/\x1b[2J\n"},
     "cannot write '{dir}/\\x1b[2J\\n/map-s00007-000001.png': Permission denied"},
};

// googletest finds this by its name and argument types, and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Unwritable& c, std::ostream* os) {
    *os << c.name;
}

std::string with_folder(std::string text, const fs::path& folder) {
    // Each find takes up where the last replacement began, so a text with several placeholders,
    // such as the link message with two, is filled in throughout.
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
        text.replace(at, 5, folder.string());
    }
    return text;
}

// Gives bare names without their folders, in whatever order the file system lists them.
std::vector<std::string> every_name_below(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class UnwritableOutput : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableOutput, NamesTheUsersFileAndTheReason) {
    const Unwritable& c = GetParam();
    TemporaryFolder folder;
    c.prepare(folder.path());
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(with_folder(arg, folder.path()));
    // Taken after prepare, so the case's own files count as already there and are not mistaken for
    // something the tool left behind.
    const std::vector<std::string> before = every_name_below(folder.path());

    const ToolRun run = run_render_tool_bound_by_permissions(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mapgen-render: " + with_folder(c.error, folder.path()) + "\n");
    std::vector<std::string> after = every_name_below(folder.path());
    // Pictures before the one that failed are whole and stay.
    std::erase_if(after, [](const std::string& name) { return name == "map-s00007-000001.png"; });
    EXPECT_EQ(after, before);
}

// The last argument names the tests by case, as in
// Outputs/UnwritableOutput.NamesTheUsersFileAndTheReason/DanglingLink, where a number would stand
// otherwise.
INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutput, testing::ValuesIn(UNWRITABLE),
                         [](const auto& info) { return info.param.name; });

// A folder the user may write in but not list is written, with nothing of
// it to clean up first.
TEST(UnlistedFolder, IsWrittenAll) {
    TemporaryFolder folder;
    const fs::path out = folder.path() / "drop";
    fs::create_directory(out);
    // Write and enter without read: a file can be created and opened by its name, but listing the
    // folder is refused.
    fs::permissions(out, fs::perms::owner_write | fs::perms::owner_exec);
    const ToolRun run = run_render_tool_bound_by_permissions(
        {"--state", "7", "--count", "2", "--force", "--out", out.string()});
    // The read bit must be back before every_name_below lists the folder.
    fs::permissions(out, fs::perms::owner_all);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names = every_name_below(out);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"map-s00007-000001.png", "map-s00007-000002.png"}));
}

// Standard output on a full disk: the system's reason, however much was
// written before.
struct FullOutput {
    std::string name;
    std::vector<std::string> args;  // "{picture}" stands for a picture on the loop
};

const FullOutput FULL_OUTPUTS[] = {
    {"OneCellMap", {"--state", "7", "--cells"}},
    {"TwentyCellMaps", {"--state", "7", "--count", "20", "--cells"}},
    {"Help", {"--help"}},
    {"Version", {"--version"}},
    // Every run shows it: its lines fill the buffer many times over.
    {"FindAllOfALoopPicture", {"--find", "{picture}", "--all"}},
};

void PrintTo(const FullOutput& c, std::ostream* os) {
    *os << c.name;
}

class FullStandardOutput : public testing::TestWithParam<FullOutput> {};

TEST_P(FullStandardOutput, GivesTheSystemsReason) {
    TemporaryFolder folder;
    // The shell takes the tool's path as $0 and the arguments after it as $@, so none of them is
    // parsed as shell text. Its redirection replaces the file run_command set up for standard
    // output, while standard error is still captured. exec puts the tool in the shell's place, so
    // the status is the tool's own.
    std::vector<std::string> command = {"sh", "-c", "exec \"$0\" \"$@\" > /dev/full",
                                        MAPGEN_RENDER_PATH};
    for (const std::string& arg : GetParam().args) {
        if (arg != "{picture}") {
            command.push_back(arg);
            continue;
        }
        // The picture has to exist before --find can read it. This run's output is captured as
        // usual, and a failure ends the test here.
        ASSERT_EQ(
            run_render_tool({"--state", "0", "--first", "300", "--out", folder.path().string()})
                .status,
            0);
        command.push_back((folder.path() / "map-s00000-000300.png").string());
    }
    const ToolRun run = run_program(command);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mapgen-render: cannot write to standard output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, FullStandardOutput, testing::ValuesIn(FULL_OUTPUTS),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace mapgen
