// libFuzzer's target: any bytes as the PNG, JPEG or WebP file --find reads,
// through the reader, the box finder and the bounded search of every
// picture found.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "find/picture_grid.h"
#include "find/picture_searches.h"
#include "image_reading/image_reading.h"

// A small quarantine, so that a run fits the 256 MiB --find is held to.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

std::uint32_t big_endian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Mutated bytes with each whole chunk's checksum made right again, so that
// most mutations reach the image's rows rather than a checksum refusal.
void mend_checksums(std::uint8_t* data, std::size_t size) {
    constexpr std::size_t SIGNATURE = 8;
    for (std::size_t at = SIGNATURE; at + 12 <= size;) {
        const std::size_t length = big_endian(data + at);
        if (length > size - at - 12) return;
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, data + at + 4, static_cast<uInt>(length + 4)));
        std::uint8_t* stored = data + at + 8 + length;
        for (int i = 0; i < 4; ++i) stored[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += length + 12;
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned int) {
    size = LLVMFuzzerMutate(data, size, max_size);
    mend_checksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mapgen;
    // fmemopen refuses an empty buffer.
    if (size == 0) return 0;
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (stream == nullptr) return 0;
    try {
        const RgbPicture picture = read_image_as_rgb(stream, "'input'");
        search_pictures(read_pictures(picture).pictures);
    } catch (const PictureFileError&) {
        // A refusal with its message is the right answer to most inputs.
    }
    std::fclose(stream);
    return 0;
}
