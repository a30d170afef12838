// The four palette buffers of game RAM and the compiled-in palette table. Game code
// loads colour sets into the buffers, fades and cycles them there, and the frame
// routines copy Palette (or PaletteAlt when selected) into CRAM once per frame.
#pragma once
#include <cstdint>

constexpr int kPaletteColours = 64; // four lines of 16 colour words, as CRAM
constexpr int kPaletteCount = 20;   // entries of PaletteTable

extern uint16_t Palette[kPaletteColours];          // working palette, normally uploaded
extern uint16_t PaletteTarget[kPaletteColours];    // what Palette fades towards
extern uint16_t PaletteAlt[kPaletteColours];       // alternative working palette
extern uint16_t PaletteAltTarget[kPaletteColours]; // what PaletteAlt fades towards
// 0: the frame routines upload Palette; any other value: PaletteAlt.
extern uint8_t PaletteAltSelect;

// One colour set of the table.
struct PaletteEntry {
    const uint8_t* source; // big-endian colour words, count of them
    uint16_t* destination; // colour 0 or 16 of Palette; names the index in any buffer
    uint64_t count;        // colour words to copy: 16, 32, 48 or 64
};

extern const PaletteEntry PaletteTable[kPaletteCount];

// Copy palette number n (0..19, not range-tested) byte-swapped into one buffer at the
// entry's colour index; nothing else changes and nothing is uploaded.
void Palette_Load(int32_t number);
void Palette_LoadTarget(int32_t number);
void Palette_LoadAlt(int32_t number);
void Palette_LoadAltTarget(int32_t number);
