/*
 * Plays scripts of key, focus and polling events into a KeyRepeat and checks the exact
 * milliseconds at which it reports a repeat. The time is passed in with each call, so no real
 * clock is involved and the order of the script is the order of events. The cases fix a delay of
 * 500 ms after the press and a spacing of 30 ms from then on.
 */
#include "window/key_repeat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mapgen {

namespace {

// One line of an event script.
struct Event {
    enum Kind { DOWN, UP, FOCUS, POLL } kind;
    std::uint32_t at_ms = 0;     // DOWN and the first POLL
    int key = 0;                 // DOWN and UP
    bool flag = true;            // DOWN: repeatable; FOCUS: has focus
    std::uint32_t until_ms = 0;  // POLL: every millisecond from at_ms to here
};

Event down(int key, std::uint32_t at, bool repeatable = true) {
    return {Event::DOWN, at, key, repeatable};
}
// Releases and focus changes carry no time; their place between the polls says when they happen.
Event up(int key) {
    return {Event::UP, 0, key};
}
Event focus(bool has_focus) {
    return {Event::FOCUS, 0, 0, has_focus};
}
Event poll(std::uint32_t from, std::uint32_t to) {
    return {Event::POLL, from, 0, true, to};
}

constexpr int A = 97, B = 98, SHIFT = 304;
// Unsigned subtraction wraps by definition. A key pressed here is due 500 ms later, at 500 - 256 =
// 244 of the new count.
constexpr std::uint32_t WRAP = 0u - 256u;  // 256 ms before the counter wraps

struct RepeatCase {
    const char* name;
    std::vector<Event> script;
    std::vector<std::uint32_t> repeats_at;
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyRepeatScripts : public testing::TestWithParam<RepeatCase> {};

TEST_P(KeyRepeatScripts, GiveRepeatsAtTheseMoments) {
    KeyRepeat repeat;
    std::vector<std::uint32_t> repeats;
    for (const Event& e : GetParam().script) {
        switch (e.kind) {
            case Event::DOWN:
                repeat.key_down(e.key, e.flag, e.at_ms);
                break;
            case Event::UP:
                repeat.key_up(e.key);
                break;
            case Event::FOCUS:
                repeat.focus_changed(e.flag);
                break;
            case Event::POLL:
                // The end is tested for equality after polling, so the last millisecond is
                // included and a range may run across the wrap, as from WRAP to 320. A less-than
                // test would skip such a range altogether.
                for (std::uint32_t t = e.at_ms;; ++t) {
                    if (repeat.repeat_due(t)) repeats.push_back(t);
                    if (t == e.until_ms) break;
                }
                break;
        }
    }
    EXPECT_EQ(repeats, GetParam().repeats_at);
}

// A new repeatable press starts its own delay: B at 301 first repeats at 801, and letting go of A
// does not disturb it. After a focus loss only a fresh press repeats again. Late polls give one
// repeat and then return to the moments counted from the press: after a poll at 1000 the next is
// 500 + 17 * 30 = 1010, not 1030.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyRepeatScripts,
    testing::Values(
        RepeatCase{"NothingHeld", {poll(0, 1000)}, {}},
        RepeatCase{"HalfSecondThenEvery30ms", {down(A, 0), poll(0, 600)}, {500, 530, 560, 590}},
        RepeatCase{"KeyUpStops", {down(A, 0), poll(0, 540), up(A), poll(541, 1000)}, {500, 530}},
        RepeatCase{"ReleasedBeforeTheFirstRepeat",
                   {down(A, 100), poll(100, 599), up(A), poll(600, 900)},
                   {}},
        RepeatCase{"ModifierNeverRepeats", {down(SHIFT, 0, false), poll(0, 1000)}, {}},
        RepeatCase{"ModifierDoesNotDisturbAHeldKey",
                   {down(A, 0), poll(0, 200), down(SHIFT, 201, false), poll(201, 300), up(SHIFT),
                    poll(301, 560)},
                   {500, 530, 560}},
        RepeatCase{"SecondKeyTakesOver",
                   {down(A, 0), poll(0, 300), down(B, 301), poll(301, 840), up(A), poll(841, 870)},
                   {801, 831, 861}},
        RepeatCase{"PressingTheSameKeyAgainRestartsTheDelay",
                   {down(A, 0), poll(0, 520), down(A, 521), poll(521, 1051)},
                   {500, 1021, 1051}},
        RepeatCase{"FocusLossStops",
                   {down(A, 0), poll(0, 510), focus(false), poll(511, 1500), focus(true),
                    poll(1501, 2000)},
                   {500}},
        RepeatCase{"NewPressAfterFocusIsBackRepeats",
                   {down(A, 0), poll(0, 100), focus(false), poll(101, 600), focus(true),
                    poll(601, 700), down(A, 701), poll(701, 1231)},
                   {1201, 1231}},
        RepeatCase{"CounterWrapsWhileHeld", {down(A, WRAP), poll(WRAP, 320)}, {244, 274, 304}},
        RepeatCase{"LatePollGivesOneRepeatNotABurst",
                   {down(A, 0), poll(0, 100), poll(2000, 2100)},
                   {2000, 2030, 2060, 2090}},
        RepeatCase{"LatePollBetweenMoments",
                   {down(A, 0), poll(1000, 1000), poll(1001, 1050)},
                   {1000, 1010, 1040}}),
    [](const testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

}  // namespace

}  // namespace mapgen
