// --find on files an attacker sends: each refused at once, on one line
// with its reason, or read as far as the picture needs and no further.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "runs/run_start.h"
#include "tests/render/find_answers.h"
#include "tests/render/tool_process.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/png_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_pictures.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// Draws picture 40 of run 5 afresh at each call. ReadableFile looks for exactly this place with
// "--state 5" and expects {5, 40}, and EdgeRowsOnePixelHigh below draws the same one by itself, so
// the run and the picture number must change in all three together.
RgbPicture good_picture() {
    return rgb_of_raster(drawn_picture(start_random_state(RunNumber{5}), 40));
}

// Opening empties a file already there, which Truncated relies on to put half a picture in place
// of the whole. The stream is a temporary, closed at the end of the statement, so the bytes are on
// their way to the file before the tool is started.
void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One row of the table below. The members with defaults stand last so that most rows can end after
// the error; a new member belongs there too, with a default, or the rows written by position
// shift.
struct Refused {
    std::string name;
    // Gets a path in a fresh folder where nothing stands yet. It may leave it so, as Missing does,
    // and the tool then meets a name without a file.
    std::function<void(const fs::path& file)> make;
    // Holds either "{f}" or "{shown}", and once: the test replaces the first place found and then
    // compares the whole text.
    std::string error;  // after "mapgen-render: ", "{f}" the file
    // A process with root's rights opens a file whatever its mode, so NoPermission would not be
    // refused there without the other way of running the tool.
    bool bound_by_permissions = false;
    // The file's name in the test's folder, and as the message shows it
    // ("{shown}"), where that differs.
    std::string file_name = "shot.png";
    std::string shown{};
};

// The sizes stand on both sides of the limits. 16385x1 breaks only the limit on a side; 16384x2026
// is 33193984 pixels and breaks only the one on the total; 16384x2025 is exactly 33177600, so it
// passes both and is refused later, for the data it lacks. Each name becomes part of a test's name
// and must be unique, of letters, digits and underscores.
const Refused REFUSED[] = {
    {"Missing", [](const fs::path&) {}, "cannot open '{f}': No such file or directory"},
    {"NoPermission",
     [](const fs::path& file) {
         // Written before the permissions go, since afterwards this process might not be able to
         // open the file either.
         write_png(file, good_picture(), PngKind::RGB);
         fs::permissions(file, fs::perms::none);
     },
     "cannot open '{f}': Permission denied", true},
    {"LinkLoop", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
     "cannot open '{f}': Too many levels of symbolic links"},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }, "'{f}' is a folder"},
    {"Fifo", [](const fs::path& file) { mkfifo(file.c_str(), 0600); },
     "'{f}' is not a regular file"},
    {"Device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
     "'{f}' is not a regular file"},
    {"Text", [](const fs::path& file) { write_bytes(file, "a picture, honestly\n"); },
     "'{f}' is not a PNG, JPEG or WebP file: save the screenshot as PNG, JPEG or WebP"},
    {"Truncated",
     [](const fs::path& file) {
         write_png(file, good_picture(), PngKind::RGB);
         // Read in full before write_bytes opens the same file, which empties it.
         const std::string png = bytes_of(file);
         write_bytes(file, png.substr(0, png.size() / 2));
     },
     "'{f}' ends before the picture does"},
    {"OnlyTheSignature",
     [](const fs::path& file) { write_bytes(file, png_header_only(640, 480).substr(0, 8)); },
     "'{f}' ends before the picture does"},
    {"OneWiderThanTheLimit",
     [](const fs::path& file) { write_bytes(file, png_header_only(16385, 1)); },
     "'{f}' is 16385x1, too large: at most 16384 pixels a side and 33177600 in all (an 8K "
     "screen)"},
    {"OneRowOverTheLimit",
     [](const fs::path& file) { write_bytes(file, png_header_only(16384, 2026)); },
     "'{f}' is 16384x2026, too large: at most 16384 pixels a side and 33177600 in all (an 8K "
     "screen)"},
    {"WithinTheLimitButEmpty",
     [](const fs::path& file) { write_bytes(file, png_header_only(16384, 2025)); },
     "'{f}' ends before the picture does"},
    {"WithinTheLimitWithoutRows",
     [](const fs::path& file) { write_bytes(file, png_without_rows(16384, 2025)); },
     "'{f}' ends before the picture does"},
    {"TextChunkOverTheLimit",
     [](const fs::path& file) {
         // One byte over: 16 * 1048576 + 1 = 16777217, the number in the message. TextChunkOf16MiB
         // below is the same chunk one byte shorter and must be read, so the two together fix the
         // limit, as 4097 and 4096 text chunks do for the count.
         write_png_with_chunk(file, good_picture(), "tEXt", (16u << 20) + 1);
     },
     "'{f}' has a chunk of 16777217 bytes, over the 16 MiB this reader takes of any chunk but "
     "the image data"},
    {"UnknownCriticalChunkOf1GiB",
     [](const fs::path& file) { write_png_with_chunk(file, good_picture(), "ZZZZ", 1u << 30); },
     "'{f}' has a chunk of 1073741824 bytes, over the 16 MiB this reader takes of any chunk but "
     "the image data"},
    {"OneChunkTooMany",
     [](const fs::path& file) { write_bytes(file, png_with_text_chunks(good_picture(), 4097)); },
     "'{f}' has over 4096 chunks besides the image, more than this reader takes"},
    {"NameThatSpeaksToTheTerminal", [](const fs::path&) {},
     "cannot open '{shown}': No such file or directory", false, "\x1b]0;title\x07\n",
     "\\x1b]0;title\\x07\\n"},
};

// Found by googletest through the namespace of Refused, so it has to stay beside it; otherwise a
// failure shows the case as raw bytes.
void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFile : public testing::TestWithParam<Refused> {};

TEST_P(RefusedFile, AtOnceWithItsReason) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / GetParam().file_name;
    GetParam().make(file);
    const std::vector<std::string> args = {"--find", file.string()};
    const ToolRun run = GetParam().bound_by_permissions ? run_render_tool_bound_by_permissions(args)
                                                        : run_render_tool(args);
    // The expected text is the whole of standard error, with one newline at its end, so a second
    // line or a stray warning fails the test.
    std::string error = "mapgen-render: " + GetParam().error + "\n";
    if (const auto at = error.find("{f}"); at != std::string::npos) {
        error.replace(at, 3, file.string());
    } else {
        // The name given to the tool holds raw control bytes, but the message must show them as
        // escapes, so file.string() can't be used here. Joining "" to the folder adds the
        // separator: "/tmp/x" becomes "/tmp/x/", and the escaped name follows it.
        error.replace(error.find("{shown}"), 7, (folder.path() / "").string() + GetParam().shown);
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, error);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile, testing::ValuesIn(REFUSED),
                         [](const auto& info) { return info.param.name; });

// No raw exception text, std::bad_alloc's included: the image fits the
// limits but not the memory the process is given.
TEST(OutOfMemory, SaysSo) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "shot.png";
    // At three bytes a pixel, 33177600 pixels take 99532800 bytes, more than the 67108864 of
    // address space allowed below, though the size itself passes the limits.
    write_bytes(file, png_without_rows(16384, 2025));
    // prlimit lowers the limit and then becomes the tool, so the test's own process keeps its
    // memory.
    const ToolRun run = run_program({"prlimit", "--as=" + std::to_string(64 << 20),
                                     MAPGEN_RENDER_PATH, "--find", file.string()});
    // A sanitizer's shadow memory needs far more address space than that.
    if (run.err.find("Sanitizer") != std::string::npos) GTEST_SKIP() << run.err;
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "mapgen-render: not enough memory to read '" + file.string() + "'\n");
}

// A file that is odd but must still be read: whatever `write` makes has to show picture 40 of run
// 5, since the test expects that place for every row.
struct Readable {
    std::string name;
    std::function<void(const fs::path& file)> write;
};

const Readable READABLE[] = {
    // A reader that inflates past the rows fails on the tail.
    {"BrokenTail",
     [](const fs::path& file) { write_bytes(file, png_with_broken_tail(good_picture())); }},
    {"LongTailOfZeros",
     [](const fs::path& file) {
         write_bytes(file, png_with_tail_of_zeros(good_picture(), 1ull << 30));
     }},
    // The picture's first and last rows of boxes one pixel high, at the
    // image's edges.
    {"EdgeRowsOnePixelHigh",
     [](const fs::path& file) {
         // Starts from the raster and not from good_picture(), because edge_row_grid takes the
         // picture before it is turned into RGB. The tail is 0 long here, so the rows alone are
         // tested.
         write_bytes(file,
                     png_with_tail_of_zeros(
                         edge_row_grid(drawn_picture(start_random_state(RunNumber{5}), 40)), 0));
     }},
    // Skipped unread, at the limits: a reader that gathers such a chunk
    // piece by piece takes minutes.
    {"TextChunkOf16MiB",
     [](const fs::path& file) { write_png_with_chunk(file, good_picture(), "tEXt", 16u << 20); }},
    {"ProfileChunkOf16MiB",
     [](const fs::path& file) { write_png_with_chunk(file, good_picture(), "iCCP", 16u << 20); }},
    {"AsManyTextChunksAsTaken",
     [](const fs::path& file) { write_bytes(file, png_with_text_chunks(good_picture(), 4096)); }},
};

void PrintTo(const Readable& c, std::ostream* os) {
    *os << c.name;
}

class ReadableFile : public testing::TestWithParam<Readable> {};

TEST_P(ReadableFile, ShowsItsPicture) {
    TemporaryFolder folder;
    const fs::path file = folder.path() / "shot.png";
    GetParam().write(file);
    const ToolRun run = run_render_tool({"--find", file.string(), "--state", "5"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Compares the whole list, so a second place in the answer fails as surely as none.
    EXPECT_EQ(places_in(run.out), (std::vector<Place>{{5, 40}})) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Files, ReadableFile, testing::ValuesIn(READABLE),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mapgen
