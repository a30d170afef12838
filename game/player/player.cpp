// The player's states: start, control, hurt, dying and waiting for the restart, with
// the damage and death rules, the level boundaries, the act skip and the path switch
// in loop chunks.
#include "game/player/player.h"

#include "assets/art_queue.h"
#include "assets/data/player_data.h"
#include "game/level/camera.h"
#include "game/level/level_load.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "game/objects/motion.h"
#include "game/objects/object_kind.h"
#include "game/objects/object_kinds.h"
#include "game/objects/terrain.h"
#include "game/objects/touch.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"

LEVEL_RAM uint8_t PlayerInputHeld;
LEVEL_RAM uint8_t PlayerInputPressed;
LEVEL_RAM int16_t PlayerTopSpeed;
LEVEL_RAM int16_t PlayerAcceleration;
LEVEL_RAM int16_t PlayerDeceleration;

namespace {

constexpr ObjectKind kPlayer = {
    .mappings = PlayerMappings,
    .art_tile = kPlayerArtTile,
    .render = kRenderCamera,
    .priority = 2,
    .width_px = 24,
    .x_radius = kPlayerXRadius,
    .y_radius = kPlayerYRadius,
    .touch_type = 0,
};

constexpr uint16_t kRestartDelay = 60;   // frames from falling off the screen to the restart
constexpr uint16_t kFallOffLock = 30;    // frames without steering after sliding off a wall
constexpr int16_t kFallOffSpeed = 0x280; // below this the player cannot hold on to walls
constexpr int16_t kHurtGravity = 0x30;   // the knock-back falls lighter than a jump
constexpr int16_t kTunnelSpeed = 0x200;  // a tunnel entered standing still rolls on at this
constexpr int kGameOverFirstSlot = 2;    // the two game-over words' reserved slots
constexpr int32_t kGameOverArtList = 3;

constexpr uint32_t kStatusClearedByLanding = kStatusAirborne | kStatusRollJump | kStatusPushing;

// What a hit and a death share: out of the air state flags and the ball, the jump
// and the enemy chain ended, and airborne again.
void LeaveGround(ObjectSlot* slot) {
    slot->status &= ~kStatusClearedByLanding;
    if (slot->status & kStatusRolling) {
        Player_Uncurl(slot);
    }
    PlayerVars(*slot).jumping = 0;
    EnemyChain = 0;
    slot->status |= kStatusAirborne;
}

} // namespace

// The ball's centre lies 5 px lower than the standing player's (radii 14 and 19), so
// the feet stay where they are.
void Player_Curl(ObjectSlot* slot) {
    slot->status |= kStatusRolling;
    slot->x_radius = kPlayerRollXRadius;
    slot->y_radius = kPlayerRollYRadius;
    slot->set_y_pos(int16_t(slot->y_pos() + 5));
    slot->anim = kPlayerAnimRoll;
}

void Player_Uncurl(ObjectSlot* slot) {
    slot->status &= ~kStatusRolling;
    slot->x_radius = kPlayerXRadius;
    slot->y_radius = kPlayerYRadius;
    slot->set_y_pos(int16_t(slot->y_pos() - 5));
}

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
        Player_Uncurl(slot);
        slot->anim = kPlayerAnimWalk;
    }
    PlayerVars(*slot).jumping = 0;
    EnemyChain = 0;
}

void Player_CheckBoundaries(ObjectSlot* slot) {
    // Where this frame's motion will take the player, as an unsigned 16-bit pixel.
    const uint16_t n = uint16_t(uint32_t(slot->x + int32_t(slot->x_vel) * 256) >> 16);
    const uint16_t left = uint16_t(LimitLeft + 16);
    const uint16_t right = uint16_t(LimitRight + 438);
    if (n < left || n > right) {
        slot->set_x_pos(int16_t(n < left ? left : right));
        slot->set_x_sub(0);
        slot->x_vel = 0;
        slot->ground_vel = 0;
    }
    if (slot->y_pos() > int16_t(LimitBottom + 224)) {
        // Zone 5 act 1 continues below its right part in the zone's fourth act.
        if (ZoneAct == 0x0501 && slot->x_pos() >= 0x2000) {
            LevelRestartRequest = 1;
            ZoneAct = 0x0103;
        } else {
            Player_Kill(slot);
        }
    }
}

namespace {

// The act skip: Start pressed while A is held moves on to the next act in any state.
void CheckActSkip() {
    if ((PadPressed & kPlayerInputStart) && (PadHeld & kPlayerInputA)) {
        LevelRestartRequest = 1;
        ZoneAct = NextLevelTable[(ZoneAct >> 8) * 4 + (ZoneAct & 3)];
    }
}

// The position is set by the level mode before the first run.
void Start(ObjectSlot* slot) {
    Obj_SetUpKind(slot, kPlayer);
    slot->render = kRenderCamera; // the level's flips do not apply to the player
    slot->routine = kPlayerRoutineControl;
    PlayerTopSpeed = 0x600;
    PlayerAcceleration = 0xC;
    PlayerDeceleration = 0x80;
}

// The angle eased two steps toward flat each airborne frame.
uint8_t EaseTowardFlat(uint8_t angle) {
    if (angle == 0) return 0;
    if (angle & 0x80) return angle == 0xFF ? uint8_t(0) : uint8_t(angle + 2);
    return angle <= 2 ? uint8_t(0) : uint8_t(angle - 2);
}

// After the move on the ground: the terrain response, then sliding off walls and
// ceilings when too slow to cling to them.
void GroundTail(ObjectSlot* slot) {
    Player_CheckBoundaries(slot);
    Obj_Move(slot);
    Player_GroundCollision(slot);
    PlayerVars vars(*slot);
    if (vars.control_lock != 0) {
        --vars.control_lock;
        return;
    }
    const int16_t v = slot->ground_vel;
    if ((uint8_t(slot->angle + 0x20) & 0xC0) != 0 && v < kFallOffSpeed && v > -kFallOffSpeed) {
        slot->status |= kStatusAirborne;
        slot->ground_vel = 0;
        vars.control_lock = kFallOffLock;
    }
}

void Move(ObjectSlot* slot) {
    if (slot->status & kStatusAirborne) {
        Player_JumpHeight(slot);
        Player_AirControl(slot);
        Player_CheckBoundaries(slot);
        Obj_MoveWithGravity(slot);
        slot->angle = EaseTowardFlat(slot->angle);
        Player_AirCollision(slot);
        return;
    }
    if (Player_Jump(slot)) {
        return;
    }
    if (slot->status & kStatusRolling) {
        Player_RollSlope(slot);
        Player_RollMove(slot);
    } else {
        Player_WalkSlope(slot);
        Player_GroundMove(slot);
        Player_StartRoll(slot);
    }
    GroundTail(slot);
}

// Loop chunks have two paths through them: the player takes the second while in the
// loop's middle moving up its right side, and the first again past its top. Tunnel
// chunks force a roll.
void SwitchPath(ObjectSlot* slot) {
    const int zone = ZoneAct >> 8;
    if (zone != 0 && zone != 3) {
        return;
    }
    const int16_t x = slot->x_pos(), y = slot->y_pos();
    const uint8_t b = LevelLayout[((y >> 8) & 7) * kLayoutRowBytes + ((x >> 8) & 63)];
    if (b == LoopChunkIds[2] || b == LoopChunkIds[3]) {
        if (!(slot->status & kStatusRolling)) {
            Player_Curl(slot);
            if (slot->ground_vel == 0) slot->ground_vel = kTunnelSpeed;
        }
        return;
    }
    const bool on_ground = !(slot->status & kStatusAirborne);
    if (b == LoopChunkIds[0] || (b == LoopChunkIds[1] && on_ground)) {
        const uint8_t p = uint8_t(x);
        if (p < 0x2C) {
            slot->render &= ~kRenderSecondPath;
        } else if (p >= 0xE0) {
            slot->render |= kRenderSecondPath;
        } else if (slot->render & kRenderSecondPath) {
            if (slot->angle > 0x80) slot->render &= ~kRenderSecondPath;
        } else if (slot->angle >= 1 && slot->angle <= 0x7F) {
            slot->render |= kRenderSecondPath;
        }
        return;
    }
    slot->render &= ~kRenderSecondPath;
}

void Control(ObjectSlot* slot) {
    PlayerVars vars(*slot);
    PlayerInputHeld = PadHeld;
    PlayerInputPressed = PadPressed;
    Move(slot);
    // Flashing after a hit: shown 4 frames, hidden 4.
    if (vars.invuln_time == 0) {
        Obj_Display(slot);
    } else if (vars.invuln_time-- & 4) {
        Obj_Display(slot);
    }
    vars.floor_angle_1 = PrimaryAngle;
    vars.floor_angle_2 = SecondaryAngle;
    Player_Animate(slot);
    Touch_Check(slot);
    SwitchPath(slot);
    Player_LoadFrameArt(slot);
}

// The hurt and dying states' last steps: always shown, never flashing.
void AnimateAndShow(ObjectSlot* slot) {
    Player_Animate(slot);
    Player_LoadFrameArt(slot);
    Obj_Display(slot);
}

void Hurt(ObjectSlot* slot) {
    Obj_MoveWithGravity(slot, kHurtGravity);
    if (slot->y_pos() > int16_t(LimitBottom + 224)) {
        Player_Kill(slot);
    } else {
        Player_AirCollision(slot);
        if (!(slot->status & kStatusAirborne)) {
            slot->routine = kPlayerRoutineControl;
            slot->x_vel = slot->y_vel = slot->ground_vel = 0;
            slot->anim = kPlayerAnimWalk;
            PlayerVars(*slot).invuln_time = kPlayerInvulnFrames;
        }
    }
    Player_CheckBoundaries(slot);
    AnimateAndShow(slot);
}

void Dying(ObjectSlot* slot) {
    if (slot->y_pos() > int16_t(LimitBottom + 256)) {
        slot->routine = kPlayerRoutineWaiting;
        --Lives;
        PlayerVars vars(*slot);
        if (Lives == 0) {
            vars.restart_time = 0;
            // The title card may still be leaving through these slots: its pieces go,
            // so the words start from their first routine.
            Obj_Delete(&ObjectTable[kGameOverFirstSlot]);
            Obj_Delete(&ObjectTable[kGameOverFirstSlot + 1]);
            ObjectTable[kGameOverFirstSlot].id = kObjIdGameOver;
            ObjectTable[kGameOverFirstSlot + 1].id = kObjIdGameOver;
            ObjectTable[kGameOverFirstSlot + 1].frame = 1;
            ArtQueue_Add(kGameOverArtList);
        } else {
            vars.restart_time = kRestartDelay;
        }
    }
    Obj_MoveWithGravity(slot);
    AnimateAndShow(slot);
}

// Invisible until the restart; after the last life the game-over words take over.
void Waiting(ObjectSlot* slot) {
    PlayerVars vars(*slot);
    if (vars.restart_time != 0 && --vars.restart_time == 0) {
        LevelRestartRequest = 1;
    }
}

} // namespace

void Player_Main(ObjectSlot* slot) {
    CheckActSkip();
    switch (slot->routine) {
    case kPlayerRoutineStart:
        Start(slot);
        Control(slot);
        break;
    case kPlayerRoutineControl: Control(slot); break;
    case kPlayerRoutineHurt: Hurt(slot); break;
    case kPlayerRoutineDying: Dying(slot); break;
    case kPlayerRoutineWaiting: Waiting(slot); break;
    default: break;
    }
}
