// The level engine's own per-act tables: camera limits, start positions and the loop
// cells of each zone. Native words, indexed by zone * 4 + act (loops: by zone).
#pragma once
#include <cstdint>

#include "assets/data/zone_tables.h"

// Camera limits of one act, in level pixels.
struct LevelLimits {
    int16_t left;    // smallest CameraX
    int16_t right;   // largest CameraX
    int16_t top;     // smallest CameraY (-256 where the act wraps vertically)
    int16_t bottom;  // largest CameraY
    int16_t focus_y; // screen line the vertical follow keeps the player on
};

// The player's start point of one act, in level pixels.
struct StartPosition {
    uint16_t x;
    uint16_t y;
};

extern const LevelLimits LevelLimitsTable[zones::kActRows];
extern const StartPosition StartPositionTable[zones::kActRows];
extern const uint8_t LoopChunkTable[zones::kZoneCount][4];

// Row of the per-act tables for a ZoneAct value (zone high byte, act low byte).
constexpr int Level_ActRow(uint16_t zone_act) {
    return (zone_act >> 8) * zones::kActsPerZone + (zone_act & 0xFF);
}
