// The compiled-in tables as the game receives them: the art streams decode to their
// exact pattern counts in the right mode, the title card's stream stops below plane A,
// the animated level art has frames a block can show, the palettes, demos, icon and
// collision shapes keep the values the game relies on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "assets/data/anim_art.h"
#include "assets/data/art_streams.h"
#include "assets/data/collision_shapes.h"
#include "assets/data/demo_streams.h"
#include "assets/data/palettes.h"
#include "assets/data/window_icon.h"
#include "assets/decomp.h"
#include "vdp/vdp.h"

// The credits page's art (declared in content/title/title_assets.h; named here so that
// editing the title's sources does not rebuild this test).
extern const uint8_t CreditsArt[];

namespace {

TEST(ArtStreams, EveryListEntryHoldsItsCountInItsMode) {
    struct Stream {
        const uint8_t* art;
        int patterns;
        bool xor_mode;
    };
    const Stream streams[] = {
        {ArtList0_0Art, 10, true},   {ArtList0_1Art, 24, true},   {ArtList0_2Art, 12, true},
        {ArtList0_3Art, 14, false},  {ArtList0_4Art, 9, true},    {ArtList2_0Art, 96, true},
        {ArtList3_0Art, 34, true},   {ArtList4_0Art, 461, true},  {ArtList4_1Art, 369, true},
        {ArtList4_2Art, 4, false},   {ArtList4_3Art, 24, true},   {ArtList4_4Art, 68, false},
        {ArtList4_5Art, 55, true},   {ArtList4_6Art, 32, true},   {ArtList4_7Art, 85, false},
        {ArtList4_8Art, 29, false},  {ArtList4_9Art, 8, true},    {ArtList4_10Art, 16, false},
        {ArtList4_11Art, 14, true},  {ArtList5_0Art, 14, true},   {ArtList5_1Art, 10, false},
        {ArtList5_2Art, 18, true},   {ArtList5_3Art, 38, true},   {ArtList5_4Art, 12, true},
        {ArtList5_5Art, 12, true},   {ArtList6_0Art, 454, true},  {ArtList8_0Art, 663, true},
        {ArtList10_0Art, 874, true}, {ArtList12_0Art, 882, true}, {ArtList14_0Art, 681, true},
    };
    for (const Stream& s : streams) {
        int header = s.art[0] << 8 | s.art[1];
        EXPECT_EQ(header & 0x7FFF, s.patterns);
        EXPECT_EQ((header & 0x8000) != 0, s.xor_mode) << s.patterns;
        // Decoding writes exactly the counted patterns and nothing behind them.
        std::memset(Vdp.vram, 0xCC, sizeof Vdp.vram);
        VDP_SeekVRAM(0);
        Decomp_TileArt(s.art);
        EXPECT_EQ(Vdp.vram_cursor, uint32_t(s.patterns * 32));
        EXPECT_EQ(Vdp.vram[s.patterns * 32], 0xCC);
    }
}

// Art decoded to pattern 0 while the rest of the planes is cleared keeps pattern 0
// blank: every name-table word 0 shows it.
TEST(ArtStreams, PatternZeroBlankUnderClearedPlanes) {
    const std::pair<const char*, const uint8_t*> streams[] = {{"CreditsArt", CreditsArt}};
    for (const auto& [name, art] : streams) {
        std::memset(Vdp.vram, 0xCC, 32);
        VDP_SeekVRAM(0);
        Decomp_TileArt(art);
        for (int i = 0; i < 32; i++)
            ASSERT_EQ(Vdp.vram[i], 0) << name << " byte " << i;
    }
}

uint16_t Word(const uint8_t* p, int i) {
    return uint16_t(p[2 * i] << 8 | p[2 * i + 1]);
}

// The first zone's animated art: every cell of a group's first frame is drawn (a block
// cell finds its slot by looking like it) and unlike the others, and every frame shows
// something the one before it did not.
TEST(AnimatedArt, FirstFramesDistinctAndEveryFrameNew) {
    const struct {
        const uint8_t* frames;
        int count, patterns;
    } groups[] = {{ArtAnimFramesA, anim_art::kFramesA, anim_art::kPatternsA},
                  {ArtAnimFramesB, anim_art::kFramesB, anim_art::kPatternsB},
                  {ArtAnimFramesC, anim_art::kFramesC, anim_art::kPatternsC}};
    const uint8_t blank[32] = {};
    for (int g = 0; g < 3; g++) {
        const int bytes = groups[g].patterns * 32;
        std::set<std::vector<uint8_t>> first;
        for (int k = 0; k < groups[g].patterns; k++) {
            const uint8_t* p = groups[g].frames + k * 32;
            EXPECT_NE(std::memcmp(p, blank, 32), 0) << "group " << g << " pattern " << k;
            first.insert(std::vector<uint8_t>(p, p + 32));
        }
        EXPECT_EQ(first.size(), size_t(groups[g].patterns)) << "group " << g;
        for (int f = 1; f < groups[g].count; f++)
            for (int e = 0; e < f; e++)
                EXPECT_NE(std::memcmp(groups[g].frames + f * bytes, groups[g].frames + e * bytes,
                                      size_t(bytes)),
                          0)
                    << "group " << g << ": frames " << e << " and " << f;
    }
}

// The title card's patterns, decoded at 0xB000, end before the plane A name table at
// 0xC000.
TEST(ArtStreams, TitleCardArtEndsBelowPlaneA) {
    int patterns = (TitleCardArt[0] << 8 | TitleCardArt[1]) & 0x7FFF;
    EXPECT_GT(patterns, 0);
    EXPECT_LE(patterns, 128);
    std::memset(Vdp.vram, 0xCC, sizeof Vdp.vram);
    VDP_SeekVRAM(0xB000);
    Decomp_TileArt(TitleCardArt);
    EXPECT_EQ(Vdp.vram_cursor, uint32_t(0xB000 + patterns * 32));
    EXPECT_LE(Vdp.vram_cursor, 0xC000u);
    EXPECT_EQ(Vdp.vram[0xC000], 0xCC);
    // Whole pieces: four patterns a glyph, sixteen for the oval, so letter k starts at
    // pattern 4k.
    EXPECT_EQ(patterns % 4, 0);
}

TEST(Palettes, FixedColoursAndLevels) {
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(Word(PaletteColours0, i), 0x0EEE) << i;
    // The title's backdrop is the first zone's background, drawn in lines 2 and 3: the
    // title palette carries those lines as the level does. Lines 0 and 1 are the emblem's
    // and the mascot's own.
    for (int i = 32; i < 64; i++)
        EXPECT_EQ(Word(PaletteColours1, i), Word(PaletteColours4, i - 16)) << i;
    int differing = 0;
    for (int i = 16; i < 32; i++)
        differing += Word(PaletteColours1, i) != Word(PaletteColours4, i - 16);
    EXPECT_GT(differing, 0) << "the mascot's line is the zone's terrain line";
    // Only the three level bits of each component are used.
    const std::pair<const uint8_t*, int> entries[] = {
        {PaletteColours0, 64},  {PaletteColours1, 64},  {PaletteColours2, 64},
        {PaletteColours3, 16},  {PaletteColours4, 48},  {PaletteColours5, 48},
        {PaletteColours6, 48},  {PaletteColours7, 48},  {PaletteColours8, 48},
        {PaletteColours9, 48},  {PaletteColours10, 64}, {PaletteColours11, 64},
        {PaletteColours12, 48}, {PaletteColours13, 64}, {PaletteColours14, 48},
        {PaletteColours15, 16}, {PaletteColours16, 16}, {PaletteColours17, 64},
        {PaletteColours18, 32}, {PaletteColours19, 64}};
    for (const auto& [colours, count] : entries)
        for (int i = 0; i < count; i++)
            EXPECT_EQ(Word(colours, i) & ~0x0EEE, 0) << i;
}

int DemoFrames(const uint8_t* stream, int entries) {
    int frames = stream[1] ? stream[1] : 256;
    for (int i = 1; i < entries; i++)
        frames += stream[2 * i + 1] + 1;
    return frames;
}

TEST(Demos, TableAndStreamsAsPlaybackReadsThem) {
    EXPECT_EQ(DemoTable[0], DemoStreamA);
    EXPECT_EQ(DemoTable[1], DemoStreamA);
    EXPECT_EQ(DemoTable[2], DemoStreamB);
    EXPECT_EQ(DemoTable[3], DemoStreamB);
    EXPECT_EQ(DemoTable[4], DemoStreamC);
    EXPECT_EQ(DemoTable[5], DemoStreamC);
    EXPECT_EQ(std::set<const uint8_t*>(DemoTable, DemoTable + 16).size(), 13u);
    const uint8_t opening[] = {0x00, 0x4A, 0x08, 0x61};
    EXPECT_EQ(std::memcmp(DemoStreamA, opening, 4), 0);
    const std::pair<const uint8_t*, int> streams[] = {
        {DemoStreamA, 64}, {DemoStreamB, 152}, {DemoStreamC, 64}};
    for (const auto& [stream, entries] : streams) {
        EXPECT_GT(DemoFrames(stream, entries), 2000);
        EXPECT_EQ(stream[2 * entries - 2], 0); // the tail is (0, 0)
        EXPECT_EQ(stream[2 * entries - 1], 0);
        for (int i = 0; i < entries; i++)
            EXPECT_EQ(stream[2 * i] & 0x80, 0) << "Start held in a demo";
    }
}

// The demo manifest fixes every stream's exact entry count (the compiler pads each
// stream to it and refuses a script that needs more): streams A, B and C hold 64, 152
// and 64 entries and serve zones 0 to 5 in pairs; the ten further streams hold 16 to
// 128 entries each.
TEST(Demos, ManifestGivesEachStreamItsEntryCount) {
    std::ifstream in(std::string(ZORVAN_SOURCE_DIR) + "/content/demos/demos.json");
    ASSERT_TRUE(in);
    nlohmann::json j = nlohmann::json::parse(in);
    std::map<std::string, int> entries;
    for (const auto& s : j["streams"])
        entries[s["name"].get<std::string>()] = s["entries"].get<int>();
    const auto& table = j["table"];
    ASSERT_EQ(table.size(), 16u);
    const int pairs[3] = {64, 152, 64};
    std::set<std::string> names;
    for (int i = 0; i < 16; i++) {
        std::string name = table[size_t(i)].get<std::string>();
        ASSERT_TRUE(entries.count(name)) << "table[" << i << "]";
        if (i < 6) {
            EXPECT_EQ(entries[name], pairs[i / 2]) << "table[" << i << "] " << name;
            if (i % 2) {
                EXPECT_EQ(name, table[size_t(i - 1)].get<std::string>()) << i;
            }
        } else {
            EXPECT_GE(entries[name], 16) << "table[" << i << "] " << name;
            EXPECT_LE(entries[name], 128) << "table[" << i << "] " << name;
        }
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 13u);
}

TEST(CollisionShapes, TellingRowsOfTheDrawnShapes) {
    const int8_t half_slope_a[16] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
    const int8_t half_slope_b[16] = {9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16};
    const int8_t ceiling[16] = {0, -1, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -15};
    for (int c = 0; c < 16; c++) {
        EXPECT_EQ(CollisionHeights[0][c], 0);
        EXPECT_EQ(CollisionWidths[0][c], 0);
        EXPECT_EQ(CollisionHeights[255][c], 16);
        EXPECT_EQ(CollisionWidths[255][c], 16);
        EXPECT_EQ(CollisionHeights[8][c], 8);
        EXPECT_EQ(CollisionHeights[28][c], half_slope_a[c]);
        EXPECT_EQ(CollisionHeights[29][c], half_slope_b[c]);
        EXPECT_EQ(CollisionHeights[4][c], ceiling[c]);
    }
    EXPECT_EQ(CollisionAngles[0], 0xFF);
    EXPECT_EQ(CollisionAngles[255], 0xFF);
    EXPECT_EQ(CollisionAngles[8], 0x00);
    EXPECT_EQ(CollisionAngles[28], 0xF0);
    EXPECT_EQ(CollisionAngles[29], 0xF0);
    EXPECT_EQ(CollisionAngles[4], 0xA0);
    // Flat half block seen sideways: the bottom 8 rows are full, the top 8 empty.
    for (int r = 0; r < 16; r++)
        EXPECT_EQ(CollisionWidths[8][r], r < 8 ? 0 : 16) << r;
}

// The ground follow takes a surface of angle 0x20 or 0xA0 for the floor or the ceiling,
// but when a foot then finds no slope it turns the player by (angle + 0x20) AND 0xC0 onto
// a wall; the fall-off rule too counts 0x20 as a wall. A shape on a diagonal, in one of
// its mirrorings, would hold the player at the foot of a 45-degree ramp, so the drawn
// 45-degree shapes stand just short of it. Shape 4's 0xA0 is fixed by the game's table.
TEST(CollisionShapes, NoSlopeLiesOnADiagonal) {
    for (int s = 1; s < 255; s++) {
        if (s == 4) continue;
        const uint8_t a = CollisionAngles[s];
        if (a & 1) continue; // no particular slope
        EXPECT_NE(a & 0x3F, 0x20) << "shape " << s << " angle " << int(a);
    }
}

TEST(WindowIcon, IsAPictureNotAFill) {
    std::set<uint32_t> colours;
    for (int i = 0; i < 256; i++)
        colours.insert(
            uint32_t(WindowIcon[3 * i] << 16 | WindowIcon[3 * i + 1] << 8 | WindowIcon[3 * i + 2]));
    EXPECT_GE(colours.size(), 6u);
    EXPECT_TRUE(colours.count(0x009090)); // the hero's teal
}

} // namespace
