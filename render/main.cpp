// mapgen-render: saves the pictures of a mapgen run, which follow from the
// time of day the run started at, with no window and no display; and finds
// the runs that show a picture.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "find/census.h"
#include "headless/headless_run_time.h"
#include "render/file_output.h"
#include "render/find_command.h"
#include "render/gallery.h"
#include "render/render_options.h"
#include "render/render_run.h"

namespace mapgen {
namespace {

constexpr int EXIT_RUN_TIME_ERROR = 1;
constexpr int EXIT_NOT_FOUND = 1;
constexpr int EXIT_BAD_ARGUMENT = 2;

int refuse(std::string_view line, int status = EXIT_BAD_ARGUMENT) {
    std::cerr << "mapgen-render: " << line << '\n';
    return status;
}

void run(const ParsedArgs& parsed) {
    if (const auto* find = std::get_if<FindOptions>(&parsed)) {
        find_picture(*find, std::cout);
    } else if (std::holds_alternative<CensusRequested>(parsed)) {
        print_census(take_census(graph_of_all_runs()), std::cout);
    } else if (const auto* gallery = std::get_if<GalleryOnly>(&parsed)) {
        // A folder to show must be there: a misspelt name is not made.
        write_gallery(gallery->out);
    } else {
        render_pictures(std::get<RenderOptions>(parsed), std::cout);
    }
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
        run(parsed);
    } catch (const RunTimeError& error) {
        // The pictures before the failing cycle are written; none after.
        std::cout.flush();
        std::cerr << "mapgen-render: run-time " << error.what() << '\n';
        return EXIT_RUN_TIME_ERROR;
    } catch (const NotFound& not_found) {
        std::cout.flush();
        return refuse(not_found.what(), EXIT_NOT_FOUND);
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
    std::cout.flush();
    return std::cout ? 0 : refuse("cannot write to standard output");
}
