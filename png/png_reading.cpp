#include "png/png_reading.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "image/exif_orientation.h"
#include "image/pixel_placement.h"
#include "png/png_chunks.h"

namespace mapgen {

namespace {

constexpr std::size_t SIGNATURE_BYTES = 8;
// The signature, then IHDR's length, type, width and height.
constexpr std::size_t HEADER_BYTES = SIGNATURE_BYTES + 16;
constexpr int ADAM7_PASSES = 7;
constexpr std::array<std::size_t, ADAM7_PASSES> ADAM7_X_START = {0, 4, 0, 2, 0, 1, 0};
constexpr std::array<std::size_t, ADAM7_PASSES> ADAM7_Y_START = {0, 0, 4, 0, 2, 0, 1};

std::uint32_t big_endian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// What the callbacks share. libpng reports by longjmp, so the reasons are
// plain arrays and the callbacks throw nothing.
struct Reading {
    const PngChunks* chunks = nullptr;
    RgbPicture picture;
    PixelPlacement placement{1, 0, 0};
    // A stored row, where the rows are not stored as shown.
    std::vector<std::uint8_t> row;
    int last_pass = 0;
    bool rows_done = false;
    bool at_end = false;  // IEND read
    bool out_of_memory = false;
    std::array<char, 128> reason{};
};

Reading& reading_of(png_structp png) {
    return *static_cast<Reading*>(png_get_progressive_ptr(png));
}

[[noreturn]] void keep_error(png_structp png, png_const_charp message) {
    auto* reason = static_cast<std::array<char, 128>*>(png_get_error_ptr(png));
    std::snprintf(reason->data(), reason->size(), "%s", message);
    png_longjmp(png, 1);
}
void quiet_warning(png_structp, png_const_charp) {}

// The last pass that holds any pixel of an image this large.
int last_pass(png_structp png, png_infop info) {
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) return 0;
    const std::size_t width = png_get_image_width(png, info);
    const std::size_t height = png_get_image_height(png, info);
    int last = 0;
    for (int pass = 0; pass < ADAM7_PASSES; ++pass) {
        if (width > ADAM7_X_START[pass] && height > ADAM7_Y_START[pass]) last = pass;
    }
    return last;
}

void on_info(png_structp png, png_infop info) {
    Reading& reading = reading_of(png);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The chunks before the image data are passed by now, EXIF's among them.
    reading.placement =
        PixelPlacement(exif_orientation(reading.chunks->exif()), png_get_image_width(png, info),
                       png_get_image_height(png, info));
    const PixelPlacement& placement = reading.placement;
    RgbPicture& picture = reading.picture;
    picture.width = placement.shown_width();
    picture.height = placement.shown_height();
    if (png_get_rowbytes(png, info) != placement.stored_width() * 3) {
        png_error(png, "unexpected row layout");
    }
    reading.last_pass = last_pass(png, info);
    // png_error leaves by longjmp, which must not leave a handler unfinished.
    try {
        picture.bytes.resize(picture.width * picture.height * 3);
        if (!placement.as_stored()) reading.row.resize(placement.stored_width() * 3);
    } catch (const std::bad_alloc&) {
        reading.out_of_memory = true;
    }
    if (reading.out_of_memory) png_error(png, "out of memory");
}

void on_row(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    Reading& reading = reading_of(png);
    RgbPicture& picture = reading.picture;
    const PixelPlacement& placement = reading.placement;
    if (y >= placement.stored_height()) return;
    if (placement.as_stored()) {
        png_progressive_combine_row(png, &picture.bytes[y * picture.width * 3], row);
    } else {
        // An interlaced pass fills in the row as placed so far.
        placement.take_row(y, picture.bytes.data(), reading.row.data());
        png_progressive_combine_row(png, reading.row.data(), row);
        placement.place_row(y, reading.row.data(), picture.bytes.data());
    }
    // The rest of the file is not fed: its compressed data may go on for
    // gigabytes that inflate to nothing.
    if (pass == reading.last_pass && y + 1 == placement.stored_height()) reading.rows_done = true;
}

// Damaged compressed data may end the rows early with no more than a
// warning from libpng.
void on_end(png_structp png, png_infop) {
    reading_of(png).at_end = true;
}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

// Feeds the file to libpng until the rows are done; nothing here needs a
// destructor, for libpng's longjmp. Returns false on libpng's error.
bool feed(png_structp png, png_infop info, PngChunks& chunks, std::uint8_t* signature,
          Reading& reading, bool& ended_early, int& read_errno) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
    png_set_chunk_malloc_max(png, PngChunks::MAX_CHUNK_BYTES);
    // The checksum ends the stream, which is never read to its end: the
    // time spent summing every byte would buy nothing.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_progressive_read_fn(png, &reading, on_info, on_row, on_end);
    png_process_data(png, info, signature, SIGNATURE_BYTES);
    while (!reading.rows_done && !reading.at_end) {
        const std::span<const std::uint8_t> piece = chunks.next();
        if (piece.empty()) {
            read_errno = chunks.error();
            break;
        }
        png_process_data(png, info, const_cast<std::uint8_t*>(piece.data()), piece.size());
    }
    ended_early = !reading.rows_done && read_errno == 0;
    return true;
}

}  // namespace

RgbPicture read_png_as_rgb(std::FILE* stream, const std::string& name) {
    std::array<std::uint8_t, HEADER_BYTES> header{};
    const std::size_t got = std::fread(header.data(), 1, header.size(), stream);
    if (got < header.size() && std::ferror(stream)) {
        const int error = errno;
        throw PictureFileError("cannot read " + name + ": " + std::strerror(error));
    }
    if (got < SIGNATURE_BYTES || png_sig_cmp(header.data(), 0, SIGNATURE_BYTES) != 0) {
        throw PictureFileError(name + " is not a PNG file");
    }
    if (got < header.size()) throw PictureFileError(name + " ends before the picture does");
    // Judged here, before libpng, so that every size too large gets the
    // same message.
    const std::size_t width = big_endian(&header[16]);
    const std::size_t height = big_endian(&header[20]);
    if (std::memcmp(&header[12], "IHDR", 4) == 0) check_image_size(name, width, height);

    Reading reading;
    ReadStructs structs;
    structs.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading.reason, keep_error, quiet_warning);
    if (structs.png != nullptr) structs.info = png_create_info_struct(structs.png);
    if (structs.info == nullptr) throw PictureFileError("not enough memory to read " + name);
    bool ended_early = false;
    int read_errno = 0;
    PngChunks chunks(stream, std::span(header).subspan(SIGNATURE_BYTES));
    reading.chunks = &chunks;
    bool fed = false;
    try {
        fed = feed(structs.png, structs.info, chunks, header.data(), reading, ended_early,
                   read_errno);
    } catch (const ChunkRefused& refused) {
        throw PictureFileError(name + " " + refused.what());
    }
    if (!fed) {
        if (reading.out_of_memory) throw PictureFileError("not enough memory to read " + name);
        throw PictureFileError("cannot read " + name + ": " + reading.reason.data());
    }
    if (read_errno != 0) {
        throw PictureFileError("cannot read " + name + ": " + std::strerror(read_errno));
    }
    if (ended_early) throw PictureFileError(name + " ends before the picture does");
    return std::move(reading.picture);
}

}  // namespace mapgen
