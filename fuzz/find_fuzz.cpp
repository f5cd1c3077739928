// libFuzzer's target: any bytes as the PNG or JPEG file --find reads, through the
// reader, the box finder and the state search.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "find/picture_grid.h"
#include "find/state_search.h"
#include "image_reading/image_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mapgen;
    // fmemopen refuses an empty buffer.
    if (size == 0) return 0;
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (stream == nullptr) return 0;
    try {
        const RgbPicture picture = read_image_as_rgb(stream, "'input'");
        if (const auto boxes = find_visible_boxes(picture)) states_drawing(*boxes);
    } catch (const PictureFileError&) {
        // A refusal with its message is the right answer to most inputs.
    }
    std::fclose(stream);
    return 0;
}
