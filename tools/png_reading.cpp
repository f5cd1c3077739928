/*
 * Turns a PNG file into rows of 8-bit red, green and blue, or throws PictureFileError with a
 * reason. The signature is checked first, then libpng reads the header, the size is held against a
 * limit before pixel memory is taken, and the rows are decoded straight into the picture. Both
 * libpng stages share one reason buffer, which keep_error fills before it jumps back into the
 * stage that was running.
 */
#include "tools/png_reading.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace mapgen {

namespace {

// Far more than the chunks of a screenshot need, far less than memory.
constexpr png_alloc_size_t MAX_CHUNK_BYTES = 16 * 1024 * 1024;
constexpr std::size_t SIGNATURE_BYTES = 8;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libpng's own message becomes the reason given to the user.
[[noreturn]] void keep_error(png_structp png, png_const_charp message) {
    // This is the buffer given to png_create_read_struct; snprintf cuts a message to 127
    // characters and still ends it with a zero.
    auto* reason = static_cast<std::array<char, 128>*>(png_get_error_ptr(png));
    std::snprintf(reason->data(), reason->size(), "%s", message);
    png_longjmp(png, 1);
}
void quiet_warning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so nothing in these two may need a
// destructor.
bool read_header(png_structp png, png_infop info, std::FILE* file) {
    // Each stage sets its own jump target, since a function that has returned must not be jumped
    // into.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // The caller has already read the signature, so libpng must carry on after those 8 bytes.
    png_set_sig_bytes(png, SIGNATURE_BYTES);
    png_set_user_limits(png, MAX_IMAGE_SIDE, MAX_IMAGE_SIDE);
    png_set_chunk_malloc_max(png, MAX_CHUNK_BYTES);
    png_read_info(png, info);
    return true;
}

bool read_rows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Palette, grey, 16-bit and transparent pictures are all to come out as three bytes a pixel.
    // The row length is checked below because the caller's rows have room for exactly that.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * 3) {
        png_error(png, "unexpected row layout");
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // This also runs when creation failed half-way, as libpng accepts null pointers here.
    ~ReadStructs() { png_destroy_read_struct(&png, &info, nullptr); }
};

}  // namespace

RgbPicture read_png_as_rgb(const std::filesystem::path& file) {
    const std::string name = "'" + file.string() + "'";
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.string().c_str(), "rb"));
    if (!stream) throw PictureFileError("cannot open " + name);
    std::array<png_byte, SIGNATURE_BYTES> signature{};
    if (std::fread(signature.data(), 1, signature.size(), stream.get()) != signature.size() ||
        png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
        throw PictureFileError(name + " is not a PNG file");
    }
    std::array<char, 128> reason{};
    ReadStructs structs;
    structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, keep_error, quiet_warning);
    if (structs.png != nullptr) structs.info = png_create_info_struct(structs.png);
    if (structs.info == nullptr) throw PictureFileError("out of memory reading " + name);
    if (!read_header(structs.png, structs.info, stream.get())) {
        throw PictureFileError("cannot read " + name + ": " + reason.data());
    }

    RgbPicture picture;
    picture.width = png_get_image_width(structs.png, structs.info);
    picture.height = png_get_image_height(structs.png, structs.info);
    if (picture.width * picture.height > MAX_IMAGE_PIXELS) {
        throw PictureFileError(name + " is " + std::to_string(picture.width) + "x" +
                               std::to_string(picture.height) + ", larger than an 8K screen");
    }
    picture.bytes.resize(picture.width * picture.height * 3);
    // The pointers lead into picture.bytes, which must have its full size by now and not grow
    // before the rows are read.
    std::vector<png_bytep> rows(picture.height);
    for (std::size_t y = 0; y < picture.height; ++y)
        rows[y] = &picture.bytes[y * picture.width * 3];
    if (!read_rows(structs.png, structs.info, rows.data())) {
        throw PictureFileError("cannot read " + name + ": " + reason.data());
    }
    return picture;
}

}  // namespace mapgen
