// EXIF's orientation read from hostile bytes: within them, and as stored
// wherever the tag cannot be read.
#include "image/exif_orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/turned_pictures.h"

namespace mapgen {
namespace {

// Offsets in exif_with_orientation's data.
constexpr std::size_t DIRECTORY_OFFSET = 4, ENTRY_COUNT = 8, TYPE = 12, VALUE = 18;

// The bytes come from a function, not a stored string, so a case's data are built when its test
// runs; a lambda that captures nothing converts to such a pointer.
struct Exif {
    const char* name;
    std::string (*bytes)();
    int orientation;
};

std::string little(int orientation) {
    return exif_with_orientation(orientation, false);
}

const Exif EXIFS[] = {
    {"None", [] { return std::string(); }, 1},
    {"LittleEndian", [] { return little(6); }, 6},
    {"BigEndian", [] { return exif_with_orientation(8, true); }, 8},
    {"AsAJpegSegmentHoldsIt", [] { return std::string("Exif\0\0", 6) + little(3); }, 3},
    {"Zero", [] { return little(0); }, 1},
    {"Nine", [] { return little(9); }, 1},
    {"NotTiff", [] { return "XX" + little(6).substr(2); }, 1},
    {"NotFortyTwo", [] { return "II\x2b" + little(6).substr(3); }, 1},
    {"NotAShort",
     [] {
         std::string bytes = little(6);
         // The type is two bytes, low byte first here, so this one byte turns TIFF's 3, a SHORT,
         // into 4, a LONG. The tag itself still matches.
         bytes[TYPE] = 4;
         return bytes;
     },
     1},
    {"DirectoryPastTheEnd",
     [] {
         std::string bytes = little(6);
         // The greatest 32-bit offset: adding even 2 to it in 32 bits would wrap round to 1, back
         // inside the data.
         bytes.replace(DIRECTORY_OFFSET, 4, "\xff\xff\xff\xff");
         return bytes;
     },
     1},
    {"DirectoryAtTheLastByte",
     [] {
         std::string bytes = little(6);
         // The directory begins inside the data, yet its count of entries takes two bytes and one
         // is left. Writing the low byte is enough, as the data are far shorter than 256 bytes.
         bytes[DIRECTORY_OFFSET] = static_cast<char>(bytes.size() - 1);
         return bytes;
     },
     1},
    {"MoreEntriesThanBytes",
     [] {
         std::string bytes = little(6);
         // The count claims 65535 entries, but the orientation's own entry is still whole, so 6 is
         // expected rather than the fallback of 1.
         bytes.replace(ENTRY_COUNT, 2, "\xff\xff");
         return bytes;
     },
     6},
    {"EntryCutShort", [] { return little(6).substr(0, VALUE + 1); }, 1},
    {"HeaderCutShort", [] { return little(6).substr(0, 7); }, 1},
};

class ExifOrientation : public testing::TestWithParam<Exif> {};

TEST_P(ExifOrientation, IsReadWithinTheBytes) {
    const std::string bytes = GetParam().bytes();
    // Exactly as long as it is, so that ASan sees any read past it.
    const std::vector<std::uint8_t> exif(bytes.begin(), bytes.end());
    EXPECT_EQ(exif_orientation(exif), GetParam().orientation);
}

INSTANTIATE_TEST_SUITE_P(Data, ExifOrientation, testing::ValuesIn(EXIFS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mapgen
