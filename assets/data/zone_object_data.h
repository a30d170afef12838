// The compiled-in sprite tables of the first zone's objects, made at build time from
// content/art (drawn by tools/artgen/sprites/zone_objects.py). Mapping pattern words count
// from the kind's art_tile; mapping and animation offsets are big-endian words.
#pragma once
#include <cstdint>

#include "assets/data/art_streams.h" // the kinds' patterns (lists 0, 4 and 5)

// Rings and lost rings (art_tile 0x27B2, list 0 entry 3, drawn in palette line 1): 9
// frames of one piece each, centred: 0..3 the spin (2 x 2 cells pattern 0, 2 x 2
// pattern 4, 1 x 2 pattern 8 at x -4, pattern 4 mirrored), 4..7 the sparkle (2 x 2
// pattern 10 plain, mirrored both ways, left-right, top-bottom), 8 no pieces.
extern const uint8_t RingMappings[];
// One script: frames 4, 5, 6, 7 for 6 frames each, then the routine advances by 2.
extern const uint8_t RingSparkleAnim[];

// Crab (art_tile 0x0400): 7 frames: 0..3 the body poses (four pieces: 0 standing, 1
// walking, 2 on a slope, 3 walking on a slope), 4 throwing with the pincers raised (six
// pieces), 5 and 6 the pebble (one 2 x 2-cell piece each). 8 scripts: 0 standing, 1 and 2
// standing on either slope, 3 walking, 4 and 5 walking on either slope, 6 throwing,
// 7 the pebble tumbling.
extern const uint8_t CrabMappings[];
extern const uint8_t CrabAnim[];

// Beetle (art_tile 0x04F0): 7 frames: 0..2 the beetle, 3..5 one-cell smoke puffs, 6 no
// pieces. 3 scripts: 0 paused, 1 crawling, 2 a smoke puff (ends by advancing the routine).
extern const uint8_t BeetleMappings[];
extern const uint8_t BeetleAnim[];

// Fish (art_tile 0x047B): 2 frames of one 4 x 4-cell piece (jaw shut, jaw open). 3
// scripts: 0 slow snapping, 1 fast snapping (at the top of a leap), 2 jaw shut.
extern const uint8_t FishMappings[];
extern const uint8_t FishAnim[];

// Hornet (art_tile 0x0444): 6 frames: 0, 1 hovering (two wing poses), 2, 3 flying with
// the flame piece, 4, 5 the firing pose. 3 scripts: 0 hovering, 1 flying, 2 firing.
extern const uint8_t BeeMappings[];
extern const uint8_t BeeAnim[];

// The stinger (art_tile 0x2444: the hornet's flame patterns through palette line 1):
// 4 frames of one 2 x 2-cell piece, 0, 1 charging and 2, 3 flying. 2 scripts: 0 charging
// (ends by advancing the routine), 1 flying.
extern const uint8_t MissileMappings[];
extern const uint8_t MissileAnim[];

// Gecko (art_tile 0x049B; the spitter 0x249B, palette line 1): 11 frames: 0..2 in its hole
// (peeking, head up, spitting), 3..5 climbing out, 6, 7 running, 8, 9 running with the
// mouth open, 10 no pieces. 5 scripts: 0 hidden, 1 the runner rising (frame 5 stays),
// 2 running, 3 running with the mouth open, 4 the spitter (ends by advancing the routine).
extern const uint8_t LizardMappings[];
extern const uint8_t LizardAnim[];

// Bridge (art_tile 0x438E): frame 0, one log, a 2 x 2-cell piece centred on the position.
extern const uint8_t BridgeMappings[];

// Rock (art_tile 0x63D0): one frame of two 3 x 4-cell pieces, 48 x 32 pixels centred.
extern const uint8_t RockMappings[];

// Springs: 6 frames: 0 vertical at rest (two 4 x 1-cell pieces), 1 pressed, 2 thrown
// (three pieces), over the vertical art (art_tile 0x0523); 3 horizontal at rest (one
// 2 x 4-cell piece), 4 pressed, 5 thrown (four pieces), over the horizontal art (0x0533).
// 2 scripts, one step a frame: 0 the vertical spring's throw, 1 the horizontal one's,
// each ending by advancing the routine.
extern const uint8_t SpringMappings[];
extern const uint8_t SpringAnim[];

// Wall pillars (art_tile 0x434C): 3 frames of four 2 x 2-cell pieces stacked from y -32
// to +16: 0 a capstone over three plain blocks, 1 four plain blocks, 2 four carved blocks.
extern const uint8_t WallPillarMappings[];
