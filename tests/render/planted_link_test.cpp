// Names planted in the output folder before a run: a link, a dangling
// link, a hard link, a temporary's name. Nothing is written through them,
// a name already there is replaced only with --force, and then the name
// itself, never what it points to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "files/named_temporary.h"
#include "tests/render/tool_process.h"
#include "tests/support/temporary_folder.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

const std::string PICTURE = "map-s00007-000001.png";
const std::string OUTSIDE_TEXT = "another program's file\n";

std::string text_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool starts_as_png(const fs::path& file) {
    return text_of(file).starts_with("\x89PNG\r\n\x1a\n");
}

struct Planted {
    std::string name;
    // Plants `name` in `out`; `outside` is a file of another program.
    std::function<void(const fs::path& out, const fs::path& outside)> plant;
    std::string planted_name;
    bool refused_without_force;  // the planted name is the picture's own
};

const Planted PLANTED[] = {
    {"LinkToAFile",
     [](const fs::path& out, const fs::path& outside) {
         fs::create_symlink(outside, out / PICTURE);
     },
     PICTURE, true},
    {"DanglingLink",
     [](const fs::path& out, const fs::path& outside) {
         fs::remove(outside);
         fs::create_symlink(outside, out / PICTURE);
     },
     PICTURE, true},
    {"HardLink",
     [](const fs::path& out, const fs::path& outside) {
         fs::create_hard_link(outside, out / PICTURE);
     },
     PICTURE, true},
    {"LinkUnderTheOldTemporaryName",
     [](const fs::path& out, const fs::path& outside) {
         fs::create_symlink(outside, out / (PICTURE + ".partial"));
     },
     PICTURE + ".partial", false},
    {"LinkUnderTheOldPageTemporaryName",
     [](const fs::path& out, const fs::path& outside) {
         fs::create_symlink(outside, out / "index.html.partial");
     },
     "index.html.partial", false},
};

void PrintTo(const Planted& c, std::ostream* os) {
    *os << c.name;
}

using PlantedCase = std::tuple<Planted, bool>;  // and whether --force is given

std::string case_name(const testing::TestParamInfo<PlantedCase>& info) {
    return std::get<0>(info.param).name + (std::get<1>(info.param) ? "WithForce" : "WithoutForce");
}

// An output folder with the name planted in it, beside another program's file.
struct PlantedFolder {
    fs::path out;
    fs::path outside;
    bool outside_there;
    fs::file_type planted_type;

    PlantedFolder(const TemporaryFolder& folder, const Planted& planted)
        : out(folder.path() / "out"), outside(folder.path() / "outside.txt") {
        fs::create_directory(out);
        std::ofstream(outside) << OUTSIDE_TEXT;
        planted.plant(out, outside);
        outside_there = fs::exists(outside);
        planted_type = fs::symlink_status(out / planted.planted_name).type();
    }
};

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class PlantedName : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedName, IsNeitherWrittenThroughNorReplacedUnasked) {
    const auto& [planted, force] = GetParam();
    TemporaryFolder folder;
    const PlantedFolder planted_folder(folder, planted);
    const fs::path& out = planted_folder.out;
    const fs::path& outside = planted_folder.outside;
    const bool outside_there = planted_folder.outside_there;
    const fs::file_type planted_type = planted_folder.planted_type;

    std::vector<std::string> args = {"--state", "7", "--out", out.string(), "--gallery"};
    if (force) args.push_back("--force");
    const ToolRun run = run_render_tool(args);

    if (planted.refused_without_force && !force) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "mapgen-render: '" + (out / PICTURE).string() +
                               "' is already there; --force replaces it\n");
        EXPECT_EQ(fs::symlink_status(out / PICTURE).type(), planted_type);
        EXPECT_FALSE(fs::exists(out / "index.html"));
    } else {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_FALSE(fs::is_symlink(out / PICTURE));
        EXPECT_TRUE(starts_as_png(out / PICTURE));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / "index.html")));
    }
    // The other program's file is as it was, or still not there.
    EXPECT_EQ(fs::exists(outside), outside_there);
    if (outside_there) {
        EXPECT_EQ(text_of(outside), OUTSIDE_TEXT);
    }
    // A planted name that is not the picture's is left as it is.
    if (planted.planted_name != PICTURE) {
        EXPECT_EQ(fs::symlink_status(out / planted.planted_name).type(), planted_type);
    }
    // Nothing else: no temporary left behind.
    std::set<std::string> expected = {planted.planted_name};
    if (run.status == 0) expected = {planted.planted_name, PICTURE, "index.html"};
    EXPECT_EQ(names_in(out), expected);
}

INSTANTIATE_TEST_SUITE_P(Names, PlantedName,
                         testing::Combine(testing::ValuesIn(PLANTED), testing::Bool()), case_name);

// The same names against the way files are written where the file system
// has no unnamed files: a named temporary, linked or renamed into place.
class PlantedBeforeNamedTemporary : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedBeforeNamedTemporary, IsNeitherWrittenThroughNorReplacedUnasked) {
    const auto& [planted, force] = GetParam();
    TemporaryFolder folder;
    const PlantedFolder planted_folder(folder, planted);
    const fs::path& out = planted_folder.out;
    const fs::path& outside = planted_folder.outside;
    const bool outside_there = planted_folder.outside_there;
    const fs::file_type planted_type = planted_folder.planted_type;
    const std::string bytes = "\x89PNG\r\n\x1a\nnew picture";
    const Existing existing = force ? Existing::REPLACE : Existing::KEEP;
    const auto write = [&] {
        const OutputFolder opened(out, Missing::REFUSE);
        write_through_named_temporary(
            opened, PICTURE,
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), existing);
    };

    if (planted.refused_without_force && !force) {
        EXPECT_THROW(write(), OutputError);
        EXPECT_EQ(fs::symlink_status(out / PICTURE).type(), planted_type);
    } else {
        EXPECT_NO_THROW(write());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out / PICTURE)));
        EXPECT_EQ(text_of(out / PICTURE), bytes);
    }
    EXPECT_EQ(fs::exists(outside), outside_there);
    if (outside_there) {
        EXPECT_EQ(text_of(outside), OUTSIDE_TEXT);
    }
    EXPECT_EQ(names_in(out), (std::set<std::string>{planted.planted_name, PICTURE}));
}

INSTANTIATE_TEST_SUITE_P(Names, PlantedBeforeNamedTemporary,
                         testing::Combine(testing::ValuesIn(PLANTED), testing::Bool()), case_name);

// The page, like the pictures, is kept unless --force is given.
TEST(GalleryPage, AlreadyThereIsKeptUnlessForced) {
    TemporaryFolder folder;
    const fs::path page = folder.path() / "index.html";
    std::ofstream(page) << "my own page\n";
    const std::string out = folder.path().string();
    const std::string refusal =
        "mapgen-render: '" + page.string() + "' is already there; --force replaces it\n";

    const ToolRun alone = run_render_tool({"--gallery", "--out", out});
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err, refusal);
    const ToolRun with_run = run_render_tool({"--state", "7", "--out", out, "--gallery"});
    EXPECT_EQ(with_run.status, 2);
    EXPECT_EQ(with_run.err, refusal);
    EXPECT_EQ(text_of(page), "my own page\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"index.html"});

    const ToolRun forced = run_render_tool({"--gallery", "--force", "--out", out});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_TRUE(text_of(page).starts_with("<!DOCTYPE html>"));
}

}  // namespace
}  // namespace mapgen
