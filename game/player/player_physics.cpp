// The player's movement: the pad turned into ground speed (acceleration, braking,
// skidding, friction and the pull of slopes), ground speed turned into velocity by
// the surface angle, rolling, jumping, steering in the air and stopping at walls.
// Speeds are 8.8 pixels per frame held in 16 bits; their sums wrap like the words
// they are.
#include "game/level/camera.h"
#include "game/objects/angle_math.h"
#include "game/objects/terrain.h"
#include "game/player/player.h"

namespace {

constexpr int16_t kJumpSpeed = 0x680;
constexpr int16_t kJumpReleaseCap = -0x400; // rise left after the button is let go
constexpr int16_t kRiseCap = -0xFC0;        // fastest rise otherwise
constexpr int16_t kRollSpeedCap = 0x1000;   // rolling x speed, either way
constexpr int16_t kRollStartSpeed = 0x80;
constexpr int16_t kSkidSpeed = 0x400;
constexpr int16_t kReversalSpeed = 0x80; // braking past 0 turns into this speed
constexpr int16_t kJumpHeadroom = 6;     // pixels above the head a jump needs
constexpr uint16_t kFocusRest = 96;      // camera focus line at rest, looking up and ducking
constexpr uint16_t kFocusUp = 200;
constexpr uint16_t kFocusDown = 8;

int16_t Add16(int16_t a, int32_t b) {
    return static_cast<int16_t>(a + b);
}

// Angles whose surface is a floor: within 45 degrees of flat.
bool InFloorQuadrant(uint8_t angle) {
    return (uint8_t(angle + 0x20) & 0xC0) == 0;
}

void FocusTowardRest() {
    if (CameraFocusY < kFocusRest) {
        CameraFocusY = uint16_t(CameraFocusY + 2);
    } else if (CameraFocusY > kFocusRest) {
        CameraFocusY = uint16_t(CameraFocusY - 2);
    }
}

// ground_vel moved toward 0 by `step`, stopping at 0.
int16_t Friction(int16_t v, int16_t step) {
    if (v > 0) return v > step ? int16_t(v - step) : int16_t(0);
    if (v < 0) return v < -step ? int16_t(v + step) : int16_t(0);
    return 0;
}

// Stops the player exactly at a wall that the next frame's motion would enter: the
// probe runs from where the velocity is about to take it, in the direction of travel.
void WallStop(ObjectSlot* slot) {
    if ((uint8_t(slot->angle + 0x40) & 0x80) != 0 || slot->ground_vel == 0) {
        return;
    }
    const uint8_t d = uint8_t(slot->angle + (slot->ground_vel < 0 ? 0x40 : 0xC0));
    const int16_t r = Terrain_ProbeAhead(slot, d, nullptr);
    if (r >= 0) {
        return;
    }
    const int32_t k = r * 256;
    switch (uint8_t(d + 0x20) & 0xC0) {
    case 0x00: slot->y_vel = Add16(slot->y_vel, k); break;
    case 0x40:
        slot->x_vel = Add16(slot->x_vel, -k);
        slot->status |= kStatusPushing;
        slot->ground_vel = 0;
        break;
    case 0x80: slot->y_vel = Add16(slot->y_vel, -k); break;
    default:
        slot->x_vel = Add16(slot->x_vel, k);
        slot->status |= kStatusPushing;
        slot->ground_vel = 0;
        break;
    }
}

// Whether the player balances on an edge while standing still, facing away from it.
bool Balance(ObjectSlot* slot) {
    PlayerVars vars(*slot);
    if (slot->status & kStatusOnObject) {
        const ObjectSlot& o = ObjectTable[uint8_t(vars.standing_slot)];
        if (o.status & kStatusDestroyed) {
            return false;
        }
        const int16_t w = o.width_px;
        const int16_t e = int16_t(w + int16_t(slot->x_pos() - o.x_pos()));
        if (e < 4) {
            slot->status |= kStatusFacingLeft;
        } else if (e >= 2 * (w - 2)) {
            slot->status &= ~kStatusFacingLeft;
        } else {
            return false;
        }
        slot->anim = kPlayerAnimBalance;
        return true;
    }
    if (Obj_FloorDistance(slot, slot->x_pos()) < 12) {
        return false;
    }
    // Nothing under the centre: the foot that found nothing last frame is the edge.
    if (vars.floor_angle_1 == 3) {
        slot->status &= ~kStatusFacingLeft;
    } else if (vars.floor_angle_2 == 3) {
        slot->status |= kStatusFacingLeft;
    } else {
        return false;
    }
    slot->anim = kPlayerAnimBalance;
    return true;
}

// Standing still on a floor: the standing animation, balancing, or looking up or down.
void StandStill(ObjectSlot* slot) {
    slot->status &= ~kStatusPushing;
    slot->anim = kPlayerAnimStand;
    if (Balance(slot)) {
        FocusTowardRest();
    } else if (PlayerInputHeld & kPlayerInputUp) {
        slot->anim = kPlayerAnimLookUp;
        if (CameraFocusY != kFocusUp) CameraFocusY = uint16_t(CameraFocusY + 2);
    } else if (PlayerInputHeld & kPlayerInputDown) {
        slot->anim = kPlayerAnimDuck;
        if (CameraFocusY != kFocusDown) CameraFocusY = uint16_t(CameraFocusY - 2);
    } else {
        FocusTowardRest();
    }
}

void WalkPad(ObjectSlot* slot) {
    const int16_t top = PlayerTopSpeed;
    if (PlayerInputHeld & kPlayerInputLeft) {
        if (slot->ground_vel > 0) {
            slot->ground_vel = Add16(slot->ground_vel, -PlayerDeceleration);
            if (slot->ground_vel < 0) slot->ground_vel = -kReversalSpeed;
            if (InFloorQuadrant(slot->angle) && slot->ground_vel >= kSkidSpeed) {
                slot->status &= ~kStatusFacingLeft;
                slot->anim = kPlayerAnimSkid;
            }
        } else {
            if (!(slot->status & kStatusFacingLeft)) {
                slot->status = (slot->status & ~kStatusPushing) | kStatusFacingLeft;
                slot->prev_anim = kPlayerAnimRun; // restarts the walk
            }
            slot->ground_vel = Add16(slot->ground_vel, -PlayerAcceleration);
            if (slot->ground_vel <= -top) slot->ground_vel = int16_t(-top);
            slot->anim = kPlayerAnimWalk;
        }
    }
    if (PlayerInputHeld & kPlayerInputRight) {
        if (slot->ground_vel < 0) {
            slot->ground_vel = Add16(slot->ground_vel, PlayerDeceleration);
            if (slot->ground_vel >= 0) slot->ground_vel = kReversalSpeed;
            if (InFloorQuadrant(slot->angle) && slot->ground_vel <= -kSkidSpeed) {
                slot->status |= kStatusFacingLeft;
                slot->anim = kPlayerAnimSkid;
            }
        } else {
            if (slot->status & kStatusFacingLeft) {
                slot->status &= ~(kStatusFacingLeft | kStatusPushing);
                slot->prev_anim = kPlayerAnimRun;
            }
            slot->ground_vel = Add16(slot->ground_vel, PlayerAcceleration);
            if (slot->ground_vel >= top) slot->ground_vel = top;
            slot->anim = kPlayerAnimWalk;
        }
    }
    if (InFloorQuadrant(slot->angle) && slot->ground_vel == 0) {
        StandStill(slot);
    } else {
        FocusTowardRest();
    }
}

bool NoDirectionHeld() {
    return (PlayerInputHeld & (kPlayerInputLeft | kPlayerInputRight)) == 0;
}

} // namespace

bool Player_Jump(ObjectSlot* slot) {
    if ((PlayerInputPressed & kPlayerInputJump) == 0) {
        return false;
    }
    int16_t near = 0;
    Terrain_ProbeDirection(slot, uint8_t(slot->angle + 0x80), nullptr, &near, nullptr);
    if (near < kJumpHeadroom) {
        return false;
    }
    // Away from the surface: perpendicular to it, added to the velocity there is.
    int16_t s, c;
    Math_SinCos(uint8_t(slot->angle - 0x40), &s, &c);
    slot->x_vel = Add16(slot->x_vel, (c * kJumpSpeed) >> 8);
    slot->y_vel = Add16(slot->y_vel, (s * kJumpSpeed) >> 8);
    slot->status = (slot->status & ~kStatusPushing) | kStatusAirborne;
    PlayerVars(*slot).jumping = 1;
    slot->x_radius = kPlayerXRadius;
    slot->y_radius = kPlayerYRadius;
    if (!(slot->status & kStatusRolling)) {
        Player_Curl(slot);
    } else {
        // A jump out of a roll keeps the standing radii and gives no air control.
        slot->status |= kStatusRollJump;
    }
    return true;
}

void Player_WalkSlope(ObjectSlot* slot) {
    if ((slot->angle >= 0x60 && slot->angle < 0xA0) || slot->ground_vel == 0) {
        return;
    }
    slot->ground_vel = Add16(slot->ground_vel, (Math_Sin(slot->angle) * 0x20) >> 8);
}

void Player_RollSlope(ObjectSlot* slot) {
    if ((slot->angle >= 0x60 && slot->angle < 0xA0) || slot->ground_vel == 0) {
        return;
    }
    const int32_t f = (Math_Sin(slot->angle) * 0x50) >> 8;
    // With the motion the pull counts in full, against it a quarter.
    const bool with_motion = (slot->ground_vel > 0) == (f >= 0);
    slot->ground_vel = Add16(slot->ground_vel, with_motion ? f : f >> 2);
}

void Player_GroundMove(ObjectSlot* slot) {
    if (PlayerVars(*slot).control_lock == 0) {
        WalkPad(slot);
    } else {
        FocusTowardRest();
    }
    if (NoDirectionHeld()) {
        slot->ground_vel = Friction(slot->ground_vel, PlayerAcceleration);
    }
    int16_t s, c;
    Math_SinCos(slot->angle, &s, &c);
    slot->x_vel = int16_t((slot->ground_vel * c) >> 8);
    slot->y_vel = int16_t((slot->ground_vel * s) >> 8);
    WallStop(slot);
}

void Player_StartRoll(ObjectSlot* slot) {
    const int16_t v = slot->ground_vel;
    if ((v >= kRollStartSpeed || v <= -kRollStartSpeed) &&
        (PlayerInputHeld & (kPlayerInputDown | kPlayerInputLeft | kPlayerInputRight)) ==
            kPlayerInputDown &&
        !(slot->status & kStatusRolling)) {
        Player_Curl(slot);
    }
}

void Player_RollMove(ObjectSlot* slot) {
    const int16_t brake = int16_t(PlayerDeceleration / 4);
    if (PlayerVars(*slot).control_lock == 0) {
        // A rolling player only brakes; pressing with the motion just turns it.
        if (PlayerInputHeld & kPlayerInputLeft) {
            if (slot->ground_vel <= 0) {
                slot->status |= kStatusFacingLeft;
                slot->anim = kPlayerAnimRoll;
            } else {
                slot->ground_vel = Add16(slot->ground_vel, -brake);
                if (slot->ground_vel < 0) slot->ground_vel = -kReversalSpeed;
            }
        }
        if (PlayerInputHeld & kPlayerInputRight) {
            if (slot->ground_vel >= 0) {
                slot->status &= ~kStatusFacingLeft;
                slot->anim = kPlayerAnimRoll;
            } else {
                slot->ground_vel = Add16(slot->ground_vel, brake);
                if (slot->ground_vel >= 0) slot->ground_vel = kReversalSpeed;
            }
        }
    }
    slot->ground_vel = Friction(slot->ground_vel, int16_t(PlayerAcceleration / 2));
    if (slot->ground_vel == 0) {
        Player_Uncurl(slot);
        slot->anim = kPlayerAnimStand;
    }
    int16_t s, c;
    Math_SinCos(slot->angle, &s, &c);
    slot->y_vel = int16_t((slot->ground_vel * s) >> 8);
    int32_t x = (slot->ground_vel * c) >> 8;
    if (x > kRollSpeedCap) x = kRollSpeedCap;
    if (x < -kRollSpeedCap) x = -kRollSpeedCap;
    slot->x_vel = int16_t(x);
    WallStop(slot);
}

void Player_JumpHeight(ObjectSlot* slot) {
    if (PlayerVars(*slot).jumping == 1) {
        if (slot->y_vel < kJumpReleaseCap && (PlayerInputHeld & kPlayerInputJump) == 0) {
            slot->y_vel = kJumpReleaseCap;
        }
    } else if (slot->y_vel < kRiseCap) {
        slot->y_vel = kRiseCap;
    }
}

void Player_AirControl(ObjectSlot* slot) {
    if (!(slot->status & kStatusRollJump)) {
        const int16_t top = PlayerTopSpeed;
        const int16_t accel = int16_t(2 * PlayerAcceleration);
        int16_t v = slot->x_vel;
        if (PlayerInputHeld & kPlayerInputLeft) {
            slot->status |= kStatusFacingLeft;
            v = Add16(v, -accel);
            if (v <= -top) v = int16_t(-top);
        }
        if (PlayerInputHeld & kPlayerInputRight) {
            slot->status &= ~kStatusFacingLeft;
            v = Add16(v, accel);
            if (v >= top) v = top;
        }
        slot->x_vel = v;
    }
    FocusTowardRest();
    // Near the top of a jump the air takes a 32nd of the horizontal speed per frame.
    if (slot->y_vel >= -0x400 && slot->y_vel < 0) {
        const int16_t d = int16_t(slot->x_vel >> 5);
        if (d > 0) {
            slot->x_vel = int16_t(slot->x_vel - d);
            if (slot->x_vel < 0) slot->x_vel = 0;
        } else if (d < 0) {
            slot->x_vel = int16_t(slot->x_vel - d);
            if (slot->x_vel > 0) slot->x_vel = 0;
        }
    }
}
