#pragma once

#include <string>
#include <vector>

namespace mapgen {

struct ToolRun {
    int status = -1;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

// Runs the built mapgen-render with these arguments, with no display in its
// environment, and waits for it.
ToolRun run_render_tool(const std::vector<std::string>& args);

// The same for any command, its first word the program, looked up in PATH
// when it has no slash.
ToolRun run_program(const std::vector<std::string>& command);

// The same, unable to write where the files' permissions forbid it, as a
// user would be, also when the tests run as root.
ToolRun run_render_tool_bound_by_permissions(const std::vector<std::string>& args);

// The built mapgen-render started and left running, its output discarded;
// wait_for_tool gives its exit status, or -1 when a signal ended it.
int start_render_tool(const std::vector<std::string>& args);
int wait_for_tool(int pid);

}  // namespace mapgen
