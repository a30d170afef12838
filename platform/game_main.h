// The game-mode loop: after a video reset it runs the routine of the current game mode
// over and over; a mode without a routine restarts everything from the logo screen.
#pragma once
#include <cstddef>
#include <cstdint>

// A game mode's routine: owns the game loop until it changes GameMode and returns.
using ModeRoutine = void (*)();

// Low seven bits: the game mode; bit 7: set by the level mode while a level loads.
extern uint8_t GameMode;
// Zone in the high byte, act in the low byte.
extern uint16_t ZoneAct;
// Non-zero while an attract demo plays.
extern uint16_t DemoMode;

// Bit 7 of GameMode: the level is still loading.
constexpr uint8_t kGameModeLoading = 0x80;

// Never returns: clears game RAM as at power-on, then resets the video state and runs
// the modes of GameModeTable.
[[noreturn]] void Game_Main();
// One restart of the loop: video reset, mode 0, then modes dispatched from table
// until GameMode names a mode without a routine, at which point it returns.
void Game_RunModes(const ModeRoutine* table, size_t count);
// Puts the VDP tables in their game locations and clears VRAM, CRAM and the palettes.
void Game_ResetVideo();
