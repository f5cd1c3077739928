/*
 * Checks ask_on_terminal with temporary files in place of the terminal: one holds what is typed,
 * the other collects the prompt. Each case compares the answer, the input left unread and the
 * exact prompt, which is title, text and a closing hint.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "system/system_yes_no_dialog.h"

namespace mapgen {
namespace {

// A temporary file, or null. msvcrt names its temporaries from a counter
// of its own, so test processes side by side under wine can collide.
std::FILE* temporary_file() {
    std::FILE* file = nullptr;
    // After 20 failed attempts the result is null, which the test reports through its ASSERT_NE
    // checks.
    for (int attempt = 0; attempt < 20 && file == nullptr; ++attempt) file = std::tmpfile();
    return file;
}

// A temporary file holding `text`, read from its start, or null.
std::FILE* file_with(const std::string& text) {
    std::FILE* file = temporary_file();
    if (file == nullptr) return nullptr;
    std::fwrite(text.data(), 1, text.size(), file);
    // C asks for a repositioning between writing and reading one stream; this one also puts the
    // reader at the first character.
    std::rewind(file);
    return file;
}

std::string rest_of(std::FILE* file) {
    // c is an int so that a byte of 0xff is not mistaken for EOF.
    std::string rest;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) rest += static_cast<char>(c);
    return rest;
}

struct AnswerCase {
    const char* name;
    const char* typed;
    bool yes;
    const char* left;  // what the answer leaves unread
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class TerminalAnswerCases : public testing::TestWithParam<AnswerCase> {};

TEST_P(TerminalAnswerCases, TakeOneLine) {
    const AnswerCase& c = GetParam();
    std::FILE* in = file_with(c.typed);
    std::FILE* out = temporary_file();
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(
        ask_on_terminal("Unhandled Error #9", "Line:3\nSubscript out of range\nContinue?", in, out),
        c.yes);
    EXPECT_EQ(rest_of(in), c.left);
    std::rewind(out);
    EXPECT_EQ(rest_of(out), "Unhandled Error #9\nLine:3\nSubscript out of range\nContinue? [y/N] ");
    std::fclose(in);
    std::fclose(out);
}

// The first character decides: "yes please" is yes, while " y", an empty line and no input at all
// are no. The rest of the line is read away with its newline, so "next" remains for a later
// question.
INSTANTIATE_TEST_SUITE_P(Answers, TerminalAnswerCases,
                         testing::Values(AnswerCase{"Y", "y\n", true, ""},
                                         AnswerCase{"UpperY", "Y\n", true, ""},
                                         AnswerCase{"Yes", "yes please\nnext", true, "next"},
                                         AnswerCase{"N", "n\n", false, ""},
                                         AnswerCase{"EmptyLine", "\ny\n", false, "y\n"},
                                         AnswerCase{"SpaceFirst", " y\n", false, ""},
                                         AnswerCase{"NoAnswer", "", false, ""},
                                         AnswerCase{"YWithoutLineEnd", "y", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
