#include "find/picture_searches.h"

#include <map>

#include "find/state_search.h"

namespace mapgen {

namespace {

// The work of searching every picture of an image and telling its runs,
// in search_work's units: about half a second on two cores however the
// pictures are made (one whose first row is sea alone costs about 7 M to
// search and 6 M to tell), leaving the rest of 2 s to reading an image as
// large as any read.
constexpr std::uint64_t MOST_WORK = 8'000'000;
// What telling a picture's runs costs beside its search, in the same
// units, and more for each state found.
constexpr std::uint64_t ANSWER_WORK = 150'000;
constexpr std::uint64_t STATE_ANSWER_WORK = 5'000;

}  // namespace

PictureSearches search_pictures(const std::vector<FoundPicture>& pictures) {
    PictureSearches searches;
    std::map<VisibleBoxes, std::size_t> searched;  // and the search they had
    std::uint64_t work = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const VisibleBoxes& boxes = pictures[i].boxes;
        const auto same = searched.find(boxes);
        if (same != searched.end()) {
            searches.alike.push_back(same->second);
            continue;
        }
        work += ANSWER_WORK + search_work(boxes);
        if (i > 0 && work > MOST_WORK) {
            searches.unsearched = pictures.size() - i;
            break;
        }
        searched.emplace(boxes, searches.states.size());
        searches.alike.push_back(searches.states.size());
        searches.states.push_back(states_drawing(boxes));
        work += STATE_ANSWER_WORK * searches.states.back().size();
    }
    return searches;
}

}  // namespace mapgen
