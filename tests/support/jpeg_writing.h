#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "image/rgb_picture.h"

namespace mapgen {

// How a JPEG is stored: its quality, 1 to 100, progressive or in one scan,
// and its colour sampled at full or half resolution, as image programs and
// screenshot tools save them.
struct JpegKind {
    int quality = 90;
    bool progressive = false;
    bool half_colour = true;  // 4:2:0
    bool grey = false;
    // Progressive, each colour's each coefficient a scan of its own: 190
    // scans, far more than any program writes.
    bool scan_per_coefficient = false;
    bool arithmetic = false;  // arithmetic coding, not Huffman's
    // EXIF's orientation tag, 1 to 8, in an APP1 segment; 0 for none.
    int orientation = 0;
    // Stored in a printer's colours, as they are or as YCCK.
    bool cmyk = false;
    bool ycck = false;
};

std::vector<std::uint8_t> encode_jpeg(const RgbPicture& image, const JpegKind& kind);

// Writes the image as such a JPEG. Throws std::runtime_error when it cannot.
void write_jpeg(const std::filesystem::path& file, const RgbPicture& image, const JpegKind& kind);

}  // namespace mapgen
