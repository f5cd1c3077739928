#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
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
    // Item i waits in slot i % size until taken. `filled` holds i + 1 once
    // it is there; the item is written before and read after, outside the
    // lock, which orders them.
    struct Slot {
        std::uint32_t filled = 0;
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
        const auto size = static_cast<std::uint32_t>(slots_.size());
        for (;;) {
            std::uint32_t i = 0;
            {
                std::unique_lock lock(mutex_);
                if (stopped_ || next_ >= count_) return;
                i = next_++;
                // The slot is free once the item before in it has been taken.
                slot_freed_.wait(lock, [&] { return stopped_ || i < taken_ + size; });
                if (stopped_) return;
            }
            Slot& slot = slots_[i % size];
            try {
                slot.item.emplace(make_(i));
            } catch (...) {
                slot.error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                slot.filled = i + 1;
            }
            // The calling thread is the only one that waits for items.
            item_made_.notify_one();
        }
    }

    void take_all(const Take& take) {
        for (std::uint32_t i = 0; i < count_; ++i) {
            Slot& slot = slots_[i % slots_.size()];
            {
                std::unique_lock lock(mutex_);
                item_made_.wait(lock, [&] { return slot.filled == i + 1; });
            }
            if (slot.error) std::rethrow_exception(slot.error);
            Item item = std::move(*slot.item);
            slot.item.reset();
            {
                const std::lock_guard lock(mutex_);
                taken_ = i + 1;
            }
            slot_freed_.notify_all();
            take(i, item);
        }
    }

    // Wakes every worker waiting for a slot, to end.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        slot_freed_.notify_all();
    }

    const std::uint32_t count_;
    const Make& make_;
    std::vector<Slot> slots_;
    // What the lock guards: the slots' `filled` and these.
    std::mutex mutex_;
    std::condition_variable item_made_;
    std::condition_variable slot_freed_;
    std::uint32_t next_ = 0;   // the next item a worker begins
    std::uint32_t taken_ = 0;  // items taken so far
    bool stopped_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace mapgen
