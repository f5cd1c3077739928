// mapgen-render: saves the pictures of a mapgen run, which follow from the
// time of day the run started at, with no window and no display.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "headless/headless_run_time.h"
#include "tools/render_options.h"
#include "tools/render_run.h"

namespace mapgen {
namespace {

constexpr int EXIT_RUN_TIME_ERROR = 1;
constexpr int EXIT_BAD_ARGUMENT = 2;

int refuse(std::string_view line) {
    std::cerr << "mapgen-render: " << line << '\n';
    return EXIT_BAD_ARGUMENT;
}

}  // namespace
}  // namespace mapgen

int main(int argc, char** argv) {
    using namespace mapgen;
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedArgs parsed = parse_render_args(args);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << render_usage();
        return 0;
    }
    if (std::holds_alternative<VersionRequested>(parsed)) {
        std::cout << "mapgen-render " MAPGEN_VERSION "\n";
        return 0;
    }
    if (const auto* error = std::get_if<ArgumentError>(&parsed)) return refuse(error->line);
    try {
        render_pictures(std::get<RenderOptions>(parsed), std::cout);
    } catch (const RunTimeError& error) {
        // The pictures before the failing cycle are written; none after.
        std::cout.flush();
        std::cerr << "mapgen-render: run-time " << error.what() << '\n';
        return EXIT_RUN_TIME_ERROR;
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
    std::cout.flush();
    return std::cout ? 0 : refuse("cannot write to standard output");
}
