#pragma once

#include <string>

// A modal question with Yes and No buttons.
class YesNoDialog {
  public:
    virtual ~YesNoDialog() = default;
    // True for Yes.
    virtual bool ask(const std::string& caption, const std::string& text) = 0;
};

// The system's message box on Windows; elsewhere the question goes to the
// terminal and anything but an answer starting with y or Y means No.
class SystemYesNoDialog final : public YesNoDialog {
  public:
    bool ask(const std::string& caption, const std::string& text) override;
};
