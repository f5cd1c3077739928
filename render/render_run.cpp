#include "render/render_run.h"

#include <ostream>
#include <vector>

#include "headless/headless_map.h"
#include "headless/program_generator.h"
#include "render/file_output.h"
#include "render/gallery.h"
#include "render/picture_names.h"
#include "render/png_encoding.h"
#include "render/render_options.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

void print_marker(std::uint32_t random_state, int picture, std::ostream& out) {
    out << "# " << run_place(run_number(random_state), static_cast<std::uint32_t>(picture)) << '\n';
}

void print_cells(const CellMap& cells, std::ostream& out) {
    for (std::size_t n = 1; n <= CellMap::COUNT; ++n) out << cells[n] << '\n';
}

std::vector<fs::path> picture_paths(const RenderOptions& options, std::uint32_t random_state) {
    std::vector<fs::path> paths;
    for (int picture = options.first; picture < options.first + options.count; ++picture) {
        paths.push_back(options.out / picture_file_name(run_number(random_state), picture));
    }
    return paths;
}

void refuse_to_replace(const std::vector<fs::path>& paths) {
    for (const fs::path& path : paths) {
        if (name_taken(path)) throw OutputError(already_there(path));
    }
}

}  // namespace

void render_pictures(const RenderOptions& options, std::ostream& cells_out) {
    const std::uint32_t random_state = start_random_state(options.start);
    std::vector<fs::path> paths;
    if (!options.cells) {
        prepare_folder(options.out);
        paths = picture_paths(options, random_state);
        if (!options.force) refuse_to_replace(paths);
        // The page too, before any picture is drawn.
        if (!options.force && options.gallery) refuse_to_replace({gallery_path(options.out)});
    }
    // The pictures before the first only move the random source on, and
    // need not be drawn.
    std::uint32_t first_state = random_state;
    ProgramGenerator generator;
    for (int picture = 1; picture < options.first; ++picture) {
        first_state = generator.next_cycle_state(first_state);
    }
    HeadlessMap map(first_state);
    for (int picture = options.first; picture < options.first + options.count; ++picture) {
        map.draw_next();
        if (options.cells) {
            if (options.count > 1) print_marker(random_state, picture, cells_out);
            print_cells(map.cell_map(), cells_out);
        } else {
            write_whole_file(paths[static_cast<std::size_t>(picture - options.first)],
                             encode_indexed_png(map.raster()),
                             options.force ? Existing::REPLACE : Existing::KEEP);
        }
    }
    if (options.gallery) {
        write_gallery(options.out, options.force ? Existing::REPLACE : Existing::KEEP);
    }
}

}  // namespace mapgen
