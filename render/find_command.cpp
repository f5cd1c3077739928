#include "render/find_command.h"

#include <ostream>
#include <string>
#include <vector>

#include "find/picture_grid.h"
#include "find/picture_searches.h"
#include "image_reading/image_reading.h"
#include "render/find_answer_text.h"
#include "render/missing_picture.h"
#include "render/standard_output.h"
#include "text/quoted_name.h"
#include "text/time_of_day.h"

namespace mapgen {

namespace {

// The image is let go before the runs' graph is made, which needs the memory.
GridReading pictures_in(const std::filesystem::path& file) {
    GridReading reading = read_pictures(read_image_as_rgb(file));
    if (reading.pictures.empty())
        throw NotFound(in_quotes(file.string()) + " " + why_no_picture(reading));
    return reading;
}

AnswerText answer_of(RunFinder& runs, const std::vector<std::uint32_t>& states,
                     const FindQuestion& question, const std::string& picture) {
    if (states.empty())
        return {"",
                "no random state draws " + picture + ": it has been changed, or is not mapgen's"};
    return answer_text(runs.answer(states), question, picture);
}

// An answer of many lines fills a full disk before the end: the reason is
// the errno of the write that failed, read before anything else runs.
void put(std::ostream& out, const std::string& text) {
    out << text;
    if (!out) throw_output_failed();
}

}  // namespace

void find_picture(const FindOptions& options, std::ostream& out) {
    const GridReading reading = pictures_in(options.file);
    // What the runs' answers need does not depend on the picture: it is made
    // while the picture is searched for.
    RunFinder runs(options, true);
    const std::size_t count = reading.pictures.size();
    const std::string file = in_quotes(options.file.string());
    const PictureSearches searches = search_pictures(reading.pictures);
    std::size_t answered = 0;
    // Pictures alike get the answer of the first of them.
    std::vector<AnswerText> answers;
    for (std::size_t i = 0; i < searches.alike.size(); ++i) {
        const FoundPicture& found = reading.pictures[i];
        const std::string picture = count == 1 ? "the picture in " + file : "this picture";
        if (count > 1) {
            const PixelArea& a = found.area;
            put(out, std::string(i == 0 ? "" : "\n") + "picture " + std::to_string(i + 1) + " of " +
                         std::to_string(count) + " in the image, its boxes at x " +
                         std::to_string(a.left) + " to " + std::to_string(a.right) + ", y " +
                         std::to_string(a.top) + " to " + std::to_string(a.bottom) + ":\n");
        }
        const std::vector<std::uint32_t>& states = searches.states[searches.alike[i]];
        if (searches.alike[i] == answers.size()) {
            answers.push_back(answer_of(runs, states, options, picture));
        }
        const AnswerText& answer = answers[searches.alike[i]];
        put(out, answer.lines);
        if (answer.not_found.empty()) {
            ++answered;
        } else if (count == 1) {
            throw NotFound(answer.not_found);
        } else {
            put(out, answer.not_found + '\n');
        }
    }
    if (searches.unsearched > 0) {
        put(out, "\nand " + std::to_string(searches.unsearched) + " more of the " +
                     std::to_string(count) +
                     " pictures in the image, not searched: that would take too long; crop the "
                     "image to the pictures you want\n");
    }
    if (answered == 0) {
        const std::string searched = searches.unsearched == 0
                                         ? std::to_string(count)
                                         : "first " + std::to_string(searches.alike.size()) +
                                               " of the " + std::to_string(count);
        throw NotFound("none of the " + searched + " pictures in " + file + " is shown by " +
                       (options.run ? "the run asked for" : "any run"));
    }
}

}  // namespace mapgen
