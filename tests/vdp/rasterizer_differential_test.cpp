// The line compositor against the literal reference, on seeded random VDP states: random
// patterns and planes, per-line and vertical scrolls, odd plane sizes, sprite chains that
// end, loop or run over the line width budget, off-screen sprites, out-of-range sprite
// patterns and raster splits whose callback rewrites colours, scrolls, sprites and the
// split itself. Pictures (visible columns), priority marks and printed output must agree,
// for single frames and for runs of frames with VRAM rewritten between them, so that the
// rasterizer's decoded copies of VRAM are held to what VRAM says after every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "reference_rasterizer.h"
#include "vdp/rasterizer.h"

namespace {
std::mt19937 Rng;         // builds the state of one case
std::mt19937 CallbackRng; // drives the raster callback; reseeded identically for each run
int CallbackCalls;

int Between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(Rng);
}
bool Chance(int percent) {
    return Between(0, 99) < percent;
}

// Set-up writes go straight into VRAM: each case starts from a zeroed state, which the
// rasterizer decodes afresh.
void Put16(uint32_t address, unsigned value) {
    const auto v = static_cast<uint16_t>(value);
    std::memcpy(&Vdp.vram[address], &v, 2);
}

// Writes made while frames are drawn go through the VDP's write path, as the game's do.
void Write16(uint32_t address, unsigned value) {
    const auto v = static_cast<uint16_t>(value);
    VDP_SeekVRAM(address);
    VDP_WriteVRAM(&v, 2);
}

// count random bytes written at address through the write path.
void WriteRandomBytes(uint32_t address, uint32_t count, std::mt19937& rng) {
    static uint8_t bytes[vdp::kVramSize];
    for (uint32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
    VDP_SeekVRAM(address);
    VDP_WriteVRAM(bytes, count);
}

// A pattern nibble: transparent often enough for the layers beneath to show.
uint8_t RandomPixelPair() {
    auto nibble = [] { return Chance(35) ? 0 : Between(1, 15); };
    return static_cast<uint8_t>(nibble() << 4 | nibble());
}

// Rewrites a few pieces of state the rest of the frame depends on (colours, sprite
// entries, scrolls, any VRAM byte, the plane size), and sometimes moves
// the split (further down, above the current line, past the picture or negative).
void RandomRasterCallback() {
    auto pick = [](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(CallbackRng);
    };
    std::printf("raster callback %d\n", ++CallbackCalls);
    Vdp.cram[pick(0, 63)] = static_cast<uint16_t>(pick(0, 0xFFFF));
    Vdp.cram[5] = static_cast<uint16_t>(pick(0, 0xFFFF));
    for (int n = pick(0, 3); n > 0; --n)
        Write16(Vdp.sprite_base + 8 * pick(0, 63) + 2 * pick(0, 3), pick(0, 0xFFFF));
    for (int n = pick(0, 4); n > 0; --n)
        Write16(Vdp.hscroll_base + 2 * pick(0, 447), pick(0, 0xFFFF));
    for (int n = pick(0, 3); n > 0; --n)
        WriteRandomBytes(pick(0, 0xFFFF), 1, CallbackRng);
    if (pick(0, 3) == 0) WriteRandomBytes(pick(0, 0xFF00), pick(1, 256), CallbackRng);
    if (pick(0, 3) == 0) Vdp.vscroll_a = static_cast<int16_t>(pick(-300, 300));
    if (pick(0, 7) == 0) VDP_SetPlaneSize(pick(1, 64), pick(1, 64));
    switch (pick(0, 5)) {
    case 0: Vdp.raster_line = static_cast<int16_t>(Vdp.raster_line + pick(1, 40)); break;
    case 1: Vdp.raster_line = static_cast<int16_t>(pick(-3, 0)); break;
    case 2: Vdp.raster_line = static_cast<int16_t>(pick(224, 400)); break;
    case 3: Vdp.raster_line = static_cast<int16_t>(pick(0, 223)); break;
    default: break;
    }
}

void RandomSprite(int k, int link) {
    const uint32_t at = Vdp.sprite_base + 8 * k;
    const int top = Chance(10) ? Between(0, 0xFFFF) : Between(96, 360);
    static const int kEdges[] = {96, 97, 100, 103, 104, 112, 120, 124, 125, 128, 524, 525, 526};
    int left = Chance(10) ? Between(0, 0xFFFF) : Between(90, 535);
    if (Chance(15)) left = kEdges[Between(0, 12)]; // just on or just off a screen edge
    int pattern = Between(0, 0x7FF);
    if (Chance(8)) pattern = Between(0x7F0, 0x7FF); // some cells run past the last pattern
    const int flags = Between(0, 0x1F) << 11;
    Put16(at, top);
    Put16(at + 2, (Between(0, 15) << 8) | (Between(0, 15) << 12) | (Between(0, 3) << 6) | link);
    Put16(at + 4, flags | pattern);
    Put16(at + 6, left);
}

// Links sprites into one of several chain shapes.
void RandomSpriteChain() {
    int order[64];
    for (int i = 0; i < 64; ++i)
        order[i] = i;
    std::shuffle(order + 1, order + 64, Rng);
    const int length = Between(1, 64);
    const int shape = Between(0, 3);
    for (int i = 0; i < length; ++i) {
        int link = i + 1 < length ? order[i + 1] : 0;
        if (i + 1 == length && shape == 1)
            link = order[Between(1, std::max(1, length - 1))]; // loops
        if (i + 1 == length && shape == 2)
            link = order[i] == 0 ? 1 : order[i]; // last links to itself
        RandomSprite(order[i], link);
    }
    if (shape == 3) {
        // Many sprites, mostly wide, on a band of lines: the line budget runs over, with
        // narrower sprites still to come after the first one that does not fit.
        const int band = Between(128, 340);
        for (int i = 0; i < length; ++i) {
            const uint32_t at = Vdp.sprite_base + 8 * order[i];
            const int width = Chance(75) ? 3 : Between(0, 2);
            Put16(at, band + Between(-8, 8));
            Put16(at + 2, (Vdp.vram[at + 2] & 0x3F) | width << 10 | Between(0, 3) << 8);
        }
    }
}

void RandomState() {
    std::memset(&Vdp, 0, sizeof Vdp);
    for (auto& b : Vdp.vram)
        b = RandomPixelPair();
    for (auto& c : Vdp.cram)
        c = static_cast<uint16_t>(Between(0, 0xFFFF));

    static const uint32_t kSizes[][2] = {{64, 32}, {32, 32}, {64, 64}, {128, 32}, {32, 128},
                                         {40, 25}, {3, 5},   {1, 1},   {4096, 1}, {1, 4096}};
    const auto& size = kSizes[Between(0, 9)];
    VDP_SetPlaneSize(size[0], size[1]);
    VDP_SetPlaneALocation(Between(0, 0xE3FF));
    VDP_SetPlaneBLocation(Between(0, 0xFFFF));
    VDP_SetSpriteLocation(Between(0, 0xFDFF));
    VDP_SetHScrollLocation(Between(0, 0xFCFF));
    VDP_SetBackgroundColour(static_cast<uint8_t>(Between(0, 63)));
    VDP_SetVScroll(static_cast<int16_t>(Chance(20) ? Between(-32768, 32767) : Between(-300, 300)),
                   static_cast<int16_t>(Chance(20) ? Between(-32768, 32767) : Between(-300, 300)));

    // Plane cells: mostly plain, some prioritised, flipped or in any palette line, and in
    // some states stretches of blank patterns (the first 64 are made blank).
    const int blank_percent = Chance(50) ? Between(10, 90) : 0;
    for (uint32_t base : {Vdp.plane_a_base, Vdp.plane_b_base})
        for (uint32_t i = 0; i < size[0] * size[1]; ++i) {
            const int pattern = Chance(blank_percent) ? Between(0, 63) : Between(0, 0x7FF);
            Put16(base + 2 * i, (Chance(25) ? 0x8000 : 0) | Between(0, 0xF) << 11 | pattern);
        }
    if (blank_percent != 0) std::memset(Vdp.vram, 0, 64 * 32);

    const int scroll_kind = Between(0, 2);
    const int shared = Between(-600, 600);
    for (int y = 0; y < vdp::kScreenHeight; ++y)
        for (int plane = 0; plane < 2; ++plane) {
            const int value = scroll_kind == 0   ? shared
                              : scroll_kind == 1 ? shared + y * (plane + 1) / 3
                                                 : Between(-32768, 32767);
            Put16(Vdp.hscroll_base + 4 * y + 2 * plane, value);
        }

    RandomSpriteChain();

    static const int kSplits[] = {-1, 0, 1, 100, 223, 224, 300, -5};
    Vdp.raster_line = static_cast<int16_t>(Chance(40) ? Between(-2, 230) : kSplits[Between(0, 7)]);
    Vdp.raster_callback = RandomRasterCallback;
}

ReferencePicture Expected;
ReferencePicture Actual;
VDPState Snapshot;

// Draws the current state with both rasterizers, the raster callback driven the same way in
// each, and expects the same output, pictures and marks. The reference draws first, from a
// copy that is put back for the rasterizer: that keeps the rasterizer's decoded copies as
// they were, so that it draws from what it kept up to date since its last frame.
void ExpectSameFrame(unsigned seed, int frame) {
    Snapshot = Vdp;
    CallbackRng.seed(seed * 100 + frame);
    CallbackCalls = 0;
    testing::internal::CaptureStdout();
    Reference_RasterizeFrame(Expected);
    const std::string expected_output = testing::internal::GetCapturedStdout();

    Vdp = Snapshot;
    CallbackRng.seed(seed * 100 + frame);
    CallbackCalls = 0;
    testing::internal::CaptureStdout();
    VDP_RasterizeFrame();
    const std::string actual_output = testing::internal::GetCapturedStdout();
    std::memcpy(Actual.frame, Vdp.frame_buffer, sizeof Actual.frame);
    std::memcpy(Actual.priority, Vdp.priority_buffer, sizeof Actual.priority);

    ASSERT_EQ(actual_output, expected_output) << "seed " << seed << " frame " << frame;
    for (int y = 0; y < vdp::kScreenHeight; ++y)
        for (int x = vdp::kMargin; x < vdp::kMargin + vdp::kScreenWidth; ++x) {
            ASSERT_EQ(Actual.frame[y][x], Expected.frame[y][x])
                << "seed " << seed << " frame " << frame << " line " << y << " column "
                << x - vdp::kMargin;
            ASSERT_EQ(Actual.priority[y][x], Expected.priority[y][x])
                << "seed " << seed << " frame " << frame << " line " << y << " column "
                << x - vdp::kMargin;
        }
}

TEST(RasterizerDifferential, MatchesTheLiteralReadingOnRandomStates) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Rng.seed(seed);
        RandomState();
        ASSERT_NO_FATAL_FAILURE(ExpectSameFrame(seed, 0));
    }
}

// Changes between two frames, of the kinds play makes and some it never does: pattern
// uploads of a few patterns up to a whole art set, a row or a column of plane cells, the
// sprite and scroll tables, a fill, a plane moved or resized, and VRAM written directly
// followed by the invalidation such a writer owes.
void ChangeBetweenFrames() {
    const uint32_t plane = Chance(50) ? Vdp.plane_a_base : Vdp.plane_b_base;
    switch (Between(0, 9)) {
    case 0:
    case 1: WriteRandomBytes(32 * Between(0, 2047 - 23), 32 * Between(1, 23), Rng); break;
    case 2: {
        const int row = Between(0, static_cast<int>(Vdp.plane_height) - 1);
        for (uint32_t c = 0; c < Vdp.plane_width && c < 54; ++c)
            Write16(plane + 2 * (row * Vdp.plane_width + c), Between(0, 0xFFFF));
        break;
    }
    case 3: {
        const int column = Between(0, static_cast<int>(Vdp.plane_width) - 1);
        for (uint32_t r = 0; r < Vdp.plane_height && r < 32; ++r)
            Write16(plane + 2 * (r * Vdp.plane_width + column), Between(0, 0xFFFF));
        break;
    }
    case 4: WriteRandomBytes(Vdp.sprite_base, 640, Rng); break;
    case 5: WriteRandomBytes(Vdp.hscroll_base, 896, Rng); break;
    case 6:
        VDP_SeekVRAM(static_cast<uint32_t>(Between(0, 0xFF00)));
        VDP_FillVRAM(RandomPixelPair(), static_cast<uint32_t>(Between(1, 256)));
        break;
    case 7:
        VDP_SetPlaneALocation(static_cast<uint32_t>(Between(0, 0xE3FF)));
        if (Chance(50)) VDP_SetPlaneSize(64, 32);
        break;
    case 8:
        for (int n = Between(1, 40); n > 0; --n)
            Vdp.vram[Between(0, 0xFFFF)] = RandomPixelPair();
        VDP_InvalidateCaches();
        break;
    default: Write16(plane + 2 * Between(0, 63), Between(0, 0xFFFF)); break;
    }
}

TEST(RasterizerDifferential, FollowsVramChangedBetweenAndWithinFrames) {
    for (unsigned seed = 1; seed <= 80; ++seed) {
        Rng.seed(seed + 1000);
        RandomState();
        for (int frame = 0; frame < 6; ++frame) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameFrame(seed, frame));
            for (int n = Between(1, 4); n > 0; --n)
                ChangeBetweenFrames();
        }
    }
}
} // namespace
