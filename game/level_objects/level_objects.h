// The routines of the level's object kinds, one line each, for the kind table
// (game/object_kinds.cpp). Each kind's file in this folder defines its routine.
#pragma once

#include <cstdint>

struct ObjectSlot;

// Id 39: the explosion in a destroyed enemy's slot; its first run leaves an id 40 (the
// score display, which unloads itself) carrying the slot's kill chain.
void Explosion_Main(ObjectSlot* slot);
// Id 52: the title card; the slot it is put into fills itself and the next three with
// the name, the zone word, the act number and the oval.
void TitleCard_Main(ObjectSlot* slot);
// Id 57: one word of the game-over text (frame 0 left, frame 1 right).
void GameOver_Main(ObjectSlot* slot);
// Id 37: a row of rings (game/level_objects/ring.cpp).
void Ring_Main(ObjectSlot* slot);
// Id 55: the rings scattered when the player is hurt (game/level_objects/lost_rings.cpp).
void LostRings_Main(ObjectSlot* slot);
// Whether the walking enemies (crab, beetle, lizard) can follow the floor at a measured
// distance: a rise of up to 8 px or a drop of up to 11; more ends a walk or a crawl.
constexpr bool Enemy_CanFollowFloor(int16_t floor_distance) {
    return floor_distance >= -8 && floor_distance <= 11;
}
// Falls a frame under gravity; on reaching the floor stands on it, stops falling and
// returns true.
bool Enemy_FallToFloor(ObjectSlot* slot);
// Moves a frame by the velocity and follows the floor; false, without following it, when
// the floor rises or drops too far (Enemy_CanFollowFloor).
bool Enemy_WalkOnFloor(ObjectSlot* slot);

// Id 31: the crab, which walks and throws pebbles; its pebbles run the same routine.
void Crab_Main(ObjectSlot* slot);
// The crab's pose for a floor angle: 0 on level ground (angles 0xFB..0x05), else 1 or 2
// by the slope's side and the crab's facing (status bit 0).
uint8_t Crab_Slope(uint8_t angle, bool facing_left);
// Id 64: the beetle, which crawls to an edge, pauses and turns, puffing smoke.
void Beetle_Main(ObjectSlot* slot);
// Id 43: the fish, which leaps out of its home position and falls back, for ever.
void Fish_Main(ObjectSlot* slot);
// Id 34: the bee, which flies back and forth and stops once a flight to fire at the player.
void Bee_Main(ObjectSlot* slot);
// Id 35: the missile: the bee's, which charges and then flies diagonally down, or the
// lizard's straight one (subtype non-zero).
void Missile_Main(ObjectSlot* slot);

// How a missile leaves its shooter: offset from the shooter's position, velocity, the
// missile's subtype (0 the bee's, non-zero straight), the frames it waits unseen before
// appearing, and the bee that a bee missile charges in front of.
struct MissileLaunch {
    int16_t dx, dy;
    int16_t x_vel, y_vel;
    uint8_t subtype;
    int16_t delay;
    ObjectSlot* parent;
};
// Creates a missile in a free dynamic slot, facing as the shooter does (the low byte of
// its status); null when every dynamic slot is taken.
ObjectSlot* Missile_Fire(const ObjectSlot* shooter, const MissileLaunch& launch);
// Id 66: the lizard, hidden until the player comes near: the runner (subtype 0) rises and
// runs off, the spitter (subtype 1) spits one missile and disappears.
void Lizard_Main(ObjectSlot* slot);
// Id 59: the rock, a solid box that never moves.
void Rock_Main(ObjectSlot* slot);
// Id 68: the wall pillar; solid at the sides and from below unless subtype bit 4 makes
// it scenery only.
void WallPillar_Main(ObjectSlot* slot);
// Id 65: the spring, vertical, horizontal or downward, and the weaker line-1 one.
void Spring_Main(ObjectSlot* slot);
// Id 17: the log bridge; the placed slot builds the row of logs (id 17, routine 10) and
// sags it under the player.
void Bridge_Main(ObjectSlot* slot);
// Sets every log's y_pos from the bridge's bend and the log stood on.
void Bridge_SetLogHeights(ObjectSlot* slot);
// Deletes every log and then the bridge itself when the bridge is out of the object
// range; true when it did.
bool Bridge_Unload(ObjectSlot* slot);
