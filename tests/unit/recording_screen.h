#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/screen.h"

namespace mapgen {

struct ScreenCall {
    enum Kind { OPEN, CLEAR, BOX, FILL } kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a fill's seed in x1, y1
    int colour = 0, border = 0;
};

// Draws nothing and keeps every call; `after_call` runs after each one, and
// `calls_named`, when given, gets each call's name among the run-time's.
class RecordingScreen final : public Screen {
  public:
    void open_screen() override { keep({ScreenCall::OPEN}, "open_screen"); }
    void clear_screen() override { keep({ScreenCall::CLEAR}, "clear_screen"); }
    void draw_box(float x1, float y1, float x2, float y2, int colour) override {
        keep({ScreenCall::BOX, x1, y1, x2, y2, colour}, "draw_box");
    }
    void boundary_fill(float x, float y, int fill_colour, int border_colour) override {
        keep({ScreenCall::FILL, x, y, 0, 0, fill_colour, border_colour}, "boundary_fill");
    }
    void finish_drawing() override { ++finished; }

    std::size_t count(ScreenCall::Kind kind) const {
        std::size_t n = 0;
        for (const ScreenCall& call : calls) n += call.kind == kind ? 1 : 0;
        return n;
    }

    std::vector<ScreenCall> calls;
    int finished = 0;
    std::function<void(const ScreenCall&)> after_call;
    std::vector<std::string>* calls_named = nullptr;

  private:
    void keep(const ScreenCall& call, const char* name) {
        calls.push_back(call);
        if (calls_named != nullptr) calls_named->push_back(name);
        if (after_call) after_call(call);
    }
};

}  // namespace mapgen
