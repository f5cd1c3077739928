/*
 * Turns an image's width and height into a refusal when they pass the limits.
 */
#include "image/image_limits.h"

namespace mapgen {

void check_image_size(const std::string& name, std::size_t width, std::size_t height) {
    // The sides are tested first, so the product is at most 16384 * 16384 = 2^28 and cannot
    // overflow. 8000x5000 passes on both sides but is refused for its 40000000 pixels, over
    // 33177600.
    if (width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE || width * height > MAX_IMAGE_PIXELS) {
        throw PictureFileError(name + " is " + std::to_string(width) + "x" +
                               std::to_string(height) + ", too large: at most " +
                               std::to_string(MAX_IMAGE_SIDE) + " pixels a side and " +
                               std::to_string(MAX_IMAGE_PIXELS) + " in all (an 8K screen)");
    }
}

}  // namespace mapgen
