#pragma once

namespace mapgen {

// While one lives, a stop the program can catch (SIGINT or SIGTERM, Ctrl+C
// in a console) waits: it ends the program as before once the last one
// goes, so that what was being placed under a temporary name is in place
// or removed, never left. Cheap, for a link and a rename.
class HeldStops {
  public:
    HeldStops();
    ~HeldStops();
    HeldStops(const HeldStops&) = delete;
    HeldStops& operator=(const HeldStops&) = delete;
};

}  // namespace mapgen
