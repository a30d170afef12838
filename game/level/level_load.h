// The level buffers (layout, chunks, blocks, collision index, loop cells) and the
// loaders that fill them from the zone tables when a level or the title screen starts.
// All loaders work on the current ZoneAct.
#pragma once
#include <cstdint>

#include "assets/data/zone_tables.h"
#include "assets/format/level_format.h"

constexpr int kLayoutRows = 8;       // chunk rows of a layout
constexpr int kLayoutRowBytes = 128; // 64 foreground cells, then 64 background cells
constexpr int kLayoutBgColumn = 64;  // first background cell of a layout row
constexpr int kLayoutBytes = kLayoutRows * kLayoutRowBytes;

// Chunk words (kChunkBlockMask, kChunkMirrorX, ...) are in assets/format/level_format.h.

// Row r, bytes 0..63: foreground chunk ids; bytes 64..127: background chunk ids.
// Bit 7 of a cell is the alternate-path flag; drawing ignores it.
extern uint8_t LevelLayout[kLayoutBytes];
// Chunk k (1..82) starts at byte (k - 1) * 512; words are big-endian.
extern uint8_t ChunkTable[zones::kChunkTableBytes];
// Scratch memory of the modes that do not show a level: the same bytes as ChunkTable.
inline constexpr auto& DecompBuffer = ChunkTable;
// Block n starts at byte n * 8: top-left, top-right, bottom-left, bottom-right words.
extern uint8_t BlockTable[zones::kMaxBlocks * zones::kBlockBytes];
// The current zone's collision shape per block (set by Level_SelectCollision).
extern const uint8_t* CollisionIndex;
// Layout bytes (bit 7 included) that the player treats as loop (0, 1) and tunnel
// (2, 3) cells; 0x7F matches no cell.
extern uint8_t LoopChunkIds[4];

// Unpacks the zone's chunks into ChunkTable and copies its blocks into BlockTable.
void Level_LoadChunksBlocks();
// Clears LevelLayout and loads the act's foreground at column 0, background at 64.
void Level_LoadLayout();
// The level mode's loader: chunks, blocks, layouts, the zone palette into
// PaletteTarget (with the per-act replacements) and the zone's second art list.
void Level_Load();
// Points CollisionIndex at the zone's collision index array.
void Level_SelectCollision();
// Limits, the player's start position (slot 0), the cameras with their edge marks
// and LoopChunkIds.
void Level_InitStart();
