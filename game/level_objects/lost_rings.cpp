// Id 55: the rings the player drops when hurt. The first run turns the held rings (at
// most 32) into a fan of rings flying out from the player; they fall, bounce on the
// ground with three quarters of their speed and can be caught again until the shared
// timer SyncLostRingTimer runs out.
#include "game/level/camera.h"
#include "game/level/sync_anim.h"
#include "game/level_objects/counters.h"
#include "game/level_objects/level_objects.h"
#include "game/level_objects/ring.h"
#include "game/objects/angle_math.h"
#include "game/objects/motion.h"
#include "game/objects/object_kinds.h"
#include "game/objects/terrain.h"
#include "platform/frame_interrupt.h"

namespace {
constexpr ObjectKind kLostRing = {
    .mappings = RingMappings,
    .art_tile = kRingArtTile,
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 8,
    .x_radius = 8,
    .y_radius = 8,
    .touch_type = kRingTouchType,
};

constexpr uint16_t kMaxLostRings = 32;
constexpr uint8_t kFanFirstAngle = 0x88; // up and a little left
constexpr uint8_t kFanAngleStep = 16;
constexpr int kInnerFan = 16; // the first 16 fly at speed 4, the rest at 2
constexpr int16_t kLostRingGravity = 0x18;
constexpr uint8_t kLostRingLife = 255;
constexpr int kBottomReach = 224; // below LimitBottom + 224 no camera can show a ring

void LostRing_SetUp(ObjectSlot* slot, int16_t x, int16_t y) {
    slot->id = kObjIdLostRings;
    slot->routine = kRingStanding;
    slot->render = 0;
    Obj_SetUpKind(slot, kLostRing);
    slot->set_x_pos(x);
    slot->set_y_pos(y);
    SyncLostRingTimer = kLostRingLife;
}

// Ring i of the fan: pairs mirrored left and right, spreading 16 steps a pair.
void LostRing_Throw(ObjectSlot* slot, int i) {
    const int k = (i % kInnerFan) / 2;
    const int16_t m = i < kInnerFan ? 4 : 2;
    int16_t sine, cosine;
    Math_SinCos(uint8_t(kFanFirstAngle + kFanAngleStep * k), &sine, &cosine);
    const int16_t x_vel = int16_t(sine * m);
    slot->x_vel = (i & 1) ? int16_t(-x_vel) : x_vel;
    slot->y_vel = int16_t(cosine * m);
}

void LostRings_Scatter(ObjectSlot* slot) {
    const int count = Rings < kMaxLostRings ? Rings : kMaxLostRings;
    const int16_t x = slot->x_pos(), y = slot->y_pos();
    LostRing_SetUp(slot, x, y);
    LostRing_Throw(slot, 0);
    for (int i = 1; i < count; i++) {
        ObjectSlot* ring = Obj_FindFreeSlot();
        if (!ring) break;
        LostRing_SetUp(ring, x, y);
        LostRing_Throw(ring, i);
    }
    Rings = 0;
}

void LostRings_Fly(ObjectSlot* slot) {
    slot->frame = SyncLostRingFrame;
    Obj_MoveWithGravity(slot, kLostRingGravity);
    // Falling: every fourth frame a look at the floor; in the ground it bounces.
    if (slot->y_vel >= 0 && ((ObjRunCounter + FrameCounter) & 3) == 0) {
        const int16_t d = Obj_FloorDistance(slot, slot->x_pos());
        if (d < 0) {
            slot->set_y_pos(int16_t(slot->y_pos() + d));
            slot->y_vel = int16_t((slot->y_vel >> 2) - slot->y_vel);
        }
    }
    if (SyncLostRingTimer != 0 && slot->y_pos() <= LimitBottom + kBottomReach)
        Obj_Display(slot);
    else
        Obj_Delete(slot);
}

} // namespace

void LostRings_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kRingSetUp: LostRings_Scatter(slot); [[fallthrough]];
    case kRingStanding: LostRings_Fly(slot); break;
    case kRingCollected: Ring_Collect(slot); [[fallthrough]];
    default: Ring_Sparkle(slot); break;
    }
}
