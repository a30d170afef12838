// The palette loaders: each copies one entry of the table, byte-swapped, into its own
// buffer at the entry's colour index and changes nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "assets/data/palettes.h"
#include "game/palette/palette.h"

namespace {

constexpr uint16_t kUntouched = 0xBEEF;

void FillBuffers() {
    for (uint16_t* buffer : {Palette, PaletteTarget, PaletteAlt, PaletteAltTarget})
        for (int i = 0; i < kPaletteColours; ++i)
            buffer[i] = kUntouched;
}

TEST(PaletteLoad, EachLoaderFillsOnlyItsBufferAtTheEntrysColours) {
    struct Loader {
        const char* name;
        void (*load)(int32_t);
        uint16_t* buffer;
    };
    const Loader loaders[] = {{"Palette_Load", Palette_Load, Palette},
                              {"Palette_LoadTarget", Palette_LoadTarget, PaletteTarget},
                              {"Palette_LoadAlt", Palette_LoadAlt, PaletteAlt},
                              {"Palette_LoadAltTarget", Palette_LoadAltTarget, PaletteAltTarget}};
    struct Entry {
        int32_t number;
        const uint8_t* colours;
        int first, count;
    };
    const Entry entries[] = {{3, PaletteColours3, 0, 16},
                             {4, PaletteColours4, 16, 48},
                             {11, PaletteColours11, 0, 64},
                             {14, PaletteColours14, 16, 48},
                             {18, PaletteColours18, 0, 32}};
    for (const Loader& loader : loaders) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(loader.name) + " of palette " + std::to_string(entry.number));
            FillBuffers();
            loader.load(entry.number);
            for (uint16_t* buffer : {Palette, PaletteTarget, PaletteAlt, PaletteAltTarget}) {
                for (int i = 0; i < kPaletteColours; ++i) {
                    uint16_t want = kUntouched;
                    if (buffer == loader.buffer && i >= entry.first &&
                        i < entry.first + entry.count) {
                        const uint8_t* word = entry.colours + 2 * (i - entry.first);
                        want = static_cast<uint16_t>(word[0] << 8 | word[1]);
                    }
                    ASSERT_EQ(buffer[i], want) << "colour " << i;
                }
            }
        }
    }
}

} // namespace
