// The crab (id 31): it settles on the ground, then walks short stretches along the
// terrain, reversing at every walk, and while it is on screen it stops every other time
// to throw two pebbles in an arc. The pebbles share its id and routine (states 6 and 8).
#include "assets/data/zone_object_data.h"
#include "game/level/camera.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "game/objects/terrain.h"
#include "platform/vram_map.h"

namespace {
// A crab moves from kSetUp to kOnGround and stays there; a pebble is created in kPebbleSetUp and
// goes on to kPebble, so the two paths never meet.
enum : uint8_t {
    kSetUp = 0,
    kOnGround = 2,
    kPebbleSetUp = 6,
    kPebble = 8,
};
// routine2 of kOnGround
enum : uint8_t { kStanding = 0, kWalking = 2 };

struct CrabVars : ScratchView {
    using ScratchView::ScratchView;
    // Frames left of the current stand, throw or walk. It is decremented before the test, so a
    // start value of 59 runs out on the 60th run.
    ScratchField<int16_t, 10> timer{slot};
    ScratchField<uint8_t, 12> crab_flags{slot};
};
// The new value picks the frame's work: set follows the floor under the crab, clear probes the
// ground ahead.
constexpr uint8_t kFlagProbeAhead = 0x01; // toggled every walking frame
constexpr uint8_t kFlagWalkNext = 0x02;   // toggled at every stop on screen

constexpr ObjectKind kCrab = {
    .mappings = CrabMappings,
    .art_tile = VramMap_ArtTile(kVramCrabArt),
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 21,
    .x_radius = 8,
    .y_radius = 16,
    .touch_type = 0x06, // enemy, 16 x 16
};
static_assert(kCrab.art_tile == 0x0400);

constexpr ObjectKind kPebbleKind = {
    .mappings = CrabMappings,
    .art_tile = VramMap_ArtTile(kVramCrabArt),
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 8,
    .touch_type = 0x87, // harmful, 6 x 6
};
static_assert(kPebbleKind.art_tile == 0x0400);

enum : uint8_t {
    kAnimStand = 0, // + slope
    kAnimWalk = 3,  // + slope
    kAnimThrow = 6,
    kAnimPebble = 7,
};

constexpr int16_t kStopFrames = 59;  // 60 frames standing
constexpr int16_t kWalkFrames = 127; // 128 frames walking
// Half a pixel a frame.
constexpr int16_t kWalkSpeed = 0x80;
constexpr int16_t kLookAhead = 16;
constexpr int16_t kPebbleOffset = 16;
constexpr int16_t kPebbleXVel = 0x100;
constexpr int16_t kPebbleYVel = -0x400;
constexpr int kPebbleFloor = 224; // pebbles vanish this far below LimitBottom

bool FacingLeft(const ObjectSlot* slot) {
    return (slot->status & kStatusFacingLeft) != 0;
}

void Crab_Stop(ObjectSlot* slot) {
    slot->routine2 = kStanding;
    CrabVars(*slot).timer = kStopFrames;
    slot->x_vel = 0;
    // Uses the angle stored by the last floor probe under the crab, since standing does no probe
    // of its own.
    slot->anim = uint8_t(kAnimStand + Crab_Slope(slot->angle, FacingLeft(slot)));
}

void Crab_StartWalk(ObjectSlot* slot) {
    slot->routine2 = kWalking;
    CrabVars(*slot).timer = kWalkFrames;
    slot->anim = uint8_t(kAnimWalk + Crab_Slope(slot->angle, FacingLeft(slot)));
    // The flip has to come before the speed is chosen, which reads the new facing. After a stop at
    // an edge it also sends the crab back the way it came.
    slot->status ^= kStatusFacingLeft;
    slot->x_vel = FacingLeft(slot) ? int16_t(-kWalkSpeed) : kWalkSpeed;
}

void Crab_ThrowPebble(const ObjectSlot* crab, int16_t dx, int16_t x_vel) {
    // Each pebble looks for its own slot, so when slots run short one or both are simply left out
    // and the crab still holds its throwing pose.
    ObjectSlot* pebble = Obj_FindFreeSlot();
    if (pebble == nullptr) return;
    pebble->id = kObjIdCrab;
    pebble->routine = kPebbleSetUp;
    pebble->set_x_pos(int16_t(crab->x_pos() + dx));
    pebble->set_y_pos(crab->y_pos());
    pebble->x_vel = x_vel;
}

// routine2 stays kStanding, so Crab_Stand counts another 60 frames in this pose before it decides
// again.
void Crab_Throw(ObjectSlot* slot) {
    CrabVars(*slot).timer = kStopFrames;
    slot->anim = kAnimThrow;
    Crab_ThrowPebble(slot, -kPebbleOffset, -kPebbleXVel);
    Crab_ThrowPebble(slot, kPebbleOffset, kPebbleXVel);
}

// Follows the floor under the crab and records its angle.
void Crab_FollowFloor(ObjectSlot* slot) {
    slot->set_y_pos(int16_t(slot->y_pos() + Obj_FloorDistance(slot, slot->x_pos())));
    // Read straight after the probe under the crab, before another probe can replace it.
    slot->angle = PrimaryAngle;
    slot->anim = uint8_t(kAnimWalk + Crab_Slope(slot->angle, FacingLeft(slot)));
}

// Only tests the distance; height and angle stay those of the ground under the crab.
bool Crab_GroundAheadWalkable(const ObjectSlot* slot) {
    const int16_t ahead = FacingLeft(slot) ? -kLookAhead : kLookAhead;
    const int16_t d = Obj_FloorDistance(slot, int16_t(slot->x_pos() + ahead));
    return Enemy_CanFollowFloor(d);
}

void Crab_Stand(ObjectSlot* slot) {
    CrabVars vars(*slot);
    if (--vars.timer >= 0) return;
    if ((slot->render & kRenderOnScreen) != 0) {
        // On screen the flag alternates: 2 to 0 throws, then 0 to 2 walks, so a throw is followed
        // by a walk. Off screen it is left alone and the crab just walks.
        vars.crab_flags ^= kFlagWalkNext;
        if ((vars.crab_flags & kFlagWalkNext) == 0) {
            Crab_Throw(slot);
            return;
        }
    }
    Crab_StartWalk(slot);
}

void Crab_Walk(ObjectSlot* slot) {
    CrabVars vars(*slot);
    // The run that ends the walk does not move, so a full walk is 127 moves, about 63 pixels.
    if (--vars.timer < 0) {
        Crab_Stop(slot);
        return;
    }
    Obj_Move(slot);
    vars.crab_flags ^= kFlagProbeAhead;
    if ((vars.crab_flags & kFlagProbeAhead) != 0)
        Crab_FollowFloor(slot);
    else if (!Crab_GroundAheadWalkable(slot))
        Crab_Stop(slot);
}
} // namespace

// Returns 0 for nearly level ground, else 1 or 2, which swap with the facing: angle 0x10 gives 2
// facing right and 1 facing left. The result is added to kAnimStand or kAnimWalk, so it must stay
// within 0..2 to keep clear of kAnimThrow.
uint8_t Crab_Slope(uint8_t angle, bool facing_left) {
    if (angle <= 0x05 || angle >= 0xFB) return 0;
    if (angle >= 0x80) return facing_left ? 2 : 1;
    return facing_left ? 1 : 2;
}

void Crab_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp: {
        Obj_SetUpKind(slot, kCrab);
        // Until it lands the routine stays kSetUp, so the set-up above runs again on each falling
        // frame.
        if (!Enemy_FallToFloor(slot)) return; // still falling, not drawn
        slot->routine = kOnGround;
        // Needed before falling through, as Crab_Stand may start a walk in this same frame and
        // choose its animation from the angle.
        slot->angle = PrimaryAngle;
    }
        [[fallthrough]];
    case kOnGround:
        if (slot->routine2 == kStanding)
            Crab_Stand(slot);
        else
            Crab_Walk(slot);
        Anim_Step(slot, CrabAnim);
        Obj_DisplayOrUnload(slot);
        return;
    case kPebbleSetUp:
        Obj_SetUpKind(slot, kPebbleKind);
        slot->y_vel = kPebbleYVel;
        slot->routine = kPebble;
        slot->anim = kAnimPebble;
        [[fallthrough]];
    case kPebble:
        Obj_MoveWithGravity(slot);
        Anim_Step(slot, CrabAnim);
        Obj_Display(slot);
        // This is the pebble's only way out here: unlike the crab it is not unloaded by range, but
        // falls until it is 224 pixels below LimitBottom.
        if (slot->y_pos() >= int(LimitBottom) + kPebbleFloor) Obj_Delete(slot);
        return;
    }
}
