#pragma once

#include <iosfwd>

namespace mapgen {

struct RenderOptions;

// Runs the map program's cycles up to the last picture asked for and puts
// out the ones asked for: PNG files in options.out, or cell maps on
// cells_out, each after a line naming it when there are several, then the
// gallery page when asked for. Throws OutputError, before any picture is
// written, when the folder cannot be had or a picture is already there
// without --force.
void render_pictures(const RenderOptions& options, std::ostream& cells_out);

}  // namespace mapgen
