// The sliding-window decompressor. A stream interleaves 16-bit descriptor words (flag
// bits, taken from bit 0 up) with literal bytes and copy commands that repeat output
// from up to 8192 bytes back. The output buffer is the window: there is no other history.
#include <cstring>

#include "assets/decomp.h"

namespace {
// Copies count bytes from distance bytes back, low addresses first, so that a distance
// smaller than the count repeats a pattern. Returns the new output position.
inline uint8_t* CopyBack(uint8_t* out, uint32_t distance, uint32_t count) {
    const uint8_t* from = out - distance;
    if (distance >= count) {
        std::memcpy(out, from, count);
        return out + count;
    }
    for (uint32_t i = 0; i < count; ++i)
        out[i] = from[i];
    return out + count;
}
} // namespace

void Decomp_SlidingWindow(const uint8_t* source, uint8_t* destination) {
    const uint8_t* in = source;
    uint8_t* out = destination;
    uint32_t descriptor = in[0] | (in[1] << 8);
    in += 2;
    uint32_t flags_left = 16;

    // The next descriptor is read the moment the sixteenth flag is taken, before any
    // data byte that this flag asks for.
    auto take_flag = [&]() -> uint32_t {
        uint32_t flag = descriptor & 1;
        descriptor >>= 1;
        if (--flags_left == 0) {
            descriptor = in[0] | (in[1] << 8);
            in += 2;
            flags_left = 16;
        }
        return flag;
    };

    for (;;) {
        if (take_flag()) {
            *out++ = *in++;
            continue;
        }
        if (!take_flag()) {
            // Short copy: 2 to 5 bytes from 1 to 256 back.
            uint32_t a = take_flag();
            uint32_t b = take_flag();
            uint32_t distance = 256 - *in++;
            out = CopyBack(out, distance, 2 * a + b + 2);
            continue;
        }
        // Long copy: 13-bit distance from L and the top five bits of H.
        uint32_t low = in[0];
        uint32_t high = in[1];
        in += 2;
        uint32_t distance = 0x2000 - ((high & 0xF8) * 32 + low);
        uint32_t n = high & 7;
        if (n != 0) {
            out = CopyBack(out, distance, n + 2);
            continue;
        }
        uint32_t c = *in++;
        if (c == 0) return;
        if (c == 1) continue;
        out = CopyBack(out, distance, c + 1);
    }
}
