#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tests/window/mapgen_window.h"

namespace mapgen {

using namespace std::chrono_literals;

struct MissingDisplay {
    const char* name;
    enum { UNSET, EMPTY, NO_SERVER } display;  // NO_SERVER: one where no server listens
    bool runtime_folder;                       // as a desktop session has, and ssh does not
    const char* wayland_display = nullptr;     // left over from another session, or unset
};

void PrintTo(const MissingDisplay& missing, std::ostream* out) {
    *out << missing.name;
}

std::optional<std::string> display_named(const MissingDisplay& missing) {
    switch (missing.display) {
        case MissingDisplay::EMPTY:
            return "";
        case MissingDisplay::NO_SERVER:
            return display_without_server();
        default:
            return std::nullopt;
    }
}

// A desktop session's private run-time folder. Without one, SDL's Wayland
// probe has libwayland print a complaint of its own, so with no display
// named the program must fail before SDL probes, and with only an X display
// named SDL must not probe Wayland.
class NoDisplayTest : public ::testing::TestWithParam<MissingDisplay> {
  protected:
    void SetUp() override {
        char name[] = "/tmp/mapgen-runtime-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        runtime_folder_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(runtime_folder_); }

    std::filesystem::path runtime_folder_;
};

// SDL would fall back to an invisible driver and run with no window at all.
TEST_P(NoDisplayTest, SaysUnableToInitSdlAndExits100) {
    ChildProcess program = start_mapgen(
        {{"DISPLAY", display_named(GetParam())},
         {"SDL_VIDEODRIVER", std::nullopt},
         {"WAYLAND_DISPLAY", GetParam().wayland_display != nullptr
                                 ? std::optional<std::string>(GetParam().wayland_display)
                                 : std::nullopt},
         {"XDG_RUNTIME_DIR",
          GetParam().runtime_folder ? std::optional(runtime_folder_.string()) : std::nullopt}});
    const std::optional<ChildProcess::Exit> exit = program.wait_for_exit(5s);
    ASSERT_TRUE(exit) << "still running after 5 s";
    EXPECT_TRUE(exit->exited() && exit->exit_code() == 100) << exit->describe();
    const std::string& said = program.captured_stderr();
    EXPECT_TRUE(said.starts_with("Unable to init SDL: ")) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "not one line: " << said;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplayTest,
    ::testing::Values(MissingDisplay{"Unset", MissingDisplay::UNSET, true},
                      MissingDisplay{"UnsetOverSsh", MissingDisplay::UNSET, false},
                      MissingDisplay{"EmptyOverSsh", MissingDisplay::EMPTY, false},
                      MissingDisplay{"NoServer", MissingDisplay::NO_SERVER, true},
                      MissingDisplay{"NoServerOverSsh", MissingDisplay::NO_SERVER, false},
                      MissingDisplay{"OnlyWaylandNamed", MissingDisplay::UNSET, true, "wayland-0"},
                      MissingDisplay{"OnlyWaylandNamedOverSsh", MissingDisplay::UNSET, false,
                                     "wayland-0"},
                      MissingDisplay{"NoServerAndWaylandNamedOverSsh", MissingDisplay::NO_SERVER,
                                     false, "wayland-0"}),
    [](const ::testing::TestParamInfo<MissingDisplay>& info) {
        return std::string(info.param.name);
    });

}  // namespace mapgen
