// Animation scripts: an object names a script in anim and steps it once per frame;
// the step writes the mapping frame and the flip bits the sprite builder draws.
#pragma once
#include <cstdint>

struct ObjectSlot;

// Script commands (bytes of 0x80 and above in a script).
constexpr uint8_t kAnimLoop = 0xFF;          // continue with the first step
constexpr uint8_t kAnimBack = 0xFE;          // operand n: go back n steps and show that step
constexpr uint8_t kAnimSwitch = 0xFD;        // operand a: switch to animation a next call
constexpr uint8_t kAnimNextRoutine = 0xFC;   // routine += 2
constexpr uint8_t kAnimClearRoutine2 = 0xFB; // routine2 = 0
constexpr uint8_t kAnimNextRoutine2 = 0xFA;  // routine2 += 2

// Advances the slot's animation by one frame. The table is compiled-in bytes: a
// big-endian 16-bit offset per animation counted from the table's start; each script
// is a duration byte (extra frames per step) followed by steps (bits 0-4 frame,
// bit 5 x-flip, bit 6 y-flip) and commands.
void Anim_Step(ObjectSlot* slot, const uint8_t* table);
