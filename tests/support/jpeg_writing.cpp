/*
 * Compresses an RGB picture with libjpeg into memory, stored as a JpegKind asks, and puts the
 * bytes in a file. encode_jpeg takes the compressor through libjpeg's order: input size and
 * colours, defaults, changes to them, start, EXIF marker, rows, finish. write_jpeg opens its file
 * only once the encoding is done.
 */
#include "tests/support/jpeg_writing.h"

#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/turned_pictures.h"

namespace mapgen {

std::vector<std::uint8_t> encode_jpeg(const RgbPicture& image, const JpegKind& kind) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    const bool cmyk = kind.cmyk || kind.ycck;
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // The defaults follow from in_color_space, which must be set by now: RGB input is stored as
    // YCbCr. They would undo earlier choices, so the changes come after.
    jpeg_set_defaults(&info);
    if (kind.ycck) jpeg_set_colorspace(&info, JCS_YCCK);
    info.arith_code = kind.arithmetic ? TRUE : FALSE;
    jpeg_set_quality(&info, kind.quality, TRUE);
    if (kind.grey) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    if (!kind.half_colour && !kind.grey) {
        // For RGB input the defaults sample the first component 2x2 and the others 1x1, which
        // halves the colour both ways; 1x1 here puts all three at full resolution.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    if (kind.progressive) jpeg_simple_progression(&info);
    std::vector<jpeg_scan_info> scans;
    if (kind.scan_per_coefficient) {
        constexpr int COEFFICIENTS = 64;
        // Coefficient 0 of three components shares one scan, then each component has a scan for
        // each of 1 to 63: 1 + 3 * 63 = 190.
        scans.push_back({info.num_components, {0, 1, 2, 0}, 0, 0, 0, 0});
        for (int component = 0; component < info.num_components; ++component) {
            for (int k = 1; k < COEFFICIENTS; ++k) scans.push_back({1, {component}, k, k, 0, 0});
        }
        // libjpeg keeps this pointer while it compresses, so the vector is declared outside this
        // block.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    if (kind.orientation != 0) {
        const std::string exif =
            std::string("Exif\0\0", 6) + exif_with_orientation(kind.orientation, false);
        // A marker must come after the start and before the first row.
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.data()),
                          static_cast<unsigned>(exif.size()));
    }
    std::vector<JSAMPLE> row(image.width * static_cast<std::size_t>(info.input_components));
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* from = image.at(0, info.next_scanline);
        if (cmyk) {
            // Adobe's inverted CMYK, as libjpeg reads it back: no black.
            for (std::size_t x = 0; x < image.width; ++x) {
                for (int c = 0; c < 3; ++c) row[x * 4 + c] = from[x * 3 + c];
                row[x * 4 + 3] = 255;
            }
        } else {
            row.assign(from, from + row.size());
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer can move as it grows, so its address and size count only after the finish. It is
    // the caller's to free, hence the copy first.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

void write_jpeg(const std::filesystem::path& file, const RgbPicture& image, const JpegKind& kind) {
    const std::vector<std::uint8_t> bytes = encode_jpeg(image, kind);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace mapgen
