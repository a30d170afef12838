// The player's states: start, control, hurt, dying and waiting for the restart, with
// the damage and death rules, the level boundaries, the act skip and the path switch
// in loop chunks.
#include "game/player/player.h"

#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/objects/object_kinds.h"
#include "game/objects/touch.h"
#include "game/screens/title_counters.h"
#include "platform/game_main.h"

uint8_t PlayerInputHeld;
uint8_t PlayerInputPressed;
int16_t PlayerTopSpeed;
int16_t PlayerAcceleration;
int16_t PlayerDeceleration;

namespace {

constexpr uint32_t kStatusClearedByLanding = kStatusAirborne | kStatusRollJump | kStatusPushing;

// Out of the ball: standing radii, and the centre moves up by the difference of the
// two heights so the feet stay where they were.
void Unroll(ObjectSlot* slot) {
    slot->status &= ~kStatusRolling;
    slot->x_radius = kPlayerXRadius;
    slot->y_radius = kPlayerYRadius;
    slot->set_y_pos(int16_t(slot->y_pos() - 5));
}

// What a hit and a death share: out of the air state flags and the ball, the jump
// and the enemy chain ended, and airborne again.
void LeaveGround(ObjectSlot* slot) {
    slot->status &= ~kStatusClearedByLanding;
    if (slot->status & kStatusRolling) {
        Unroll(slot);
    }
    PlayerVars(*slot).jumping = 0;
    EnemyChain = 0;
    slot->status |= kStatusAirborne;
}

} // namespace

int Player_Hurt(ObjectSlot* slot, ObjectSlot* hurter) {
    PlayerVars vars(*slot);
    if (vars.invuln_time != 0) {
        return -1;
    }
    if (Rings == 0) {
        return Player_Kill(slot);
    }
    if (ObjectSlot* rings = Obj_FindFreeSlot()) {
        rings->id = kObjIdLostRings;
        rings->set_x_pos(slot->x_pos());
        rings->set_y_pos(slot->y_pos());
    }
    LeaveGround(slot); // a rolled player stands up; the hurt animation follows
    slot->routine = kPlayerRoutineHurt;
    slot->y_vel = -0x400;
    slot->x_vel = slot->x_pos() < hurter->x_pos() ? -0x200 : 0x200;
    slot->ground_vel = 0;
    slot->anim = kPlayerAnimHurt;
    vars.invuln_time = kPlayerInvulnFrames;
    return -1;
}

int Player_Kill(ObjectSlot* slot) {
    LeaveGround(slot);
    slot->routine = kPlayerRoutineDying;
    slot->x_vel = 0;
    slot->y_vel = -0x700;
    slot->ground_vel = 0;
    slot->art_tile |= 0x8000; // drawn in front of the high-priority foreground
    slot->anim = kPlayerAnimDeath;
    return -1;
}

void Player_ResetOnLanding(ObjectSlot* slot) {
    slot->status &= ~kStatusClearedByLanding;
    if (slot->status & kStatusRolling) {
        Unroll(slot);
        slot->anim = kPlayerAnimWalk;
    }
    PlayerVars(*slot).jumping = 0;
    EnemyChain = 0;
}
