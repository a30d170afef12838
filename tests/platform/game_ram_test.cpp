// Game RAM as one block: every game variable lies inside it, the power-on clear and
// the level start's clear reach what they should, and a snapshot puts back every byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/art_queue.h"
#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/palette/cycle.h"
#include "game/palette/palette.h"
#include "game/screens/title.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"

namespace {

// A few variables of every module, with whether the level start clears them.
struct Variable {
    const char* name;
    // Untyped so that scalars, arrays and structs share one table; the helpers below reach them
    // purely as bytes.
    void* address;
    size_t size;
    bool level_clears;
};
// Takes the variable itself, not a pointer to it: sizeof must see the whole object, so an array
// entry covers all its elements.
#define VARIABLE(v, level)                                                                         \
    { #v, &(v), sizeof(v), level }
// Each test walks this table. A false entry must come through GameRam_ClearLevel unchanged, a true
// one must read zero after it.
const Variable kVariables[] = {
    VARIABLE(GameMode, false),
    VARIABLE(ZoneAct, false),
    VARIABLE(DemoMode, false),
    VARIABLE(DemoCounter, false),
    VARIABLE(FrameCounter, false),
    VARIABLE(CountdownTimer, false),
    VARIABLE(PadHeld, false),
    VARIABLE(PadPressed, false),
    VARIABLE(Score, false),
    VARIABLE(Lives, false),
    VARIABLE(Rings, false),
    VARIABLE(NextLifeScore, false),
    VARIABLE(Palette, false),
    VARIABLE(PaletteTarget, false),
    VARIABLE(SpriteBuffer, false),
    VARIABLE(HScrollBuffer, false),
    VARIABLE(ArtQueue, false),
    VARIABLE(TileArtCodeTable, false),
    VARIABLE(LevelLayout, false),
    VARIABLE(ChunkTable, false),
    VARIABLE(FrameRoutine, true),
    VARIABLE(ObjectTable, true),
    VARIABLE(DisplayQueue, true),
    VARIABLE(CameraX, true),
    VARIABLE(Bg3CameraY, true),
    VARIABLE(LimitBottom, true),
    VARIABLE(PaletteCycleTimer, true),
    VARIABLE(PaletteAltSelect, true),
    VARIABLE(PlayerArtPending, true),
    VARIABLE(CollisionIndex, true),
    VARIABLE(LoopChunkIds, true),
};
#undef VARIABLE

bool AllBytesAre(const Variable& v, uint8_t value) {
    const auto* p = static_cast<const uint8_t*>(v.address);
    for (size_t i = 0; i < v.size; ++i)
        if (p[i] != value) return false;
    return true;
}

// Writes only the listed variables; other bytes of the block keep what they had.
void FillAll(uint8_t value) {
    for (const Variable& v : kVariables)
        std::memset(v.address, value, v.size);
}

TEST(GameRam, FitsItsSnapshotRoom) {
    EXPECT_LE(GameRam_Size(), kGameRamCapacity);
    // At least every variable above.
    size_t sum = 0;
    // A lower bound only if entries are distinct and do not overlap: a variable listed twice would
    // be counted twice.
    for (const Variable& v : kVariables)
        sum += v.size;
    EXPECT_GE(GameRam_Size(), sum);
}

TEST(GameRam, ClearZeroesEverythingAndTheLevelClearOnlyItsPart) {
    // A non-zero pattern, so a cleared byte and a preserved one can be told apart.
    FillAll(0xA5);
    GameRam_ClearLevel();
    for (const Variable& v : kVariables)
        EXPECT_TRUE(AllBytesAre(v, v.level_clears ? 0 : 0xA5)) << v.name;
    // Filled again because the level clear has already zeroed some entries, which would hide a
    // full clear that misses them.
    FillAll(0xA5);
    GameRam_Clear();
    for (const Variable& v : kVariables)
        EXPECT_TRUE(AllBytesAre(v, 0)) << v.name;
}

TEST(GameRam, RestorePutsBackEveryByte) {
    FillAll(0x3C);
    std::vector<uint8_t> saved(GameRam_Size());
    GameRam_Snapshot(saved.data());
    // Overwrites the saved pattern, so 0x3C can only come back through the restore.
    FillAll(0xC3);
    GameRam_Clear();
    GameRam_Restore(saved.data());
    for (const Variable& v : kVariables)
        EXPECT_TRUE(AllBytesAre(v, 0x3C)) << v.name;
    // The second snapshot also compares bytes that belong to no entry in the table, which the loop
    // above cannot see.
    std::vector<uint8_t> again(GameRam_Size());
    GameRam_Snapshot(again.data());
    EXPECT_EQ(again, saved);
    GameRam_Clear();
}

} // namespace
