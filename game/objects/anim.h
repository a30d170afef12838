// Animation scripts: an object names a script in anim and steps it once per frame;
// the step writes the mapping frame and the flip bits the sprite builder draws.
#pragma once
#include "assets/format/anim_script.h"
#include <cstdint>

struct ObjectSlot;

// The script format and its command bytes (kAnimLoop, ...): assets/format/anim_script.h.

// Advances the slot's animation by one frame. The table is compiled-in bytes: a
// big-endian 16-bit offset per animation counted from the table's start; each script
// is a duration byte (extra frames per step) followed by steps (bits 0-4 frame,
// bit 5 x-flip, bit 6 y-flip) and commands.
void Anim_Step(ObjectSlot* slot, const uint8_t* table);
