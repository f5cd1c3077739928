// mapgen-render: saves the pictures of a mapgen run, which follow from the
// time of day the run started at, with no window and no display; and finds
// the runs that show a picture.
#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_output.h"
#include "headless/headless_run_time.h"
#include "image/image_limits.h"
#include "render/exit_statuses.h"
#include "render/find_command.h"
#include "render/gallery.h"
#include "render/program_word.h"
#include "render/render_options.h"
#include "render/render_run.h"
#include "render/standard_output.h"
#include "runs/census.h"
#include "system/program_arguments.h"
#include "system/system_calendar.h"

namespace mapgen {
namespace {

int refuse(std::string_view line, int status = EXIT_ARGUMENT_IO_OR_MEMORY) {
    std::cerr << "mapgen-render: " << line << '\n';
    return status;
}

// Standard output is written out; EXIT_DONE, or the reason when it cannot
// be, as on a full disk.
int finish_output() {
    // A reason left from an earlier call must not stand for this one.
    errno = 0;
    std::cout.flush();
    if (std::cout) return EXIT_DONE;
    return refuse(output_failure());
}

std::int64_t now_ms_of_day() {
    SystemCalendar calendar;
    return std::int64_t{calendar.seconds_of_day(calendar.now_seconds())} * 1000;
}

void run(const ParsedArgs& parsed) {
    if (const auto* find = std::get_if<FindOptions>(&parsed)) {
        FindOptions asked = *find;
        asked.now_ms_of_day = now_ms_of_day();
        find_picture(asked, std::cout);
    } else if (std::holds_alternative<CensusRequested>(parsed)) {
        print_census(take_census(graph_of_all_runs()), std::cout);
    } else if (const auto* gallery = std::get_if<GalleryOnly>(&parsed)) {
        // A folder to show must be there: a misspelt name is not made.
        const OutputFolder folder(gallery->out, Missing::REFUSE);
        const Existing existing = gallery->force ? Existing::REPLACE : Existing::KEEP;
        if (existing == Existing::KEEP && folder.has(std::string(GALLERY_PAGE))) {
            throw OutputError(already_there(folder.path() / GALLERY_PAGE));
        }
        folder.remove_left_temporaries(is_written_by_mapgen_render);
        write_gallery(folder, existing, gallery->program);
    } else {
        render_pictures(std::get<RenderOptions>(parsed), std::cout, std::cerr);
    }
}

}  // namespace
}  // namespace mapgen

int main(int argc, char** argv) {
    using namespace mapgen;
    const std::vector<std::string> arguments = program_arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    ParsedArgs parsed = parse_render_args(args);
    const std::string invoked_as = program_invoked_as(argc, argv);
    const std::string program = program_word(invoked_as.empty() ? "mapgen-render" : invoked_as);
    if (auto* render = std::get_if<RenderOptions>(&parsed)) render->program = program;
    if (auto* gallery = std::get_if<GalleryOnly>(&parsed)) gallery->program = program;
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << render_usage();
        return finish_output();
    }
    if (std::holds_alternative<VersionRequested>(parsed)) {
        std::cout << "mapgen-render " MAPGEN_VERSION "\n";
        return finish_output();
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
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory");
    } catch (const PictureFileError& error) {
        return refuse(error.what());
    } catch (const OutputError& error) {
        return refuse(error.what());
    } catch (const std::exception& error) {
        return refuse(std::string("internal error: ") + error.what(), EXIT_INTERNAL_ERROR);
    }
    return finish_output();
}
