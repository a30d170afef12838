// The intro scene (game mode 8): a scripted animation run by the mode itself — four
// small actors leap and are caught above a banner that scrolls in and is revealed
// column by column, a large actor drawn in plane B rams them and spins down, a runner
// dashes in; 512 frames or Start hand over to the title screen (mode 1).
#pragma once
#include <cstdint>

struct ObjectSlot;

// Number of the current intro frame, 1 for the first frame of the scene's loop.
extern uint16_t IntroFrame;
// Plane B horizontal scroll written to every line: follows the large actor.
extern int16_t IntroBgScrollX;

// The 64 colours of the scene, native words, copied into PaletteTarget at set-up.
extern const uint16_t IntroPalette[64];

// The mode-8 routine. Returns with GameMode 1.
void Intro_Main();

// One frame of a small actor (slots 0..3, id = actor number 1..4).
void IntroActor_Update(ObjectSlot* slot);
// One frame of the large actor (slot 4), including its drawing into plane B.
void IntroBigActor_Update(ObjectSlot* slot);
// One frame of the running actor (slot 5).
void IntroRunner_Update(ObjectSlot* slot);
