// The compiled-in mappings of the common level objects (explosion, title card, game-over
// text), made at build time from content/art, and the title card's slide table.
// Mapping words are big-endian.
#pragma once
#include <cstdint>

#include "assets/data/art_streams.h" // the explosion and game-over patterns (lists 2, 3)

// 5 frames over the explosion patterns of art list 2 (art_tile 0x05A0): 0 a small
// 3 x 2-cell puff, 1 and 2 one 4 x 4-cell cloud each, 3 and 4 a cloud mirrored into
// four quarters.
extern const uint8_t ExplosionMappings[];

// 4 frames of two 4 x 2-cell pieces over the game-over letters of art list 3
// (art_tile 0x855E): 0 the word GAME left of the position (pieces at x -72 and -40),
// 1 the word OVER right of it (8 and 40); 2 and 3 repeat them.
extern const uint8_t GameOverMappings[];

// 12 frames over TitleCardArt (art_tile 0x8580), each letter one 2 x 2-cell piece:
// 0..5 the zones' names, 6 the word ZONE, 7..9 the act numbers 1..3, 10 the oval,
// 11 the further name of the last zone's final act.
extern const uint8_t TitleCardMappings[];

// Per title card, for the pieces name, zone word, act number and oval: the start x and
// the target x, in sprite coordinates (128 is the picture's left edge, 327 its centre).
struct TitleCardSlide {
    int16_t start_x;
    int16_t target_x;
};
constexpr int kTitleCardRows = 7;
constexpr int kTitleCardPieces = 4;
extern const TitleCardSlide TitleCardTable[kTitleCardRows][kTitleCardPieces];
