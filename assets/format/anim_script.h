// Animation scripts as the game steps them and the content tools compile them: a
// big-endian 16-bit offset per animation from the table's start; each script is a
// duration byte (extra frames per step; the player's scripts may use one of the speed
// markers instead) followed by steps and commands. A step below 0x80 shows a frame.
#pragma once
#include <cstdint>

// A frame step.
constexpr uint8_t kAnimFrameMask = 0x1F;
constexpr uint8_t kAnimXFlip = 0x20;
constexpr uint8_t kAnimYFlip = 0x40;
constexpr uint8_t kAnimFirstCommand = 0x80;

// Commands.
constexpr uint8_t kAnimLoop = 0xFF;          // continue with the first step
constexpr uint8_t kAnimBack = 0xFE;          // operand n: go back n steps and show that step
constexpr uint8_t kAnimSwitch = 0xFD;        // operand a: switch to animation a next call
constexpr uint8_t kAnimNextRoutine = 0xFC;   // routine += 2
constexpr uint8_t kAnimClearRoutine2 = 0xFB; // routine2 = 0
constexpr uint8_t kAnimNextRoutine2 = 0xFA;  // routine2 += 2

// The player's duration markers: the step rate follows the player's speed.
constexpr uint8_t kAnimDurationWalk = 0xFF;
constexpr uint8_t kAnimDurationRoll = 0xFE;
constexpr uint8_t kAnimDurationPush = 0xFD;
