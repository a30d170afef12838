// Attract-demo playback: while DemoMode is 1 the pad bytes the frame routine has just
// read are replaced each game-loop frame by the next step of the zone's recorded stream.
#pragma once
#include <cstdint>

extern uint16_t DemoPosition; // byte offset of the current entry in the stream
extern uint8_t DemoDuration;  // frames left on the current entry, through 0 to 0xFF

// Puts the playback at the first entry of the current zone's stream.
void Demo_Start();
// One game-loop frame of playback; Start held in a demo sets GameMode 1 (title).
void Demo_Step();
