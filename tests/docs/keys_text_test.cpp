// The keys as the four texts that list them tell them (the README, the
// manual page, the Windows zip's README.txt and the web page), held to
// what the program does with each: a text that leaves a key out, or gives
// it another's action, fails.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window/key_actions.h"

namespace mapgen {
namespace {

// One line or entry of a text's key list: the keys it names, what they do.
struct Entry {
    std::string keys;
    std::string action;
};

std::string read_text(const std::string& path) {
    std::ifstream in(std::string(MAPGEN_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The table under "## Using it": | keys | action |.
std::vector<Entry> readme_entries(const std::string& text) {
    std::vector<Entry> entries;
    const std::string section = text.substr(text.find("\n## Using it"));
    for (const std::string& line : lines_of(section.substr(0, section.find("\n## ", 1)))) {
        if (!line.starts_with("| ") || line.starts_with("| ---")) continue;
        const std::size_t bar = line.find(" | ");
        entries.push_back({line.substr(2, bar - 2), line.substr(bar + 3)});
    }
    return entries;
}

// Roff's spaces that do not break, "\ ", as spaces; its font requests gone.
std::string plain_roff(std::string line) {
    for (const char* request : {".BR ", ".B "}) {
        if (line.starts_with(request)) line.erase(0, std::string(request).size());
    }
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        if (line[i] != '"') plain += line[i];
    }
    return plain;
}

// The .TP entries of .SH KEYS: the line after .TP names the keys.
std::vector<Entry> manual_entries(const std::string& text) {
    std::vector<Entry> entries;
    const std::string section = text.substr(text.find("\n.SH KEYS"));
    const std::vector<std::string> lines = lines_of(section.substr(0, section.find("\n.SH ", 1)));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != ".TP") continue;
        Entry entry{plain_roff(lines[i + 1]), ""};
        for (std::size_t j = i + 2; j < lines.size() && lines[j] != ".TP"; ++j) {
            entry.action += plain_roff(lines[j]) + " ";
        }
        entries.push_back(entry);
    }
    return entries;
}

// The indented block of README.txt: the keys in the first 18 columns after
// the indent, a key list ending in "," going on in the next line's.
std::vector<Entry> zip_readme_entries(const std::string& text) {
    constexpr std::size_t INDENT = 2, KEY_COLUMNS = 18;
    std::vector<Entry> entries;
    const std::string block = text.substr(text.find("\n  Any key"));
    bool goes_on = false;
    for (const std::string& line : lines_of(block.substr(1, block.find("\n\n") - 1))) {
        std::string keys = line.substr(INDENT, KEY_COLUMNS);
        keys.erase(keys.find_last_not_of(' ') + 1);
        const std::string action =
            line.size() > INDENT + KEY_COLUMNS ? line.substr(INDENT + KEY_COLUMNS) : std::string();
        if (goes_on) {
            entries.back().keys += " " + keys;
            entries.back().action += action;
        } else {
            entries.push_back({keys, action});
        }
        goes_on = keys.ends_with(",");
    }
    return entries;
}

// The page's line of keys: "keys: action" parts between " · ".
std::vector<Entry> page_entries(const std::string& text) {
    std::vector<Entry> entries;
    const std::size_t start = text.find('>', text.find("id=\"keys\"")) + 1;
    std::string line = text.substr(start, text.find("</p>", start) - start);
    const std::string dot = " \u00b7 ";
    for (std::size_t at = 0; at <= line.size();) {
        std::size_t end = line.find(dot, at);
        if (end == std::string::npos) end = line.size();
        const std::string part = line.substr(at, end - at);
        const std::size_t colon = part.find(": ");
        entries.push_back(
            {part.substr(0, colon), colon == std::string::npos ? "" : part.substr(colon + 2)});
        at = end + dot.size();
    }
    return entries;
}

struct KeysText {
    const char* name;
    const char* path;
    std::vector<Entry> (*entries)(const std::string&);
};

void PrintTo(const KeysText& text, std::ostream* os) {
    *os << text.path;
}

struct NamedKey {
    const char* name;  // as every text writes it
    KeyPress press;
};

constexpr NamedKey NAMED_KEYS[] = {
    {"Pause", {Key::PAUSE}},
    {"Ctrl+Num Lock", {Key::NUM_LOCK, true}},
    {"Ctrl+Break", {Key::BREAK, true}},
    {"Ctrl+Scroll Lock", {Key::SCROLL_LOCK, true}},
    {"Alt+Enter", {Key::RETURN, false, true}},
};

// The word each text's action holds for what the program does.
std::string action_word(const KeyActions& actions) {
    if (actions.suspend) return "hold";
    if (actions.quit) return "end";
    if (actions.toggle_full_screen) return "full screen";
    return "next picture";
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class KeysTexts : public testing::TestWithParam<KeysText> {};

TEST_P(KeysTexts, NameEveryKeyWithWhatItDoes) {
    const std::string text = read_text(GetParam().path);
    ASSERT_FALSE(text.empty()) << GetParam().path;
    const std::vector<Entry> entries = GetParam().entries(text);
    for (const NamedKey& key : NAMED_KEYS) {
        const std::string word = action_word(key_actions(key.press));
        ASSERT_NE(word, "next picture") << key.name;
        int naming = 0;
        for (const Entry& entry : entries) {
            if (entry.keys.find(key.name) == std::string::npos) continue;
            ++naming;
            EXPECT_NE(lower(entry.action).find(word), std::string::npos)
                << key.name << ": \"" << entry.action << "\" does not say " << word;
        }
        EXPECT_EQ(naming, 1) << key.name << " in the keys of " << entries.size() << " entries";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeysTexts,
    testing::Values(KeysText{"Readme", "README.md", readme_entries},
                    KeysText{"ManualPage", "data/mapgen.6.in", manual_entries},
                    KeysText{"WindowsReadme", "windows_resources/README.txt.in",
                             zip_readme_entries},
                    KeysText{"WebPage", "web/page/index.html", page_entries}),
    [](const testing::TestParamInfo<KeysText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
