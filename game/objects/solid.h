// Objects that are solid for the player (always slot 0): a box to stand on, push
// against and bump into from below (rock, spring), a platform surface to land on and
// walk off (bridge), and a wall that blocks only from the sides and from below (wall
// pillar). They move the player out of the object, keep the standing (status bit 3)
// and pushing (bit 5) flags on both sides and carry the player along.
#pragma once
#include <cstdint>

#include "game/objects/object.h"

// What a box contact did.
constexpr int kSolidNone = 0;   // no contact, or a contact without effect
constexpr int kSolidSide = 1;   // the player touches a side
constexpr int kSolidBelow = -1; // from below, crushed, or just landed on top

// A box of half-width `half_width` and half-height `half_height` around the object's
// position, whose top the player stands on at `stand_height` above y_pos. `prev_x` is
// the object's x_pos before this frame's motion: a player standing on it moves with
// it. While the player stands on it (routine2 set) the box only carries or releases
// the player and returns kSolidNone; otherwise it is Obj_SolidCollide, and only then
// are the offsets written (each output may be null).
int Obj_SolidObject(ObjectSlot* slot, int16_t half_width, int16_t half_height, int16_t stand_height,
                    int16_t prev_x, int16_t* x_offset = nullptr, int16_t* y_offset = nullptr);
// One contact test of the player against the box: pushes it out at the sides, stops
// it from below (or crushes it against the ground) and lands it on top within the
// object's width_px. The offsets report the player's overlap position in the box
// (negative in the right and lower halves); each output may be null.
int Obj_SolidCollide(ObjectSlot* slot, int16_t half_width, int16_t half_height,
                     int16_t* x_offset = nullptr, int16_t* y_offset = nullptr);
// Lands the player on a platform surface at y `top` when its feet are within 16 px
// above it; advances the platform's routine by 2. The caller checks beforehand that
// the player is within the platform horizontally and not rising.
void Obj_PlatformLand(ObjectSlot* slot, int16_t top);
// While the player stands on the platform: releases it (routine back to 2, returns 1)
// when it is airborne or outside [x_pos - offset, x_pos - offset + 2 * half_range);
// otherwise returns 0. `x_offset` gets the player's position from the platform's left
// end when it is on the ground.
int Obj_PlatformExit(ObjectSlot* slot, int16_t offset, int16_t half_range,
                     int16_t* x_offset = nullptr);
// A wall: pushes the player out at the sides and stops it from below; never stood on.
void Obj_SolidWall(ObjectSlot* slot, int16_t half_width, int16_t half_height);
