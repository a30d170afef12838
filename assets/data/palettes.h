// The colour sets of the palette table, made at build time from content/palettes.
// PaletteColours<N> holds entry N's colour words, big-endian, 0000BBB0GGG0RRR0: 64
// words for entries 0, 1, 2, 10, 11, 13, 17, 19; 48 for 4..9, 12, 14; 32 for 18; 16 for
// 3, 15, 16.
#pragma once
#include <cstdint>

extern const uint8_t PaletteColours0[];  // 64: logo screen
extern const uint8_t PaletteColours1[];  // 64: title screen
extern const uint8_t PaletteColours2[];  // 64
extern const uint8_t PaletteColours3[];  // 16: line 0, hero and common objects
extern const uint8_t PaletteColours4[];  // 48: zone 0 (and zone 6)
extern const uint8_t PaletteColours5[];  // 48: zone 1
extern const uint8_t PaletteColours6[];  // 48: zone 2
extern const uint8_t PaletteColours7[];  // 48: zone 4
extern const uint8_t PaletteColours8[];  // 48: zone 3
extern const uint8_t PaletteColours9[];  // 48: zone 5
extern const uint8_t PaletteColours10[]; // 64
extern const uint8_t PaletteColours11[]; // 64: zone 1 act 3, alternate target
extern const uint8_t PaletteColours12[]; // 48: zone 1 act 3
extern const uint8_t PaletteColours13[]; // 64: zone 1 acts 0..2, alternate target
extern const uint8_t PaletteColours14[]; // 48: zone 5 acts 1 and 2
extern const uint8_t PaletteColours15[]; // 16: zone 1 acts 0..2, alternate line 0
extern const uint8_t PaletteColours16[]; // 16: zone 1 act 3, alternate line 0
extern const uint8_t PaletteColours17[]; // 64
extern const uint8_t PaletteColours18[]; // 32
extern const uint8_t PaletteColours19[]; // 64
