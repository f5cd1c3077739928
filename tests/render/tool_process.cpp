/*
 * Starts child processes for the tests and reports how they ended. Runs that are waited for pass
 * through run_command, which points both output streams at temporary files and reads them back
 * once the child has ended. start_render_tool instead leaves its child running and returns the
 * process id, which the caller later hands to wait_for_tool. Both ways give the child the test's
 * environment minus the display variables and throw when the start fails.
 */
#include "tests/render/tool_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace mapgen {

namespace {

// The child wrote through a duplicate of this descriptor, which shares its file position, so
// without the rewind reading would begin at the end. The file is closed here and must not be used
// afterwards.
std::string read_all(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

// The test's own environment without the variables that name a display.
std::vector<char*> environment_without_display() {
    std::vector<char*> kept;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=")) continue;
        kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

// Runs the command, its first word the program (looked up in PATH when it
// has no slash), and waits for it.
ToolRun run_command(std::vector<std::string> command) {
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);

    // With files in place of pipes, a child can print more than a pipe holds and still finish
    // while nobody reads.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr) throw std::runtime_error("no temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    std::vector<char*> environment = environment_without_display();
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);

    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    ToolRun run;
    // A child ended by a signal keeps the default status of -1.
    if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
    run.out = read_all(out);
    run.err = read_all(err);
    return run;
}

// A prefix is a wrapper program with its options, which then starts the tool; an empty one makes
// the tool itself the first word.
std::vector<std::string> render_command(std::vector<std::string> prefix,
                                        const std::vector<std::string>& args) {
    prefix.push_back(MAPGEN_RENDER_PATH);
    prefix.insert(prefix.end(), args.begin(), args.end());
    return prefix;
}

}  // namespace

ToolRun run_render_tool(const std::vector<std::string>& args) {
    return run_command(render_command({}, args));
}

int start_render_tool(const std::vector<std::string>& args) {
    std::vector<std::string> command = render_command({}, args);
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Signals as a shell's child has them, whatever the test runner ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the spawn disregards the set above, and signals ignored here would stay
    // ignored in the child.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> environment = environment_without_display();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) throw std::runtime_error("cannot start " + command[0]);
    return child;
}

int wait_for_tool(int pid) {
    int wait_status = 0;
    // A signal handled in this process can interrupt the wait before the child ends, so the wait
    // is taken up again.
    while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

ToolRun run_program(const std::vector<std::string>& command) {
    return run_command(command);
}

ToolRun run_render_tool_bound_by_permissions(const std::vector<std::string>& args) {
    // Root writes into any folder unless it gives up overriding permissions.
    if (geteuid() != 0) return run_render_tool(args);
    // The tool still runs as user 0, but executing it does not bring back capabilities missing
    // from the bounding set, so the permission bits of files and folders count for it.
    return run_command(
        render_command({"setpriv", "--bounding-set=-dac_override,-dac_read_search"}, args));
}

}  // namespace mapgen
