/*
 * Translates one key press into action flags by comparison alone, keeping no state between calls.
 */
#include "window/key_actions.h"

namespace mapgen {

KeyActions key_actions(const KeyPress& press) {
    KeyActions actions;
    // X11 sends Ctrl+Break as Pause with Ctrl held.
    const bool breaks = press.key == Key::BREAK || (press.ctrl && press.key == Key::PAUSE) ||
                        (press.ctrl && press.key == Key::SCROLL_LOCK);
    // Ctrl decides what Pause does, so one press never sets both quit and suspend.
    const bool pauses =
        (press.key == Key::PAUSE && !press.ctrl) || (press.ctrl && press.key == Key::NUM_LOCK);
    actions.quit = breaks;
    actions.suspend = pauses;
    actions.toggle_full_screen = press.alt && press.key == Key::RETURN;
    return actions;
}

}  // namespace mapgen
