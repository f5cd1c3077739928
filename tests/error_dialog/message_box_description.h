#pragma once

#include <string>

namespace mapgen {

// Tells `value` as one line "WHAT: VALUE" on standard error, its line
// breaks as "\n".
void tell(const char* what, const std::string& value);

// Waits for a message box of this process, up to 10 s, then tells its
// caption, text, the Yes, No, OK and Cancel buttons ("-" for one it lacks)
// and where the No button's centre is on the screen; "box: none" if none
// came.
void describe_message_box();

}  // namespace mapgen
