/*
 * Reads one still WebP image from an open stream into a packed RGB buffer. The first piece serves
 * twice: its headers settle the size before any pixel memory is taken, and the same bytes then
 * start the decoding loop. Each failure leaves as a PictureFileError carrying the caller's name
 * for the file, with libwebp's status codes turned into messages in one place.
 */
#include "webp/webp_reading.h"

#include <webp/decode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace mapgen {

namespace {

// Fed at a time; the first piece holds every header that tells the size.
constexpr std::size_t PIECE_BYTES = 64 * 1024;

struct DecoderDeleter {
    void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The next piece of the file; empty at its end. Throws when it cannot be read.
std::size_t read_piece(std::FILE* stream, std::vector<std::uint8_t>& piece,
                       const std::string& name) {
    const std::size_t got = std::fread(piece.data(), 1, piece.size(), stream);
    // A short read is normal at the end of the file, so only the stream's error flag makes it a
    // failure.
    if (got < piece.size() && std::ferror(stream)) {
        // Saved first, since building the message may change errno.
        const int error = errno;
        throw PictureFileError("cannot read " + name + ": " + std::strerror(error));
    }
    return got;
}

[[noreturn]] void refuse(VP8StatusCode status, const std::string& name) {
    switch (status) {
        case VP8_STATUS_OUT_OF_MEMORY:
            throw PictureFileError("not enough memory to read " + name);
        case VP8_STATUS_NOT_ENOUGH_DATA:
        // Both mean that libwebp wants more bytes; the callers get here with them only when the
        // data has run out.
        case VP8_STATUS_SUSPENDED:
            throw PictureFileError(name + " ends before the picture does");
        case VP8_STATUS_UNSUPPORTED_FEATURE:
            throw PictureFileError(name + " is a WebP image of a kind libwebp does not read");
        default:
            throw PictureFileError(name + " is a damaged WebP image");
    }
}

}  // namespace

RgbPicture read_webp_as_rgb(std::FILE* stream, const std::string& name) {
    std::vector<std::uint8_t> piece(PIECE_BYTES);
    std::size_t got = read_piece(stream, piece, name);
    WebPBitstreamFeatures features;
    const VP8StatusCode told = WebPGetFeatures(piece.data(), got, &features);
    if (told != VP8_STATUS_OK) refuse(told, name);
    if (features.has_animation) {
        throw PictureFileError(name +
                               " is an animated WebP image, which is not read: save the "
                               "screenshot as PNG, JPEG or a still WebP");
    }
    check_image_size(name, static_cast<std::size_t>(features.width),
                     static_cast<std::size_t>(features.height));
    RgbPicture picture;
    picture.width = static_cast<std::size_t>(features.width);
    picture.height = static_cast<std::size_t>(features.height);
    try {
        picture.bytes.resize(picture.width * picture.height * 3);
    } catch (const std::bad_alloc&) {
        throw PictureFileError("not enough memory to read " + name);
    }
    // Rows are packed without padding: a 640 by 480 picture has a stride of 1920 and 921600 bytes.
    // The decoder writes into this buffer, so it must not be resized while decoding goes on.
    const std::unique_ptr<WebPIDecoder, DecoderDeleter> decoder(WebPINewRGB(
        MODE_RGB, picture.bytes.data(), picture.bytes.size(), static_cast<int>(picture.width * 3)));
    if (!decoder) throw PictureFileError("not enough memory to read " + name);
    for (;;) {
        const VP8StatusCode status = WebPIAppend(decoder.get(), piece.data(), got);
        if (status == VP8_STATUS_OK) return picture;
        // Suspended is the usual answer between pieces; after an empty piece it means a truncated
        // file, and stopping here keeps the loop from running for ever.
        if (status != VP8_STATUS_SUSPENDED || got == 0) refuse(status, name);
        // The piece can be overwritten because WebPIAppend keeps its own copy of the data.
        got = read_piece(stream, piece, name);
    }
}

}  // namespace mapgen
