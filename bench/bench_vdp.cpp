// Frame rasterizer cost against the memory floor of a frame: clearing the whole frame
// buffer and copying its visible rows out, as presenting a picture does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "vdp/rasterizer.h"

namespace {
constexpr uint32_t kPlaneA = 0xC000;
constexpr uint32_t kPlaneB = 0xE000;
constexpr uint32_t kSprites = 0xF800;
constexpr uint32_t kScroll = 0xFC00;

// Where a present copies the picture to.
uint32_t Texture[vdp::kScreenHeight][vdp::kScreenWidth];

void Put16(uint32_t address, unsigned value) {
    const auto v = static_cast<uint16_t>(value);
    std::memcpy(&Vdp.vram[address], &v, 2);
}

void NoSplitWork() {}

// The game's VRAM layout with a level-frame split before the last line.
void GameLayout() {
    std::memset(&Vdp, 0, sizeof Vdp);
    VDP_ResetRegisters(NoSplitWork, nullptr);
    VDP_SetPlaneALocation(kPlaneA);
    VDP_SetPlaneBLocation(kPlaneB);
    VDP_SetSpriteLocation(kSprites);
    VDP_SetHScrollLocation(kScroll);
    VDP_SetPlaneSize(64, 32);
    VDP_SetRasterLine(223);
}

// Both planes full of varied patterns with per-line scroll, and all 64 reachable sprites
// linked: mixed sizes, priorities and flips, with a band of lines over the width budget.
void BusyState() {
    GameLayout();
    std::mt19937 rng(7);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (uint32_t a = 0; a < kPlaneA; ++a) {
        const int hi = between(0, 3) == 0 ? 0 : between(1, 15);
        const int lo = between(0, 3) == 0 ? 0 : between(1, 15);
        Vdp.vram[a] = static_cast<uint8_t>(hi << 4 | lo);
    }
    for (unsigned i = 0; i < 64 * 32; ++i) {
        Put16(kPlaneA + 2 * i,
              (between(0, 4) == 0 ? 0x8000 : 0) | between(0, 0x1F) << 11 | between(1, 0x5FF));
        Put16(kPlaneB + 2 * i,
              (between(0, 9) == 0 ? 0x8000 : 0) | between(0, 0x1F) << 11 | between(1, 0x5FF));
    }
    for (int y = 0; y < vdp::kScreenHeight; ++y) {
        Put16(kScroll + 4 * y, -3 * y / 2 - 17);
        Put16(kScroll + 4 * y + 2, (y % 32 < 16 ? y % 16 : 16 - y % 16) - 40);
    }
    VDP_SetVScroll(12, -5);
    for (unsigned k = 0; k < 64; ++k) {
        const bool band = k < 16; // 16 sprites of 4 cells across lines 100..115: over budget
        const int w = band ? 4 : between(1, 4);
        const int h = band ? 2 : between(1, 4);
        const int top = band ? 100 + between(0, 4) : between(0, 230);
        const int left = band ? 24 * static_cast<int>(k) : between(-20, 400);
        Put16(kSprites + 8 * k, top + 128);
        Put16(kSprites + 8 * k + 2, (w - 1) << 10 | (h - 1) << 8 | (k + 1) % 64);
        Put16(kSprites + 8 * k + 4, between(0, 0x1F) << 11 | between(1, 0x5F0));
        Put16(kSprites + 8 * k + 6, left + 128);
    }
    for (unsigned i = 0; i < 64; ++i)
        Vdp.cram[i] = static_cast<uint16_t>(between(0, 0xFFF));
    VDP_InvalidateCaches(); // VRAM was written directly
}

void BM_FrameFloor(benchmark::State& state) {
    for (auto _ : state) {
        std::memset(Vdp.frame_buffer, 0, sizeof Vdp.frame_buffer);
        benchmark::ClobberMemory();
        for (int y = 0; y < vdp::kScreenHeight; ++y)
            std::memcpy(Texture[y], &Vdp.frame_buffer[y][vdp::kMargin], sizeof Texture[y]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameFloor);

void BM_RasterizeFrame(benchmark::State& state, void (*setup)()) {
    setup();
    for (auto _ : state) {
        VDP_RasterizeFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_RasterizeFrame, busy, BusyState);
BENCHMARK_CAPTURE(BM_RasterizeFrame, empty, GameLayout);
} // namespace
