// The lizard (id 66) hides, untouchable, until the player comes within 128 pixels. The
// runner (subtype 0) then climbs out, drops to the ground and runs off towards the side
// where the player was, over ledges and on through the air; the spitter (subtype 1)
// rises, spits one straight missile at the player's side and is gone for the level.
#include "assets/data/zone_object_data.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/anim.h"
#include "game/objects/motion.h"
#include "game/objects/object.h"
#include "game/objects/object_kind.h"
#include "game/objects/terrain.h"
#include "platform/vram_map.h"

namespace {
enum : uint8_t { kSetUp = 0, kActive = 2, kGone = 4 };
// routine2 of kActive
enum : uint8_t {
    kHidden = 0,
    kRising = 2,
    kRunning = 4,
    kRunOff = 6, // past a ledge: on through the air
    kSpitting = 8,
};

struct LizardVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<uint8_t, 12> fired{slot};
};

constexpr ObjectKind kLizard = {
    .mappings = LizardMappings,
    .art_tile = VramMap_ArtTile(kVramLizardArt),
    .render = kRenderCamera,
    .priority = 4,
    .width_px = 20,
    .x_radius = 8,
    .y_radius = 16,
    // Not touchable while hidden.
};
static_assert(kLizard.art_tile == 0x049B);
constexpr uint16_t kSpitterArtTile = VramMap_ArtTile(kVramLizardArt, 1);
static_assert(kSpitterArtTile == 0x249B);
constexpr uint8_t kRunnerTouch = 0x0D;  // enemy, 20 x 8
constexpr uint8_t kSpitterTouch = 0x0C; // enemy, 20 x 16

enum : uint8_t {
    kAnimHidden = 0,
    kAnimRise = 1,
    kAnimRun = 2,
    kAnimSpit = 4,
};
constexpr uint8_t kFrameOutOfHole = 4; // from this frame on the runner stops turning
constexpr uint8_t kFrameSpitterUp = 1; // touchable from here
constexpr uint8_t kFrameSpit = 2;

constexpr int kWakeReach = 128; // horizontal distance to the player
constexpr int16_t kRunSpeed = 0x200;
constexpr int16_t kSpitX = 20, kSpitY = -8;
constexpr int16_t kSpitSpeed = 0x200;

bool FacingRight(const ObjectSlot* slot) {
    return (slot->status & kStatusFacingLeft) != 0;
}

// Turns towards the player; returns the horizontal distance to it.
int Lizard_FacePlayer(ObjectSlot* slot) {
    const int dx = slot->x_pos() - ObjectTable[0].x_pos();
    if (dx < 0)
        slot->status |= kStatusFacingLeft;
    else
        slot->status &= ~kStatusFacingLeft;
    return dx < 0 ? -dx : dx;
}

void Lizard_Wake(ObjectSlot* slot) {
    if (slot->subtype() != 0) {
        slot->routine2 = kSpitting;
        slot->art_tile = kSpitterArtTile;
        slot->anim = kAnimSpit;
        return;
    }
    slot->routine2 = kRising;
    slot->anim = kAnimRise;
}

void Lizard_StartRunning(ObjectSlot* slot) {
    slot->routine2 = kRunning;
    slot->anim = kAnimRun;
    slot->x_vel = FacingRight(slot) ? kRunSpeed : int16_t(-kRunSpeed);
    slot->touch_type = kRunnerTouch;
}

void Lizard_Rise(ObjectSlot* slot) {
    if (slot->frame < kFrameOutOfHole) {
        Lizard_FacePlayer(slot);
        return;
    }
    if (Enemy_FallToFloor(slot)) Lizard_StartRunning(slot);
}

void Lizard_Run(ObjectSlot* slot) {
    if (!Enemy_WalkOnFloor(slot)) slot->routine2 = kRunOff;
}

void Lizard_Spit(ObjectSlot* slot) {
    if (slot->frame == kFrameSpitterUp) slot->touch_type = kSpitterTouch;
    LizardVars vars(*slot);
    if (slot->frame != kFrameSpit || vars.fired != 0) return;
    vars.fired = 1;
    const int16_t side = FacingRight(slot) ? 1 : -1;
    const MissileLaunch launch = {
        .dx = int16_t(side * kSpitX),
        .dy = kSpitY,
        .x_vel = int16_t(side * kSpitSpeed),
        .y_vel = 0,
        .subtype = 1,
        .delay = 0,
        .parent = nullptr,
    };
    Missile_Fire(slot, launch);
}
} // namespace

void Lizard_Main(ObjectSlot* slot) {
    switch (slot->routine) {
    case kSetUp:
        Obj_SetUpKind(slot, kLizard);
        slot->routine = kActive;
        [[fallthrough]];
    case kActive:
        switch (slot->routine2) {
        case kHidden:
            if (Lizard_FacePlayer(slot) < kWakeReach) Lizard_Wake(slot);
            break;
        case kRising: Lizard_Rise(slot); break;
        case kRunning: Lizard_Run(slot); break;
        case kRunOff: Obj_Move(slot); break;
        case kSpitting: Lizard_Spit(slot); break;
        }
        // The spitter's script ends by advancing the routine to kGone.
        Anim_Step(slot, LizardAnim);
        Obj_DisplayOrUnload(slot);
        return;
    case kGone:
        // Deleted, not unloaded: the placement entry stays marked, so the spitter is
        // not placed again during the level.
        Obj_Delete(slot);
        return;
    }
}
