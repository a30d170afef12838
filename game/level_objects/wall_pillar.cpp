// Id 68: the wall pillar, a column of four blocks (16 x 64 pixels) that stops the player
// at its sides and from below but cannot be stood on. Its subtype is the frame (0 a
// capstone over plain blocks, 1 plain blocks, 2 carved blocks); with bit 4 set it is
// scenery only and not solid.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/object_kind.h"
#include "game/objects/solid.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kSolid = 2, kSceneryOnly = 4 };

constexpr ObjectKind kWallPillar = {
    .mappings = WallPillarMappings,
    .art_tile = VramMap_ArtTile(kVramWallPillarArt, 2),
    .render = kRenderCamera,
    .priority = 6,
    .width_px = 8,
};
static_assert(kWallPillar.art_tile == 0x434C);

constexpr uint8_t kSubtypeSceneryOnly = 0x10;
constexpr int16_t kHalfWidth = 19;
constexpr int16_t kHalfHeight = 40;

void WallPillar_Block(ObjectSlot* slot) {
    Obj_SolidWall(slot, kHalfWidth, kHalfHeight);
}

void WallPillar_BecomeScenery(ObjectSlot* slot) {
    slot->routine = kSceneryOnly;
    slot->frame = slot->subtype() & uint8_t(~kSubtypeSceneryOnly);
}
} // namespace

void WallPillar_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kWallPillar);
        slot->routine = kSolid;
        slot->frame = slot->subtype();
        if (slot->subtype() & kSubtypeSceneryOnly)
            WallPillar_BecomeScenery(slot);
        else
            WallPillar_Block(slot);
        return;
    case kSolid:
        WallPillar_Block(slot);
        Obj_DisplayOrDelete(slot);
        return;
    case kSceneryOnly: Obj_DisplayOrDelete(slot); return;
    }
}
