// The level game mode (modes 2 and 3): the start sequence that loads and shows the act
// of ZoneAct behind the sliding title card, the per-frame game loop, restarts on a death
// or the act skip, and the fade to black that ends an attract demo.
#pragma once
#include <cstdint>

// Non-zero: the level starts again from its start sequence with the current ZoneAct.
// Set by the player's death sequence and by the act skip.
extern uint16_t LevelRestartRequest;
// Frames until the next fade-out step at the end of an attract demo.
extern int16_t LevelFadeDelay;

// What a game-loop frame leaves the level mode to do next.
enum class LevelStep : uint8_t {
    kContinue, // play on: run the next frame
    kRestart,  // run the start sequence again
    kDemoEnd,  // the attract demo is over: fade out, then leave
    kLeave,    // GameMode names another mode: return to the game-mode loop
};

// The routine of game modes 2 (attract demo) and 3 (play).
void Level_Main();
// Loads and shows the level: title card, art, level buffers, fade-in. Leaves GameMode
// bit 7 clear and the game ready for its first game-loop frame.
void Level_StartSequence();
// One game-loop frame. Everything the next frame depends on lives in game RAM, so a
// snapshot of game RAM taken between two calls restores the game exactly.
LevelStep Level_GameFrame();
// The 60 frames of an attract demo's end: the recorded input plays on while the screen
// fades to black; the camera stands still.
void Level_DemoEnd();
