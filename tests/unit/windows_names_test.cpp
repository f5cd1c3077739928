// Names Windows cannot hold, told before anything is made under them.
#include "files/windows_names.h"

#include <gtest/gtest.h>

#include <string>

#include "files/utf8_path.h"

namespace mapgen {
namespace {

// Turns each row's UTF-8 path into a path, asks windows_path_fault about it and compares the
// answer with the row's whole message. Acceptable paths share the table with refused ones, so
// refusing too much fails as surely as refusing too little.
struct Named {
    const char* test;
    const char* path;
    std::string fault;  // what follows the path in the message; empty: none
};

// A fault in the last name is told as "it"; one in a folder before it quotes that folder, as 'Aux'
// in out/Aux/map.png. Devices match in either case by what precedes the first dot, less trailing
// spaces: prn.tar.gz is PRN, yet COM10 and LPT0 pass. The OtherScripts literal is split before its
// d, which would otherwise join the hex escape.
const Named NAMED[] = {
    {"Plain", "pictures/map.png", ""},
    {"OtherScripts",
     "\xc5\x81\xc3\xb3"
     "d\xc5\xba/\xd0\xa1\xd0\xbd\xd0\xb8\xd0\xbc\xd0\xbe\xd0\xba "
     "\xe6\x88\xaa\xe5\x9b\xbe.png",
     ""},
    {"DotsOfTheWay", "../pictures/./map.png", ""},
    {"HiddenFile", ".map.png", ""},
    {"DeviceInALongerName", "CONSOLE/COM10/LPT0/NULL.png", ""},
    {"TrailingSpace", "sp ", "is no name Windows can hold: it ends in a space"},
    {"TrailingDot", "pictures/dot.", "is no name Windows can hold: it ends in a dot"},
    {"TrailingSpaceAlongTheWay", "sp /map.png",
     "is no name Windows can hold: 'sp ' ends in a space"},
    {"Console", "CON", "is no name Windows can hold: it names the device CON"},
    {"NullWithExtension", "nul.png", "is no name Windows can hold: it names the device NUL"},
    {"AuxInAFolder", "out/Aux/map.png", "is no name Windows can hold: 'Aux' names the device AUX"},
    {"Printer", "prn.tar.gz", "is no name Windows can hold: it names the device PRN"},
    {"SerialPort", "com1", "is no name Windows can hold: it names the device COM1"},
    {"LastParallelPort", "LPT9.jpg", "is no name Windows can hold: it names the device LPT9"},
    {"SuperscriptPort", "COM\xc2\xb9.png",
     "is no name Windows can hold: it names the device COM\xc2\xb9"},
    {"SpacesBeforeExtension", "NUL .png", "is no name Windows can hold: it names the device NUL"},
    {"ConsoleInput", "conin$", "is no name Windows can hold: it names the device CONIN$"},
    {"Question", "what?.png", "is no name Windows can hold: it holds '?'"},
    {"Pipe", "a|b", "is no name Windows can hold: it holds '|'"},
    {"ControlCharacter", "tab\there", "is no name Windows can hold: it holds a control character"},
};

class WindowsName : public testing::TestWithParam<Named> {};

TEST_P(WindowsName, IsRefusedForItsReason) {
    EXPECT_EQ(windows_path_fault(path_of_utf8(GetParam().path)), GetParam().fault);
}

// Test names must be unique and free of punctuation, so the row's label serves and not its path.
INSTANTIATE_TEST_SUITE_P(Names, WindowsName, testing::ValuesIn(NAMED),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
}  // namespace mapgen
