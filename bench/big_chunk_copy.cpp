// For bench/find: a picture file with one chunk of MIB mebibytes of zeros
// after its header, of type TYPE (tEXt, iCCP...), sparse on disk.
// Usage: big_chunk_copy PICTURE.png OUT.png TYPE MIB
#include <cstdlib>
#include <exception>
#include <iostream>

#include "image_reading/image_reading.h"
#include "tests/support/hostile_pngs.h"

int main(int argc, char** argv) {
    using namespace mapgen;
    if (argc != 5) {
        std::cerr << "usage: big_chunk_copy PICTURE.png OUT.png TYPE MIB\n";
        return 2;
    }
    try {
        const auto bytes = static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10) << 20);
        write_png_with_chunk(argv[2], read_image_as_rgb(argv[1]), argv[3], bytes);
    } catch (const std::exception& error) {
        std::cerr << "big_chunk_copy: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
