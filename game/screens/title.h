// The title screen (game mode 1): a credits page, then the emblem over the first
// zone's scrolling background; Start begins a game, a time-out starts the next attract
// demo of DemoZoneList (or, every fourth time, restarts from the logo screen).
#pragma once
#include <cstdint>

struct ObjectSlot;

// ZoneAct values of the attract demos, in play order; 0x0600 means "back to the logo".
extern const uint16_t DemoZoneList[4];
// Index of the next DemoZoneList entry; survives visits to the title.
extern uint8_t DemoCounter;
// 1 while the objects run and Start is honoured, 2 in the tail before the time-out.
extern uint8_t TitlePhase;

// The title objects' own mappings and scripts (the layouts are fixed, so they are
// tables of the program rather than drawn sprite sheets).
extern const uint8_t* const TitleBannerMappings; // 0 blank, 1 PRESS START TO RUN, 2 mask, 3 mark
extern const uint8_t TitleBannerAnim[];          // frames 0 and 1, 32 runs each
extern const uint8_t* const CreditsTextMappings; // 11 frames of 2 x 2-cell letters

// The mode-1 routine. Returns with GameMode 2, 3 or 4 and the counters set:
// Title_Enter, then Title_Frame until it returns false.
void Title_Main();
// The credits page and the title's set-up, up to the end of the title's fade-in.
void Title_Enter();
// One frame of the title's game loop in the current phase, and what the frame's pad
// and countdown decide: false once the title is left (a game or a demo chosen). Game
// state may be saved and restored between two calls.
bool Title_Frame();
// The title proper, built while the credits page is shown: its art, the first zone's
// level and camera, the background, the emblem, the title objects and art list 0, from
// the credits page's fade-out to the title's fade-in.
void Title_Prepare();
// One frame of the title's game loop; the objects run only in the first phase.
void Title_RunFrame(bool run_objects);

// Title objects, by object id.
void TitleMascot_Main(ObjectSlot* slot); // id 14: the hero rising out of the emblem
void TitleBanner_Main(ObjectSlot* slot); // id 15: press-start line, mark, sprite mask
void CreditsText_Main(ObjectSlot* slot); // id 138: the credits page's text
