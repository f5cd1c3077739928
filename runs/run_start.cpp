/*
 * Turns a run's name, a time of day or a number, into the random state its first picture begins
 * from, and such a state back into a number. Either name gives 16 seeded bits above the low bits
 * of the initial state.
 */
#include "runs/run_start.h"

#include "runtime/day_clock.h"
#include "runtime/random_source.h"

namespace mapgen {

namespace {

// The low bits of the state that seeding keeps from the initial state.
constexpr std::uint32_t UNSEEDED_BITS =
    RandomSource::INITIAL_STATE & ((std::uint32_t{1} << RandomSource::SEED_SHIFT) - 1);

}  // namespace

double seconds_at_start(StartTime start) {
    return DayClock::seconds_at(start.ms_of_day);
}

std::uint32_t start_random_state(const RunStart& start) {
    if (const auto* time = std::get_if<StartTime>(&start)) {
        return RandomSource::state_seeded_at(seconds_at_start(*time));
    }
    // Run 3 gives 3 * 256 = 768; the low bits add 0, as 327680 is a multiple of 256.
    return std::get<RunNumber>(start).number << RandomSource::SEED_SHIFT | UNSEEDED_BITS;
}

std::uint32_t run_number(std::uint32_t random_state) {
    return random_state >> RandomSource::SEED_SHIFT;
}

std::string run_place(std::uint32_t run_number, std::uint32_t picture) {
    return "--state " + std::to_string(run_number) + " --first " + std::to_string(picture);
}

}  // namespace mapgen
