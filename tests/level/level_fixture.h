// Small helpers shared by the level tests: synthetic level data made from a seed, a
// camera at rest within wide limits, and readers for the plane name tables in VRAM.
#pragma once
#include <cstdint>
#include <cstring>

#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "platform/game_main.h"
#include "vdp/vdp.h"

namespace level_test {

// A 32-bit linear congruential generator: the same seed gives the same level.
struct Lcg {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

inline void PutBig16(uint8_t* p, uint16_t w) {
    p[0] = uint8_t(w >> 8);
    p[1] = uint8_t(w);
}

// Fills the level buffers with noise: every block, chunk word and layout cell differs,
// mirror bits and alternate-path bits included, and about one cell in eight is empty.
inline void FillRandomLevel(uint32_t seed) {
    Lcg rng{seed};
    for (int i = 0; i < zones::kMaxBlocks * 4; ++i) {
        PutBig16(BlockTable + i * 2, uint16_t(rng.Next()));
    }
    for (int i = 0; i < zones::kChunkTableBytes / 2; ++i) {
        const uint16_t block = uint16_t(rng.Next() % zones::kMaxBlocks);
        const uint16_t mirrors = uint16_t(rng.Next() & 0x1800);
        PutBig16(ChunkTable + i * 2, uint16_t(block | mirrors));
    }
    for (uint8_t& cell : LevelLayout) {
        const uint32_t r = rng.Next();
        cell = (r & 7) == 0 ? 0 : uint8_t(1 + (r >> 3) % zones::kChunkCount) | ((r >> 12) & 0x80);
    }
}

// A level camera at (x, y) with wide limits, an empty object table and everything else
// at rest.
inline void SetUpCamera(uint16_t zone_act, int16_t x, int16_t y) {
    Obj_ClearAll();
    Camera_Reset();
    ZoneAct = zone_act;
    GameMode = 3;
    LimitLeft = 0;
    LimitRight = 12000;
    LimitTop = 0;
    LimitBottom = LimitBottomTarget = 1500;
    CameraFocusY = 96;
    CameraX = int32_t(x) << 16;
    CameraY = int32_t(y) << 16;
    // Edge marks as after a crossing into the current blocks.
    FgEdgeMarkX = uint8_t((x & 0x10) ^ 0x10);
    FgEdgeMarkY = uint8_t((y & 0x10) ^ 0x10);
}

// The name-table word of a plane cell.
inline uint16_t PlaneCell(uint32_t base, int column, int row) {
    uint16_t w;
    std::memcpy(&w, Vdp.vram + base + (row & 31) * 128 + (column & 63) * 2, 2);
    return w;
}

} // namespace level_test
