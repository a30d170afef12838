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

// What play writes into VRAM between two frames, through the VDP's write path: three
// animated pattern sets, the player's art, the sprite and scroll tables, and a new row of
// 27 blocks or column of 16 blocks of plane cells. Each upload takes its bytes from a
// window of a fixed random buffer that slides by frame, so what is written differs from
// what VRAM holds.
struct Upload {
    uint32_t address;
    uint32_t bytes;
};
constexpr Upload kPlayUploads[] = {
    {0x6000, 256},
    {0x6200, 512},
    {0x6400, 384}, // animated plane patterns
    {0x7000, 736}, // the player's frame
};
// Then the sprite table (640 bytes) and the scroll table (896 bytes), below.
uint8_t UploadBytes[4096];

void Upload(uint32_t address, const uint8_t* bytes, uint32_t count) {
    VDP_SeekVRAM(address);
    VDP_WriteVRAM(bytes, count);
}

void PlayWrites(unsigned frame) {
    const unsigned shift = (frame * 37) % 1024;
    for (const auto& upload : kPlayUploads)
        Upload(upload.address, UploadBytes + shift, upload.bytes);
    // The sprite and scroll tables stay those of the busy picture, moved a little.
    for (unsigned k = 0; k < 64; ++k) {
        uint16_t left;
        std::memcpy(&left, &Vdp.vram[kSprites + 8 * k + 6], 2);
        left = static_cast<uint16_t>(left + ((k + frame) % 32 < 16 ? 1 : -1)); // to and fro
        std::memcpy(&UploadBytes[2048 + 8 * k], &Vdp.vram[kSprites + 8 * k], 6);
        std::memcpy(&UploadBytes[2048 + 8 * k + 6], &left, 2);
    }
    Upload(kSprites, UploadBytes + 2048, 640);
    uint16_t scroll[2 * vdp::kScreenHeight];
    std::memcpy(scroll, &Vdp.vram[kScroll], sizeof scroll);
    for (uint16_t& value : scroll)
        value = static_cast<uint16_t>(value + (frame % 64 < 32 ? 1 : -1));
    Upload(kScroll, reinterpret_cast<const uint8_t*>(scroll), sizeof scroll);

    // A row of 27 blocks (2 x 54 cells) or a column of 16 blocks (32 x 2 cells), one
    // name-table word at a time as the block drawer writes them; one cell in 16 shows an
    // animated pattern, about as many as in the busy picture.
    const uint32_t plane = frame % 4 < 2 ? kPlaneA : kPlaneB;
    const auto word = [&](unsigned i) {
        const unsigned pattern =
            i % 16 == 0 ? 0x300 + (i + frame) % 0x24 : 0x40 + (i * 7 + frame) % 0x2C0;
        return static_cast<uint16_t>(pattern | (i % 3 == 0 ? 0x8000 : 0) |
                                     (i % 5 == 0 ? 0x0800 : 0));
    };
    if (frame % 2 == 0) {
        const unsigned row = (frame / 2 * 2) % 32;
        for (unsigned i = 0; i < 2 * 54; ++i) {
            const uint16_t w = word(i);
            Upload(plane + 2 * ((row + i / 54) * 64 + (frame + i % 54) % 64),
                   reinterpret_cast<const uint8_t*>(&w), 2);
        }
    } else {
        const unsigned column = (frame * 2) % 64;
        for (unsigned i = 0; i < 32 * 2; ++i) {
            const uint16_t w = word(i);
            Upload(plane + 2 * ((i / 2) * 64 + (column + i % 2) % 64),
                   reinterpret_cast<const uint8_t*>(&w), 2);
        }
    }
}

// The busy picture with the writes of play between frames, so that whatever the
// rasterizer keeps decoded is charged its upkeep.
void BM_RasterizeFrameChanging(benchmark::State& state) {
    BusyState();
    std::mt19937 rng(11);
    for (uint8_t& byte : UploadBytes)
        byte = static_cast<uint8_t>(rng());
    unsigned frame = 0;
    for (auto _ : state) {
        PlayWrites(frame++);
        VDP_RasterizeFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RasterizeFrameChanging)->Name("BM_RasterizeFrame/changing");
} // namespace
