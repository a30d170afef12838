// The probes against a literal pixel walk over every zone's terrain: at random points,
// in all four directions, the distance a probe reports is the number of free pixels
// before the surface (or minus the solid pixels back to it) that a walk pixel by pixel
// over the solidity described by the shape tables finds. Compared wherever the walk
// ends in the probed block or the one the probe extends or regresses into, and the
// lines walked are of the kind the probe measures (solid from the side it looks at, or
// full). The probe's one-block window and its rule for columns solid from the other
// side are the case table's job.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "assets/data/collision_shapes.h"
#include "game/level/level_load.h"
#include "game/objects/terrain.h"
#include "platform/game_main.h"
#include "support/power_on.h"

namespace {

struct Direction {
    const char* name;
    bool vertical;
    int sign; // +1: down or right
    uint16_t mask;
};
const Direction kDirections[] = {
    {"down", true, 1, kSolidTop},
    {"up", true, -1, kSolidSides},
    {"right", false, 1, kSolidSides},
    {"left", false, -1, kSolidSides},
};

// The solid extent of the line through (x, y) in its block, as the level shows it: a
// column for vertical probes (h > 0: the bottom h pixels, -h: the top h), a row for
// horizontal ones (h > 0: the right h pixels, -h: the left h). 0 when the block is not
// solid for the direction.
int WorldExtent(const ObjectSlot& slot, int x, int y, const Direction& d) {
    const uint16_t w = Terrain_FindBlock(&slot, int16_t(x), int16_t(y));
    const int id = w & 0x7FF;
    if (id == 0 || (w & d.mask) == 0 || CollisionIndex[id] == 0) return 0;
    const int shape = CollisionIndex[id];
    const bool xflip = w & 0x800, yflip = w & 0x1000;
    if (d.vertical) {
        const int h = CollisionHeights[shape][xflip ? 15 - (x & 15) : (x & 15)];
        return yflip ? -h : h;
    }
    const int h = CollisionWidths[shape][yflip ? 15 - (y & 15) : (y & 15)];
    return xflip ? -h : h;
}

bool Solid(const ObjectSlot& slot, int x, int y, const Direction& d) {
    const int e = WorldExtent(slot, x, y, d);
    const int along = (d.vertical ? y : x) & 15;
    return e > 0 ? along >= 16 - e : along < -e;
}

// A line the probe measures: empty, full, or solid on the far side from the probe's
// point of view (the surface faces the probe).
bool FacesProbe(int extent, const Direction& d) {
    if (extent == 16 || extent == -16) return true;
    return d.sign > 0 ? extent >= 0 : extent <= 0;
}

int16_t RunProbe(const ObjectSlot& slot, int x, int y, const Direction& d) {
    uint8_t angle;
    if (d.vertical) {
        const int16_t py = int16_t(d.sign > 0 ? y : y ^ 15);
        return Terrain_ProbeVertical(&slot, int16_t(x), py, d.mask, d.sign > 0 ? 0 : kBlockYFlip,
                                     int16_t(16 * d.sign), &angle);
    }
    const int16_t px = int16_t(d.sign > 0 ? x : x ^ 15);
    return Terrain_ProbeHorizontal(&slot, px, int16_t(y), d.mask, d.sign > 0 ? 0 : kBlockXFlip,
                                   int16_t(16 * d.sign), &angle);
}

struct Tally {
    int compared = 0, negative = 0, zero = 0, positive = 0;
};

// Walks from (x, y): forward over free pixels up to the surface, or back over solid
// ones. Returns false when the walk leaves the window or crosses a line that does not
// face the probe.
bool Walk(const ObjectSlot& slot, int x, int y, const Direction& d, int* distance) {
    auto at = [&](int k, int* px, int* py) {
        *px = d.vertical ? x : x + k * d.sign;
        *py = d.vertical ? y + k * d.sign : y;
    };
    const int block = (d.vertical ? y : x) >> 4;
    auto usable = [&](int px, int py) {
        const int b = (d.vertical ? py : px) >> 4;
        return std::abs(b - block) <= 1 && FacesProbe(WorldExtent(slot, px, py, d), d);
    };
    if (!usable(x, y)) return false;
    const bool inside = Solid(slot, x, y, d);
    for (int k = 1; k <= 32; k++) {
        int px, py;
        at(inside ? -k : k, &px, &py);
        if (!usable(px, py)) return false;
        if (Solid(slot, px, py, d) != inside) {
            *distance = inside ? -k : k - 1;
            return true;
        }
    }
    return false;
}

TEST(TerrainDifferential, ProbesAgreeWithAPixelWalkInEveryZone) {
    PowerOn();
    std::mt19937 rng(10);
    Tally total[4];
    for (int zone = 0; zone < 6; zone++) {
        ZoneAct = uint16_t(zone << 8);
        Level_LoadChunksBlocks();
        Level_LoadLayout();
        Level_SelectCollision();
        const uint8_t* layout = LayoutTable[zone * 4].foreground;
        const int width = (layout[0] + 1) * 256, height = (layout[1] + 1) * 256;

        Tally tally[4];
        int mismatches = 0;
        for (int i = 0; i < 4; i++) {
            const Direction& d = kDirections[i];
            const int ax = d.vertical ? 0 : 16, ay = d.vertical ? 16 : 0;
            // The blocks where ground meets air along the probe's axis: the terrain is
            // mostly full squares, and a point deep in one or far from any has no
            // surface in its window.
            std::vector<std::pair<int, int>> edges;
            const ObjectSlot first_path{};
            auto shaped = [&](int px, int py) {
                const uint16_t w = Terrain_FindBlock(&first_path, int16_t(px), int16_t(py));
                return (w & d.mask) && CollisionIndex[w & 0x7FF] != 0;
            };
            for (int y = 0; y < height; y += 16)
                for (int x = 0; x < width; x += 16)
                    if (shaped(x, y) && (!shaped(x - ax, y - ay) || !shaped(x + ax, y + ay)))
                        edges.push_back({x, y});
            ASSERT_FALSE(edges.empty()) << "zone " << zone << " " << d.name;

            // Random points in and beside those blocks, on either path.
            Tally& t = tally[i];
            for (int n = 0; n < 20000; n++) {
                ObjectSlot slot{};
                slot.render = (rng() & 1) ? kRenderSecondPath : 0;
                const auto [bx, by] = edges[rng() % edges.size()];
                const int side = int(rng() % 3) - 1;
                const int x = bx + side * ax + int(rng() % 16);
                const int y = by + side * ay + int(rng() % 16);
                int want;
                if (!Walk(slot, x, y, d, &want)) continue;
                const int got = RunProbe(slot, x, y, d);
                t.compared++;
                (want < 0 ? t.negative : want == 0 ? t.zero : t.positive)++;
                if (got != want && ++mismatches <= 10)
                    ADD_FAILURE() << "zone " << zone << " " << d.name << " from (" << x << ", " << y
                                  << ") path " << (slot.render ? 2 : 1) << ": probe " << got
                                  << ", walk " << want;
            }
        }
        EXPECT_EQ(mismatches, 0) << "zone " << zone;
        for (int i = 0; i < 4; i++) {
            EXPECT_GT(tally[i].compared, 5000) << "zone " << zone << " " << kDirections[i].name;
            total[i].negative += tally[i].negative;
            total[i].zero += tally[i].zero;
            total[i].positive += tally[i].positive;
        }
    }
    // The comparison reached every kind of result in every direction.
    for (int i = 0; i < 4; i++) {
        EXPECT_GT(total[i].negative, 100) << kDirections[i].name;
        EXPECT_GT(total[i].zero, 10) << kDirections[i].name;
        EXPECT_GT(total[i].positive, 100) << kDirections[i].name;
    }
}

} // namespace
