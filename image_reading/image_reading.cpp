/*
 * Reads an image file by handing it to the decoder that its first bytes call for. The path
 * overload opens the file and passes its stream to the other, which looks at the start, rewinds
 * and dispatches. What no decoder takes ends in refuse_other. Failures here leave as
 * PictureFileError, with the quoted name in the message.
 */
#include "image_reading/image_reading.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "files/file_input.h"
#include "image_reading/image_format.h"
#include "jpeg/jpeg_reading.h"
#include "png/png_reading.h"
#include "text/quoted_name.h"
#include "webp/webp_reading.h"

namespace mapgen {

namespace {

constexpr std::string_view SAVE_AS = "save the screenshot as PNG, JPEG or WebP";

[[noreturn]] void refuse_other(std::span<const std::uint8_t> start, const std::string& name) {
    const std::string_view format = other_format_named(start);
    if (format.empty()) {
        throw PictureFileError(name + " is not a PNG, JPEG or WebP file: " + std::string(SAVE_AS));
    }
    throw PictureFileError(name + " is " + std::string(format) +
                           ", which is not read: " + std::string(SAVE_AS));
}

}  // namespace

RgbPicture read_image_as_rgb(const std::filesystem::path& file) {
    const std::string name = in_quotes(file.string());
    const OpenedFile opened = open_regular_file(file, Links::FOLLOW);
    if (!opened.file) {
        if (opened.is_of_wrong_kind()) throw PictureFileError(name + " " + opened.problem);
        throw PictureFileError("cannot open " + name + ": " + opened.problem);
    }
    // The opened file stays owned by this function, so the stream is valid until the decoder
    // returns.
    return read_image_as_rgb(opened.file.get(), name);
}

RgbPicture read_image_as_rgb(std::FILE* stream, const std::string& name) {
    std::array<std::uint8_t, SIGNATURE_BYTES_READ> start{};
    const std::size_t got = std::fread(start.data(), 1, start.size(), stream);
    // A short read alone is no failure, as a file may hold under 16 bytes. The rewind lets the
    // decoder see the signature again.
    if ((got < start.size() && std::ferror(stream)) || std::fseek(stream, 0, SEEK_SET) != 0) {
        // Kept at once, since building the message may change errno.
        const int error = errno;
        throw PictureFileError("cannot read " + name + ": " + std::strerror(error));
    }
    // Only the bytes read are passed on, so the array's zero filling cannot count towards a
    // signature.
    const std::span<const std::uint8_t> read(start.data(), got);
    switch (format_of(read)) {
        case ImageFormat::PNG:
            return read_png_as_rgb(stream, name);
        case ImageFormat::JPEG:
            return read_jpeg_as_rgb(stream, name);
        case ImageFormat::WEBP:
            return read_webp_as_rgb(stream, name);
        case ImageFormat::OTHER:
            break;
    }
    refuse_other(read, name);
}

}  // namespace mapgen
