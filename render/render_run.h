#pragma once

#include <iosfwd>

namespace mapgen {

struct RenderOptions;

// Runs the map program's cycles up to the last picture asked for and puts
// out the ones asked for: PNG files in options.out, or cell maps on
// cells_out, each after a line naming it when there are several, then the
// gallery page when asked for. Throws OutputError, before any picture is
// written, when the folder cannot be had or a picture is already there
// without --force. A second alone that names two runs draws the one most
// clock reads in it give, and says on notes how to draw the other.
void render_pictures(const RenderOptions& options, std::ostream& cells_out, std::ostream& notes);

}  // namespace mapgen
