// Sprite mappings as the game reads them and the content tools write them: a big-endian
// 16-bit offset per frame, counted from the start of the mappings; at each offset a
// piece count, then that many 5-byte pieces: top offset (s8), size byte (bits 2-3
// width - 1, bits 0-1 height - 1, in cells), the big-endian pattern word added to the
// object's art_tile, left offset (s8).
#pragma once
#include <cstdint>

#include "assets/format/bytes.h"

constexpr int kMappingPieceBytes = 5;
constexpr int kMappingPieceMaxCells = 4; // a piece is 1..4 cells wide and high

struct MappingPiece {
    int8_t x;         // left offset from the object, pixels
    int8_t y;         // top offset from the object, pixels
    uint8_t width;    // cells, 1..4
    uint8_t height;   // cells, 1..4
    uint16_t pattern; // name-table word: pattern number, palette line, flips, priority
};

constexpr uint8_t Mapping_SizeByte(int width, int height) {
    return static_cast<uint8_t>((width - 1) << 2 | (height - 1));
}
constexpr int Mapping_WidthCells(uint8_t size) {
    return ((size >> 2) & 3) + 1;
}
constexpr int Mapping_HeightCells(uint8_t size) {
    return (size & 3) + 1;
}

// Frame f's piece count byte; its pieces follow it.
constexpr const uint8_t* Mapping_Frame(const uint8_t* mappings, int frame) {
    return mappings + Bytes_ReadBE16(mappings + 2 * frame);
}

constexpr MappingPiece Mapping_ReadPiece(const uint8_t* p) {
    return {static_cast<int8_t>(p[4]), static_cast<int8_t>(p[0]),
            static_cast<uint8_t>(Mapping_WidthCells(p[1])),
            static_cast<uint8_t>(Mapping_HeightCells(p[1])), Bytes_ReadBE16(p + 2)};
}

// Hands the piece's five bytes to put(uint8_t) in their order.
template <typename Put> constexpr void Mapping_WritePiece(const MappingPiece& p, Put put) {
    put(static_cast<uint8_t>(p.y));
    put(Mapping_SizeByte(p.width, p.height));
    put(static_cast<uint8_t>(p.pattern >> 8));
    put(static_cast<uint8_t>(p.pattern));
    put(static_cast<uint8_t>(p.x));
}
