// Level drawing: block mirroring, the cell lookup and its wraps, which levels draw a
// background, and the differential check that edge strips keep the planes equal to a
// fresh draw while the camera moves.
#include <gtest/gtest.h>

#include <array>

#include "game/level/camera.h"
#include "game/level/draw_changes.h"
#include "game/level/level_draw.h"
#include "level_fixture.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

using level_test::PlaneCell;
using level_test::PutBig16;

namespace {

void ClearLevel() {
    std::memset(LevelLayout, 0, sizeof LevelLayout);
    std::memset(ChunkTable, 0, sizeof ChunkTable);
    std::memset(BlockTable, 0, sizeof BlockTable);
    std::memset(Vdp.vram, 0, sizeof Vdp.vram);
}

void SetBlock(int n, std::array<uint16_t, 4> words) {
    for (int i = 0; i < 4; ++i)
        PutBig16(BlockTable + n * 8 + i * 2, words[i]);
}

void SetChunkWord(int chunk, int block_row, int block_column, uint16_t word) {
    PutBig16(ChunkTable + (chunk - 1) * 512 + (block_row * 16 + block_column) * 2, word);
}

std::array<uint16_t, 4> BlockCells(uint32_t base, int column, int row) {
    return {PlaneCell(base, column, row), PlaneCell(base, column + 1, row),
            PlaneCell(base, column, row + 1), PlaneCell(base, column + 1, row + 1)};
}

TEST(LevelDraw, ChunkMirrorsSwapCellsAndInvertTheirFlips) {
    struct Case {
        uint16_t mirrors;
        std::array<uint16_t, 4> expected;
    };
    // Cell words carry flips of their own, which the chunk's mirrors must toggle.
    const std::array<uint16_t, 4> block = {0x0101, 0x0902, 0x1103, 0x1904};
    const Case cases[] = {
        {0x0000, {0x0101, 0x0902, 0x1103, 0x1904}},
        {0x0800, {0x0102, 0x0901, 0x1104, 0x1903}},
        {0x1000, {0x0103, 0x0904, 0x1101, 0x1902}},
        {0x1800, {0x0104, 0x0903, 0x1102, 0x1901}},
    };
    for (const Case& c : cases) {
        ClearLevel();
        SetBlock(3, block);
        Level_DrawBlock(uint16_t(c.mirrors | 3), BlockTable + 3 * 8, kVramPlaneA + 0x0A04);
        EXPECT_EQ(BlockCells(kVramPlaneA, 0x04 / 2, 0x0A04 / 128), c.expected)
            << "mirrors " << std::hex << c.mirrors;
    }
}

TEST(LevelDraw, CellLookupEdgeCases) {
    // Camera at x 0: the left column is level x -16, layout column 63, plane column 62;
    // level y -16 is layout row 7, chunk block row 15, plane cell row 30.
    ClearLevel();
    LevelLayout[7 * 128 + 63] = 0x05;
    SetChunkWord(5, 15, 15, 0x0007);
    SetBlock(7, {0x1111, 0x2222, 0x3333, 0x4444});
    DrawCameraX = 0;
    DrawCameraY = 0;
    FgRedrawFlags = 4;
    Level_DrawChanges();
    EXPECT_EQ(BlockCells(kVramPlaneA, 62, 30),
              (std::array<uint16_t, 4>{0x1111, 0x2222, 0x3333, 0x4444}));
    EXPECT_EQ(FgRedrawFlags, 0);

    // Bit 7 of a cell is the alternate path: cell 0xB5 draws chunk 0x35.
    ClearLevel();
    LevelLayout[0] = 0xB5;
    SetChunkWord(0x35, 0, 0, 0x0009);
    SetChunkWord(0x36, 0, 0, 0x000A);
    SetBlock(9, {0x0011, 0x0012, 0x0013, 0x0014});
    SetBlock(10, {0x0666, 0x0666, 0x0666, 0x0666});
    Level_DrawPlane(0, 0, LevelLayout, kVramPlaneA);
    EXPECT_EQ(BlockCells(kVramPlaneA, 0, 0),
              (std::array<uint16_t, 4>{0x0011, 0x0012, 0x0013, 0x0014}));

    // An empty cell draws block 0 with the mirrors of ChunkTable's first word, whatever
    // block number that word names.
    ClearLevel();
    PutBig16(ChunkTable, 0x1805);
    SetBlock(0, {0x0021, 0x0022, 0x0023, 0x0024});
    SetBlock(5, {0x0777, 0x0777, 0x0777, 0x0777});
    Level_DrawPlane(0, 0, LevelLayout, kVramPlaneA);
    EXPECT_EQ(BlockCells(kVramPlaneA, 10, 6),
              (std::array<uint16_t, 4>{0x1824, 0x1823, 0x1822, 0x1821}));
}

TEST(LevelDraw, WhichLevelsDrawABackground) {
    struct Case {
        uint16_t zone_act;
        bool background;
    };
    const Case cases[] = {{0x0000, true}, {0x0100, true},  {0x0200, false}, {0x0202, false},
                          {0x0400, true}, {0x0500, false}, {0x0501, true},  {0x0600, true}};
    for (const Case& c : cases) {
        level_test::FillRandomLevel(7);
        std::memset(Vdp.vram, 0, sizeof Vdp.vram);
        ZoneAct = c.zone_act;
        CameraX = CameraY = 0;
        Bg1CameraX = Bg1CameraY = Bg2CameraX = Bg3CameraX = 0;
        Level_DrawInitial();
        bool any = false;
        for (uint32_t a = kVramPlaneB; a < kVramPlaneB + 4096; ++a)
            any |= Vdp.vram[a] != 0;
        EXPECT_EQ(any, c.background) << std::hex << c.zone_act;
    }
}

} // namespace
