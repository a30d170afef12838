// The logo and intro art against the layouts the screens rely on: pattern ranges,
// palette lines and priority of every map word, the large actor's 1,890 bytes of maps,
// the mappings' shapes, and a strip whose colours run left to right through all three
// of its palette lines (so the sweep reads as a sweep).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "assets/data/screens_data.h"
#include "assets/decomp.h"
#include "vdp/vdp.h"

namespace {

uint16_t Be16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

int PatternCount(const uint8_t* stream) {
    return Be16(stream) & 0x7FFF;
}

// Pixel (x, y) of pattern p as it shows through a name-table word's flips.
int Pixel(uint16_t word, int x, int y) {
    if (word & 0x0800) x = 7 - x;
    if (word & 0x1000) y = 7 - y;
    uint8_t b = Vdp.vram[(word & 0x7FF) * 32 + y * 4 + x / 2];
    return x % 2 == 0 ? b >> 4 : b & 15;
}

struct MapRule {
    const char* name;
    std::vector<uint16_t> words;
    uint16_t first, last; // pattern range
    uint16_t fixed_bits;  // palette line and priority every word carries
};

std::vector<uint16_t> Words(const uint8_t* bytes, int count) {
    std::vector<uint16_t> w;
    for (int i = 0; i < count; i++)
        w.push_back(Be16(bytes + 2 * i));
    return w;
}

std::vector<uint16_t> Unpacked(const uint8_t* stream, int count, int* size = nullptr) {
    static uint8_t buffer[8192];
    std::memset(buffer, 0xA5, sizeof buffer);
    Decomp_SlidingWindow(stream, buffer);
    if (size != nullptr) {
        *size = 0;
        for (int i = sizeof buffer - 1; i >= 0; i--)
            if (buffer[i] != 0xA5) {
                *size = i + 1;
                break;
            }
    }
    return Words(buffer, count);
}

} // namespace

TEST(ScreensContent, MapWordsKeepTheirPatternRangesLinesAndPriority) {
    int big_size = 0;
    const MapRule rules[] = {
        {"LogoPictureMap", Words(LogoPictureMap, 40 * 28), 0, 122, 0x0000},
        {"IntroBannerMap", Unpacked(IntroBannerMap, 3 * 35), 49, 122, 0x0000},
        {"IntroTextRowMap", Unpacked(IntroTextRowMap, 32), 0x480, 0x491, 0x8000},
        {"IntroBigActorMaps", Unpacked(IntroBigActorMaps, 945, &big_size), 0x200, 0x28A, 0x6000},
    };
    for (const MapRule& r : rules)
        for (size_t i = 0; i < r.words.size(); i++) {
            uint16_t w = r.words[i];
            ASSERT_GE(w & 0x7FF, r.first) << r.name << " word " << i;
            ASSERT_LE(w & 0x7FF, r.last) << r.name << " word " << i;
            ASSERT_EQ(w & 0xE000, r.fixed_bits) << r.name << " word " << i;
        }
    EXPECT_EQ(big_size, 1890);
}

TEST(ScreensContent, ArtStreamsFitTheirPatternRooms) {
    EXPECT_LE(PatternCount(LogoArt), 123);
    EXPECT_LE(PatternCount(IntroActorArt), 122);
    EXPECT_LE(PatternCount(IntroBigActorArt), 139);
    EXPECT_LE(PatternCount(IntroRunnerArt), 0x480 - 0x400);
    EXPECT_EQ(PatternCount(IntroTextArt), 18);

    VDP_SeekVRAM(0);
    Decomp_TileArt(LogoArt);
    for (int i = 0; i < 32; i++)
        ASSERT_EQ(Vdp.vram[i], 0) << "pattern 0 must stay blank";
}

TEST(ScreensContent, StripColoursRunLeftToRightThroughLines1To3) {
    VDP_SeekVRAM(0);
    Decomp_TileArt(LogoArt);
    std::vector<int> column_colour(192, -1);
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 24; c++) {
            uint16_t w = Be16(LogoStripMap + 2 * (r * 24 + c));
            ASSERT_EQ(w & 0x8000, 0);
            ASSERT_EQ((w >> 13) & 3, 1 + c / 8) << "cell " << c;
            ASSERT_GE(w & 0x7FF, 1);
            ASSERT_LE(w & 0x7FF, 18);
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++) {
                    int p = Pixel(w, x, y);
                    if (p == 0) continue;
                    int colour = ((w >> 13) & 3) * 16 + p;
                    int& seen = column_colour[static_cast<size_t>(c * 8 + x)];
                    ASSERT_TRUE(seen == -1 || seen == colour)
                        << "column " << c * 8 + x << " mixes colours";
                    seen = colour;
                }
        }
    std::set<int> colours;
    int last = 0;
    for (int x = 0; x < 192; x++) {
        if (column_colour[x] < 0) continue;
        EXPECT_GE(column_colour[x], last) << "column " << x;
        last = column_colour[x];
        colours.insert(last);
    }
    std::set<int> wanted;
    for (int i = 17; i < 64; i++)
        if (i % 16 != 0) wanted.insert(i);
    EXPECT_EQ(colours, wanted);
}

TEST(ScreensContent, MappingsHaveTheirShapes) {
    // The small actors: one frame, one 4 x 4-cell piece centred on the position.
    ASSERT_EQ(Be16(IntroActorMappings), 2);
    const uint8_t* f = IntroActorMappings + 2;
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(static_cast<int8_t>(f[1]), -16);
    EXPECT_EQ(f[2], 0x0F);
    EXPECT_EQ(Be16(f + 3), 0);
    EXPECT_EQ(static_cast<int8_t>(f[5]), -16);

    // The runner: six frames of 2 to 4 pieces, patterns inside its own art, no palette
    // or priority bits (its art_tile gives line 3).
    const int patterns = PatternCount(IntroRunnerArt);
    for (int frame = 0; frame < 6; frame++) {
        const uint8_t* p = IntroRunnerMappings + Be16(IntroRunnerMappings + 2 * frame);
        int pieces = p[0];
        EXPECT_GE(pieces, 2) << "frame " << frame;
        EXPECT_LE(pieces, 4) << "frame " << frame;
        for (int k = 0; k < pieces; k++) {
            const uint8_t* piece = p + 1 + 5 * k;
            int cells = ((piece[1] >> 2 & 3) + 1) * ((piece[1] & 3) + 1);
            uint16_t word = Be16(piece + 2);
            EXPECT_EQ(word & 0xF800, 0) << "frame " << frame;
            EXPECT_LE((word & 0x7FF) + cells, patterns) << "frame " << frame;
        }
    }
}
