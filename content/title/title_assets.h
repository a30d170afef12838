// The compiled-in art of the credits page and the title screen, made at build time from
// the sources in content/title (drawn by tools/artgen/title). Words are big-endian.
#pragma once
#include <cstdint>

// Credits page (palette line 0 of palette 3).
extern const uint8_t CreditsArt[];     // tile-art stream to pattern 0: the page's cells
extern const uint8_t CreditsPageMap[]; // 40 x 24 name-table words: line 0, patterns 0..165
extern const uint8_t CreditsFont[];    // tile-art stream to pattern 166: 2 x 2-cell letters

// Title (palette 1).
extern const uint8_t TitleArt[];       // tile-art stream to pattern 0x200: blank, PRESS START
                                       // TO RUN letters, then the emblem's cells
extern const uint8_t TitleEmblemMap[]; // 34 x 22 name-table words: line 0, patterns 0x200..
extern const uint8_t TitleMascotArt[]; // tile-art stream to pattern 0x300: the mascot's pieces
extern const uint8_t TitleMascotMappings[]; // eight frames, every piece right of and below
                                            // the object's position
extern const uint8_t TitleMascotAnim[];     // frames 0..7, then 6 and 7 for ever
extern const uint8_t TitleMarkArt[];        // tile-art stream to pattern 0x510: 2 patterns
