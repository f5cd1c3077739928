/*
 * Finds the orientation in EXIF data by walking the TIFF structure inside it. After an optional
 * prefix is dropped, the first two bytes fix the byte order, and Numbers decodes all that follows.
 * The header's offset leads to the first directory, whose entries are scanned until one has the
 * orientation tag. Malformed data end in AS_STORED, not in an error.
 */
#include "image/exif_orientation.h"

#include <algorithm>
#include <array>

namespace mapgen {

namespace {

constexpr std::array<std::uint8_t, 6> APP1_START = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t ORIENTATION_TAG = 0x0112;
constexpr std::uint16_t SHORT_TYPE = 3;
constexpr std::size_t HEADER_BYTES = 8;  // byte order, 42, the first directory's offset
constexpr std::size_t ENTRY_BYTES = 12;
constexpr int AS_STORED = 1;

// The TIFF structure's numbers, in the byte order its first two bytes name.
struct Numbers {
    std::span<const std::uint8_t> bytes;
    bool big_endian;

    // Takes the most significant byte first in either order: little-endian 06 00 is read from its
    // end, giving 6. Nothing is bounds-checked here, so callers test offsets beforehand.
    std::uint32_t at(std::size_t offset, std::size_t size) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t byte = bytes[offset + (big_endian ? i : size - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }
    std::uint32_t u16(std::size_t offset) const { return at(offset, 2); }
    std::uint32_t u32(std::size_t offset) const { return at(offset, 4); }
};

}  // namespace

int exif_orientation(std::span<const std::uint8_t> exif) {
    if (exif.size() >= APP1_START.size() &&
        std::equal(APP1_START.begin(), APP1_START.end(), exif.begin())) {
        exif = exif.subspan(APP1_START.size());
    }
    if (exif.size() < HEADER_BYTES) return AS_STORED;
    const bool big = exif[0] == 'M' && exif[1] == 'M';
    if (!big && !(exif[0] == 'I' && exif[1] == 'I')) return AS_STORED;
    const Numbers numbers{exif, big};
    if (numbers.u16(2) != 42) return AS_STORED;
    const std::size_t directory = numbers.u32(4);
    // At least 8 bytes are left here, so the subtraction cannot wrap.
    if (directory > exif.size() - 2) return AS_STORED;
    const std::size_t entries = numbers.u16(directory);
    // The count is only the file's claim: 26 bytes with the directory at 8 have room for (26 - 8 -
    // 2) / 12 = 1 entry.
    const std::size_t fit = (exif.size() - directory - 2) / ENTRY_BYTES;
    for (std::size_t i = 0; i < std::min(entries, fit); ++i) {
        const std::size_t entry = directory + 2 + i * ENTRY_BYTES;
        if (numbers.u16(entry) != ORIENTATION_TAG) continue;
        // A short fits in the entry's value field, first there.
        if (numbers.u16(entry + 2) != SHORT_TYPE || numbers.u32(entry + 4) < 1) return AS_STORED;
        const std::uint32_t orientation = numbers.u16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : AS_STORED;
    }
    return AS_STORED;
}

}  // namespace mapgen
