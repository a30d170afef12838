// The compiled-in tile-art streams of the art lists, one per list entry. The streams are
// made at build time from the art sources under content/art (or, where no art has been
// drawn yet, by the placeholder generator); each holds exactly the pattern count noted
// beside it, X marking the streams stored in XOR mode. ArtList<L>_<E>Art is entry E of
// list L, in the order the list queues them.
#pragma once
#include <cstdint>

// List 0: title screen and common objects.
extern const uint8_t ArtList0_0Art[]; // 10 X, to 0xF400
extern const uint8_t ArtList0_1Art[]; // 24 X, to 0xD940
extern const uint8_t ArtList0_2Art[]; // 12 X, to 0xFA80
extern const uint8_t ArtList0_3Art[]; // 14, to 0xF640: rings
extern const uint8_t ArtList0_4Art[]; // 9 X, to 0xF2E0

// List 2: explosions.
extern const uint8_t ArtList2_0Art[]; // 96 X, to 0xB400

// List 3: game-over text.
extern const uint8_t ArtList3_0Art[]; // 34 X, to 0xABC0

// List 4: first zone's level patterns and enemies.
extern const uint8_t ArtList4_0Art[];  // 461 X, to 0x0000: level patterns
extern const uint8_t ArtList4_1Art[];  // 369 X, to 0x39A0: level patterns
extern const uint8_t ArtList4_2Art[];  // 4, to 0x6B00
extern const uint8_t ArtList4_3Art[];  // 24 X, to 0x7A00: rock
extern const uint8_t ArtList4_4Art[];  // 68, to 0x8000: crab
extern const uint8_t ArtList4_5Art[];  // 55 X, to 0x8880: bee and its missile
extern const uint8_t ArtList4_6Art[];  // 32 X, to 0x8F60: fish
extern const uint8_t ArtList4_7Art[];  // 85, to 0x9360: lizard
extern const uint8_t ArtList4_8Art[];  // 29, to 0x9E00: beetle
extern const uint8_t ArtList4_9Art[];  // 8 X, to 0xA360
extern const uint8_t ArtList4_10Art[]; // 16, to 0xA460: spring
extern const uint8_t ArtList4_11Art[]; // 14 X, to 0xA660: spring

// List 5: first zone's scenery.
extern const uint8_t ArtList5_0Art[]; // 14 X, to 0x7000
extern const uint8_t ArtList5_1Art[]; // 10, to 0x71C0: bridge
extern const uint8_t ArtList5_2Art[]; // 18 X, to 0x7300
extern const uint8_t ArtList5_3Art[]; // 38 X, to 0x7540
extern const uint8_t ArtList5_4Art[]; // 12 X, to 0xA1E0
extern const uint8_t ArtList5_5Art[]; // 12 X, to 0x6980: wall pillar

// Lists 6, 8, 10, 12, 14: the other zones' level patterns.
extern const uint8_t ArtList6_0Art[];  // 454 X, to 0x0000
extern const uint8_t ArtList8_0Art[];  // 663 X, to 0x0000
extern const uint8_t ArtList10_0Art[]; // 874 X, to 0x0000
extern const uint8_t ArtList12_0Art[]; // 882 X, to 0x0000
extern const uint8_t ArtList14_0Art[]; // 681 X, to 0x0000

// In no list: the title card's own patterns, decoded by the level mode straight to
// 0xB000 (pattern 0x580). At most 128 patterns, ending at the plane A name table
// (0xC000); the explosions of list 2 are decoded over their upper part when the card
// leaves.
extern const uint8_t TitleCardArt[];
