// Game RAM: every variable the game keeps between frames (object table, display lists,
// palettes and fade state, camera and level state, art queue, pad bytes, counters,
// timers, modes) lives in one block of storage. Each module still defines its own
// variables under their own names, but marks them with GAME_RAM or LEVEL_RAM, which
// places them in one of two linker sections; the routines below see the sections as
// plain bytes, so the whole RAM can be cleared, saved and put back in one go.
//
// Rules for a variable in game RAM: trivially copyable, defined without an initialiser
// (it starts at zero; a non-zero start value is set by the code that resets it), and
// defined exactly once, in the .cpp of the module that owns it:
//   GAME_RAM uint16_t CountdownTimer;
// LEVEL_RAM marks the part of game RAM that the level mode's start sequence clears as
// one (camera, limits, redraw flags, the object table, the frame request and so on);
// everything else is GAME_RAM.
//
// The sections are not instrumented by AddressSanitizer (both g++ and clang leave
// globals in sections named like C identifiers without redzones, because such sections
// are walked from __start_ to __stop_), so bulk copies over them are clean.
#pragma once
#include <cstddef>
#include <cstdint>

#define GAME_RAM __attribute__((section("zorvan_game_ram"), used))
#define LEVEL_RAM __attribute__((section("zorvan_level_ram"), used))

// Room a snapshot buffer needs; a test keeps GameRam_Size() within it.
constexpr size_t kGameRamCapacity = 0x18000;

// Bytes of game RAM, both sections together.
size_t GameRam_Size();
// Power-on: every byte of game RAM becomes 0.
void GameRam_Clear();
// The level start's clear: every LEVEL_RAM variable becomes 0, the rest is kept.
void GameRam_ClearLevel();
// Copies game RAM into buffer (GameRam_Size() bytes) and back. Pointers held in RAM
// stay valid within one run of the program.
void GameRam_Snapshot(uint8_t* buffer);
void GameRam_Restore(const uint8_t* buffer);
