// A small terrain for the probe tests: blocks placed one by one at level pixels, over
// the game's own collision shapes, through a collision index of the fixture's own.
#pragma once
#include <cstdint>

#include "game/level/level_load.h"
#include "game/objects/terrain.h"
#include "support/power_on.h"

namespace terrain_test {

// The fixture's block ids, one per shape that tells something.
enum FixtureBlock : uint16_t {
    kNoShape = 1,   // shape 0: never solid
    kFull = 2,      // shape 255: a full square
    kHalf = 3,      // shape 8: the bottom 8 rows, angle 0
    kSlopeLow = 4,  // shape 28: heights 1, 1, 2, 2 .. 8, 8, angle 0xF0
    kSlopeHigh = 5, // shape 29: heights 9, 9 .. 16, 16, angle 0xF0
    kCeilSlope = 6, // shape 4: heights 0, -1, -1, -2 .. -13, -15, angle 0xA0
    kSteepRamp = 7, // shape 1: heights 1, 2 .. 16, angle 0xE2
    kThinFloor = 8, // shape 3: the bottom row, angle 0
};
inline const uint8_t kFixtureIndex[] = {0, 0, 255, 8, 28, 29, 4, 1, 3};

// Solidity and mirror bits of a chunk word.
constexpr uint16_t kSolidAll = kSolidTop | kSolidSides;
constexpr uint16_t kXF = kBlockXFlip;
constexpr uint16_t kYF = kBlockYFlip;

// Power-on (an empty layout and empty chunks), with CollisionIndex at the fixture's.
// Layout cells are handed chunks 2, 3, ... as blocks are placed in them; chunk 1
// stays empty, so empty cells read word 0.
inline void Reset() {
    PowerOn();
    CollisionIndex = kFixtureIndex;
}

inline void PutChunkWord(int chunk, int block_row, int block_column, uint16_t word) {
    uint8_t* p =
        ChunkTable + (chunk - 1) * zones::kChunkBytes + (block_row * 16 + block_column) * 2;
    p[0] = uint8_t(word >> 8);
    p[1] = uint8_t(word);
}

// Places `word` as the block covering level pixel (x, y), 0 <= x < 16384, 0 <= y < 2048.
inline void PutBlock(int x, int y, uint16_t word) {
    uint8_t& cell = LevelLayout[(y >> 8) * kLayoutRowBytes + (x >> 8)];
    if (cell == 0) {
        uint8_t highest = 1;
        for (int i = 0; i < kLayoutBytes; i++)
            if ((LevelLayout[i] & 0x7F) > highest) highest = LevelLayout[i] & 0x7F;
        cell = uint8_t(highest + 1);
    }
    PutChunkWord(cell & 0x7F, (y >> 4) & 15, (x >> 4) & 15, word);
}

} // namespace terrain_test
