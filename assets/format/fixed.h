// 16.16 fixed point: positions and cameras keep whole pixels in the high half, a signed
// 16-bit value that wraps like one, and the fraction in the low half.
#pragma once
#include <cstdint>

constexpr int16_t Fixed_Whole(int32_t v) {
    return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16);
}

constexpr uint16_t Fixed_Sub(int32_t v) {
    return static_cast<uint16_t>(v);
}

constexpr int32_t Fixed_Join(int16_t whole, uint16_t sub) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(whole)) << 16 | sub);
}

// v with its whole part replaced; the fraction is kept.
constexpr int32_t Fixed_WithWhole(int32_t v, int16_t whole) {
    return Fixed_Join(whole, Fixed_Sub(v));
}

static_assert(Fixed_Whole(Fixed_Join(-2, 0x8000)) == -2);
static_assert(Fixed_Join(-1, 0xFFFF) == -1);
