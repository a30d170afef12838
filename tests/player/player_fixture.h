// Small terrain pictures for the player's frame-by-frame tests: each character of a
// picture is one 16x16 block, a legend names the block word a character stands for
// (shape, mirrors, solidity), and the picture becomes the foreground of a level from
// its top-left corner. Block ids are the collision shapes themselves, so a picture
// names shapes directly.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/touch.h"
#include "game/player/player.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "support/power_on.h"

namespace player_test {

constexpr uint16_t kSolidAll = 0x6000; // solid from above, the sides and below
constexpr uint16_t kSolidTopOnly = 0x2000;
constexpr uint16_t kFull = 255 | kSolidAll; // a full square
constexpr uint16_t kXFlip = 0x0800;
constexpr uint16_t kYFlip = 0x1000;

struct Key {
    char c;
    uint16_t word; // block word: shape id | mirrors | solidity
};

// The collision index of the pictures: block id n is shape n.
inline uint8_t IdentityIndex[1024];

// Builds the level's foreground from `rows` (all the same length, at most 128 blocks
// wide and 16 high). '.' is empty and '#' a full square; `keys` adds others.
inline void BuildTerrain(const std::vector<std::string>& rows,
                         std::initializer_list<Key> keys = {}) {
    std::memset(LevelLayout, 0, sizeof LevelLayout);
    std::memset(ChunkTable, 0, sizeof ChunkTable);
    for (int i = 0; i < 1024; ++i)
        IdentityIndex[i] = uint8_t(i < 256 ? i : 0);
    CollisionIndex = IdentityIndex;
    const int width = int(rows[0].size());
    ASSERT_LE(width, 128);
    ASSERT_LE(rows.size(), 16u);
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(int(rows[r].size()), width) << "row " << r;
        for (int col = 0; col < width; ++col) {
            const char c = rows[r][col];
            uint16_t word = 0;
            if (c == '#') {
                word = kFull;
            } else if (c != '.') {
                bool found = false;
                for (const Key& k : keys) {
                    if (k.c == c) word = k.word, found = true;
                }
                ASSERT_TRUE(found) << "no key for '" << c << "'";
            }
            // Chunk k covers blocks (k - 1) * 16 .. of the picture's single chunk row.
            const int chunk = 1 + col / 16;
            LevelLayout[col / 16] = uint8_t(chunk);
            uint8_t* p = ChunkTable + (chunk - 1) * 512 + (r * 16 + col % 16) * 2;
            p[0] = uint8_t(word >> 8);
            p[1] = uint8_t(word);
        }
    }
}

// A level of wide limits (the level tests' camera at rest) in zone 1 (no path switching) with the
// player about to start at (x, y): slot 0 holds id 1 in routine 0, the pad is released.
inline ObjectSlot& StartPlayer(int16_t x, int16_t y, uint16_t zone_act = 0x0100) {
    Obj_ClearAll();
    Camera_Reset();
    ZoneAct = zone_act;
    GameMode = 3;
    LimitLeft = 0;
    LimitRight = 4000;
    LimitTop = 0;
    LimitBottom = LimitBottomTarget = 1000;
    CameraFocusY = 96;
    PadHeld = PadPressed = 0;
    PlayerLastArtFrame = 0;
    PlayerArtPending = 0;
    EnemyChain = 0;
    std::memset(LoopChunkIds, 0x7F, sizeof LoopChunkIds);
    ObjectSlot& p = ObjectTable[0];
    p.id = kObjIdPlayer;
    p.set_x_pos(x);
    p.set_y_pos(y);
    return p;
}

// The y of a standing player whose feet touch a floor whose top row is `top`.
constexpr int16_t StandingY(int top) {
    return int16_t(top - 1 - kPlayerYRadius);
}

// One game frame of the object pass with `held` on the pad (pressed = newly held).
inline void Frame(uint8_t held) {
    PadPressed = uint8_t(held & ~PadHeld);
    PadHeld = held;
    for (DisplayLevel& level : DisplayQueue)
        level.count = 0;
    Obj_RunAll();
}

inline void Frames(int n, uint8_t held) {
    for (int i = 0; i < n; ++i)
        Frame(held);
}

} // namespace player_test
