// Loading the zones' data: the layout layers and the zeros around them for every act,
// chunk streams that fill ChunkTable exactly, block copies, the per-act palette
// replacements and the zone's art list, and the alternate-path bit ignored by drawing.
#include <gtest/gtest.h>

#include <vector>

#include "assets/art_queue.h"
#include "assets/decomp.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/palette/palette.h"
#include "level_fixture.h"
#include "platform/game_main.h"

namespace {

struct LayoutCase {
    uint16_t zone_act;
    int fg_w, fg_h, bg_w, bg_h;
};
// Every act a game path can load, with the sizes of its two layers in chunks.
const LayoutCase kLayouts[] = {
    {0x0000, 48, 5, 32, 1}, {0x0001, 33, 6, 32, 1}, {0x0002, 48, 6, 32, 1}, {0x0100, 32, 8, 32, 8},
    {0x0101, 19, 8, 32, 8}, {0x0102, 35, 8, 32, 8}, {0x0103, 23, 8, 32, 8}, {0x0200, 26, 6, 20, 6},
    {0x0201, 27, 6, 24, 6}, {0x0202, 28, 8, 23, 7}, {0x0300, 34, 8, 24, 5}, {0x0301, 34, 7, 24, 5},
    {0x0302, 35, 8, 24, 5}, {0x0400, 37, 5, 28, 2}, {0x0401, 43, 6, 28, 2}, {0x0402, 49, 7, 28, 2},
    {0x0500, 36, 8, 30, 2}, {0x0501, 40, 8, 60, 6}, {0x0502, 40, 8, 60, 6}, {0x0600, 15, 3, 32, 1},
    {0x0601, 15, 3, 32, 1},
};

TEST(LevelLoad, LayoutsLandAtColumns0And64WithZerosAround) {
    for (const LayoutCase& c : kLayouts) {
        ZoneAct = c.zone_act;
        std::memset(LevelLayout, 0xEE, sizeof LevelLayout);
        Level_LoadLayout();
        const LayoutPair& pair = LayoutTable[(c.zone_act >> 8) * 4 + (c.zone_act & 0xFF)];
        ASSERT_EQ(pair.foreground[0] + 1, c.fg_w) << std::hex << c.zone_act;
        ASSERT_EQ(pair.foreground[1] + 1, c.fg_h) << std::hex << c.zone_act;
        ASSERT_EQ(pair.background[0] + 1, c.bg_w) << std::hex << c.zone_act;
        ASSERT_EQ(pair.background[1] + 1, c.bg_h) << std::hex << c.zone_act;
        int wrong = 0;
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 128; ++col) {
                uint8_t expected = 0;
                if (col < 64 && row < c.fg_h && col < c.fg_w) {
                    expected = pair.foreground[2 + row * c.fg_w + col];
                } else if (col >= 64 && row < c.bg_h && col - 64 < c.bg_w) {
                    expected = pair.background[2 + row * c.bg_w + col - 64];
                }
                wrong += LevelLayout[row * 128 + col] != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "ZoneAct " << std::hex << c.zone_act;
    }
}

TEST(LevelLoad, ChunksFillChunkTableExactlyAndBlocksAreCopied) {
    const uint64_t block_bytes[7] = {3512, 1568, 2976, 3312, 3448, 4816, 3512};
    // Unpacked twice over different guard bytes: every byte of ChunkTable's size is
    // written the same both times, and not one byte beyond it.
    static uint8_t scratch[2][zones::kChunkTableBytes + 4096];
    for (int zone = 0; zone < 7; ++zone) {
        const ZoneHeader& header = ZoneHeaderTable[zone];
        EXPECT_EQ(header.block_bytes, block_bytes[zone]) << "zone " << zone;
        for (int run = 0; run < 2; ++run) {
            std::memset(scratch[run], run ? 0x5A : 0xA5, sizeof scratch[run]);
            Decomp_SlidingWindow(header.chunks, scratch[run]);
        }
        EXPECT_EQ(std::memcmp(scratch[0], scratch[1], zones::kChunkTableBytes), 0) << zone;
        int beyond = 0;
        for (size_t i = zones::kChunkTableBytes; i < sizeof scratch[0]; ++i)
            beyond += scratch[0][i] != 0xA5 || scratch[1][i] != 0x5A;
        EXPECT_EQ(beyond, 0) << "zone " << zone;

        ZoneAct = uint16_t(zone << 8);
        std::memset(BlockTable, 0xEE, sizeof BlockTable);
        Level_LoadChunksBlocks();
        EXPECT_EQ(std::memcmp(ChunkTable, scratch[0], sizeof ChunkTable), 0) << zone;
        EXPECT_EQ(std::memcmp(BlockTable, header.blocks, header.block_bytes), 0) << zone;
        EXPECT_EQ(BlockTable[header.block_bytes], 0xEE) << zone;
    }
    // Zone 6 is zone 0's data.
    EXPECT_EQ(ZoneHeaderTable[6].chunks, ZoneHeaderTable[0].chunks);
    EXPECT_EQ(ZoneHeaderTable[6].blocks, ZoneHeaderTable[0].blocks);
}

TEST(LevelLoad, ZonePaletteArtListAndCollision) {
    struct Case {
        uint16_t zone_act;
        int palette;
        int art_list;
    };
    const Case cases[] = {
        {0x0000, 4, 5},  {0x0100, 5, 7},  {0x0102, 5, 7},  {0x0103, 12, 7},  {0x0200, 6, 9},
        {0x0300, 8, 11}, {0x0400, 7, 13}, {0x0500, 9, 15}, {0x0501, 14, 15}, {0x0502, 14, 15},
    };
    for (const Case& c : cases) {
        ZoneAct = c.zone_act;
        ArtQueue_Clear();
        for (uint16_t& colour : PaletteTarget)
            colour = 0xBEEF;
        Level_Load();
        const PaletteEntry& entry = PaletteTable[c.palette];
        int wrong = 0;
        for (int i = 0; i < 48; ++i) {
            const uint16_t expected = uint16_t(entry.source[2 * i] << 8 | entry.source[2 * i + 1]);
            wrong += PaletteTarget[16 + i] != expected;
        }
        EXPECT_EQ(wrong, 0) << "ZoneAct " << std::hex << c.zone_act;
        EXPECT_EQ(PaletteTarget[0], 0xBEEF); // line 0 is not the zone's
        EXPECT_EQ(PaletteTarget[15], 0xBEEF);
        // The zone's second art list is queued (lists 7, 9, ... 15 are empty, so only
        // the first zone's adds anything).
        const ArtList* list = ArtLists[c.art_list];
        if (list != nullptr && list->count > 0) {
            EXPECT_EQ(ArtQueue[0].source, list->entries[0].source) << std::hex << c.zone_act;
        } else {
            EXPECT_EQ(ArtQueue[0].source, nullptr) << std::hex << c.zone_act;
        }
        Level_SelectCollision();
        EXPECT_EQ(CollisionIndex, CollisionIndexTable[c.zone_act >> 8]);
    }
}

TEST(LevelLoad, AlternatePathCellsDrawTheirChunk) {
    // The first zone's loops are cells 0xB5; drawn, they show chunk 0x35.
    ZoneAct = 0x0000;
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    int found = 0;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 64; ++col) {
            if (LevelLayout[row * 128 + col] != 0xB5) continue;
            ++found;
            const int16_t x = int16_t(col * 256), y = int16_t(row * 256);
            std::memset(Vdp.vram + 0x8000, 0, 0x2000);
            Level_DrawPlane(x, y, LevelLayout, 0x8000);
            LevelLayout[row * 128 + col] = 0x35;
            Level_DrawPlane(x, y, LevelLayout, 0xA000);
            LevelLayout[row * 128 + col] = 0xB5;
            // The chunk's first 15 block rows, in plane column 0 or 32.
            int differing = 0;
            for (int r = 0; r < 30; ++r)
                for (int c2 = (col & 1) * 32; c2 < (col & 1) * 32 + 32; ++c2)
                    differing += level_test::PlaneCell(0x8000, c2, r) !=
                                 level_test::PlaneCell(0xA000, c2, r);
            EXPECT_EQ(differing, 0) << "cell " << row << "," << col;
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace
