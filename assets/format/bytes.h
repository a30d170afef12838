// Reading the compiled-in data's big-endian words. Shared by the game's loaders and the
// content tools; words in VRAM, CRAM and RAM are in host order and are not read here.
#pragma once
#include <cstdint>

constexpr uint16_t Bytes_ReadBE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

constexpr uint32_t Bytes_ReadBE32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
