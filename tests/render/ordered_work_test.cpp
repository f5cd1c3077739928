// Items made on worker threads come out whole and in order, never too many
// ahead, and a failure stops them where the same work done in order would.
#include "render/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace mapgen {
namespace {

using Work = OrderedWork<std::string>;

// The padding runs from 0 to 1800 dots and starts over every seven items: item 6 has 1800, item 7
// none. The number at the end keeps the items distinct, so a swapped pair shows.
std::string item_text(std::uint32_t i) {
    // Longer for some items, so that they are not all made equally fast.
    return std::string(i % 7 * 300, '.') + std::to_string(i);
}

struct Sizes {
    std::uint32_t count;
    unsigned workers;
};

// Among these are no items at all, more workers than items, and 0 workers, which must still get
// all five items done.
const Sizes SIZES[] = {{0, 4}, {1, 1}, {1, 8}, {5, 0}, {100, 1}, {100, 3}, {1000, 16}};

TEST(OrderedWork, TakesEveryItemInOrderAndNeverMoreThanItsSlotsAhead) {
    for (const Sizes& sizes : SIZES) {
        SCOPED_TRACE(std::to_string(sizes.count) + " items, " + std::to_string(sizes.workers) +
                     " workers");
        // Atomic because the making callback counts on worker threads. The other two are touched
        // by the taking callback alone until run returns, so they need no lock as long as items
        // are taken one at a time.
        std::atomic<std::uint32_t> made{0};
        std::uint32_t most_ahead = 0;
        std::vector<std::string> taken;
        Work::run(
            sizes.count, sizes.workers,
            [&](std::uint32_t i) {
                std::string text = item_text(i);
                made.fetch_add(1, std::memory_order_relaxed);
                return text;
            },
            [&](std::uint32_t i, std::string& item) {
                EXPECT_EQ(i, taken.size());
                taken.push_back(std::move(item));
                // Worked out after push_back, so the item in hand counts as taken. It was counted
                // as made before it was handed over, so the unsigned difference cannot wrap. With
                // 3 workers, 7 made and 1 taken give 6, the most allowed.
                most_ahead = std::max(most_ahead, made.load(std::memory_order_relaxed) -
                                                      static_cast<std::uint32_t>(taken.size()));
            });
        // Must hold before the loop indexes taken.
        ASSERT_EQ(taken.size(), sizes.count);
        for (std::uint32_t i = 0; i < sizes.count; ++i) ASSERT_EQ(taken[i], item_text(i));
        // Two slots a worker, and an item cannot be begun before its slot is free.
        EXPECT_LE(most_ahead, 2 * std::max(sizes.workers, 1u));
    }
}

struct Failure {
    std::uint32_t at;
    unsigned workers;
};

// The first item, the last of the 100 and some between, with one worker and with several.
const Failure FAILURES[] = {{0, 1}, {0, 8}, {5, 1}, {5, 3}, {40, 8}, {99, 16}};

TEST(OrderedWork, AFailureToMakeAnItemComesOutAfterTheItemsBeforeIt) {
    for (const Failure& failure : FAILURES) {
        SCOPED_TRACE("failing at " + std::to_string(failure.at) + ", " +
                     std::to_string(failure.workers) + " workers");
        std::vector<std::uint32_t> taken;
        try {
            Work::run(
                100, failure.workers,
                [&](std::uint32_t i) {
                    // Later items may already be made by other workers when this throws, yet none
                    // of them may be taken.
                    if (i == failure.at) throw std::range_error("item " + std::to_string(i));
                    return item_text(i);
                },
                [&](std::uint32_t i, std::string&) { taken.push_back(i); });
            FAIL() << "the failure went unreported";
        } catch (const std::range_error& error) {
            EXPECT_EQ(error.what(), "item " + std::to_string(failure.at));
        }
        // Failing at 5 leaves items 0 to 4, so the count taken equals the failing index.
        ASSERT_EQ(taken.size(), failure.at);
        for (std::uint32_t i = 0; i < failure.at; ++i) EXPECT_EQ(taken[i], i);
    }
}

TEST(OrderedWork, AFailureToTakeAnItemEndsTheWorkThere) {
    for (const unsigned workers : {1u, 4u, 16u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        std::uint32_t taken = 0;
        EXPECT_THROW(Work::run(1000, workers, item_text,
                               [&](std::uint32_t i, std::string&) {
                                   // Thrown before the count goes up, so items 0 to 9 make 10.
                                   // With 16 workers, items past 10 may be waiting in their slots,
                                   // and taking one would raise the count.
                                   if (i == 10) throw std::runtime_error("cannot write");
                                   ++taken;
                               }),
                     std::runtime_error);
        EXPECT_EQ(taken, 10u);
    }
}

}  // namespace
}  // namespace mapgen
