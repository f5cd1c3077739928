#pragma once

namespace mapgen {

// Only where the user has not chosen otherwise: SDL's software path (the
// OpenGL one runs a software rasteriser for a 16-colour picture) and exact
// pixels when full screen is stretched.
void prefer_plain_video();

}  // namespace mapgen
