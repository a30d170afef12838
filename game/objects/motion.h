// Moving an object by its velocity: 8.8 pixels per frame added to the 16.16 position.
#pragma once

#include "game/objects/object.h"

// Gravity of objects that fall, in 8.8 pixels per frame per frame.
constexpr int16_t kGravity = 0x38;

// x += x_vel * 256, y += y_vel * 256.
void Obj_Move(ObjectSlot* slot);
// Obj_Move with the velocity as it was, then y_vel += gravity (lighter for the rings a
// hurt player scatters and for the player's knock-back).
void Obj_MoveWithGravity(ObjectSlot* slot, int16_t gravity = kGravity);
