#pragma once

#include <future>
#include <optional>

namespace mapgen {

// A value made once, when first asked for, or begun at once on a thread of
// its own.
template <typename T>
class MadeOnce {
  public:
    MadeOnce(T (*make)(), bool begin_now) : make_(make) {
        if (begin_now) pending_ = std::async(std::launch::async, make);
    }
    const T& get() {
        if (!value_) value_.emplace(pending_.valid() ? pending_.get() : make_());
        return *value_;
    }

  private:
    T (*make_)();
    std::future<T> pending_;
    std::optional<T> value_;
};

}  // namespace mapgen
