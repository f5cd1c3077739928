#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace mapgen {

// Makes items 0 to count - 1 on worker threads and hands each to `take` on
// the calling thread, in their order. Workers run at most a few items ahead
// of `take`, so memory stays bounded. An exception from making item i comes
// out after items 0 to i - 1 were taken, and none from i on; one from `take`
// comes out at once. Either way the workers have ended by then.
template <class Item>
class OrderedWork {
  public:
    using Make = std::function<Item(std::uint32_t)>;
    using Take = std::function<void(std::uint32_t, Item&)>;

    static void run(std::uint32_t count, unsigned workers, const Make& make, const Take& take) {
        OrderedWork work(count, workers, make);
        work.take_all(take);
    }

  private:
    // Until the value is no longer `old`, polling: GCC 12's atomic wait
    // can miss a notify where it has no futex to wait on (mingw, wine),
    // and hang the run.
    template <class T>
    static void wait_while(const std::atomic<T>& value, T old) {
        for (int polls = 0; value.load(std::memory_order_acquire) == old; ++polls) {
            if (polls < FAST_POLLS) {
                std::this_thread::yield();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        }
    }
    static constexpr int FAST_POLLS = 64;

    // Item i waits in slot i % size until taken. `filled` holds i + 1 once
    // it is there: set with release after the item, read with acquire.
    struct Slot {
        std::atomic<std::uint32_t> filled{0};
        std::optional<Item> item;
        std::exception_ptr error;
    };

    OrderedWork(std::uint32_t count, unsigned workers, const Make& make)
        : count_(count), make_(make), slots_(2 * std::max(workers, 1u)) {
        try {
            while (threads_.size() < std::max(workers, 1u))
                threads_.emplace_back([this] { work(); });
        } catch (...) {
            // Fewer threads than asked for still do the work.
            if (threads_.empty()) throw;
        }
    }

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    ~OrderedWork() {
        stop();
        for (std::thread& thread : threads_) thread.join();
    }

    void work() {
        for (;;) {
            if (stopped_.load(std::memory_order_acquire)) return;
            const std::uint32_t i = next_.fetch_add(1, std::memory_order_relaxed);
            if (i >= count_) return;
            // The slot is free once the item before in it has been taken.
            const auto size = static_cast<std::uint32_t>(slots_.size());
            for (std::uint32_t taken = taken_.load(std::memory_order_acquire); i >= taken + size;
                 taken = taken_.load(std::memory_order_acquire)) {
                wait_while(taken_, taken);
            }
            if (stopped_.load(std::memory_order_acquire)) return;
            Slot& slot = slots_[i % size];
            try {
                slot.item.emplace(make_(i));
            } catch (...) {
                slot.error = std::current_exception();
            }
            slot.filled.store(i + 1, std::memory_order_release);
        }
    }

    void take_all(const Take& take) {
        for (std::uint32_t i = 0; i < count_; ++i) {
            Slot& slot = slots_[i % slots_.size()];
            for (std::uint32_t filled = slot.filled.load(std::memory_order_acquire);
                 filled != i + 1; filled = slot.filled.load(std::memory_order_acquire)) {
                wait_while(slot.filled, filled);
            }
            if (slot.error) std::rethrow_exception(slot.error);
            Item item = std::move(*slot.item);
            slot.item.reset();
            taken_.store(i + 1, std::memory_order_release);
            take(i, item);
        }
    }

    // Wakes every worker waiting for a slot, to end.
    void stop() {
        stopped_.store(true, std::memory_order_release);
        taken_.store(count_, std::memory_order_release);
    }

    const std::uint32_t count_;
    const Make& make_;
    std::vector<Slot> slots_;
    std::atomic<std::uint32_t> next_{0};
    std::atomic<std::uint32_t> taken_{0};  // items taken so far
    std::atomic<bool> stopped_{false};
    std::vector<std::thread> threads_;
};

}  // namespace mapgen
