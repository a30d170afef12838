// The compiled-in art of the logo screen and the intro scene, made at build time from
// the sources under content/logo and content/intro (pattern sheets, pictures and
// sprite sheets drawn by tools/artgen/screens). Words are big-endian.
#pragma once
#include <cstdint>

// Logo screen.
extern const uint8_t LogoArt[]; // tile-art stream: patterns 0..122, pattern 0 blank
// 24 x 8 name-table words: lines 1..3, patterns 1..18; laid out by rule in
// game/screens/logo_strip_map.cpp (each section of the strip has its own palette line).
extern const uint8_t* const LogoStripMap;
extern const uint8_t LogoPictureMap[]; // 40 x 28 name-table words: line 0, patterns 0..122

// Intro scene.
extern const uint8_t
    IntroActorArt[]; // tile-art stream to pattern 1: critters 1..48, banner 49..122
extern const uint8_t IntroBigActorArt[]; // tile-art stream to pattern 0x200: the flier
extern const uint8_t IntroRunnerArt[];   // tile-art stream to pattern 0x400: the runner
extern const uint8_t IntroTextArt[];     // tile-art stream to pattern 0x480: the text line
extern const uint8_t IntroTextRowMap[];  // sliding-window stream of 32 name-table words
extern const uint8_t IntroBannerMap[];   // sliding-window stream of 3 x 35 name-table words
extern const uint8_t
    IntroBigActorMaps[]; // sliding-window stream of the flier's four maps (1,890 bytes)
extern const uint8_t IntroActorMappings[];  // one frame: a 4 x 4-cell piece at (-16, -16)
extern const uint8_t IntroRunnerMappings[]; // six run frames
