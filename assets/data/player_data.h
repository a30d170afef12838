// The compiled-in data of the player object, made at build time from content/player
// (the sprite sheet drawn by tools/artgen/sprites). Words are big-endian.
#pragma once
#include <cstdint>

// 88 mapping frames. Their pattern words count from the start of PlayerArtBuffer,
// which the level frame routine uploads to pattern 0x780 (the player's art_tile).
// Frames: 1 stand; 2..4 waiting; 5 look up; 6..29 walk, four sets of six turned by
// 0, 45, 90 and 135 degrees counter-clockwise; 30..45 run, four sets of four; 46..50
// roll; 55, 56 skid; 57 duck; 58, 59 balance; 64 spring; 69..72 push; 77 death;
// 85 hurt. Frames that no animation shows have no pieces.
extern const uint8_t PlayerMappings[];

// The player's patterns, uncompressed, 32 bytes each; a frame's cue names the ones it
// draws.
extern const uint8_t PlayerArt[];

// Per frame a big-endian offset, then a count byte and that many big-endian words:
// bits 12..15 = patterns - 1, bits 0..10 = first pattern in PlayerArt. At most 23
// patterns per frame, the size of PlayerArtBuffer.
extern const uint8_t PlayerArtCues[];

// 31 animations: a big-endian offset each, then the scripts. A script's first byte is
// a duration, or a marker: 0xFF walk/run, 0xFE roll, 0xFD push; steps below 0x80 are
// whole frame numbers.
extern const uint8_t PlayerAnimTable[];
