#pragma once

#include <string>

#include "runs/find_answer.h"

namespace mapgen {

// What standard output says of one picture, and, when no run shows it (or
// not the run asked for), the line that says so.
struct AnswerText {
    std::string lines;
    std::string not_found;
};

// The runs' answer in words; the picture as the lines name it.
AnswerText answer_text(const FindAnswer& answer, const FindQuestion& question,
                       const std::string& picture);

}  // namespace mapgen
