/*
 * Tells a file's format by comparing its first bytes with a table of signatures. format_of picks
 * out the formats that have a value of their own in ImageFormat, by their places in the table.
 * other_format_named searches the whole table, but only for data that format_of calls OTHER, so
 * the two cannot disagree.
 */
#include "image_reading/image_format.h"

#include <algorithm>
#include <array>

namespace mapgen {

namespace {

// The literals carry the sv suffix because some signatures hold zero bytes, at which a length
// taken from a plain C string would stop.
struct Signature {
    std::size_t at;
    std::string_view bytes;
    std::string_view name;
};

using namespace std::string_view_literals;

// Formats a screenshot or a picture is commonly saved in.
constexpr std::array SIGNATURES = {
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "a PNG image"},
    Signature{0, "\xff\xd8\xff"sv, "a JPEG image"},
    Signature{0, "GIF87a"sv, "a GIF image"},
    Signature{0, "GIF89a"sv, "a GIF image"},
    Signature{0, "BM"sv, "a BMP image"},
    Signature{8, "WEBP"sv, "a WebP image"},
    Signature{0, "II*\0"sv, "a TIFF image"},
    Signature{0, "MM\0*"sv, "a TIFF image"},
    Signature{4, "ftypavif"sv, "an AVIF image"},
    Signature{4, "ftypheic"sv, "a HEIF image"},
    Signature{4, "ftypmif1"sv, "a HEIF image"},
    Signature{0, "\xff\x0a"sv, "a JPEG XL image"},
    Signature{4, "JXL \r\n\x87\n"sv, "a JPEG XL image"},
    Signature{4, "jP  \r\n\x87\n"sv, "a JPEG 2000 image"},
    Signature{0, "qoif"sv, "a QOI image"},
    Signature{0, "\0\0\1\0"sv, "an icon file"},
    Signature{0, "8BPS"sv, "a Photoshop file"},
    Signature{0, "%PDF"sv, "a PDF document"},
};

bool starts(std::span<const std::uint8_t> start, const Signature& signature) {
    // Data too short for a signature do not match it: WebP's needs 8 + 4 = 12 bytes.
    if (start.size() < signature.at + signature.bytes.size()) return false;
    // Where char is signed, '\x89' is -119 and would not equal the byte 137 without the cast.
    return std::equal(signature.bytes.begin(), signature.bytes.end(), start.begin() + signature.at,
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::string_view named(std::span<const std::uint8_t> start) {
    for (const Signature& signature : SIGNATURES) {
        if (starts(start, signature)) return signature.name;
    }
    return {};
}

}  // namespace

ImageFormat format_of(std::span<const std::uint8_t> start) {
    // These indices are tied to the table's order: an entry put in before the sixth shifts them.
    if (starts(start, SIGNATURES[0])) return ImageFormat::PNG;
    if (starts(start, SIGNATURES[1])) return ImageFormat::JPEG;
    if (starts(start, SIGNATURES[5])) return ImageFormat::WEBP;
    return ImageFormat::OTHER;
}

std::string_view other_format_named(std::span<const std::uint8_t> start) {
    return format_of(start) == ImageFormat::OTHER ? named(start) : std::string_view{};
}

}  // namespace mapgen
