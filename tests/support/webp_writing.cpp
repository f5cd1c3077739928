/*
 * Encodes a picture through libwebp and puts the bytes in a file, throwing std::runtime_error when
 * the encoder or the stream reports failure.
 */
#include "tests/support/webp_writing.h"

#include <webp/encode.h>

#include <fstream>
#include <stdexcept>

namespace mapgen {

std::vector<std::uint8_t> encode_webp(const RgbPicture& image, bool lossless, float quality) {
    std::uint8_t* output = nullptr;
    const auto width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // Rows are packed at three bytes a pixel, so the stride is width * 3.
    const std::size_t size =
        lossless ? WebPEncodeLosslessRGB(image.bytes.data(), width, height, width * 3, &output)
                 : WebPEncodeRGB(image.bytes.data(), width, height, width * 3, quality, &output);
    if (size == 0) throw std::runtime_error("WebP encoding failed");
    // libwebp allocated the output, so it is copied before WebPFree releases it.
    std::vector<std::uint8_t> bytes(output, output + size);
    WebPFree(output);
    return bytes;
}

void write_webp(const std::filesystem::path& file, const RgbPicture& image, bool lossless,
                float quality) {
    const std::vector<std::uint8_t> bytes = encode_webp(image, lossless, quality);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too: writing to an unopened stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace mapgen
