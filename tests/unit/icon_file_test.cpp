/*
 * Reads the bytes that icon_file builds back as an icon file and checks them against the format
 * and the window's icon. One test walks the directory and follows each entry to its image, one
 * compares a scaled image pixel by pixel with icon_pixels, and one tries sizes that must be
 * refused.
 */
#include "icon_writers/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "interfaces/palette.h"
#include "window/icon_and_pointer.h"

namespace mapgen {

namespace {

// Goes from the highest byte down, so bytes 20 01 (hex) read as 0x0120. A file that is too short
// makes at() throw, which fails the test instead of reading past the end.
std::uint32_t read_le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
    return value;
}

constexpr std::size_t ENTRY_AT = 6;
constexpr std::size_t ENTRY_BYTES = 16;
constexpr std::size_t BITMAP_HEADER_BYTES = 40;

}  // namespace

TEST(IconFile, DirectoryNamesEachSizeAndItsImageWhereItLies) {
    const std::vector<int> sizes = {32, 64, 128};
    const std::vector<std::uint8_t> file = icon_file(sizes);
    EXPECT_EQ(read_le(file, 0, 2), 0u);
    EXPECT_EQ(read_le(file, 2, 2), 1u) << "an icon";
    ASSERT_EQ(read_le(file, 4, 2), sizes.size());
    // The first image follows the directory directly: 6 + 16 * 3 = 54 for three sizes.
    std::size_t next = ENTRY_AT + ENTRY_BYTES * sizes.size();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::size_t entry = ENTRY_AT + ENTRY_BYTES * i;
        const auto size = static_cast<std::uint32_t>(sizes[i]);
        EXPECT_EQ(read_le(file, entry, 1), size);
        EXPECT_EQ(read_le(file, entry + 1, 1), size);
        EXPECT_EQ(read_le(file, entry + 6, 2), 32u) << "bits per pixel";
        const std::uint32_t bytes = read_le(file, entry + 8, 4);
        // For size 32 that is 40 + 4096 + 128 = 4264 bytes.
        EXPECT_EQ(read_le(file, entry + 12, 4), next) << "images follow each other";
        // Header, 4 bytes a pixel, and a mask of 1 bit a pixel in 32-bit rows.
        EXPECT_EQ(bytes, BITMAP_HEADER_BYTES + size * size * 4 + (size + 31) / 32 * 4 * size);
        EXPECT_EQ(read_le(file, next + 4, 4), size) << "bitmap width";
        EXPECT_EQ(read_le(file, next + 8, 4), 2 * size) << "bitmap and mask heights";
        next += bytes;
    }
    EXPECT_EQ(file.size(), next);
}

// Each icon pixel is a square of its palette colour, opaque; rows are
// stored from the bottom up.
TEST(IconFile, PixelsAreTheWindowIconsScaledUpAndOpaque) {
    const std::vector<std::uint8_t> file = icon_file({64});
    const auto icon = icon_pixels();
    const std::size_t pixels = read_le(file, ENTRY_AT + 12, 4) + BITMAP_HEADER_BYTES;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Row 0 of the picture is the last one stored, at row 63. Halving x and y makes each
            // icon pixel cover a 2 by 2 square.
            const std::size_t at = pixels + (static_cast<std::size_t>(63 - y) * 64 + x) * 4;
            const Rgb colour = PALETTE[icon[(y / 2) * ICON_SIZE + x / 2]];
            ASSERT_EQ(file[at], colour.b) << x << "," << y;
            ASSERT_EQ(file[at + 1], colour.g) << x << "," << y;
            ASSERT_EQ(file[at + 2], colour.r) << x << "," << y;
            ASSERT_EQ(file[at + 3], 0xff) << x << "," << y;
        }
    }
    const std::size_t mask = pixels + 64 * 64 * 4;
    for (std::size_t at = mask; at < file.size(); ++at) ASSERT_EQ(file[at], 0) << "mask " << at;
}

TEST(IconFile, RefusesSizesThatAreNoWholeMultipleOf32UpTo128) {
    // The valid 32 comes first, so one bad size must refuse the whole list. 0, -32 and 160 are
    // multiples of 32 but out of range.
    for (const int size : {0, -32, 16, 48, 160}) {
        EXPECT_THROW(icon_file({32, size}), std::invalid_argument) << size;
    }
}

}  // namespace mapgen
