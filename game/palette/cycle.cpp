// Colour cycling of the first zone: every six frames colours 40 to 43 of Palette take
// the next row of a four-row table, so the four colours appear to flow along.
#include "game/palette/cycle.h"

#include "assets/format/bytes.h"
#include "game/palette/palette.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"

LEVEL_RAM int16_t PaletteCycleTimer;
LEVEL_RAM uint16_t PaletteCycleStep;

// Row k is the base colours rotated right by k places.
const uint8_t TitleCycleTable[kCycleRows * kCycleColours * 2] = {
    0x0C, 0x42, 0x0E, 0x86, 0x0E, 0xCA, 0x0E, 0xEC, //
    0x0E, 0xEC, 0x0C, 0x42, 0x0E, 0x86, 0x0E, 0xCA, //
    0x0E, 0xCA, 0x0E, 0xEC, 0x0C, 0x42, 0x0E, 0x86, //
    0x0E, 0x86, 0x0E, 0xCA, 0x0E, 0xEC, 0x0C, 0x42, //
};
const uint8_t ZoneCycleTable[kCycleRows * kCycleColours * 2] = {
    0x0A, 0x86, 0x0E, 0x86, 0x0E, 0xA8, 0x0E, 0xCA, //
    0x0E, 0xCA, 0x0A, 0x86, 0x0E, 0x86, 0x0E, 0xA8, //
    0x0E, 0xA8, 0x0E, 0xCA, 0x0A, 0x86, 0x0E, 0x86, //
    0x0E, 0x86, 0x0E, 0xA8, 0x0E, 0xCA, 0x0A, 0x86, //
};

namespace {
void CycleStep(const uint8_t* table) {
    if (--PaletteCycleTimer >= 0) return;
    PaletteCycleTimer = kCycleDelay;
    ++PaletteCycleStep;
    const uint8_t* row = table + (PaletteCycleStep & 3) * kCycleColours * 2;
    for (int i = 0; i < kCycleColours; ++i)
        Palette[kCycleFirstColour + i] = Bytes_ReadBE16(row + 2 * i);
}
} // namespace

void Palette_CycleTitle() {
    CycleStep(TitleCycleTable);
}

void Palette_CycleZone() {
    uint8_t zone = static_cast<uint8_t>(ZoneAct >> 8);
    if (zone != 0 && zone != 6) return;
    CycleStep(ZoneCycleTable);
}
