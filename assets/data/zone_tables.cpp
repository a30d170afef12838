// The zone tables: which art lists, blocks, chunks and palette each zone uses, which
// layouts each act draws and which placement list it streams. The data they point at is
// compiled from content/level at build time (level_data.h).
#include "assets/data/zone_tables.h"

#include "level_data.h"

// Ties each zone number to its level data through four parallel tables: the header and collision
// tables take the zone number, the layout and placement tables zone * 4 + act, so a row added or
// moved in one must be matched in the others. In the headers, palettes do not follow zone order:
// zone 3 takes 8 and zone 4 takes 7. Zone 6 queues no art lists of its own.
const ZoneHeader ZoneHeaderTable[zones::kZoneCount] = {
    {4, 5, Zone0Blocks, Zone0Chunks, 4, kZone0BlockBytes},
    {6, 7, Zone1Blocks, Zone1Chunks, 5, kZone1BlockBytes},
    {8, 9, Zone2Blocks, Zone2Chunks, 6, kZone2BlockBytes},
    {10, 11, Zone3Blocks, Zone3Chunks, 8, kZone3BlockBytes},
    {12, 13, Zone4Blocks, Zone4Chunks, 7, kZone4BlockBytes},
    {14, 15, Zone5Blocks, Zone5Chunks, 9, kZone5BlockBytes},
    {0, 0, Zone0Blocks, Zone0Chunks, 4, kZone0BlockBytes}, // zone 6 shows zone 0's ground
};

// At 8 bytes a block, 3512 bytes are 439 blocks. Level data that changes a zone's block count
// stops the build until its figure here is changed too.
static_assert(kZone0BlockBytes == 3512 && kZone1BlockBytes == 1568 && kZone2BlockBytes == 2976 &&
              kZone3BlockBytes == 3312 && kZone4BlockBytes == 3448 && kZone5BlockBytes == 4816);

// Null pairs keep the four-row stride: zone 5 act 2 is row 5 * 4 + 2 = 22, which would shift if an
// empty act were left out.
const LayoutPair LayoutTable[zones::kActRows] = {
    {Zone0Layout_act0, Zone0Layout_bg},
    {Zone0Layout_act1, Zone0Layout_bg},
    {Zone0Layout_act2, Zone0Layout_bg},
    {nullptr, nullptr},
    {Zone1Layout_act0, Zone1Layout_bg},
    {Zone1Layout_act1, Zone1Layout_bg},
    {Zone1Layout_act2, Zone1Layout_bg},
    {Zone1Layout_act3, Zone1Layout_bg},
    {Zone2Layout_act0, Zone2Layout_bg0},
    {Zone2Layout_act1, Zone2Layout_bg1},
    {Zone2Layout_act2, Zone2Layout_bg2},
    {nullptr, nullptr},
    {Zone3Layout_act0, Zone3Layout_bg},
    {Zone3Layout_act1, Zone3Layout_bg},
    {Zone3Layout_act2, Zone3Layout_bg},
    {nullptr, nullptr},
    {Zone4Layout_act0, Zone4Layout_bg},
    {Zone4Layout_act1, Zone4Layout_bg},
    {Zone4Layout_act2, Zone4Layout_bg},
    {nullptr, nullptr},
    {Zone5Layout_act0, Zone5Layout_bg0},
    {Zone5Layout_act1, Zone5Layout_bg1},
    {Zone5Layout_act1, Zone5Layout_bg1}, // act 2 plays a stretch of act 1's level
    {nullptr, nullptr},
    {Zone0Layout_zone6, Zone0Layout_bg},
    {Zone0Layout_zone6, Zone0Layout_bg},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

// One offset for each of zones 0 to 5; zone 6 has none.
static_assert(sizeof kCollisionIndexOffsets / sizeof kCollisionIndexOffsets[0] == 6);
// Zone 1's array starts where zone 0's ends, so this offset fixes the length of zone 0's array.
static_assert(kCollisionIndexOffsets[1] == zones::kFirstZoneCollisionEntries);

// Zone 6 is null here although its header borrows zone 0's blocks, so its entry must not be
// indexed.
const uint8_t* const CollisionIndexTable[zones::kZoneCount] = {
    CollisionIndexData + kCollisionIndexOffsets[0],
    CollisionIndexData + kCollisionIndexOffsets[1],
    CollisionIndexData + kCollisionIndexOffsets[2],
    CollisionIndexData + kCollisionIndexOffsets[3],
    CollisionIndexData + kCollisionIndexOffsets[4],
    CollisionIndexData + kCollisionIndexOffsets[5],
    nullptr,
};

// Acts without a layout repeat their zone's act 0 list instead of holding null. Zone 5 act 2 has
// its own list although it shares act 1's layout.
const uint8_t* const ObjPlacementTable[zones::kActRows] = {
    Zone0Objects_act0,  Zone0Objects_act1,       Zone0Objects_act2,       Zone0Objects_act0,
    Zone1Objects_act0,  Zone1Objects_act1,       Zone1Objects_act2,       Zone1Objects_act3,
    Zone2Objects_act0,  Zone2Objects_act1,       Zone2Objects_act2,       Zone2Objects_act0,
    Zone3Objects_act0,  Zone3Objects_act1,       Zone3Objects_act2,       Zone3Objects_act0,
    Zone4Objects_act0,  Zone4Objects_act1,       Zone4Objects_act2,       Zone4Objects_act0,
    Zone5Objects_act0,  Zone5Objects_act1,       Zone5Objects_act2,       Zone5Objects_act0,
    Zone6Objects_zone6, Zone6Objects_zone6_act1, Zone6Objects_zone6_act2, Zone6Objects_zone6_act3,
};
