#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/child_process.h"
#include "tests/window/x_client.h"

namespace mapgen {

// The Windows build's program `name` ("mapgen-render.exe"), as the argv of
// wine, which the tests start it through.
std::vector<std::string> wine_program(const std::string& name);

// The values of the lines "WHAT: VALUE" in `text`, in order.
std::vector<std::string> told(const std::string& text, const std::string& what);

// Gives `answer` again and again, every few hundred ms, until `program`
// ends or `limit` has passed, each time after a click on `box` away from
// its buttons: a message box takes the keys only once it has the focus,
// which some window managers give it a little after it appears and others
// only when it is clicked, as a user would. The program's end, if it came.
std::optional<ChildProcess::Exit> answer_until_exit(ChildProcess& program, XClient& x, WindowId box,
                                                    const std::function<void()>& answer,
                                                    std::chrono::milliseconds limit);

// A Linux path as Windows programs under wine see it: on drive Z:, with
// backslashes.
std::string windows_path(const std::string& path);

}  // namespace mapgen
