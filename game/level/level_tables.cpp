// The per-act camera limits and start positions and the per-zone loop cells.
#include "game/level/level_tables.h"

// Rows zone * 4 + act. The focus line is 96 everywhere; the player moves it while
// looking up or down.
const LevelLimits LevelLimitsTable[zones::kActRows] = {
    {0, 9407, 0, 768, 96},        {0, 7871, 0, 768, 96},
    {0, 10592, 0, 768, 96},       {0, 10943, 0, 768, 96}, // zone 0
    {0, 6591, 0, 1328, 96},       {0, 4271, 0, 1824, 96},
    {0, 8239, -256, 2048, 96},    {0, 8383, 0, 1824, 96}, // zone 1
    {0, 6079, 0, 464, 96},        {0, 6079, 0, 1312, 96},
    {0, 6144, 0, 1824, 96},       {0, 5823, 0, 1824, 96}, // zone 2
    {0, 8127, 0, 1600, 96},       {0, 8127, 0, 1600, 96},
    {0, 8192, 0, 1728, 96},       {0, 16064, 0, 1824, 96}, // zone 3
    {0, 8896, 0, 1056, 96},       {0, 10432, 0, 1312, 96},
    {0, 11264, 0, 1568, 96},      {0, 11968, 0, 1568, 96}, // zone 4
    {0, 8640, 0, 1824, 96},       {0, 7744, -256, 2048, 96},
    {8320, 9312, 1296, 1296, 96}, {0, 16064, 0, 1824, 96}, // zone 5
    {0, 1280, 272, 272, 96},      {0, 3520, 272, 272, 96},
    {0, 12287, 0, 800, 96},       {0, 12287, 0, 800, 96}, // zone 6
};

const StartPosition StartPositionTable[zones::kActRows] = {
    {80, 944},   {80, 252},   {80, 944},    {128, 168}, // zone 0
    {96, 108},   {80, 236},   {80, 748},    {2944, 0},  // zone 1
    {48, 614},   {48, 614},   {48, 358},    {128, 168}, // zone 2
    {64, 716},   {64, 332},   {64, 332},    {128, 168}, // zone 3
    {48, 957},   {48, 445},   {48, 236},    {128, 168}, // zone 4
    {48, 1164},  {48, 1868},  {8512, 1452}, {128, 168}, // zone 5
    {1568, 363}, {3808, 364}, {128, 168},   {128, 168}, // zone 6
};

// Bytes 0, 1: loop cells where the player may change path; 2, 3: tunnel cells that
// force rolling. 0x7F matches nothing.
const uint8_t LoopChunkTable[zones::kZoneCount][4] = {
    {0xB5, 0x7F, 0x1F, 0x20}, {0x7F, 0x7F, 0x7F, 0x7F}, {0x7F, 0x7F, 0x7F, 0x7F},
    {0xAA, 0xB4, 0x7F, 0x7F}, {0x7F, 0x7F, 0x7F, 0x7F}, {0x7F, 0x7F, 0x7F, 0x7F},
    {0x7F, 0x7F, 0x7F, 0x7F},
};
