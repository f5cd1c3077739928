#include "jpeg/jpeg_reading.h"

// jpeglib.h wants size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <new>

namespace mapgen {

namespace {

// A screenshot has one scan, or about ten when progressive; every scan of a
// progressive image passes over all of it, so a crafted one of thousands
// would take that many times as long.
constexpr int MAX_SCANS = 100;
// A progressive image's coefficients are held whole: 2 bytes a sample, an
// 8K screen of 4:2:0 colour fits, with the RGB picture beside it, in 256 MiB.
constexpr long MAX_WORKING_BYTES = 128L * 1024 * 1024;

// What the callbacks share with the reader. libjpeg reports by the handler
// leaving with longjmp, so reasons are plain arrays and nothing in between
// needs a destructor.
struct Reading {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf leave{};
    int code = 0;
    int read_errno = 0;
    std::FILE* stream = nullptr;
    std::array<char, JMSG_LENGTH_MAX> reason{};
};

Reading& reading_of(j_common_ptr info) {
    // errors is the first member, and err points to it.
    return *reinterpret_cast<Reading*>(info->err);
}

[[noreturn]] void leave_with(j_common_ptr info) {
    Reading& reading = reading_of(info);
    reading.code = info->err->msg_code;
    if (std::ferror(reading.stream)) reading.read_errno = errno;
    info->err->format_message(info, reading.reason.data());
    std::longjmp(reading.leave, 1);
}

void on_error(j_common_ptr info) {
    leave_with(info);
}

// Warnings are the stream's damage: refused as errors.
void on_message(j_common_ptr info, int level) {
    if (level < 0) leave_with(info);
}

void on_progress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MAX_SCANS) {
        Reading& reading = reading_of(info);
        reading.code = JERR_IMAGE_TOO_BIG;
        std::snprintf(reading.reason.data(), reading.reason.size(), "more than %d scans",
                      MAX_SCANS);
        std::longjmp(reading.leave, 1);
    }
}

struct Decompressor {
    jpeg_decompress_struct info{};
    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

// The header: false on libjpeg's error.
bool read_header(jpeg_decompress_struct& info, Reading& reading) {
    if (setjmp(reading.leave)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MAX_WORKING_BYTES;
    info.progress = &reading.progress;
    jpeg_stdio_src(&info, reading.stream);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    return true;
}

// The rows into the picture, sized for them: false on libjpeg's error. The
// rest of the file is not read.
bool read_rows(jpeg_decompress_struct& info, Reading& reading, RgbPicture& picture) {
    if (setjmp(reading.leave)) return false;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width != picture.width ||
        info.output_height != picture.height) {
        ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &picture.bytes[std::size_t{info.output_scanline} * picture.width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    return true;
}

[[noreturn]] void refuse(const Reading& reading, const std::string& name) {
    if (reading.read_errno != 0) {
        throw PictureFileError("cannot read " + name + ": " + std::strerror(reading.read_errno));
    }
    switch (reading.code) {
        case JWRN_JPEG_EOF:
            throw PictureFileError(name + " ends before the picture does");
        case JERR_OUT_OF_MEMORY:
        case JERR_NO_BACKING_STORE:
            throw PictureFileError(name + " needs more than " +
                                   std::to_string(MAX_WORKING_BYTES >> 20) +
                                   " MiB to read: save it as PNG, or as a JPEG that is not "
                                   "progressive");
        default:
            throw PictureFileError("cannot read " + name + ": " + reading.reason.data());
    }
}

}  // namespace

RgbPicture read_jpeg_as_rgb(std::FILE* stream, const std::string& name) {
    Reading reading;
    reading.stream = stream;
    Decompressor decompressor;
    jpeg_decompress_struct& info = decompressor.info;
    info.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = on_error;
    reading.errors.emit_message = on_message;
    reading.progress.progress_monitor = on_progress;
    if (!read_header(info, reading)) refuse(reading, name);
    check_image_size(name, info.image_width, info.image_height);
    RgbPicture picture;
    picture.width = info.image_width;
    picture.height = info.image_height;
    try {
        picture.bytes.resize(picture.width * picture.height * 3);
    } catch (const std::bad_alloc&) {
        throw PictureFileError("not enough memory to read " + name);
    }
    if (!read_rows(info, reading, picture)) refuse(reading, name);
    return picture;
}

}  // namespace mapgen
