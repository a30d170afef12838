// Id 59: the rock, a solid box the player stands on, pushes against and bumps into from
// below. It never moves.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/object_kind.h"
#include "game/objects/solid.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kSolid = 2 };

constexpr ObjectKind kRock = {
    .mappings = RockMappings,
    .art_tile = VramMap_ArtTile(kVramRockArt, 3),
    .render = kRenderCamera,
    .priority = 4,
    .width_px = 19,
};
static_assert(kRock.art_tile == 0x63D0);

// The box: wider than width_px (the player is pushed back over 27 px each side but lands
// only within 19), its top 16 px above the centre.
constexpr int16_t kHalfWidth = 27;
constexpr int16_t kHalfHeight = 16;
constexpr int16_t kStandHeight = 16;
} // namespace

void Rock_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kRock);
        slot->routine = kSolid;
        return;
    case kSolid:
        Obj_SolidObject(slot, kHalfWidth, kHalfHeight, kStandHeight, slot->x_pos());
        Obj_DisplayOrDelete(slot);
        return;
    }
}
