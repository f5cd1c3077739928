// JPEG files through the reader mapgen-render uses: read back as image
// programs save them, and refused, with the reason, when damaged, crafted
// or of another format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>

#include "image_reading/image_reading.h"
#include "tests/support/hostile_pngs.h"
#include "tests/support/jpeg_writing.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/turned_pictures.h"
#include "tests/support/webp_writing.h"

namespace mapgen {
namespace {

namespace fs = std::filesystem;

// Smooth colours, which JPEG keeps closely.
RgbPicture gradient(std::size_t width, std::size_t height) {
    RgbPicture image{width, height, std::vector<std::uint8_t>(width * height * 3)};
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            std::uint8_t* pixel = &image.bytes[(y * width + x) * 3];
            // Dividing by the width, not by the width less one, keeps the value below 255: at
            // width 640 the last x, 639, gives 162945 / 640 = 254. Red grows to the right and
            // green downwards, so a mirrored or turned picture differs from the upright one.
            pixel[0] = static_cast<std::uint8_t>(x * 255 / width);
            pixel[1] = static_cast<std::uint8_t>(y * 255 / height);
            pixel[2] = 128;
        }
    }
    return image;
}

// Both images must have the same size and some pixels: b is indexed by a's length, and no bytes
// would divide zero by zero. The bytes are promoted to int before the subtraction, so 3 - 5 gives
// -2 and not 254.
double mean_difference(const RgbPicture& a, const RgbPicture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.bytes.size(); ++i) sum += std::abs(a.bytes[i] - b.bytes[i]);
    return sum / static_cast<double>(a.bytes.size());
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A string rather than a vector, so that the cases below can cut, search and replace in it.
std::string jpeg_bytes(const RgbPicture& image, const JpegKind& kind) {
    const std::vector<std::uint8_t> bytes = encode_jpeg(image, kind);
    return {bytes.begin(), bytes.end()};
}

// Read as the image: its size, and its pixels exactly or, through a lossy
// format, closely.
void expect_read_as(const RgbPicture& read, const RgbPicture& image, bool exact) {
    // A failed ASSERT returns from this function at once, which keeps mean_difference from
    // indexing past the end of a smaller image.
    ASSERT_EQ(read.width, image.width);
    ASSERT_EQ(read.height, image.height);
    if (exact) {
        EXPECT_TRUE(read.bytes == image.bytes);
    } else {
        // The mean is over colour bytes, on a scale of 0 to 255, so a few bytes may be further off
        // as long as the whole stays close.
        EXPECT_LT(mean_difference(read, image), 2.0);
    }
}

enum class Saved { JPEG, WEBP_LOSSLESS, WEBP_LOSSY };

struct Stored {
    const char* name;
    JpegKind kind;
    std::size_t width, height;
    // The default lets the JPEG rows leave this field out; the WebP rows give an empty kind
    // instead, whose grey must stay false for the comparison with the gradient to run.
    Saved saved = Saved::JPEG;
};

// GoogleTest finds this by its name and argument type, and shows the case's name where it would
// otherwise dump the struct's raw bytes. The tests are numbered, not named, so this is what tells
// a failed one apart.
void PrintTo(const Stored& stored, std::ostream* os) {
    *os << stored.name;
}

const Stored STORED[] = {
    {"Quality95FullColour", {95, false, false, false}, 640, 480},
    {"Quality70HalfColour", {70, false, true, false}, 640, 480},
    {"Progressive", {90, true, true, false}, 640, 480},
    {"Grey", {90, false, true, true}, 320, 240},
    // Not a whole number of 8 or 16 pixel blocks either way.
    {"OddSize", {90, true, true, false}, 257, 193},
    {"Arithmetic", {.quality = 90, .arithmetic = true}, 640, 480},
    {"ArithmeticProgressive", {.quality = 90, .progressive = true, .arithmetic = true}, 257, 193},
    {"WebpLossless", {}, 640, 480, Saved::WEBP_LOSSLESS},
    {"WebpLossy", {}, 640, 480, Saved::WEBP_LOSSY},
    {"WebpLosslessOddSize", {}, 257, 193, Saved::WEBP_LOSSLESS},
    {"WebpLossyOddSize", {}, 257, 193, Saved::WEBP_LOSSY},
};

class ReadBack : public testing::TestWithParam<Stored> {};

TEST_P(ReadBack, GivesThePictureAsStored) {
    const Stored& stored = GetParam();
    TemporaryFolder folder;
    // With no extension, the file's name says nothing of its format: the reader has the contents
    // to go by.
    const fs::path file = folder.path() / "shot";
    const RgbPicture image = gradient(stored.width, stored.height);
    if (stored.saved == Saved::JPEG) {
        write_jpeg(file, image, stored.kind);
    } else {
        write_webp(file, image, stored.saved == Saved::WEBP_LOSSLESS);
    }
    const RgbPicture read = read_image_as_rgb(file);
    // A grey file has lost the gradient's colours, so comparing it with the image would fail
    // however well it was read. Its size and the equality of the three channels are checked
    // instead.
    if (!stored.kind.grey) {
        expect_read_as(read, image, stored.saved == Saved::WEBP_LOSSLESS);
        return;
    }
    ASSERT_EQ(read.width, stored.width);
    ASSERT_EQ(read.height, stored.height);
    // Each pixel grey: red, green and blue alike.
    for (std::size_t i = 0; i < read.bytes.size(); i += 3) {
        // ASSERT stops at the first pixel that is not grey, where EXPECT could report hundreds of
        // thousands of them.
        ASSERT_EQ(read.bytes[i], read.bytes[i + 1]) << i;
        ASSERT_EQ(read.bytes[i], read.bytes[i + 2]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadBack, testing::ValuesIn(STORED));

std::string webp_bytes(const RgbPicture& image, bool lossless) {
    const std::vector<std::uint8_t> bytes = encode_webp(image, lossless);
    return {bytes.begin(), bytes.end()};
}

// A WebP's extended header alone: a canvas of that size, with the flags.
std::string webp_canvas(std::uint32_t width, std::uint32_t height, std::uint8_t flags) {
    // Writes the lowest `bytes` bytes of the value, low byte first: 639 in three bytes is 7f 02
    // 00.
    const auto little = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
        return text;
    };
    // The chunk's ten bytes: one of flags, three reserved, and three each for the width and
    // height, both stored less one. A width of 16385 is thus stored as 16384, 00 40 00. Neither
    // side may be 0 here, as 0 - 1 would wrap round.
    const std::string canvas = std::string(1, static_cast<char>(flags)) + std::string(3, '\0') +
                               little(width - 1, 3) + little(height - 1, 3);
    const std::string chunk = "VP8X" + little(10, 4) + canvas;
    // RIFF's size counts what follows the size field itself: 4 bytes of "WEBP" and the chunk's 18,
    // so 22.
    return "RIFF" + little(static_cast<std::uint32_t>(4 + chunk.size()), 4) + "WEBP" + chunk;
}

// The header of a baseline JPEG of that size, and nothing after it.
std::string jpeg_header_of(std::size_t width, std::size_t height) {
    // A real 16x16 file supplies the tables and the frame, and its size fields alone are
    // overwritten. The picture is small to encode however large the size it then claims.
    std::string bytes = jpeg_bytes(gradient(16, 16), {});
    const std::size_t frame = bytes.find("\xff\xc0");
    // After the two bytes of the marker come two of length and one of precision, then the height
    // before the width, each high byte first. A height of 2026 is 07 ea; at a width of 16384 that
    // is one row past the limit, as 16384 x 2025 is exactly 33177600.
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xff);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xff);
    return bytes;
}

// The file cut at `fraction` of its length, its end marker after the cut:
// the scan's data run out where a marker follows.
std::string cut_short(std::string bytes, double fraction) {
    bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction));
    // The end marker is what sets this apart from a file that just stops: the decoder meets a
    // marker while it still wants data, and the reason expected is a premature end of the data
    // segment, not a file that ends too soon.
    return bytes + "\xff\xd9";
}

// The same cut midway through the data of the first scan.
std::string cut_in_first_scan(const std::string& bytes) {
    // The file needs at least two scans, as a progressive one has. The second search starts 2
    // bytes on, past the first marker, which it would otherwise find again. With scans starting at
    // 600 and 1400, the cut falls at 1000. Coded data cannot match the marker, as a data byte of
    // ff is followed by 00 there.
    const std::size_t first = bytes.find("\xff\xda");
    const std::size_t second = bytes.find("\xff\xda", first + 2);
    return bytes.substr(0, (first + second) / 2) + "\xff\xd9";
}

struct Refused {
    const char* name;
    // Called when the case's test runs, so the large pictures are not all encoded and held in
    // memory while the table is set up.
    std::string (*bytes)();
    std::string error;  // "{f}" the file's name in quotes
};

// As for Stored, this puts the case's name in the test's output.
void PrintTo(const Refused& refused, std::ostream* os) {
    *os << refused.name;
}

const Refused REFUSED[] = {
    {"Truncated",
     [] {
         // Half the bytes and no end marker, so the data stop with the file itself.
         const std::string bytes = jpeg_bytes(gradient(640, 480), {});
         return bytes.substr(0, bytes.size() / 2);
     },
     "'{f}' ends before the picture does"},
    {"TruncatedProgressive",
     [] {
         const std::string bytes = jpeg_bytes(gradient(640, 480), {90, true});
         return bytes.substr(0, bytes.size() * 2 / 3);
     },
     "'{f}' ends before the picture does"},
    {"WiderThanTheLimit", [] { return jpeg_header_of(16385, 16); },
     "'{f}' is 16385x16, too large: at most 16384 pixels a side and 33177600 in all (an 8K "
     "screen)"},
    {"MorePixelsThanAn8KScreen", [] { return jpeg_header_of(16384, 2026); },
     "'{f}' is 16384x2026, too large: at most 16384 pixels a side and 33177600 in all (an 8K "
     "screen)"},
    {"AScanForEachCoefficient",
     [] {
         JpegKind kind;
         kind.scan_per_coefficient = true;
         return jpeg_bytes(gradient(64, 64), kind);
     },
     "cannot read '{f}': more than 100 scans"},
    {"ProgressiveBeyondTheWorkingMemory",
     [] {
         // An 8K screen in full colour: 190 MiB of coefficients.
         return jpeg_bytes(gradient(7680, 4320), {90, true, false, false});
     },
     "'{f}' needs more than 128 MiB to read: save it as PNG, or as a JPEG that is not "
     "progressive"},
    {"NoFrame", [] { return std::string("\xff\xd8\xff\xd9", 4); },
     "cannot read '{f}': JPEG datastream contains no image"},
    {"AMarkerInTheScan",
     [] {
         std::string bytes = jpeg_bytes(gradient(640, 480), {});
         // Two bytes give way to two, so the length stays the same. ff d3 is a restart marker; it
         // breaks off the coded data halfway, though bytes follow it.
         bytes.replace(bytes.size() / 2, 2, "\xff\xd3");
         return bytes;
     },
     "cannot read '{f}': Corrupt JPEG data: premature end of data segment"},
    {"HuffmanDataRunOut", [] { return cut_short(jpeg_bytes(gradient(640, 480), {}), 0.3); },
     "cannot read '{f}': Corrupt JPEG data: premature end of data segment"},
    {"ArithmeticDataRunOut",
     [] { return cut_short(jpeg_bytes(gradient(640, 480), {.arithmetic = true}), 0.3); },
     "cannot read '{f}': Corrupt JPEG data: premature end of data segment"},
    {"ArithmeticProgressiveDataRunOut",
     [] {
         // A cut at a fraction of the whole file could fall in any of the scans, so the place is
         // found from the scans' own markers.
         return cut_in_first_scan(
             jpeg_bytes(gradient(640, 480), {.progressive = true, .arithmetic = true}));
     },
     "cannot read '{f}': Corrupt JPEG data: premature end of data segment"},
    {"Cmyk", [] { return jpeg_bytes(gradient(64, 48), {.cmyk = true}); },
     "'{f}' is a JPEG in CMYK, a printer's colours, which is not read: save it in RGB colour, as "
     "PNG or JPEG"},
    {"Ycck", [] { return jpeg_bytes(gradient(64, 48), {.ycck = true}); },
     "'{f}' is a JPEG in CMYK, a printer's colours (stored as YCCK), which is not read: save it "
     "in RGB colour, as PNG or JPEG"},
    {"TwelveBitSamples",
     [] {
         std::string bytes = jpeg_bytes(gradient(64, 48), {});
         // The precision is the fifth byte from the marker's start, after the marker and the
         // length, two bytes each. The data remain 8-bit, so the refusal has to come from the
         // header.
         bytes[bytes.find("\xff\xc0") + 4] = 12;
         return bytes;
     },
     "'{f}' is a JPEG of 12-bit samples, which is not read: save it with 8 bits a sample, as PNG "
     "or JPEG"},
    {"Gif", [] { return std::string("GIF89a\x01\x00\x01\x00", 10); },
     "'{f}' is a GIF image, which is not read: save the screenshot as PNG, JPEG or WebP"},
    {"WebpCutShort",
     [] {
         const std::string bytes = webp_bytes(gradient(640, 480), false);
         return bytes.substr(0, bytes.size() / 2);
     },
     "'{f}' ends before the picture does"},
    {"LosslessWebpCutShort",
     [] {
         const std::string bytes = webp_bytes(gradient(640, 480), true);
         return bytes.substr(0, bytes.size() / 2);
     },
     "'{f}' ends before the picture does"},
    {"WebpWiderThanTheLimit", [] { return webp_canvas(16385, 16, 0); },
     "'{f}' is 16385x16, too large: at most 16384 pixels a side and 33177600 in all (an 8K "
     "screen)"},
    {"AnimatedWebp", [] { return webp_canvas(640, 480, 0x02); },
     "'{f}' is an animated WebP image, which is not read: save the screenshot as PNG, JPEG or a "
     "still WebP"},
    {"WebpDamaged",
     [] {
         std::string bytes = webp_bytes(gradient(640, 480), true);
         // The lossless stream's header: its transforms and codes.
         for (std::size_t i = 25; i < 40; ++i) bytes[i] = static_cast<char>(0xff);
         return bytes;
     },
     "'{f}' is a damaged WebP image"},
    {"WebPHeaderAlone", [] { return std::string("RIFF\x24\x00\x00\x00WEBPVP8 ", 16); },
     "'{f}' ends before the picture does"},
    {"Text", [] { return std::string("a picture, honestly\n"); },
     "'{f}' is not a PNG, JPEG or WebP file: save the screenshot as PNG, JPEG or WebP"},
};

class JpegRefused : public testing::TestWithParam<Refused> {};

TEST_P(JpegRefused, WithItsReason) {
    const Refused& refused = GetParam();
    TemporaryFolder folder;
    // The name ends in .jpg even for the GIF, WebP and text cases, whose expected reasons name
    // what the contents are, so the extension must not decide the format.
    const fs::path file = folder.path() / "shot.jpg";
    write_bytes(file, refused.bytes());
    std::string expected = refused.error;
    // Each error in the table must hold "{f}": without it find gives npos, and replace throws
    // std::out_of_range. The file's name cannot be in the table, as the folder is made for each
    // test.
    expected.replace(expected.find("{f}"), 3, file.string());
    try {
        read_image_as_rgb(file);
        // Reached when nothing was thrown. An exception of another type is not caught below, and
        // GoogleTest then fails the test with it.
        ADD_FAILURE() << "read";
    } catch (const PictureFileError& error) {
        // The whole message is compared, so any change of wording, or a prefix added to it, has to
        // be made in the table too.
        EXPECT_EQ(std::string(error.what()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegRefused, testing::ValuesIn(REFUSED));

// An orientation, and whether the file is PNG rather than JPEG.
class TurnedPicture : public testing::TestWithParam<std::tuple<int, bool>> {};

// A picture stored turned or mirrored, as cameras and phones save them,
// and its EXIF orientation: read as a viewer shows it.
TEST_P(TurnedPicture, IsReadAsShown) {
    const auto [orientation, png] = GetParam();
    // The sides differ on purpose: orientations 5 to 8 swap width and height, so a picture left
    // unturned already fails on its size, 64x96 in place of 96x64.
    const RgbPicture shown = gradient(96, 64);
    const RgbPicture stored = stored_for_orientation(shown, orientation);
    TemporaryFolder folder;
    const fs::path file = folder.path() / "shot";
    if (png) {
        // The PNG's EXIF is written big-endian, as the argument true asks.
        write_bytes(file, png_with_exif(stored, exif_with_orientation(orientation, true)));
    } else {
        write_jpeg(file, stored, {.quality = 95, .half_colour = false, .orientation = orientation});
    }
    // PNG loses nothing, so its pixels must match exactly; the JPEG's need only be close.
    expect_read_as(read_image_as_rgb(file), shown, png);
}

// Range leaves out its end, so this gives orientations 1 to 8, each as JPEG and as PNG: 16 tests.
INSTANTIATE_TEST_SUITE_P(Orientations, TurnedPicture,
                         testing::Combine(testing::Range(1, 9), testing::Bool()),
                         [](const auto& info) {
                             // Names must be unique within the suite, hence both values:
                             // orientation 6 gives Orientation6Jpeg and Orientation6Png.
                             return "Orientation" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Png" : "Jpeg");
                         });

}  // namespace
}  // namespace mapgen
