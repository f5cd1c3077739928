// -h and --help print the usage, --version the version, on standard output,
// and succeed (an output that cannot be written: unwritable_output_test).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "render/render_options.h"
#include "tests/render/tool_process.h"

namespace mapgen {

namespace {

// The parameter is the spelling handed to the tool as its sole argument, so both spellings go
// through one body and must give the same status and the same text.
class Help : public testing::TestWithParam<std::string> {};

TEST_P(Help, PrintsTheUsage) {
    const ToolRun run = run_render_tool({GetParam()});
    EXPECT_EQ(run.status, 0);
    // render_usage is called in this process and the tool runs as its own, so this pins that the
    // text reaches standard output unchanged. What the text says is checked by the HelpText tests.
    EXPECT_EQ(run.out, render_usage());
    EXPECT_EQ(run.err, "");
}

INSTANTIATE_TEST_SUITE_P(Spellings, Help, testing::Values("-h", "--help"));

// Each option as the help lists it: the option, its value's name, and what
// the help says it does.
struct Described {
    // What the parser is given. It differs from the listed form where the help adds a value's name
    // or a second spelling: "-h" is parsed, "-h, --help" is looked up.
    std::string_view option;
    std::string_view listed;
    std::string_view says;
};

const Described DESCRIBED[] = {
    {"--time", "--time T", "the time of day, 24-hour local time"},
    {"--state", "--state S", "the run whose random state starts at S * 256, S from 0 to 65535"},
    {"--first", "--first K", "begin with the run's K-th picture, counted from 1"},
    {"--count", "--count N", "how many pictures, 1 to 1000 (default 1)"},
    {"--out", "--out DIR", "write each picture to DIR as map-sSSSSS-KKKKKK.png"},
    {"--force", "--force", "replace pictures already in DIR"},
    {"--cells", "--cells", "print each picture's cell_map instead"},
    {"--gallery", "--gallery", "write DIR/index.html"},
    {"--find", "--find FILE", "tell where the runs show the picture in FILE, a PNG or JPEG"},
    {"--all", "--all", "with --find: every time that starts the run, and every run"},
    {"--census", "--census", "how many pictures the 65,536 runs show"},
    {"-h", "-h, --help", "show this text"},
    {"--version", "--version", "show the version"},
    {"--", "--", "ends the options"},
};

TEST(HelpText, GivesEachOptionALineThatSaysWhatItDoes) {
    const std::string_view help = render_usage();
    for (const Described& d : DESCRIBED) {
        SCOPED_TRACE(std::string(d.listed));
        // The line break and two spaces tie the match to the start of an option's line, and the
        // closing space ends the name. So "--find" inside the text for --all is not taken for its
        // own entry, and "--" does not match "--out".
        const std::size_t at = help.find("\n  " + std::string(d.listed) + " ");
        ASSERT_NE(at, std::string_view::npos);
        const std::string_view line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(d.says), std::string_view::npos) << line;
        // And the parser knows it by that name.
        const std::string_view args[] = {d.option};
        // Given alone, an option may still be refused for a missing value or companion. That is
        // accepted here: only a refusal that calls the option unknown fails.
        const ParsedArgs parsed = parse_render_args(args);
        const auto* error = std::get_if<ArgumentError>(&parsed);
        const std::string refusal = error != nullptr ? error->line : "";
        EXPECT_EQ(refusal.find("unknown option"), std::string::npos) << refusal;
    }
}

TEST(HelpText, BeginsWithEachWayToCallItAndEndsWithTheExitStatuses) {
    const std::string_view help = render_usage();
    // Cut at the first blank line, so a form of call mentioned further down does not count.
    const std::string_view synopsis = help.substr(0, help.find("\n\n"));
    for (const std::string_view call :
         {"Usage: mapgen-render (--time HH:MM:SS[.mmm] | --state S)",
          "\n       mapgen-render --find FILE", "\n       mapgen-render --census",
          "\n       mapgen-render --gallery --out DIR"}) {
        EXPECT_NE(synopsis.find(call), std::string_view::npos) << call;
    }
    EXPECT_TRUE(help.starts_with("Usage: mapgen-render "));
    // Without that line find gives npos, and substr throws instead of returning an empty view, so
    // the test fails here.
    const std::string_view statuses = help.substr(help.find("\nExit status: "));
    for (const std::string_view status : {": 0 when done; 1 when --find finds no picture",
                                          "; 2 for a bad argument", "; 70 for a fault"}) {
        EXPECT_NE(statuses.find(status), std::string_view::npos) << status;
    }
    EXPECT_TRUE(help.ends_with(".\n"));
}

TEST(Version, PrintsTheProjectVersionAlone) {
    const ToolRun run = run_render_tool({"--version"});
    EXPECT_EQ(run.status, 0);
    // MAPGEN_VERSION must be a string literal: it is joined to its neighbours at compile time.
    EXPECT_EQ(run.out, "mapgen-render " MAPGEN_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace

}  // namespace mapgen
