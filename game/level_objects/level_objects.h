// The routines of the level's object kinds, one line each, for the kind table
// (game/object_kinds.cpp). Each kind's file in this folder defines its routine.
#pragma once

struct ObjectSlot;

// Id 39: the explosion in a destroyed enemy's slot; its first run leaves an id 40 (the
// score display, which unloads itself) carrying the slot's kill chain.
void Explosion_Main(ObjectSlot* slot);
// Id 52: the title card; the slot it is put into fills itself and the next three with
// the name, the zone word, the act number and the oval.
void TitleCard_Main(ObjectSlot* slot);
// Id 57: one word of the game-over text (frame 0 left, frame 1 right).
void GameOver_Main(ObjectSlot* slot);
