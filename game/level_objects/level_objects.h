// The routines of the level's object kinds, one line each, for the kind table
// (game/object_kinds.cpp). Each kind's file in this folder defines its routine.
#pragma once

#include <cstdint>

struct ObjectSlot;

// Id 31: the crab, which walks and throws pebbles; its pebbles run the same routine.
void Crab_Main(ObjectSlot* slot);
// The crab's pose for a floor angle: 0 on level ground (angles 0xFB..0x05), else 1 or 2
// by the slope's side and the crab's facing (status bit 0).
uint8_t Crab_Slope(uint8_t angle, bool facing_left);
// Id 64: the beetle, which crawls to an edge, pauses and turns, puffing smoke.
void Beetle_Main(ObjectSlot* slot);
// Id 43: the fish, which leaps out of its home position and falls back, for ever.
void Fish_Main(ObjectSlot* slot);
