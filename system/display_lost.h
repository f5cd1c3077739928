#pragma once

namespace mapgen {

// Once SDL has connected to the display: a connection lost (the server
// gone, in a window or in full screen) ends the process with `status`
// after one line, where the display's library would print its own and end
// it with 1. For the whole process, from any thread.
void end_when_display_lost(int status);

}  // namespace mapgen
