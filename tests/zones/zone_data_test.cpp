// The compiled level data of every zone keeps the rules the engine relies on: chunk
// words with bits 10 and 15 clear and block numbers inside the zone's blocks, a blank
// block 0 and pattern 0, chunk 1 starting with word 0, alternate-path cells only where
// the second path exists, the loop and tunnel cells of the first zone, the full-square
// blocks past zone 0's collision entries, the first zone's level art ending below its
// animated slots, a title backdrop drawn from the first art
// stream alone, background rows that repeat every 512 pixels where they scroll freely,
// ground under every start position, and well-formed placement lists whose objects
// stand inside their acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "assets/art_queue.h"
#include "assets/data/anim_art.h"
#include "assets/data/collision_shapes.h"
#include "assets/data/zone_tables.h"
#include "assets/decomp.h"
#include "game/level/level_load.h"
#include "game/level/level_tables.h"
#include "game/objects/object_kinds.h"
#include "platform/game_main.h"
#include "vdp/vdp.h"

namespace {

const int kBlockCounts[7] = {439, 196, 372, 414, 431, 602, 439};

// The acts that a game path can load.
const uint16_t kActs[] = {0x0000, 0x0001, 0x0002, 0x0100, 0x0101, 0x0102, 0x0103,
                          0x0200, 0x0201, 0x0202, 0x0300, 0x0301, 0x0302, 0x0400,
                          0x0401, 0x0402, 0x0500, 0x0501, 0x0502};

uint16_t BE16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

uint16_t ChunkWordAt(int chunk, int row, int col) {
    return BE16(ChunkTable + (chunk - 1) * zones::kChunkBytes + (row * 16 + col) * 2);
}

void LoadZone(int zone, int act = 0) {
    ZoneAct = uint16_t(zone << 8 | act);
    Level_LoadChunksBlocks();
    Level_LoadLayout();
}

bool ChunkDrawn(int chunk) {
    for (int i = 0; i < 256; i++)
        if (ChunkWordAt(chunk, i / 16, i % 16)) return true;
    return false;
}

TEST(ZoneData, ChunkWordsBlocksAndPatternZero) {
    for (int zone = 0; zone < 6; zone++) {
        LoadZone(zone);
        EXPECT_EQ(ChunkWordAt(1, 0, 0), 0)
            << "zone " << zone << ": empty cells stand for this word";
        int bad = 0;
        for (int k = 1; k <= zones::kChunkCount; k++)
            for (int i = 0; i < 256; i++) {
                uint16_t w = ChunkWordAt(k, i / 16, i % 16);
                bad += (w & 0x8400) != 0 || (w & 0x3FF) >= kBlockCounts[zone];
            }
        EXPECT_EQ(bad, 0) << "zone " << zone;
        for (int b = 0; b < 8; b++)
            EXPECT_EQ(BlockTable[b], 0) << "zone " << zone << ": block 0 is blank";

        VDP_SeekVRAM(0);
        Decomp_TileArt(ArtLists[ZoneHeaderTable[zone].first_art_list]->entries[0].source);
        for (int i = 0; i < 32; i++)
            EXPECT_EQ(Vdp.vram[i], 0) << "zone " << zone << ": pattern 0 is blank";
    }
}

TEST(ZoneData, AlternatePathsLoopsAndTunnels) {
    for (uint16_t act : kActs) {
        int zone = act >> 8;
        LoadZone(zone, act & 0xFF);
        for (int r = 0; r < 8; r++)
            for (int c = 0; c < 64; c++) {
                uint8_t cell = LevelLayout[r * 128 + c];
                if (!(cell & 0x80)) continue;
                int other = (cell & 0x7F) == 40 ? 81 : (cell & 0x7F) + 1;
                EXPECT_TRUE(other <= 82 && ChunkDrawn(other))
                    << "ZoneAct " << std::hex << act << std::dec << " cell " << c << "," << r;
            }
        // The player knows loops and tunnels by whole layout bytes: wherever a loop's or
        // a tunnel's chunk is placed, the cell is exactly the zone's table byte (a loop
        // with its alternate flag, a tunnel without), and a loop's second path is never
        // drawn by itself.
        int loops = 0, tunnels = 0;
        for (int slot = 0; slot < 4; slot++) {
            uint8_t b = LoopChunkTable[zone][slot];
            if (b == 0x7F) continue;
            for (int r = 0; r < 8; r++)
                for (int c = 0; c < 64; c++) {
                    uint8_t cell = LevelLayout[r * 128 + c];
                    if ((cell & 0x7F) == (b & 0x7F)) {
                        EXPECT_EQ(cell, b) << "ZoneAct " << std::hex << act << std::dec << " cell "
                                           << c << "," << r << " slot " << slot;
                    }
                    if (b & 0x80) {
                        EXPECT_NE(cell & 0x7F, (b & 0x7F) + 1)
                            << "ZoneAct " << std::hex << act << std::dec << " cell " << c << ","
                            << r << ": a loop's second path is never drawn";
                    }
                    (slot < 2 ? loops : tunnels) += cell == b;
                }
        }
        if (zone != 0) continue;
        // The first zone's loops are cells 0xB5 (chunk 0x35, second path 0x36) and its
        // tunnels cells 0x1F and 0x20; every act has both.
        EXPECT_GT(loops, 0) << "act " << (act & 0xFF);
        EXPECT_GT(tunnels, 0) << "act " << (act & 0xFF);
    }
}

TEST(ZoneData, FirstZoneBlocksPastItsCollisionEntriesAreFullSquares) {
    const uint8_t* zone0 = CollisionIndexTable[0];
    EXPECT_EQ(CollisionIndexTable[1], zone0 + zones::kFirstZoneCollisionEntries);
    for (int block : {417, 418, 421, 422})
        EXPECT_EQ(zone0[block], 255) << block;
    EXPECT_EQ(CollisionIndexTable[6], nullptr);
}

// The first zone's level art ends below the animated slots, so decoding it never
// overwrites them; every block cell past the level art shows one of the slots, each
// group is shown by some block, and no other art the zone loads lands on a slot.
TEST(ZoneData, FirstZoneLevelArtKeepsClearOfTheAnimatedSlots) {
    const int slots_begin = anim_art::kVramB / 32; // 860: the lowest slot
    int level_end = 0;
    for (int e = 0; e < 2; e++) {
        const ArtListEntry& entry = ArtLists[4]->entries[e];
        int patterns = (entry.source[0] << 8 | entry.source[1]) & 0x7FFF;
        level_end = std::max(level_end, int(entry.vram / 32) + patterns);
    }
    EXPECT_EQ(level_end, 830);
    EXPECT_LE(level_end, slots_begin);
    const struct {
        int first, count;
    } groups[] = {{anim_art::kVramA / 32, anim_art::kPatternsA},
                  {anim_art::kVramB / 32, anim_art::kPatternsB},
                  {anim_art::kVramC / 32, anim_art::kPatternsC}};
    LoadZone(0);
    int shown[3] = {0, 0, 0}, stray = 0;
    for (int b = 0; b < kBlockCounts[0]; b++)
        for (int cell = 0; cell < 4; cell++) {
            int pattern = BE16(BlockTable + b * 8 + cell * 2) & 0x7FF;
            if (pattern < level_end) continue;
            bool slot = false;
            for (int g = 0; g < 3; g++)
                if (pattern >= groups[g].first && pattern < groups[g].first + groups[g].count)
                    shown[g]++, slot = true;
            stray += !slot;
            EXPECT_TRUE(slot) << "block " << b << " cell " << cell << ": pattern " << pattern;
        }
    EXPECT_EQ(stray, 0);
    for (int g = 0; g < 3; g++)
        EXPECT_GT(shown[g], 0) << "group " << char('A' + g);
    // Nor does any other art of the lists a level of the zone loads (its own two, the
    // explosions, the game-over letters).
    for (int list : {4, 5, 2, 3})
        for (uint32_t e = 0; e < ArtLists[list]->count; e++) {
            const ArtListEntry& entry = ArtLists[list]->entries[e];
            int first = int(entry.vram / 32);
            int end = first + ((entry.source[0] << 8 | entry.source[1]) & 0x7FFF);
            for (const auto& g : groups)
                EXPECT_TRUE(end <= g.first || first >= g.first + g.count)
                    << "list " << list << " entry " << e << ": patterns " << first << ".."
                    << end - 1;
        }
}

TEST(ZoneData, TitleBackdropUsesOnlyTheFirstStream) {
    LoadZone(0);
    const int first_stream = 461;
    std::set<int> blocks;
    for (int c = 0; c < 64; c++) {
        int chunk = LevelLayout[kLayoutBgColumn + c] & 0x7F;
        if (!chunk) continue;
        for (int i = 0; i < 256; i++)
            blocks.insert(ChunkWordAt(chunk, i / 16, i % 16) & 0x3FF);
    }
    for (int b : blocks)
        for (int cell = 0; cell < 4; cell++)
            EXPECT_LT(BE16(BlockTable + b * 8 + cell * 2) & 0x7FF, first_stream) << "block " << b;
}

// The background rows that no column redraw keeps up to date on the title (all but
// layer 2's, pixels 112..159 of the layer: the title's frame routine draws only those)
// scroll freely through the plane's 512-pixel wrap and must look the same 512 pixels
// further on.
TEST(ZoneData, FirstZoneFreeBackgroundRowsRepeatEvery512Pixels) {
    LoadZone(0);
    int width = (LayoutTable[0].background[0] + 1) * 256;
    int differ = 0;
    for (int by = 0; by < 16; by++) {
        if (by >= 7 && by < 10) continue;
        for (int x = 0; x < width; x += 16) {
            auto word = [&](int px) {
                int cell = LevelLayout[kLayoutBgColumn + ((px % width) >> 8)] & 0x7F;
                return cell ? ChunkWordAt(cell, by, (px >> 4) & 15) : 0;
            };
            uint16_t a = word(x), b = word(x + 512);
            const uint8_t* ba = BlockTable + (a & 0x3FF) * 8;
            const uint8_t* bb = BlockTable + (b & 0x3FF) * 8;
            const bool same = (a & 0x1800) == (b & 0x1800) && std::memcmp(ba, bb, 8) == 0;
            differ += !same;
            EXPECT_TRUE(same) << "block row " << by << ", x " << x;
        }
    }
    EXPECT_EQ(differ, 0);
}

// Below each start position, within the first 64 pixels under the player's feet, lies
// floor: a word solid from above whose shape is solid at that pixel.
TEST(ZoneData, GroundUnderEveryStartPosition) {
    for (uint16_t act : kActs) {
        int zone = act >> 8;
        LoadZone(zone, act & 0xFF);
        const uint8_t* index = CollisionIndexTable[zone];
        const StartPosition& s = StartPositionTable[Level_ActRow(act)];
        int found = -1;
        for (int dy = 0; dy < 64 && found < 0; dy++) {
            int x = s.x, y = s.y + 19 + dy;
            uint8_t cell = LevelLayout[((y >> 8) & 7) * 128 + ((x >> 8) & 63)] & 0x7F;
            uint16_t w = cell ? ChunkWordAt(cell, (y >> 4) & 15, (x >> 4) & 15) : 0;
            if (!(w & 0x2000)) continue;
            int c = (w & 0x800) ? 15 - (x & 15) : (x & 15),
                r = (w & 0x1000) ? 15 - (y & 15) : (y & 15);
            int h = CollisionHeights[index[w & 0x7FF]][c];
            if (h > 0 ? r >= 16 - h : (h < 0 && r < -h)) found = dy;
        }
        EXPECT_GE(found, 0) << "ZoneAct " << std::hex << act;
    }
}

TEST(ZoneData, PlacementListsSortedEndedAndShared) {
    std::set<const uint8_t*> distinct;
    for (int row = 0; row < zones::kActRows; row++) {
        const uint8_t* list = ObjPlacementTable[row];
        ASSERT_NE(list, nullptr) << row;
        distinct.insert(list);
        int entries = 0, tracked = 0, unsorted = 0, bad_y = 0;
        uint16_t last_x = 0;
        for (const uint8_t* e = list; BE16(e) != zones::kPlacementEnd; e += 6, entries++) {
            unsorted += BE16(e) < last_x;
            last_x = BE16(e);
            bad_y += (BE16(e + 2) & 0x3000) != 0;
            tracked += (e[4] & 0x80) != 0;
            ASSERT_LT(entries, 400) << "row " << row << " has no end entry";
        }
        // Entries counted with the end entry, as the smallest lists (one object and the
        // end) have 2.
        EXPECT_GE(entries + 1, 2) << "row " << row;
        EXPECT_LE(entries + 1, 308) << "row " << row;
        EXPECT_LE(tracked, 166) << "row " << row;
        if (row == 0) {
            EXPECT_EQ(entries + 1, 214) << "zone 0 act 0";
            EXPECT_EQ(tracked, 129) << "zone 0 act 0";
        }
        EXPECT_EQ(unsorted, 0) << "row " << row;
        EXPECT_EQ(bad_y, 0) << "row " << row;
        EXPECT_LE(tracked, 255) << "row " << row;
        EXPECT_GE(entries, 1) << "row " << row;
    }
    EXPECT_EQ(distinct.size(), 23u);
    // Every object of an act with a layout stands inside that layout.
    for (int row = 0; row < zones::kActRows; row++) {
        const uint8_t* fg = LayoutTable[row].foreground;
        if (!fg) continue;
        int width = (fg[0] + 1) * 256, height = (fg[1] + 1) * 256, outside = 0;
        for (const uint8_t* e = ObjPlacementTable[row]; BE16(e) != zones::kPlacementEnd; e += 6) {
            bool in = BE16(e) < width && (BE16(e + 2) & 0x0FFF) < height;
            outside += !in;
            EXPECT_TRUE(in) << "row " << row << ": object at " << BE16(e) << ","
                            << (BE16(e + 2) & 0x0FFF);
        }
        EXPECT_EQ(outside, 0) << "row " << row;
    }
    for (int zone : {0, 2, 3, 4, 5})
        EXPECT_EQ(ObjPlacementTable[zone * 4 + 3], ObjPlacementTable[zone * 4]) << zone;
}

// What the kinds' routines rely on: bridges of 12 logs, springs using only subtype bits
// 1, 4 and 5, walking, flying and running enemies tracked, and outside the first zone
// nothing but rings (only the first zone's art lists carry the other kinds' patterns).
TEST(ZoneData, PlacementKindsAndSubtypes) {
    const std::set<uint8_t> moving = {kObjIdCrab, kObjIdBeetle, kObjIdBee, kObjIdLizard};
    for (int row = 0; row < zones::kActRows; row++) {
        const bool first_zone = row < 4 || row >= 24;
        for (const uint8_t* e = ObjPlacementTable[row]; BE16(e) != zones::kPlacementEnd; e += 6) {
            const uint8_t id = e[4] & 0x7F, subtype = e[5];
            const bool tracked = (e[4] & 0x80) != 0;
            const int x = BE16(e);
            if (id == kObjIdBridge) {
                EXPECT_EQ(subtype, 12) << "row " << row << " x " << x;
            }
            if (id == kObjIdSpring) {
                EXPECT_EQ(subtype & ~0x32, 0) << "row " << row << " x " << x;
            }
            if (moving.count(id)) {
                EXPECT_TRUE(tracked) << "row " << row << " x " << x;
            }
            if (!first_zone) {
                EXPECT_EQ(id, kObjIdRing) << "row " << row << " x " << x;
            }
        }
    }
}

} // namespace
