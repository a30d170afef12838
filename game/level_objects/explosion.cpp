// Id 39: the explosion left in a destroyed enemy's slot. A puff, a cloud growing over two
// frames, then the cloud breaking into four pieces; the slot is freed after 39 frames.
#include "assets/data/level_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/level_objects/score.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "platform/vram_map.h"

namespace {
enum ExplosionRoutine : uint8_t {
    kRoutineStart = 0,   // leaves the score display
    kRoutineInit = 2,    // takes on the explosion's looks
    kRoutineAnimate = 4, // runs through the five frames
};

constexpr ObjectKind kExplosion = {
    .mappings = ExplosionMappings,
    .art_tile = VramMap_ArtTile(kVramExplosionArt),
    .render = kRenderCamera,
    .priority = 1,
    .width_px = 12,
};
static_assert(kExplosion.art_tile == 0x05A0);

constexpr int8_t kFrameDelay = 7; // frame 0 shows 7 frames, every later one 8
constexpr uint8_t kExplosionFrames = 5;

// The score display shows the kill's points where the enemy was.
void LeaveScoreDisplay(ObjectSlot* slot) {
    ObjectSlot* score = Obj_FindFreeSlot();
    if (score == nullptr) return;
    score->id = kObjIdScoreDisplay;
    score->set_x_pos(slot->x_pos());
    score->set_y_pos(slot->y_pos());
    KillChainVars(*score).kill_chain = KillChainVars(*slot).kill_chain;
}

void Animate(ObjectSlot* slot) {
    if (--slot->frame_time < 0) {
        ++slot->frame;
        slot->frame_time = kFrameDelay;
        if (slot->frame == kExplosionFrames) {
            Obj_Delete(slot);
            return;
        }
    }
    Obj_Display(slot);
}
} // namespace

void Explosion_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kRoutineStart:
        slot->routine = kRoutineInit;
        LeaveScoreDisplay(slot);
        [[fallthrough]];
    case kRoutineInit:
        slot->routine = kRoutineAnimate;
        Obj_SetUpKind(slot, kExplosion);
        slot->frame_time = kFrameDelay;
        slot->frame = 0;
        [[fallthrough]];
    case kRoutineAnimate: Animate(slot); break;
    }
}
