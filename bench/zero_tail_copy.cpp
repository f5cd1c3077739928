// For bench/find: a picture file whose compressed data go on after its
// rows for GIB gibibytes of zeros, each gibibyte about a mebibyte stored.
// Usage: zero_tail_copy PICTURE.png OUT.png GIB
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "image_reading/image_reading.h"
#include "tests/support/hostile_pngs.h"

int main(int argc, char** argv) {
    using namespace mapgen;
    if (argc != 4) {
        std::cerr << "usage: zero_tail_copy PICTURE.png OUT.png GIB\n";
        return 2;
    }
    try {
        const std::uint64_t zeros = std::strtoull(argv[3], nullptr, 10) << 30;
        std::ofstream out(argv[2], std::ios::binary);
        out << png_with_tail_of_zeros(read_image_as_rgb(argv[1]), zeros);
        // A file cut short would be measured as the attack it is not.
        out.close();
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[2] + ": " +
                                     std::strerror(errno));
        }
    } catch (const std::exception& error) {
        std::cerr << "zero_tail_copy: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
