#include "text/quoted_name.h"

namespace mapgen {

std::string in_quotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace mapgen
