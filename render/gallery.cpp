#include "render/gallery.h"

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_output.h"
#include "image_reading/image_format.h"
#include "render/picture_names.h"
#include "runs/run_start.h"
#include "text/quoted_name.h"
#include "text/shell_words.h"

namespace fs = std::filesystem;

namespace mapgen {

namespace {

// Where the page's commands draw their pictures again, in the folder they
// are run in: the gallery's own folder holds the pictures already.
constexpr const char* REDRAWN_FOLDER = "mapgen-pictures";
// Other files a page without pictures names.
constexpr std::size_t SKIPPED_NAMED = 5;

// Picture numbers and file names by run.
using Runs = std::map<std::uint32_t, std::map<int, std::string>>;

// A regular file, not a link, that starts as a PNG does: a name alone
// could be a link to anything, a folder or some text.
bool is_png_file(const OutputFolder& folder, const std::string& name) {
    const OpenedFile opened = folder.open_file(name);
    if (!opened.file) return false;
    std::array<std::uint8_t, SIGNATURE_BYTES_READ> start{};
    const std::size_t got = std::fread(start.data(), 1, start.size(), opened.file.get());
    return format_of(std::span(start.data(), got)) == ImageFormat::PNG;
}

// The pictures of the folder, and the names of what else it holds.
struct Listing {
    Runs runs;
    std::set<std::string> skipped;
};

Listing pictures_in(const OutputFolder& folder) {
    Listing listing;
    for (const std::string& name : folder.names()) {
        const auto picture = parse_picture_file_name(name);
        if (picture && is_png_file(folder, name)) {
            listing.runs[picture->run_number][picture->picture] = name;
        } else if (name != GALLERY_PAGE) {
            listing.skipped.insert(name);
        }
    }
    return listing;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

constexpr const char* PAGE_START = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>mapgen pictures</title>
<style>
body { font-family: sans-serif; margin: 1em; background: #f4f4f4; color: #222; }
section { margin-bottom: 2em; }
figure { display: inline-block; margin: 0 1em 1em 0; vertical-align: top; }
img { display: block; width: 320px; height: 240px; image-rendering: pixelated; }
figcaption { font-size: 0.8em; max-width: 320px; }
figcaption code { display: block; overflow-wrap: anywhere; }
</style>
</head>
<body>
<h1>mapgen pictures</h1>
)";

// What a folder without pictures holds instead, by name.
std::string nothing_shown(const std::set<std::string>& skipped) {
    std::string html =
        "<p>No pictures of mapgen in this folder yet (they are named "
        "map-s<var>SSSSS</var>-<var>KKKKKK</var>.png).";
    if (skipped.empty()) return html + " It is empty.</p>\n";
    html += " Left out, as not so named: ";
    std::size_t named = 0;
    for (const std::string& name : skipped) {
        if (named == SKIPPED_NAMED) break;
        html +=
            std::string(named++ == 0 ? "" : ", ") + "<code>" + escaped(visible(name)) + "</code>";
    }
    if (skipped.size() > named) {
        html += " and " + std::to_string(skipped.size() - named) + " more";
    }
    return html + ".</p>\n";
}

// The command that draws the picture again, or why there is none.
std::string redraw_command(const std::string& program, std::uint32_t run, int number) {
    if (number > MAX_PICTURE) {
        return "mapgen-render draws pictures 1 to " + std::to_string(MAX_PICTURE) +
               " of a run, not this one";
    }
    return program + " " + run_place(run, static_cast<std::uint32_t>(number)) + " --out " +
           REDRAWN_FOLDER;
}

std::string page(const Listing& listing, const fs::path& folder, const std::string& program) {
    std::string html = PAGE_START;
    // Where the pictures are, as a shell takes it back: cd to it, or --out.
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    html += "<p>The folder <code>" + escaped(shell_word((error ? folder : absolute).string())) +
            "</code></p>\n";
    if (listing.runs.empty()) return html + nothing_shown(listing.skipped) + "</body>\n</html>\n";
    html += std::string(
                "<p>Each picture links to its file. Each command draws its picture "
                "again into the folder <code>") +
            REDRAWN_FOLDER + "</code> in the folder it is run in.</p>\n";
    for (const auto& [run, pictures] : listing.runs) {
        const std::string state = std::to_string(run);
        html += "<section>\n<h2>Run --state " + state + "</h2>\n";
        for (const auto& [number, name] : pictures) {
            const std::string file = escaped(name);
            const std::string command = redraw_command(program, run, number);
            html += "<figure>\n<a href=\"" + file + "\"><img src=\"" + file + "\" alt=\"picture " +
                    std::to_string(number) + " of run " + state + "\"></a>\n<figcaption>" + file +
                    "<br>picture " + std::to_string(number) + " of run " + state + "<code>" +
                    escaped(command) + "</code></figcaption>\n</figure>\n";
        }
        html += "</section>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace

bool is_written_by_mapgen_render(std::string_view name) {
    return parse_picture_file_name(name) || name == GALLERY_PAGE;
}

void write_gallery(const OutputFolder& folder, Existing existing, const std::string& program) {
    const std::string html = page(pictures_in(folder), folder.path(), program);
    folder.write(std::string(GALLERY_PAGE),
                 std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size()),
                 existing);
}

}  // namespace mapgen
