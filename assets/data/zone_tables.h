// The compiled-in level data of the seven zones: the zone headers (art lists, blocks,
// chunks, palette), the act layouts, the collision index arrays and the object
// placement lists. The block, chunk, layout, collision and placement bytes are made at
// build time from the Tiled maps and level art under content/level; this file and
// zone_tables.cpp only tie them into the tables that the level engine reads.
//
// All multi-byte words inside the data (block cell words, chunk words, placement
// fields) are big-endian; the loaders swap them as they copy.
#pragma once
#include "assets/format/level_format.h"
#include <cstddef>
#include <cstdint>

// The formats' sizes and limits (namespace zones) are in assets/format/level_format.h.

// One zone's level data. Fields in this order and of these widths.
struct ZoneHeader {
    uint8_t first_art_list;  // art list queued by the level mode before list 1; 0 = none
    uint8_t second_art_list; // art list queued by Level_Load; 0 = none
    const uint8_t* blocks;   // block definitions, uncompressed, block_bytes long
    const uint8_t* chunks;   // chunk definitions, sliding-window compressed, 41,984 bytes unpacked
    uint8_t palette;         // the zone's number in PaletteTable
    uint64_t block_bytes;    // size of the block definitions in bytes (8 per block)
};

// One act's two layout streams: byte 0 = width - 1, byte 1 = height - 1, then the rows of
// chunk-id bytes (bit 7 = alternate-path flag). Null marks an act without data.
struct LayoutPair {
    const uint8_t* foreground;
    const uint8_t* background;
};

// Indexed by zone (0..6).
extern const ZoneHeader ZoneHeaderTable[zones::kZoneCount];

// Indexed by zone * 4 + act.
extern const LayoutPair LayoutTable[zones::kActRows];

// Indexed by zone: each zone's collision index array (block id -> collision shape,
// 0 = none). The arrays lie one after another in zone order in one block of data,
// so a block id past the end of one zone's array reads the next zone's entries. Zone
// 6's pointer is null.
extern const uint8_t* const CollisionIndexTable[zones::kZoneCount];

// Indexed by zone * 4 + act: each act's object placement list, 6-byte entries sorted by
// x and ended by an entry whose x is 0xFFFF. Every row has a list.
extern const uint8_t* const ObjPlacementTable[zones::kActRows];
