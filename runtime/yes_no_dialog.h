#pragma once

#include <string>

namespace mapgen {

// A modal question with Yes and No buttons.
class YesNoDialog {
  public:
    virtual ~YesNoDialog() = default;
    // True for Yes.
    virtual bool ask(const std::string& caption, const std::string& text) = 0;
};

}  // namespace mapgen
