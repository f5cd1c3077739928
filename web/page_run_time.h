#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "interfaces/run_time.h"
#include "runtime/random_source.h"
#include "web/page_link.h"

namespace mapgen {

// The picture a page shows: the run, its picture, and the time of day
// that starts that run, in milliseconds and as --time takes it.
struct PicturePlace {
    std::uint32_t run_number;
    std::uint32_t picture;
    std::int64_t start_ms_of_day;
    std::string start_time;
};

// The program thread's run time in a page: the live one, but starting at a
// link's picture when there is one, and telling the page each picture it
// shows before it waits for the key.
class PageRunTime final : public RunTime {
  public:
    using Tell = std::function<void(const PicturePlace&)>;

    PageRunTime(RunTime& live, const std::atomic<bool>& event_pending, std::optional<PageLink> link,
                Tell tell);

    double seconds_since_midnight() override { return live_.seconds_since_midnight(); }
    void seed_random(double t) override;
    float random_unit() override { return random_.random_unit(); }
    void wait_for_key() override;
    void check_quit(int line) override { live_.check_quit(line); }
    void raise_error(int code) override { live_.raise_error(code); }

  private:
    RunTime& live_;
    std::optional<PageLink> link_;
    Tell tell_;
    RandomSource random_;
    PicturePlace place_{};
};

}  // namespace mapgen
