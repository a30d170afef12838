// Palette fades: blocking 22-frame fades from black to the target buffers and back to
// black, one component level per frame, and a single fade-out step for modes that fade
// while their own loop runs. The art queue keeps decoding during the blocking fades.
#pragma once
#include <cstdint>

// A run of palette colours.
struct ColourRange {
    uint8_t first; // first colour index
    uint8_t count; // number of colours
};

// The colours a fade step touches; read afresh at every step.
extern ColourRange FadeRange;

constexpr int kFadeFrames = 22;

// One level towards target (blue first, then green, then red; whole-word comparisons).
uint16_t Palette_FadeInColour(uint16_t colour, uint16_t target);
// One level towards black (red first, then green, then blue).
uint16_t Palette_FadeOutColour(uint16_t colour);

// Blackens first..first+count-1 of Palette, then fades Palette and PaletteAlt towards
// their targets over that range, 22 frames.
void Palette_FadeIn(uint8_t first, uint8_t count);
// Palette_FadeIn over all 64 colours.
void Palette_FadeInAll();
// Fades all 64 colours of Palette and PaletteAlt to black, 22 frames.
void Palette_FadeOut();
// One fade-to-black step over FadeRange; no waiting, no art queue.
void Palette_FadeOutStep();
