// The level data's formats, as the level compiler writes them and the level engine
// reads them: chunks of block words, blocks, layouts and object placement entries.
// All their 16-bit words are big-endian.
#pragma once
#include <cstdint>

#include "assets/format/bytes.h"

namespace zones {
constexpr int kZoneCount = 7;   // zones 0..6; zone 6 reuses zone 0's art
constexpr int kActsPerZone = 4; // per-act tables have zone * 4 + act rows
constexpr int kActRows = kZoneCount * kActsPerZone;
constexpr int kChunkCount = 82;                             // chunks 1..82 of every zone
constexpr int kChunkWords = 256;                            // 16 x 16 block words
constexpr int kChunkBytes = kChunkWords * 2;                // 512
constexpr int kChunkTableBytes = kChunkCount * kChunkBytes; // 41,984
constexpr int kBlockBytes = 8;                              // four big-endian name-table words
constexpr int kMaxBlocks = 768;                             // room in the level's block buffer
constexpr int kLayoutMaxWidth = 64;                         // chunks across
constexpr int kLayoutMaxHeight = 8;                         // chunks down
constexpr int kFirstZoneCollisionEntries = 416;             // zone 0's collision index length
constexpr uint16_t kPlacementEnd = 0xFFFF; // x of the entry that ends a placement list
constexpr int kPlacementEntryBytes = 6;
} // namespace zones

// Chunk words: block number, mirrors and solidity.
constexpr uint16_t kChunkBlockMask = 0x03FF;
constexpr uint16_t kChunkMirrorX = 0x0800;
constexpr uint16_t kChunkMirrorY = 0x1000;
constexpr uint16_t kChunkSolidTop = 0x2000;   // solid from above
constexpr uint16_t kChunkSolidSides = 0x4000; // solid from the sides and below

// Layout streams: byte 0 width - 1, byte 1 height - 1, then rows of chunk-id bytes.
constexpr uint8_t kLayoutChunkMask = 0x7F;
constexpr uint8_t kLayoutAlternatePath = 0x80; // the cell's chunk has a second path

// Placement entries: x word, y word, id byte, subtype byte.
constexpr uint16_t kPlacementYMask = 0x0FFF; // 0..4095 pixels
constexpr uint16_t kPlacementMirrorX = 0x4000;
constexpr uint16_t kPlacementMirrorY = 0x8000;
constexpr uint8_t kPlacementTracked = 0x80; // the object has a respawn entry
constexpr uint8_t kPlacementIdMask = 0x7F;

struct PlacementEntry {
    uint16_t x;
    uint16_t y_word; // y in the low 12 bits, and the mirror bits
    uint8_t id_byte; // id in the low 7 bits, and the tracked bit
    uint8_t subtype;

    constexpr uint16_t y() const { return y_word & kPlacementYMask; }
    constexpr uint8_t id() const { return id_byte & kPlacementIdMask; }
    constexpr bool tracked() const { return (id_byte & kPlacementTracked) != 0; }
};

constexpr PlacementEntry Placement_Read(const uint8_t* p) {
    return {Bytes_ReadBE16(p), Bytes_ReadBE16(p + 2), p[4], p[5]};
}
