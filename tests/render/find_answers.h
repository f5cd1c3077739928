#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

// A "--state S --first K" that --find printed.
struct Place {
    std::uint32_t run_number;
    int first;
    bool operator==(const Place&) const = default;
};

// Every place in the text, in order.
std::vector<Place> places_in(const std::string& text);

// The raster that `mapgen-render --state S --first K --out` writes for the
// place; fails the test and gives nothing when it does not.
std::vector<std::uint8_t> rendered_picture(const Place& place);

}  // namespace mapgen
