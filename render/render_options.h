#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "render/find_command.h"
#include "runs/run_start.h"

namespace mapgen {

inline constexpr int MAX_COUNT = 1000;

struct RenderOptions {
    RunStart start;
    int first = 1;  // the run's first picture is 1
    int count = 1;
    // Where the pictures go; empty when cell maps go to standard output.
    std::filesystem::path out;
    bool cells = false;
    bool force = false;
    bool gallery = false;                   // and then DIR/index.html
    std::string program = "mapgen-render";  // as the page's commands name it
};

// --gallery with no run to draw first.
struct GalleryOnly {
    std::filesystem::path out;
    bool force = false;                     // replace an index.html already there
    std::string program = "mapgen-render";  // as the page's commands name it
};

struct CensusRequested {};

struct HelpRequested {};
struct VersionRequested {};

struct ArgumentError {
    std::string line;
};

using ParsedArgs = std::variant<RenderOptions, FindOptions, CensusRequested, GalleryOnly,
                                HelpRequested, VersionRequested, ArgumentError>;

// The command line after the program name. Touches no file.
ParsedArgs parse_render_args(std::span<const std::string_view> args);

std::string_view render_usage();

}  // namespace mapgen
