#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace mapgen {

// FNV-1a over 64-bit words (bytes for the tail). Byte order is that of the
// machine, which is the same for the builds being compared.
class Digest {
  public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, sizeof word);
            mix(word);
        }
        for (; at < size; ++at) mix(bytes[at]);
    }

    template <typename T>
    void add_value(const T& value) {
        add(&value, sizeof value);
    }

    std::uint64_t value() const { return hash_; }

  private:
    void mix(std::uint64_t word) {
        hash_ ^= word;
        hash_ *= 0x100000001b3u;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace mapgen
