// The player against the terrain after its move: on the ground it follows the surface
// under its feet in whichever of four orientations it stands (floor, right wall,
// ceiling, left wall); in the air it stops at walls and ceilings and lands, turning
// its velocity into ground speed.
#include "game/objects/angle_math.h"
#include "game/objects/terrain.h"
#include "game/player/player.h"

namespace {

constexpr uint16_t kTopSolid = 0x2000; // every probe of the ground follow
constexpr uint8_t kNoShapeAngle = 3;   // a foot that found no shape this frame
constexpr int16_t kGroundReach = 14;   // the farthest the ground follow pulls or pushes
constexpr int16_t kLandingSpeedCap = 0xFC0;

int16_t Negated(int16_t v, uint8_t angle) {
    return angle >= 0x80 ? int16_t(-v) : v;
}

void Land(ObjectSlot* slot, int16_t near, uint8_t a) {
    slot->set_y_pos(int16_t(slot->y_pos() + near));
    slot->angle = a;
    Player_ResetOnLanding(slot);
    slot->anim = kPlayerAnimWalk;
}

// Both walls beside the player: pushed out of either, losing the horizontal speed.
void PushOutOfWalls(ObjectSlot* slot) {
    int16_t r = Terrain_WallLeft(slot, slot->x_pos(), slot->y_pos(), nullptr);
    if (r < 0) {
        slot->set_x_pos(int16_t(slot->x_pos() - r));
        slot->x_vel = 0;
    }
    r = Terrain_WallRight(slot, slot->x_pos(), slot->y_pos(), nullptr);
    if (r < 0) {
        slot->set_x_pos(int16_t(slot->x_pos() + r));
        slot->x_vel = 0;
    }
}

// Moving down: lands when a foot is inside the floor and the other not farther above
// it than this frame's fall could have carried it.
void LandFalling(ObjectSlot* slot) {
    int16_t far = 0, near = 0;
    uint8_t a = 0;
    Terrain_FloorPair(slot, &far, &near, &a);
    const int16_t t = int16_t(-((slot->y_vel >> 8) + 8));
    if (near >= 0 || far < t) {
        return;
    }
    Land(slot, near, a);
    if ((a >= 0x20 && a < 0x60) || (a >= 0xA0 && a < 0xE0)) {
        // Steep: the whole fall becomes speed along the slope.
        slot->x_vel = 0;
        if (slot->y_vel > kLandingSpeedCap) slot->y_vel = kLandingSpeedCap;
        slot->ground_vel = Negated(slot->y_vel, a);
    } else if ((uint8_t(a + 0x10) & 0x20) != 0) {
        // Moderate: half of it.
        slot->y_vel = int16_t(slot->y_vel / 2);
        slot->ground_vel = Negated(slot->y_vel, a);
    } else {
        slot->ground_vel = slot->x_vel;
        slot->y_vel = 0;
    }
}

// Pushes the player's head out of a ceiling it has entered; false when there is none.
// `a` gets the ceiling's angle.
bool PushedOutOfCeiling(ObjectSlot* slot, uint8_t* a) {
    int16_t far = 0, near = 0;
    Terrain_CeilingPair(slot, &far, &near, a);
    if (near >= 0) {
        return false;
    }
    slot->set_y_pos(int16_t(slot->y_pos() - near));
    return true;
}

// Moving sideways: the ceiling stops a rise; a floor found while not rising lands the
// player with its horizontal speed.
void CeilingThenFloor(ObjectSlot* slot) {
    uint8_t a = 0;
    if (PushedOutOfCeiling(slot, &a)) {
        if (slot->y_vel < 0) slot->y_vel = 0;
        return;
    }
    if (slot->y_vel < 0) {
        return;
    }
    int16_t far = 0, near = 0;
    Terrain_FloorPair(slot, &far, &near, &a);
    if (near < 0) {
        Land(slot, near, a);
        slot->ground_vel = slot->x_vel;
        slot->y_vel = 0;
    }
}

void HitCeilingRising(ObjectSlot* slot) {
    uint8_t a = 0;
    if (!PushedOutOfCeiling(slot, &a)) {
        return;
    }
    if ((uint8_t(a + 0x20) & 0x40) == 0) {
        if (slot->y_vel < 0) slot->y_vel = 0;
        return;
    }
    // A sloped ceiling catches the player, who runs on along it.
    slot->angle = a;
    Player_ResetOnLanding(slot);
    slot->ground_vel = Negated(slot->y_vel, a);
}

} // namespace

void Player_GroundCollision(ObjectSlot* slot) {
    if (slot->status & kStatusOnObject) {
        PrimaryAngle = SecondaryAngle = 0; // the object carries the player
        return;
    }
    PrimaryAngle = SecondaryAngle = kNoShapeAngle;
    const int16_t x = slot->x_pos(), y = slot->y_pos();
    const int16_t xr = slot->x_radius, yr = slot->y_radius;
    const uint8_t angle = slot->angle;
    int16_t d1, d2;
    enum { kFloor, kRightWall, kCeiling, kLeftWall } side;
    // Quadrants with the diagonals counted as floor or ceiling.
    if (angle >= 0xE0 || angle <= 0x20) {
        side = kFloor;
        d1 = Terrain_ProbeVertical(slot, int16_t(x + xr), int16_t(y + yr), kTopSolid, 0, 16,
                                   &PrimaryAngle);
        d2 = Terrain_ProbeVertical(slot, int16_t(x - xr), int16_t(y + yr), kTopSolid, 0, 16,
                                   &SecondaryAngle);
    } else if (angle < 0x60) {
        side = kLeftWall;
        const int16_t px = int16_t((x - yr) ^ 15);
        d1 = Terrain_ProbeHorizontal(slot, px, int16_t(y - xr), kTopSolid, 0x800, -16,
                                     &PrimaryAngle);
        d2 = Terrain_ProbeHorizontal(slot, px, int16_t(y + xr), kTopSolid, 0x800, -16,
                                     &SecondaryAngle);
    } else if (angle <= 0xA0) {
        side = kCeiling;
        const int16_t py = int16_t((y - yr) ^ 15);
        d1 =
            Terrain_ProbeVertical(slot, int16_t(x - xr), py, kTopSolid, 0x1000, -16, &PrimaryAngle);
        d2 = Terrain_ProbeVertical(slot, int16_t(x + xr), py, kTopSolid, 0x1000, -16,
                                   &SecondaryAngle);
    } else {
        side = kRightWall;
        d1 = Terrain_ProbeHorizontal(slot, int16_t(x + yr), int16_t(y + xr), kTopSolid, 0, 16,
                                     &PrimaryAngle);
        d2 = Terrain_ProbeHorizontal(slot, int16_t(x + yr), int16_t(y - xr), kTopSolid, 0, 16,
                                     &SecondaryAngle);
    }
    const int16_t d = d1 < d2 ? d1 : d2;
    uint8_t a = d1 < d2 ? PrimaryAngle : SecondaryAngle;
    if (a & 1) {
        a = uint8_t(angle + 0x20) & 0xC0; // no slope found: the orientation's own angle
    }
    slot->angle = a;

    if (d > kGroundReach) {
        // The ground fell away: airborne where it is, the animation restarted.
        slot->status &= ~kStatusPushing;
        slot->prev_anim = kPlayerAnimRun;
        slot->status |= kStatusAirborne;
        return;
    }
    if (d == 0 || d < -kGroundReach) {
        return; // touching, or too deep inside to be a surface of this orientation
    }
    switch (side) {
    case kFloor: slot->set_y_pos(int16_t(y + d)); break;
    case kRightWall: slot->set_x_pos(int16_t(x + d)); break;
    case kCeiling: slot->set_y_pos(int16_t(y - d)); break;
    case kLeftWall: slot->set_x_pos(int16_t(x - d)); break;
    }
}

void Player_AirCollision(ObjectSlot* slot) {
    const uint8_t m = Math_Atan2(slot->x_vel, slot->y_vel);
    switch (uint8_t(m - 0x20) & 0xC0) {
    case 0x00: // moving down
        PushOutOfWalls(slot);
        LandFalling(slot);
        break;
    case 0x40: { // moving left
        const int16_t r = Terrain_WallLeft(slot, slot->x_pos(), slot->y_pos(), nullptr);
        if (r < 0) {
            slot->set_x_pos(int16_t(slot->x_pos() - r));
            slot->x_vel = 0;
            slot->ground_vel = slot->y_vel;
            return; // nothing else is checked this frame
        }
        CeilingThenFloor(slot);
        break;
    }
    case 0x80: // moving up
        PushOutOfWalls(slot);
        HitCeilingRising(slot);
        break;
    default: { // moving right
        const int16_t r = Terrain_WallRight(slot, slot->x_pos(), slot->y_pos(), nullptr);
        if (r < 0) {
            slot->set_x_pos(int16_t(slot->x_pos() + r));
            slot->x_vel = 0;
            slot->ground_vel = slot->y_vel;
        }
        CeilingThenFloor(slot);
        break;
    }
    }
}
