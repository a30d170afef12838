// The routines of the level's object kinds, one line each, for the kind table
// (game/object_kinds.cpp). Each kind's file in this folder defines its routine.
#pragma once

struct ObjectSlot;

// Id 37: a row of rings (game/level_objects/ring.cpp).
void Ring_Main(ObjectSlot* slot);
// Id 55: the rings scattered when the player is hurt (game/level_objects/lost_rings.cpp).
void LostRings_Main(ObjectSlot* slot);
