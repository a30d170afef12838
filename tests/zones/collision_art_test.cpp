// Every block's collision shape agrees with its art: the pixels its shape makes solid
// are the opaque pixels of its picture, within 8 pixels of the 256 for the grass tufts
// that stand above the ground. Blocks marked in the block tileset as scenery (sky,
// water, tunnel walls: art without ground) must have no shape; blocks marked
// art_differs (a palm standing on the grass, a flower over it) are drawn
// unlike their shape on purpose and are left out. Mismatches are reported by zone,
// block and pixel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "assets/art_queue.h"
#include "assets/data/collision_shapes.h"
#include "assets/data/zone_tables.h"
#include "assets/decomp.h"
#include "game/level/level_load.h"
#include "platform/game_main.h"
#include "vdp/vdp.h"

namespace {

constexpr int kTolerance = 8; // pixels per block (of 256): the tufts above the grass
const int kBlockCounts[6] = {439, 196, 372, 414, 431, 602};

struct Marks {
    bool scenery = false;
    bool art_differs = false;
};

std::map<int, Marks> ReadMarks(int zone) {
    std::string file = std::string(ZORVAN_SOURCE_DIR) + "/content/level/zone" +
                       std::to_string(zone) + "/blocks.tsj";
    std::ifstream in(file);
    std::map<int, Marks> marks;
    if (!in) {
        ADD_FAILURE() << "cannot read " << file;
        return marks;
    }
    nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& t : j.value("tiles", nlohmann::json::array()))
        for (const auto& p : t.value("properties", nlohmann::json::array())) {
            if (p["name"] == "scenery") marks[t["id"]].scenery = p["value"].get<bool>();
            if (p["name"] == "art_differs") marks[t["id"]].art_differs = p["value"].get<bool>();
        }
    return marks;
}

uint16_t BE16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

bool Opaque(int block, int x, int y) {
    uint16_t cell = BE16(BlockTable + block * 8 + ((y >> 3) * 2 + (x >> 3)) * 2);
    int px = x & 7, py = y & 7;
    if (cell & 0x0800) px = 7 - px;
    if (cell & 0x1000) py = 7 - py;
    uint8_t byte = Vdp.vram[((cell & 0x7FF) * 32 + py * 4 + px / 2) & 0xFFFF];
    return ((px & 1) ? (byte & 15) : (byte >> 4)) != 0;
}

bool Solid(int shape, int x, int y) {
    int h = CollisionHeights[shape][x];
    return h > 0 ? y >= 16 - h : (h < 0 && y < -h);
}

TEST(CollisionArt, EveryBlockCollidesWhereItIsDrawn) {
    for (int zone = 0; zone < 6; zone++) {
        ZoneAct = uint16_t(zone << 8);
        Level_LoadChunksBlocks();
        const ArtList& art = *ArtLists[ZoneHeaderTable[zone].first_art_list];
        for (uint32_t i = 0; i < art.count && art.entries[i].vram < 0x6B00; i++) {
            VDP_SeekVRAM(art.entries[i].vram);
            Decomp_TileArt(art.entries[i].source);
        }
        std::map<int, Marks> marks = ReadMarks(zone);
        const uint8_t* index = CollisionIndexTable[zone];
        for (int block = 0; block < kBlockCounts[zone]; block++) {
            const Marks& m = marks[block];
            int shape = index[block];
            if (m.art_differs) continue;
            if (m.scenery) {
                EXPECT_EQ(shape, 0)
                    << "zone " << zone << " block " << block << " is scenery but collides";
                continue;
            }
            int differ = 0;
            std::ostringstream where;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    if (Opaque(block, x, y) != Solid(shape, x, y)) {
                        if (differ < 6) where << " (" << x << "," << y << ")";
                        differ++;
                    }
            EXPECT_LE(differ, kTolerance)
                << "zone " << zone << " block " << block << " shape " << shape << ": " << differ
                << " pixels differ, at" << where.str();
        }
    }
}

} // namespace
