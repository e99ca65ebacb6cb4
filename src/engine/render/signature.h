#pragma once

#include <cstdint>
#include <cstring>

namespace mt {

/// A hash of whatever something was made from, by which to tell that it need not be made again.
class Signature {
public:
    /// `T` must have no padding.
    template <class T>
    void Add(const T& value) {
        uint32_t words[sizeof(T) / sizeof(uint32_t)];
        std::memcpy(words, &value, sizeof words);
        for (const uint32_t word : words) {
            _hash = (_hash ^ word) * 0x9E3779B97F4A7C15;
            _hash ^= _hash >> 29;
        }
    }

    uint64_t Value() const { return _hash; }
    bool operator==(const Signature&) const = default;

private:
    uint64_t _hash = 1;
};

}  // namespace mt
