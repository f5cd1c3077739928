/*
 * Pins down the 24-bit random generator: its starting state, its step, and how a seed is mixed
 * into the state. The expected numbers are exact, so a change in the arithmetic or in the bits
 * kept shows at once. The last test joins it to the clock, whose rounded time of day serves as a
 * seed.
 */
#include "runtime/random_source.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/day_clock.h"

namespace mapgen {

namespace {

// States below 2^24 fit a float exactly and dividing by a power of two loses nothing, so the tests
// can compare with EXPECT_EQ.
constexpr float TWO_TO_24 = 16777216.0f;

TEST(RandomSource, StartsFromItsInitialState) {
    RandomSource random;
    EXPECT_EQ(random.random_state(), 327680u);
    // (327680 * 16598013 + 12820163) mod 2^24
    EXPECT_EQ(random.random_unit(), 11837123 / TWO_TO_24);
}

TEST(RandomSource, SeedZeroGivesTheKnownFirstValues) {
    RandomSource random;
    random.seed_random(0.0);
    // The initial state 0x050000 has a zero low byte, so seed 0 makes the state 0 and the first
    // step yields just the added constant.
    EXPECT_EQ(random.random_unit(), 12820163 / TWO_TO_24);
    EXPECT_EQ(random.random_unit(), 6000250 / TWO_TO_24);
    EXPECT_EQ(random.random_state(), 6000250u);
}

TEST(RandomSource, StepFromTheLargestStateStaysIn24Bits) {
    RandomSource random;
    // 0xFFFFFF acts as -1 modulo 2^24: 12820163 - 16598013 + 16777216 = 12999366, which is
    // 0xC65AC6.
    random.set_random_state(0xFFFFFF);
    const float value = random.random_unit();
    EXPECT_EQ(random.random_state(), 0xC65AC6u);
    EXPECT_EQ(value, 0xC65AC6 / TWO_TO_24);
    EXPECT_LT(value, 1.0f);
}

TEST(RandomSource, SetRandomStateKeeps24Bits) {
    RandomSource random;
    random.set_random_state(0x1ABCDEF);
    EXPECT_EQ(random.random_state(), 0xABCDEFu);
}

struct SeedCase {
    const char* name;
    std::uint32_t state_before;
    double seed;
    std::uint32_t state_after;
};

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name;
}

class SeedCases : public testing::TestWithParam<SeedCase> {};

// The state's upper 16 bits become (h ^ h >> 16) & 0xFFFF, h the upper word
// of the double; its low 8 bits stay.
TEST_P(SeedCases, SetsTheUpperSixteenBitsFromTheSeed) {
    const SeedCase& c = GetParam();
    RandomSource random;
    random.set_random_state(c.state_before);
    random.seed_random(c.seed);
    EXPECT_EQ(random.random_state(), c.state_after);
}

// For 12345.0 the halves give 0x40C8 ^ 0x1C80 = 0x5C48, and the low byte 0x42 stays: 0x5C4842.
// Adding 2^-40 to 1.0 changes only the lower word, hence the same state.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SeedCases,
    testing::Values(
        SeedCase{"ZeroKeepsTheLowByteOfTheInitialState", 327680, 0.0, 0x000000},
        SeedCase{"ZeroKeepsAnyLowByte", 0xABCDEF, 0.0, 0x0000EF},
        SeedCase{"One", 0xABCDEF, 1.0, 0x3FF0EF},  // h = 0x3FF00000
        SeedCase{"LowerWordPlaysNoPart", 0xABCDEF, 1.0 + 0x1p-40, 0x3FF0EF},
        SeedCase{"SignBitIsPartOfTheUpperWord", 0x123456, -2.0, 0xC00056},      // h = 0xC0000000
        SeedCase{"BothHalvesOfTheUpperWordMix", 0x000042, 12345.0, 0x5C4842}),  // h = 0x40C81C80
    [](const testing::TestParamInfo<SeedCase>& info) { return info.param.name; });

TEST(RandomSource, SeedsFromTheClocksValue) {
    // 12:34:56.789 lies on the tick grid at 45296.8125 in single precision.
    const double t = DayClock::seconds_at(45'296'789);
    ASSERT_EQ(t, 45296.8125);
    RandomSource random;
    random.seed_random(t);
    // The upper word is 0x40E61E1A, and 0x40E6 ^ 0x1E1A = 0x5EFC; the low byte is the initial
    // state's 00.
    EXPECT_EQ(random.random_state(), 0x5EFC00u);
}

}  // namespace

}  // namespace mapgen
