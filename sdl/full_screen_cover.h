#pragma once

namespace mapgen {

// Asks a full-screen window that falls short of its monitor to cover it
// again. Wine under openbox can leave a new full-screen window at the old
// size for good: wine reports the size the window manager passes through
// on the way, as a fixed size, and the window manager then keeps to it.
// Other systems always cover the monitor, and there it does nothing.
void cover_monitor_again();

}  // namespace mapgen
