// The routines of the level's object kinds, one line each, for the kind table
// (game/object_kinds.cpp). Each kind's file in this folder defines its routine.
#pragma once

struct ObjectSlot;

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
