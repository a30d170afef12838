// The palette loaders: each copies one entry of the table, byte-swapped, into its own
// buffer at the entry's colour index and changes nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "assets/data/palettes.h"
#include "game/palette/palette.h"

namespace {

// Runs every loader against every table entry and checks all four buffers after each load. The
// buffers are first filled with this marker, which has bits outside the 0x0EEE colour mask, so a
// colour that was not written can be told from a loaded one. The expected words are built from the
// entry's raw bytes.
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
    // Every entry of the table, with the first colour and count it must have.
    const Entry entries[] = {
        {0, PaletteColours0, 0, 64},    {1, PaletteColours1, 0, 64},
        {2, PaletteColours2, 0, 64},    {3, PaletteColours3, 0, 16},
        {4, PaletteColours4, 16, 48},   {5, PaletteColours5, 16, 48},
        {6, PaletteColours6, 16, 48},   {7, PaletteColours7, 16, 48},
        {8, PaletteColours8, 16, 48},   {9, PaletteColours9, 16, 48},
        {10, PaletteColours10, 0, 64},  {11, PaletteColours11, 0, 64},
        {12, PaletteColours12, 16, 48}, {13, PaletteColours13, 0, 64},
        {14, PaletteColours14, 16, 48}, {15, PaletteColours15, 0, 16},
        {16, PaletteColours16, 0, 16},  {17, PaletteColours17, 0, 64},
        {18, PaletteColours18, 0, 32},  {19, PaletteColours19, 0, 64},
    };
    // Ties the list to the table size: adding a palette stops the build until its row is added
    // here.
    static_assert(std::size(entries) == kPaletteCount);
    for (const Loader& loader : loaders) {
        for (const Entry& entry : entries) {
            SCOPED_TRACE(std::string(loader.name) + " of palette " + std::to_string(entry.number));
            // Refilled before each load, since colours left by the previous entry could hide a
            // missing or misplaced write.
            FillBuffers();
            loader.load(entry.number);
            for (uint16_t* buffer : {Palette, PaletteTarget, PaletteAlt, PaletteAltTarget}) {
                for (int i = 0; i < kPaletteColours; ++i) {
                    uint16_t want = kUntouched;
                    // Only the loader's own buffer may change, and only inside the entry's range:
                    // first 16 with count 48 covers colours 16 to 63, so 0 to 15 keep the marker.
                    if (buffer == loader.buffer && i >= entry.first &&
                        i < entry.first + entry.count) {
                        // The source starts at the entry's first colour, not at colour 0: with
                        // first 16, colour 20 is read from byte 8.
                        const uint8_t* word = entry.colours + 2 * (i - entry.first);
                        // The high byte comes first in the table, so bytes 0x0E, 0xCA give 0x0ECA
                        // whatever the byte order of the machine.
                        want = static_cast<uint16_t>(word[0] << 8 | word[1]);
                    }
                    ASSERT_EQ(buffer[i], want) << "colour " << i;
                }
            }
        }
    }
}

} // namespace
