/*
 * Runs the Windows build of mapgen-render under wine and holds it to what the Linux build does, or
 * to fixed messages and exit statuses. The tests share one path: render() draws three pictures
 * from state 4321 into a folder under /tmp, files_in() reads a folder into memory, and find_in()
 * asks a build which picture a screenshot shows. Paths given to the Windows program go through
 * windows_path() first, while the tests look at the same files by their Linux paths.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image_reading/image_reading.h"
#include "tests/render/tool_process.h"
#include "tests/support/jpeg_writing.h"
#include "tests/window/child_process.h"
#include "tests/wine/wine_programs.h"

namespace mapgen {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Keyed by bare file name, so that two folders can be compared whatever their paths. Hidden files
// are listed too, which lets a leftover temporary show up as a difference.
Files files_in(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Takes argv by value, so the caller's list stays as it was and options already in it come before
// these. A timeout is a fatal failure, which leaves only this function: callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well. A wrong exit status is recorded without stopping them.
void render(std::vector<std::string> argv, const std::string& out) {
    for (const char* argument : {"--state", "4321", "--count", "3", "--out"}) {
        argv.push_back(argument);
    }
    argv.push_back(out);
    ChildProcess render(
        ChildProcess::Options{.argv = argv, .environment = {}, .capture_stderr = true});
    const std::optional<ChildProcess::Exit> exit = render.wait_for_exit(60s);
    ASSERT_TRUE(exit) << argv[0] << " still running after 60 s";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 0)
        << exit->describe() << ": " << render.captured_stderr();
}

// What a finder prints of a file, standard output and error, its lines
// ended as on Linux, and its status.
ToolRun find_in(std::vector<std::string> argv, const std::string& file) {
    // A time, so that the answer names no time nearest now.
    argv.insert(argv.end(), {"--find", file, "--time", "00:02:58.490"});
    ToolRun run = run_program(argv);
    // Drops the carriage returns of Windows line ends, so that the answers of both builds can be
    // compared as plain strings.
    for (std::string* text : {&run.out, &run.err}) std::erase(*text, '\r');
    return run;
}

}  // namespace

// A screenshot saved as JPEG, read through the Windows build's libjpeg, is
// answered as the Linux build answers it.
TEST(WineRenderTest, FindsAJpegScreenshotAsTheLinuxBuildDoes) {
    char pattern[] = "/tmp/mapgen-wine-find-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    ASSERT_NO_FATAL_FAILURE(render({MAPGEN_RENDER_PATH}, folder.string()));
    const fs::path shot = folder / "shot.jpg";
    // JPEG is lossy, so the finder gets pixels that may differ a little from the picture drawn,
    // and must still name it.
    write_jpeg(shot, read_image_as_rgb(folder / "map-s04321-000001.png"), JpegKind{});
    const ToolRun linux_answer = find_in({MAPGEN_RENDER_PATH}, shot.string());
    const ToolRun windows_answer =
        find_in(wine_program("mapgen-render.exe"), windows_path(shot.string()));
    fs::remove_all(folder);
    EXPECT_EQ(linux_answer.status, 0) << linux_answer.err;
    // The Linux answer is checked by itself first; otherwise two builds failing alike would pass
    // the comparison below.
    EXPECT_TRUE(linux_answer.out.starts_with("--state 4321 --first 1 ")) << linux_answer.out;
    EXPECT_EQ(windows_answer.status, linux_answer.status) << windows_answer.err;
    EXPECT_EQ(windows_answer.out, linux_answer.out);
}

// Given its folder as a Windows path, the Windows build writes the Linux
// build's files, byte for byte; run again with --force, it replaces them,
// adds the page and removes the hidden temporary a stopped run left.
TEST(WineRenderTest, WritesTheSameFilesAsTheLinuxBuild) {
    char pattern[] = "/tmp/mapgen-wine-render-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    ASSERT_NO_FATAL_FAILURE(render({MAPGEN_RENDER_PATH}, (folder / "linux").string()));
    const std::string windows_folder = windows_path((folder / "windows").string());
    ASSERT_NO_FATAL_FAILURE(render(wine_program("mapgen-render.exe"), windows_folder));
    const Files linux_files = files_in(folder / "linux");
    const Files windows_files = files_in(folder / "windows");
    // Stands for the temporary of a stopped run. files_in() lists dot files, so if --force left it
    // there, the last comparison would find one file too many.
    std::ofstream(folder / "windows" / ".map-s04321-000002.png.999999-0.tmp") << "left";
    std::vector<std::string> again = wine_program("mapgen-render.exe");
    again.insert(again.end(), {"--force", "--gallery"});
    ASSERT_NO_FATAL_FAILURE(render(again, windows_folder));
    Files replaced = files_in(folder / "windows");
    // The contents are in memory by now, so the folder can go before the assertions below, which
    // may leave the test early.
    fs::remove_all(folder);
    // Three files for --count 3; without this, two empty folders would pass the loop. Equal sizes
    // and each Linux name found among the Windows ones make the two sets of names the same.
    ASSERT_EQ(linux_files.size(), 3u);
    ASSERT_EQ(windows_files.size(), linux_files.size());
    for (const auto& [name, bytes] : linux_files) {
        ASSERT_TRUE(windows_files.contains(name)) << name << " is missing";
        EXPECT_TRUE(windows_files.at(name) == bytes) << name << " differs";
    }
    // erase() returns 1 only if the page was there, which proves --gallery wrote it, and takes it
    // out so that the rest can be compared with the first run, made without it.
    EXPECT_EQ(replaced.erase("index.html"), 1u);
    EXPECT_TRUE(replaced == windows_files) << replaced.size() << " files after --force";
}

// Names in any script reach the files by the names given, and messages
// give them as they are. Wine passes its own arguments in the locale's
// characters.
TEST(WineRenderTest, WritesAndReadsNamesInAnyScript) {
    setenv("LC_ALL", "C.UTF-8", 1);
    char pattern[] = "/tmp/mapgen-wine-names-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    // The first name is split in two literals because a hex escape takes in as many hex digits as
    // follow it, and the letter d is one.
    for (const std::string name : {"\xc5\x81\xc3\xb3"
                                   "d\xc5\xba",
                                   "\xd0\xa1\xd0\xbd\xd0\xb8\xd0\xbc\xd0\xbe\xd0\xba "
                                   "\xd1\x8d\xd0\xba\xd1\x80\xd0\xb0\xd0\xbd\xd0\xb0",
                                   "\xe6\x88\xaa\xe5\x9b\xbe"}) {
        // A char8_t string tells fs::path that the bytes are UTF-8.
        const fs::path out = folder / fs::path(std::u8string(name.begin(), name.end()));
        ASSERT_NO_FATAL_FAILURE(
            render(wine_program("mapgen-render.exe"), windows_path(out.string())));
        EXPECT_EQ(files_in(out).size(), 3u) << name;
        // Lies beside the folder, not in it, so the file's own name carries the script when the
        // finder opens it.
        const fs::path shot = out.string() + ".png";
        fs::copy_file(out / "map-s04321-000001.png", shot);
        const ToolRun found =
            find_in(wine_program("mapgen-render.exe"), windows_path(shot.string()));
        EXPECT_EQ(found.status, 0) << name << ": " << found.err;
        EXPECT_TRUE(found.out.starts_with("--state 4321 --first 1 ")) << name << ": " << found.out;
        // Nothing makes this .jpg, so the finder must fail with status 2 and quote the path
        // exactly as it was given.
        const std::string missing = windows_path(out.string() + ".jpg");
        const ToolRun not_there = find_in(wine_program("mapgen-render.exe"), missing);
        EXPECT_EQ(not_there.status, 2) << name;
        EXPECT_NE(not_there.err.find("'" + missing + "'"), std::string::npos) << not_there.err;
    }
    fs::remove_all(folder);
}

// A name Windows would change or take for a device is refused for that
// reason, and nothing is made under it.
TEST(WineRenderTest, RefusesNamesWindowsCannotHold) {
    char pattern[] = "/tmp/mapgen-wine-bad-names-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    struct Refused {
        std::string name;
        std::string fault;
    };
    // Device names count in either case and with an extension: "nul.png" is refused as NUL and
    // "Com1" as COM1.
    for (const Refused& refused :
         std::initializer_list<Refused>{{"sp ", "it ends in a space"},
                                        {"dot.", "it ends in a dot"},
                                        {"CON", "it names the device CON"},
                                        {"nul.png", "it names the device NUL"},
                                        {"Com1", "it names the device COM1"}}) {
        const std::string path = windows_path((folder / refused.name).string());
        const std::string told = "'" + path + "' is no name Windows can hold: " + refused.fault;
        std::vector<std::string> out = wine_program("mapgen-render.exe");
        out.insert(out.end(), {"--state", "4321", "--count", "1", "--out", path});
        const ToolRun written = run_program(out);
        EXPECT_EQ(written.status, 2) << refused.name;
        EXPECT_NE(written.err.find(told), std::string::npos) << written.err;
        // The same name is now given as a file to read: it must be refused for the same reason,
        // not reported as a missing file.
        const ToolRun read = find_in(wine_program("mapgen-render.exe"), path);
        EXPECT_EQ(read.status, 2) << refused.name;
        EXPECT_NE(read.err.find(told), std::string::npos) << read.err;
    }
    // Looks from the Linux side, where a file made under a changed name, such as "dot" for "dot.",
    // would show as well.
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

}  // namespace mapgen
