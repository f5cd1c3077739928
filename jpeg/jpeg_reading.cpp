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
#include <string_view>
#include <vector>

#include "image/exif_orientation.h"
#include "image/pixel_placement.h"

namespace mapgen {

namespace {

// A screenshot has one scan, or about ten when progressive; every scan of a
// progressive image passes over all of it, so a crafted one of thousands
// would take that many times as long.
constexpr int MAX_SCANS = 100;
// A progressive image's coefficients are held whole: 2 bytes a sample, an
// 8K screen of 4:2:0 colour fits, with the RGB picture beside it, in 256 MiB.
constexpr long MAX_WORKING_BYTES = 128L * 1024 * 1024;
// A marker segment's length counts its own two bytes.
constexpr std::size_t MAX_SEGMENT_BYTES = 0xFFFF - 2;
constexpr std::string_view SAVE_AS_RGB = "save it in RGB colour, as PNG or JPEG";

// What the callbacks share with the reader. libjpeg reports by the handler
// leaving with longjmp, so reasons are plain arrays and nothing in between
// needs a destructor.
struct Reading {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf leave{};
    int code = 0;
    int parameter = 0;  // the message's number, as a precision
    int read_errno = 0;
    std::FILE* stream = nullptr;
    std::array<char, JMSG_LENGTH_MAX> reason{};
    // The first APP1 segment that holds EXIF data, sized before reading.
    std::vector<std::uint8_t> exif = std::vector<std::uint8_t>(MAX_SEGMENT_BYTES);
    std::size_t exif_bytes = 0;
};

Reading& reading_of(j_common_ptr info) {
    // errors is the first member, and err points to it.
    return *reinterpret_cast<Reading*>(info->err);
}

[[noreturn]] void leave_with(j_common_ptr info) {
    Reading& reading = reading_of(info);
    reading.code = info->err->msg_code;
    reading.parameter = info->err->msg_parm.i[0];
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

// Arithmetic-coded data that meet a marker go on as zeros, which is also
// how an encoder ends a scan whose last blocks repeat the ones before (a
// flat band at the bottom; in a progressive scan of finer detail, any
// smooth part): the two cannot be told apart. In a scan of the blocks'
// first values, data that run out with over a quarter of its rows of
// blocks to come are taken for cut short, as a Huffman-coded scan's are.
bool arithmetic_data_ran_out(const jpeg_decompress_struct& info) {
    const int marker = info.unread_marker;
    const bool restart = marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
    const bool first_values = info.Ss == 0 && info.Ah == 0;
    return info.arith_code && first_values && marker != 0 && !restart &&
           info.input_iMCU_row + info.total_iMCU_rows / 4 < info.total_iMCU_rows;
}

void on_progress(j_common_ptr info) {
    if (arithmetic_data_ran_out(*reinterpret_cast<j_decompress_ptr>(info))) {
        info->err->msg_code = JWRN_HIT_MARKER;
        leave_with(info);
    }
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MAX_SCANS) {
        Reading& reading = reading_of(info);
        reading.code = JERR_IMAGE_TOO_BIG;
        std::snprintf(reading.reason.data(), reading.reason.size(), "more than %d scans",
                      MAX_SCANS);
        std::longjmp(reading.leave, 1);
    }
}

// The segment's bytes through the source manager, which libjpeg's own
// marker reader keeps to itself. A file that ends gives libjpeg's warning.
unsigned next_byte(j_decompress_ptr info) {
    jpeg_source_mgr* source = info->src;
    if (source->bytes_in_buffer == 0 && !source->fill_input_buffer(info)) {
        ERREXIT(info, JERR_CANT_SUSPEND);
    }
    --source->bytes_in_buffer;
    return *source->next_input_byte++;
}

// Keeps the first APP1 segment that holds EXIF, for its orientation; the
// others are skipped, as libjpeg would.
boolean on_app1(j_decompress_ptr info) {
    Reading& reading = reading_of(reinterpret_cast<j_common_ptr>(info));
    const unsigned high = next_byte(info);
    const long length = static_cast<long>(high << 8 | next_byte(info)) - 2;
    if (length < 0) ERREXIT(info, JERR_BAD_LENGTH);
    if (reading.exif_bytes != 0) {
        info->src->skip_input_data(info, length);
        return TRUE;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
        reading.exif[i] = static_cast<std::uint8_t>(next_byte(info));
    }
    if (length >= 6 && std::memcmp(reading.exif.data(), "Exif\0\0", 6) == 0) {
        reading.exif_bytes = static_cast<std::size_t>(length);
    }
    return TRUE;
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
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, on_app1);
    jpeg_stdio_src(&info, reading.stream);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    return true;
}

// The rows into the picture, sized for them and placed as shown, through
// `row` where they are not stored as shown: false on libjpeg's error. The
// rest of the file is not read.
bool read_rows(jpeg_decompress_struct& info, Reading& reading, const PixelPlacement& placement,
               RgbPicture& picture, std::uint8_t* row) {
    if (setjmp(reading.leave)) return false;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width != placement.stored_width() ||
        info.output_height != placement.stored_height()) {
        ERREXIT(&info, JERR_CONVERSION_NOTIMPL);
    }
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        JSAMPROW into = placement.as_stored() ? &picture.bytes[y * picture.width * 3] : row;
        jpeg_read_scanlines(&info, &into, 1);
        if (!placement.as_stored()) placement.place_row(y, into, picture.bytes.data());
    }
    return true;
}

// Only grey, RGB and the YCbCr that stores RGB are converted to RGB.
void refuse_colours(const jpeg_decompress_struct& info, const std::string& name) {
    switch (info.jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_RGB:
        case JCS_YCbCr:
            return;
        case JCS_CMYK:
            throw PictureFileError(name +
                                   " is a JPEG in CMYK, a printer's colours, which is not "
                                   "read: " +
                                   std::string(SAVE_AS_RGB));
        case JCS_YCCK:
            throw PictureFileError(name +
                                   " is a JPEG in CMYK, a printer's colours (stored as "
                                   "YCCK), which is not read: " +
                                   std::string(SAVE_AS_RGB));
        default:
            throw PictureFileError(
                name + " is a JPEG of " + std::to_string(info.num_components) +
                " channels, neither grey nor RGB, which is not read: " + std::string(SAVE_AS_RGB));
    }
}

[[noreturn]] void refuse(const Reading& reading, const std::string& name) {
    if (reading.read_errno != 0) {
        throw PictureFileError("cannot read " + name + ": " + std::strerror(reading.read_errno));
    }
    switch (reading.code) {
        case JWRN_JPEG_EOF:
            throw PictureFileError(name + " ends before the picture does");
        case JERR_BAD_PRECISION:
            throw PictureFileError(name + " is a JPEG of " + std::to_string(reading.parameter) +
                                   "-bit samples, which is not read: save it with 8 bits a "
                                   "sample, as PNG or JPEG");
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
    refuse_colours(info, name);
    const PixelPlacement placement(exif_orientation({reading.exif.data(), reading.exif_bytes}),
                                   info.image_width, info.image_height);
    RgbPicture picture;
    picture.width = placement.shown_width();
    picture.height = placement.shown_height();
    std::vector<std::uint8_t> row;
    try {
        picture.bytes.resize(picture.width * picture.height * 3);
        if (!placement.as_stored()) row.resize(placement.stored_width() * 3);
    } catch (const std::bad_alloc&) {
        throw PictureFileError("not enough memory to read " + name);
    }
    if (!read_rows(info, reading, placement, picture, row.data())) refuse(reading, name);
    return picture;
}

}  // namespace mapgen
