// The desktop icons, where MAPGEN_ICON_THEME (a hicolor folder) says they
// are, against the window's own icon: each one is it, scaled by a whole
// number, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "interfaces/palette.h"
#include "tests/support/png_decoding.h"
#include "window/icon_and_pointer.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

constexpr int PNG_INDEXED = 3;

// First pixel whose colour is not the window icon's, scaled up to `size`.
std::string scaled_icon_difference(const DecodedPng& png, std::uint32_t size) {
    const auto icon = icon_pixels();
    for (std::uint32_t y = 0; y < size; ++y) {
        for (std::uint32_t x = 0; x < size; ++x) {
            const std::uint8_t index = png.pixels[y * size + x];
            const Rgb want =
                PALETTE[icon[(y * ICON_SIZE / size) * ICON_SIZE + x * ICON_SIZE / size]];
            const bool same = index < png.palette.size() && png.palette[index].r == want.r &&
                              png.palette[index].g == want.g && png.palette[index].b == want.b;
            if (!same) return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "";
}

TEST(InstalledIcon, EverySizeIsTheWindowIconScaledByAWholeNumber) {
    const char* theme = std::getenv("MAPGEN_ICON_THEME");
    ASSERT_NE(theme, nullptr) << "MAPGEN_ICON_THEME names no icon folder";
    std::set<std::uint32_t> sizes;
    for (const auto& entry : fs::recursive_directory_iterator(theme)) {
        if (entry.path().filename() != "mapgen.png") continue;
        SCOPED_TRACE(entry.path().string());
        const DecodedPng png = decode_png(entry.path());
        const std::string folder = entry.path().parent_path().parent_path().filename().string();
        EXPECT_EQ(folder, std::to_string(png.width) + "x" + std::to_string(png.height));
        ASSERT_EQ(png.width, png.height);
        ASSERT_EQ(png.width % ICON_SIZE, 0u);
        ASSERT_EQ(png.color_type, PNG_INDEXED);
        ASSERT_EQ(png.bit_depth, 4);
        EXPECT_EQ(scaled_icon_difference(png, png.width), "");
        sizes.insert(png.width);
    }
    EXPECT_TRUE(sizes.contains(ICON_SIZE)) << "no icon of the window's own size";
    EXPECT_GE(sizes.size(), 2u) << "no larger icon for menus that want one";
}

}  // namespace
}  // namespace mapgen
