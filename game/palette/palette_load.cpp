// The palette loaders: copy one colour set of the palette table into a buffer, swapping
// the big-endian words of the game data into host order.
#include "assets/format/bytes.h"
#include "game/palette/palette.h"

namespace {
// The entry's destination names a colour index of Palette; the same index is used in
// whichever buffer is being loaded.
void LoadInto(uint16_t* buffer, int32_t number) {
    const PaletteEntry& entry = PaletteTable[number];
    const uint8_t* in = entry.source;
    uint16_t* out = buffer + (entry.destination - Palette);
    for (uint64_t i = 0; i < entry.count; ++i, in += 2)
        out[i] = Bytes_ReadBE16(in);
}
} // namespace

void Palette_Load(int32_t number) {
    LoadInto(Palette, number);
}

void Palette_LoadTarget(int32_t number) {
    LoadInto(PaletteTarget, number);
}

void Palette_LoadAlt(int32_t number) {
    LoadInto(PaletteAlt, number);
}

void Palette_LoadAltTarget(int32_t number) {
    LoadInto(PaletteAltTarget, number);
}
