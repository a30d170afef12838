// The bee (id 34): it flies back and forth high over the ground, 128 frames at 4 pixels a
// frame, hovers 60 frames and turns. Once a flight, when it is on screen and the player
// comes within 96 pixels horizontally, it stops, hovers 30 frames and fires a missile
// that charges in front of its sting (Missile_Main), then hovers 60 frames in the firing
// pose and flies on the same way.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kAirborne = 2 };
// routine2 of kAirborne
enum : uint8_t { kHovering = 0, kFlying = 2 };

struct BeeVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 12> timer{slot};
    ScratchField<uint16_t, 14> attack_state{slot};
};
// attack_state
constexpr uint16_t kNoAttackYet = 0;
constexpr uint16_t kAttackFired = 1;   // during this flight
constexpr uint16_t kAttackPending = 2; // hovering before the shot

constexpr ObjectKind kBee = {
    .mappings = BeeMappings,
    .art_tile = VramMap_ArtTile(kVramBeeArt),
    .render = kRenderCamera,
    .priority = 3,
    .width_px = 24,
    .touch_type = 0x08, // enemy, 24 x 12
};
static_assert(kBee.art_tile == 0x0444);

enum : uint8_t { kAnimHover = 0, kAnimFly = 1, kAnimFire = 2 };

constexpr int16_t kFlightFrames = 127; // 128 frames
constexpr int16_t kHoverFrames = 59;   // 60 frames
constexpr int16_t kAimFrames = 29;     // 30 frames before the shot
constexpr int16_t kFlySpeed = 0x400;
constexpr int kAttackReach = 96; // horizontal distance to the player

constexpr int16_t kStingX = 24, kStingY = 28; // where the missile charges
constexpr int16_t kMissileSpeed = 0x200;
constexpr int16_t kMissileDelay = 14; // it appears on its 15th run

bool FacingRight(const ObjectSlot* slot) {
    return (slot->status & kStatusFacingLeft) != 0;
}

void Bee_StartFlight(ObjectSlot* slot) {
    slot->routine2 = kFlying;
    BeeVars(*slot).timer = kFlightFrames;
    slot->anim = kAnimFly;
    slot->x_vel = FacingRight(slot) ? kFlySpeed : int16_t(-kFlySpeed);
}

void Bee_EndFlight(ObjectSlot* slot) {
    BeeVars vars(*slot);
    vars.attack_state = kNoAttackYet;
    slot->status ^= kStatusFacingLeft;
    vars.timer = kHoverFrames;
    slot->routine2 = kHovering;
    slot->x_vel = 0;
    slot->anim = kAnimHover;
}

void Bee_StopToAttack(ObjectSlot* slot) {
    BeeVars vars(*slot);
    vars.attack_state = kAttackPending;
    vars.timer = kAimFrames;
    slot->routine2 = kHovering;
    slot->x_vel = 0;
    slot->anim = kAnimHover;
}

// With no free slot nothing happens: the timer stays below 0 and the bee tries again
// on the next frame.
void Bee_Fire(ObjectSlot* slot) {
    const int16_t side = FacingRight(slot) ? 1 : -1;
    const MissileLaunch launch = {
        .dx = int16_t(side * kStingX),
        .dy = kStingY,
        .x_vel = int16_t(side * kMissileSpeed),
        .y_vel = kMissileSpeed,
        .subtype = 0,
        .delay = kMissileDelay,
        .parent = slot,
    };
    if (Missile_Fire(slot, launch) == nullptr) return;
    BeeVars vars(*slot);
    vars.timer = kHoverFrames;
    vars.attack_state = kAttackFired;
    slot->anim = kAnimFire;
}

bool Bee_SeesPlayer(const ObjectSlot* slot) {
    if ((slot->render & kRenderOnScreen) == 0) return false;
    int dx = slot->x_pos() - ObjectTable[0].x_pos();
    if (dx < 0) dx = -dx;
    return dx < kAttackReach;
}

void Bee_Hover(ObjectSlot* slot) {
    BeeVars vars(*slot);
    if (--vars.timer >= 0) return;
    if ((vars.attack_state & kAttackPending) == 0)
        Bee_StartFlight(slot);
    else
        Bee_Fire(slot);
}

void Bee_Fly(ObjectSlot* slot) {
    BeeVars vars(*slot);
    if (--vars.timer < 0) {
        Bee_EndFlight(slot);
        return;
    }
    Obj_Move(slot);
    if (vars.attack_state == kNoAttackYet && Bee_SeesPlayer(slot)) Bee_StopToAttack(slot);
}
} // namespace

void Bee_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kBee);
        slot->routine = kAirborne;
        [[fallthrough]];
    case kAirborne:
        if (slot->routine2 == kHovering)
            Bee_Hover(slot);
        else
            Bee_Fly(slot);
        Anim_Step(slot, BeeAnim);
        Obj_DisplayOrUnload(slot);
        return;
    }
}
