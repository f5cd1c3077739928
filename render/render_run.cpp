#include "render/render_run.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/file_output.h"
#include "headless/headless_map.h"
#include "png/png_encoding.h"
#include "render/gallery.h"
#include "render/ordered_work.h"
#include "render/picture_names.h"
#include "render/render_options.h"
#include "render/standard_output.h"
#include "runs/run_states.h"
#include "runs/run_times.h"
#include "text/time_of_day.h"

namespace mapgen {

namespace fs = std::filesystem;

namespace {

// What one picture leaves to be put out: its file's bytes, or its cells'
// lines.
struct DrawnPicture {
    std::vector<std::uint8_t> png;
    std::string cells;
};

std::uint32_t usable_cores() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

void print_marker(std::uint32_t random_state, int picture, std::ostream& out) {
    out << "# " << run_place(run_number(random_state), static_cast<std::uint32_t>(picture)) << '\n';
}

// A stream's own default format, as standard output has it: each worker
// writes its lines apart from every other stream.
std::string cells_text(const CellMap& cells) {
    std::ostringstream text;
    for (std::size_t n = 1; n <= CellMap::COUNT; ++n) text << cells[n] << '\n';
    return std::move(text).str();
}

std::vector<std::string> picture_names(const RenderOptions& options, std::uint32_t random_state) {
    std::vector<std::string> names;
    for (int picture = options.first; picture < options.first + options.count; ++picture) {
        names.push_back(picture_file_name(run_number(random_state), picture));
    }
    return names;
}

void refuse_to_replace(const OutputFolder& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (folder.has(name)) throw OutputError(already_there(folder.path() / name));
    }
}

// The run to draw: for a second alone, the one most clock reads in it give,
// and a line that names the other when there is one.
std::uint32_t state_to_draw(const RunStart& start, std::ostream& notes) {
    const auto* time = std::get_if<StartTime>(&start);
    if (time == nullptr) return start_random_state(start);
    const std::vector<RunOfSecond> runs = runs_of_start(*time);
    if (runs.size() > 1) {
        const RunOfSecond& other = runs[1];
        const auto late = [](const RunOfSecond& r) {
            return std::to_string(r.first.offset_ms) + " to " +
                   std::to_string(r.first.offset_ms + r.reads - 1) + " ms";
        };
        notes << "mapgen-render: drawn is --state " << runs[0].run_number
              << ", which a window that appeared at " << time_of_day_text(time->ms_of_day)
              << " shows when its clock was read " << late(runs[0]) << " late; read " << late(other)
              << " late, it shows --state " << other.run_number << " (or --time "
              << time_to_the_ms_text(other.first.ms) << ")\n";
    }
    return start_random_state(RunNumber{runs[0].run_number});
}

}  // namespace

void render_pictures(const RenderOptions& options, std::ostream& cells_out, std::ostream& notes) {
    const std::uint32_t random_state = state_to_draw(options.start, notes);
    std::vector<std::string> names;
    std::optional<OutputFolder> folder;
    if (!options.cells) {
        folder.emplace(options.out, Missing::CREATE);
        names = picture_names(options, random_state);
        if (!options.force) refuse_to_replace(*folder, names);
        // The page too, before any picture is drawn.
        if (!options.force && options.gallery)
            refuse_to_replace(*folder, {std::string(GALLERY_PAGE)});
        folder->remove_left_temporaries(is_written_by_mapgen_render);
    }
    // Each picture follows from the state that starts its cycle alone, and
    // those states from counting the draws of the cycles before: the
    // pictures are drawn side by side, and put out in their order.
    const Existing existing = options.force ? Existing::REPLACE : Existing::KEEP;
    const auto first = static_cast<std::uint32_t>(options.first);
    const auto count = static_cast<std::uint32_t>(options.count);
    const RunStates run(random_state, first + count - 1);
    const auto draw = [&](std::uint32_t i) {
        HeadlessMap map(run.state_of(first + i));
        map.draw_next();
        DrawnPicture drawn;
        if (options.cells) {
            drawn.cells = cells_text(map.cell_map());
        } else {
            drawn.png = encode_indexed_png(map.raster());
        }
        return drawn;
    };
    const auto put = [&](std::uint32_t i, DrawnPicture& drawn) {
        if (options.cells) {
            if (count > 1) print_marker(random_state, static_cast<int>(first + i), cells_out);
            cells_out << drawn.cells;
            if (!cells_out) throw_output_failed();
        } else {
            folder->write(names[i], drawn.png, existing);
        }
    };
    OrderedWork<DrawnPicture>::run(count, std::min(usable_cores(), count), draw, put);
    if (options.gallery) write_gallery(*folder, existing, options.program);
}

}  // namespace mapgen
