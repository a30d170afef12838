// Small hand-made pictures whose result is plain to see: layering and priority, the
// per-line sprite budget, sprite chains and screen edges, scrolling, the raster split,
// colour conversion, and the order of work around one rendered frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game_layout.h"
#include "platform/host.h"
#include "vdp/rasterizer.h"

namespace {
using namespace vdp_test;

void Put16(uint32_t address, uint16_t value) {
    std::memcpy(&Vdp.vram[address], &value, 2);
}

void SolidPattern(unsigned pattern, unsigned colour) {
    std::memset(&Vdp.vram[pattern * 32], static_cast<int>(colour << 4 | colour), 32);
}

void SetCell(uint32_t plane, unsigned column, unsigned row, uint16_t word) {
    Put16(plane + 2 * (row * 64 + column), word);
}

// A sprite at screen position (x, y), w by h cells.
void SetSprite(unsigned k, int x, int y, int w, int h, uint16_t tile, unsigned link = 0) {
    const uint32_t at = kSprites + 8 * k;
    Put16(at, static_cast<uint16_t>(y + 128));
    Put16(at + 2, static_cast<uint16_t>((w - 1) << 10 | (h - 1) << 8 | link));
    Put16(at + 4, tile);
    Put16(at + 6, static_cast<uint16_t>(x + 128));
}

// The CRAM index shown at a visible pixel, found from its output colour.
int IndexAt(int x, int y) {
    for (int i = 0; i < 64; ++i)
        if (Vdp.colour_table[i] == Vdp.frame_buffer[y][vdp::kMargin + x]) return i;
    return -1;
}

// The cases write VRAM directly, past the VDP's write path.
std::string Rasterize() {
    VDP_InvalidateCaches();
    testing::internal::CaptureStdout();
    VDP_RasterizeFrame();
    return testing::internal::GetCapturedStdout();
}

TEST(Rasterizer, SpriteOverPlaneA) {
    CleanVdp();
    SolidPattern(1, 3);
    SolidPattern(2, 4);
    SetCell(kPlaneA, 1, 1, 1);               // pixels 8..15 of lines 8..15
    SetSprite(0, 12, 12, 1, 1, 1 << 13 | 2); // palette line 1: index 20
    EXPECT_EQ(Rasterize(), "");
    EXPECT_EQ(IndexAt(8, 8), 3);
    EXPECT_EQ(IndexAt(11, 12), 3);
    EXPECT_EQ(IndexAt(12, 12), 20);
    EXPECT_EQ(IndexAt(19, 19), 20);
    EXPECT_EQ(IndexAt(12, 11), 3);
    EXPECT_EQ(IndexAt(20, 20), 0); // backdrop
}

TEST(Rasterizer, PriorityBetweenPlanesAndSprites) {
    struct Case {
        const char* what;
        uint16_t plane_a, plane_b, first_sprite, second_sprite;
        int expected;
    };
    constexpr uint16_t kHigh = 0x8000;
    const Case cases[] = {
        {"high plane A hides a low sprite, and the later high sprite behind it", kHigh | 1, 0,
         1 << 13 | 2, kHigh | 2 << 13 | 2, 3},
        {"a high sprite is in front of a high plane", kHigh | 1, 0, kHigh | 1 << 13 | 2,
         2 << 13 | 2, 20},
        {"a low sprite is in front of a low plane", 1, 0, 1 << 13 | 2, 2 << 13 | 2, 20},
        {"a second sprite only shows where the first is transparent", 1, 0, 1 << 13 | 0,
         2 << 13 | 2, 36},
        {"high plane B stays in front of high plane A", kHigh | 1, kHigh | 3 << 13 | 3, 0, 0, 51},
        {"plane A covers low plane B", 1, 3 << 13 | 3, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CleanVdp();
        SolidPattern(1, 3);
        SolidPattern(2, 4);
        SolidPattern(3, 3);
        SetCell(kPlaneA, 1, 1, c.plane_a);
        SetCell(kPlaneB, 1, 1, c.plane_b);
        SetSprite(0, 8, 8, 1, 1, c.first_sprite, 1);
        SetSprite(1, 8, 8, 1, 1, c.second_sprite);
        Rasterize();
        EXPECT_EQ(IndexAt(8, 8), c.expected);
        EXPECT_EQ(IndexAt(15, 15), c.expected);
    }
}

TEST(Rasterizer, LineBudgetStopsAtTheFirstSpriteThatDoesNotFit) {
    CleanVdp();
    for (unsigned p = 2; p < 6; ++p)
        SolidPattern(p, 4);
    for (unsigned k = 0; k < 11; ++k)
        SetSprite(k, 32 * static_cast<int>(k), 50, 4, 1, 2, k + 1);
    SetSprite(11, 360, 50, 1, 1, 2);
    Rasterize();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(IndexAt(32 * k + 1, 50), 4) << "sprite " << k;
    EXPECT_EQ(IndexAt(321, 50), 0);
    EXPECT_EQ(IndexAt(361, 50), 0);
    EXPECT_EQ(Vdp.line_sprites[50].count, 10);
    EXPECT_EQ(Vdp.line_sprites[50].width_cells, 45);
}

TEST(Rasterizer, SpriteListsFollowTheChainAndClipToThePicture) {
    CleanVdp();
    SetSprite(0, 0, 100 - 128, 1, 4, 0, 5); // top 100: lines 0..3
    SetSprite(5, 0, 340 - 128, 1, 2, 0, 2); // top 340: lines 212..223
    SetSprite(2, 0, 50, 2, 1, 0, 0);
    for (unsigned k : {1u, 3u, 4u})
        SetSprite(k, 0, 60, 1, 1, 0); // never reached
    Rasterize();
    const uint8_t* entry0 = &Vdp.vram[kSprites];
    for (int y = 0; y < vdp::kScreenHeight; ++y) {
        const SpriteLineList& list = Vdp.line_sprites[y];
        const unsigned expected = (y <= 3 || y >= 212 || (y >= 50 && y < 58)) ? 1 : 0;
        ASSERT_EQ(list.count, expected) << "line " << y;
        if (expected == 0) continue;
        const unsigned k = y <= 3 ? 0 : y >= 212 ? 5 : 2;
        EXPECT_EQ(list.sprites[0], entry0 + 8 * k) << "line " << y;
    }
}

TEST(Rasterizer, ChainThatNeverEndsIsWalkedSixtyFourTimes) {
    CleanVdp();
    SetSprite(0, 0, 0, 1, 1, 0, 1);
    SetSprite(1, 0, 10, 1, 1, 0, 1); // links to itself
    Rasterize();
    EXPECT_EQ(Vdp.line_sprites[0].count, 1);
    EXPECT_EQ(Vdp.line_sprites[10].width_cells, 63);
    EXPECT_EQ(Vdp.line_sprites[10].count, 40);
}

TEST(Rasterizer, SpritesAcrossTheScreenEdges) {
    CleanVdp();
    SolidPattern(0x7FF, 4);
    SetSprite(0, 100 - 128, 0, 4, 1, 0x7FC, 1);         // sx -28: columns 0..3 visible
    SetSprite(1, 96 - 128, 10, 4, 1, 0x7FF, 2);         // sx -32: nothing, not even a message
    SetSprite(2, 525 - 128, 20, 4, 1, 1 << 13 | 0x7FF); // sx 397: only its first pixel
    SolidPattern(0x7FC, 4);
    SolidPattern(0x7FD, 4);
    SolidPattern(0x7FE, 4);
    SolidPattern(0, 6); // stands in for the patterns past the last one
    for (unsigned i = 0; i < 64 * 32; ++i) {
        Put16(kPlaneA + 2 * i, 1); // blank planes, not pattern 0
        Put16(kPlaneB + 2 * i, 1);
    }
    const std::string out = Rasterize();
    EXPECT_EQ(IndexAt(0, 0), 4);
    EXPECT_EQ(IndexAt(3, 0), 4);
    EXPECT_EQ(IndexAt(4, 0), 0);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(IndexAt(x, 10), 0);
    EXPECT_EQ(IndexAt(396, 20), 0);
    EXPECT_EQ(IndexAt(397, 20), 20);
    // Sprite 2's three cells past pattern 0x7FF each print once on each of its 8 lines.
    std::string expected;
    for (int i = 0; i < 24; ++i)
        expected += "VDP_GetPatternAddress: Out-of-bounds\n";
    EXPECT_EQ(out, expected);
}

TEST(Rasterizer, OutOfRangeSpriteCellsUsePatternZero) {
    CleanVdp();
    SolidPattern(0, 7);
    SolidPattern(0x7FE, 4);
    SolidPattern(0x7FF, 5);
    SetSprite(0, 40, 40, 2, 2, 0x7FE); // column 1 holds patterns 0x800 and 0x801
    const std::string out = Rasterize();
    EXPECT_EQ(IndexAt(40, 40), 4);
    EXPECT_EQ(IndexAt(40, 48), 5);
    EXPECT_EQ(IndexAt(48, 40), 7);
    EXPECT_EQ(IndexAt(55, 55), 7);
    std::string expected;
    for (int line = 0; line < 16; ++line)
        expected += "VDP_GetPatternAddress: Out-of-bounds\n";
    EXPECT_EQ(out, expected);
}

TEST(Rasterizer, HorizontalScrollMovesEachLine) {
    CleanVdp();
    // Pattern 1's rows show colours 1..8 from left to right.
    for (unsigned row = 0; row < 8; ++row)
        for (unsigned b = 0; b < 4; ++b)
            Vdp.vram[32 + row * 4 + b] = static_cast<uint8_t>((2 * b + 1) << 4 | (2 * b + 2));
    SetCell(kPlaneA, 0, 0, 1);
    Put16(kScroll + 4 * 0, 3);
    Put16(kScroll + 4 * 1, static_cast<uint16_t>(-3));
    Rasterize();
    EXPECT_EQ(IndexAt(2, 0), 0);
    EXPECT_EQ(IndexAt(3, 0), 1);
    EXPECT_EQ(IndexAt(10, 0), 8);
    EXPECT_EQ(IndexAt(0, 1), 4);
    EXPECT_EQ(IndexAt(4, 1), 8);
    EXPECT_EQ(IndexAt(5, 1), 0);
}

TEST(Rasterizer, VerticalScrollAndPlaneWrap) {
    CleanVdp();
    SolidPattern(1, 3);
    SetCell(kPlaneB, 63, 31, 1); // the last cell of the plane
    Vdp.vscroll_b = -8;          // line y shows plane line y - 8, wrapping to the bottom row
    Put16(kScroll + 2, 8);       // line 0, plane B moved right by a cell: column 63 at x 0
    Rasterize();
    EXPECT_EQ(IndexAt(0, 0), 3);
    EXPECT_EQ(IndexAt(7, 0), 3);
    EXPECT_EQ(IndexAt(8, 0), 0);
    EXPECT_EQ(IndexAt(0, 1), 0); // line 1 has no scroll: column 63 is off screen
}

int RasterCalls;
int16_t SplitStep;
const uint16_t kSplitColours[] = {0x000E, 0x00E0, 0x0E00, 0x0EEE, 0x0222};

// Gives colour 5 the next value and moves the split down by SplitStep lines.
void MoveSplit() {
    Vdp.cram[5] = kSplitColours[++RasterCalls];
    Vdp.raster_line = static_cast<int16_t>(Vdp.raster_line + SplitStep);
}

TEST(Rasterizer, RasterSplitRunsTheCallbackBeforeItsLine) {
    struct Case {
        int16_t raster_line, step;
        int calls;    // callbacks run
        int bands[4]; // first line of each new colour of colour 5
    };
    const Case cases[] = {
        {100, 0, 1, {100}},
        {0, 0, 0, {}},
        {-1, 0, 0, {}},
        {224, 0, 0, {}},
        {223, 0, 1, {223}},
        {100, 50, 3, {100, 150, 200}}, // moved past the picture: no run after the last line
        {1, 300, 1, {1}},
        {100, -200, 1, {100}}, // moved negative: the rest draws, with no run after the last line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "split " << c.raster_line << " step " << c.step);
        CleanVdp();
        Vdp.backdrop_colour = 5;
        Vdp.cram[5] = kSplitColours[0];
        Vdp.raster_line = c.raster_line;
        Vdp.raster_callback = MoveSplit;
        RasterCalls = 0;
        SplitStep = c.step;
        Rasterize();
        EXPECT_EQ(RasterCalls, c.calls);
        int colour = 0;
        for (int y = 0; y < vdp::kScreenHeight; ++y) {
            while (colour < c.calls && y == c.bands[colour])
                ++colour;
            Vdp.cram[5] = kSplitColours[colour];
            VDP_ConvertPalette();
            ASSERT_EQ(Vdp.frame_buffer[y][vdp::kMargin], Vdp.colour_table[5]) << "line " << y;
            ASSERT_EQ(Vdp.frame_buffer[y][vdp::kMargin + 397], Vdp.colour_table[5]) << "line " << y;
        }
    }
}

TEST(Rasterizer, ColourConversion) {
    struct Case {
        uint16_t cram;
        uint32_t rgba;
    };
    const Case cases[] = {
        {0x0EEE, 0xFFFFFFFF}, {0x0222, 0x343434FF}, {0x0000, 0x000000FF},
        {0x0002, 0x340000FF}, {0x0040, 0x005700FF}, {0x0600, 0x000074FF},
        {0x0A8C, 0xCE90ACFF}, {0xF111, 0x000000FF}, // only ignored bits set
    };
    for (const Case& c : cases) {
        Vdp.cram[7] = c.cram;
        VDP_ConvertPalette();
        EXPECT_EQ(Vdp.colour_table[7], c.rgba) << std::hex << c.cram;
    }
}

std::vector<std::string> Events;
const uint32_t* Presented;

TEST(Rasterizer, RenderFrameRunsTheFrameCallbackThenPresentsThenPolls) {
    CleanVdp();
    Vdp.frame_callback = [] { Events.push_back("frame callback"); };
    const Host saved = ActiveHost;
    ActiveHost.present = [](const uint32_t* picture) {
        Presented = picture;
        Events.push_back("present");
    };
    ActiveHost.poll_events = [] {
        Events.push_back("poll");
        return false;
    };
    VDP_RenderFrame();
    ActiveHost = saved;
    EXPECT_EQ(Events, (std::vector<std::string>{"frame callback", "present", "poll"}));
    EXPECT_EQ(Presented, &Vdp.frame_buffer[0][vdp::kMargin]);
}

TEST(RasterizerDeathTest, QuitRequestShutsTheHostDownAndExits) {
    CleanVdp();
    const Host saved = ActiveHost;
    ActiveHost.poll_events = [] { return true; };
    ActiveHost.shutdown = [] { std::fputs("host shut down\n", stderr); };
    EXPECT_EXIT(VDP_RenderFrame(), testing::ExitedWithCode(0), "host shut down");
    ActiveHost = saved;
}
} // namespace
