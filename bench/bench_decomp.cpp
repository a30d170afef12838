// Decoder throughput: the tile-art decoder on a few hundred patterns of varied art and
// the sliding-window decoder on a whole zone's chunk table (41,984 bytes), both made
// here and packed with the content tools' encoders, and the same two decoders on the
// first zone's shipped data. Reported as output bytes per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "assets/data/art_streams.h"
#include "assets/decomp.h"
#include "content/sliding_window.h"
#include "content/tile_art.h"
#include "level_data.h"
#include "vdp/vdp.h"

namespace {

// A fixed-seed generator so every run measures the same input.
struct Random {
    uint32_t state;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    uint32_t Below(uint32_t n) { return Next() % n; }
};

// Rows of 8 pixels (first pixel in bits 31-28) of patterns drawn like level art:
// flat areas, bands, dithers, speckled texture and slopes.
std::vector<uint32_t> MakeArtRows(uint32_t patterns) {
    Random random{12345};
    std::vector<uint32_t> rows;
    for (uint32_t p = 0; p < patterns; ++p) {
        uint32_t a = 1 + random.Below(15), b = 1 + random.Below(15), c = random.Below(16);
        uint32_t kind = random.Below(5);
        for (uint32_t y = 0; y < 8; ++y) {
            uint32_t row = 0;
            for (uint32_t x = 0; x < 8; ++x) {
                uint32_t pixel = a;
                switch (kind) {
                case 0: pixel = a; break;
                case 1: pixel = y < 3 ? a : (y < 6 ? b : c); break;
                case 2: pixel = ((x + y) & 1) ? a : b; break;
                case 3: pixel = random.Below(4) == 0 ? b : a; break;
                case 4: pixel = x + y < 8 ? 0 : (x + y < 10 ? b : a); break;
                }
                row = (row << 4) | pixel;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

// The rows as patterns of 32 bytes, four to a row, first pixel in the top nibble.
std::vector<tools::Pattern> ToPatterns(const std::vector<uint32_t>& rows) {
    std::vector<tools::Pattern> patterns(rows.size() / 8);
    for (size_t i = 0; i < rows.size(); ++i)
        for (int b = 0; b < 4; ++b)
            patterns[i / 8][(i % 8) * 4 + size_t(b)] = uint8_t(rows[i] >> (24 - 8 * b));
    return patterns;
}

void BM_DecompTileArt(benchmark::State& state) {
    const uint32_t patterns = 461; // a zone's first block of level patterns
    std::vector<uint32_t> rows = MakeArtRows(patterns);
    std::vector<uint8_t> stream = tools::TileArt_Encode(ToPatterns(rows), true);
    VDP_SeekVRAM(0);
    Decomp_TileArt(stream.data());
    for (size_t i = 0; i < rows.size(); ++i) {
        const uint8_t* at = &Vdp.vram[4 * i];
        if ((uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3]) != rows[i]) {
            state.SkipWithError("encoder and decoder disagree");
            return;
        }
    }
    for (auto _ : state) {
        VDP_SeekVRAM(0);
        Decomp_TileArt(stream.data());
        benchmark::DoNotOptimize(Vdp.vram[0]);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * patterns * 32);
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_DecompTileArt);

// ---- Sliding window ----

constexpr size_t kChunkBytes = 512;        // 16 x 16 block words
constexpr size_t kChunkTableBytes = 41984; // 82 chunks

// Chunk words laid out like a zone: empty sky, a surface line of varied blocks, and
// ground of a few alternating fill blocks with the odd flipped or solid variant.
std::vector<uint8_t> MakeChunkTable() {
    Random random{777};
    std::vector<uint8_t> table;
    for (size_t chunk = 0; chunk < kChunkTableBytes / kChunkBytes; ++chunk) {
        uint32_t surface = 3 + random.Below(10);
        uint32_t fill = 0x40 + random.Below(6) * 2;
        for (uint32_t y = 0; y < 16; ++y) {
            for (uint32_t x = 0; x < 16; ++x) {
                uint32_t word = 0;
                if (y == surface)
                    word = 0x6000 | (0x100 + random.Below(24));
                else if (y > surface)
                    word = 0x6000 | (fill + ((x + y) & 1)) | (random.Below(9) == 0 ? 0x800 : 0);
                else if (random.Below(40) == 0)
                    word = 0x10 + random.Below(4);
                table.push_back(static_cast<uint8_t>(word >> 8));
                table.push_back(static_cast<uint8_t>(word));
            }
        }
    }
    return table;
}

void BM_DecompSlidingWindow(benchmark::State& state) {
    std::vector<uint8_t> table = MakeChunkTable();
    std::vector<uint8_t> stream = tools::SlidingWindow_Encode(table);
    std::vector<uint8_t> out(table.size());
    Decomp_SlidingWindow(stream.data(), out.data());
    if (out != table) state.SkipWithError("encoder and decoder disagree");
    for (auto _ : state) {
        Decomp_SlidingWindow(stream.data(), out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(table.size()));
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_DecompSlidingWindow);

// The same two decoders on the game's own data: the first zone's first level-art stream
// and its packed chunk table, as the title and the level load them.
void BM_DecompZone0LevelArt(benchmark::State& state) {
    const uint32_t patterns = (uint32_t{ArtList4_0Art[0]} << 8 | ArtList4_0Art[1]) & 0x7FFF;
    for (auto _ : state) {
        VDP_SeekVRAM(0);
        Decomp_TileArt(ArtList4_0Art);
        benchmark::DoNotOptimize(Vdp.vram[0]);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * patterns * 32);
}
BENCHMARK(BM_DecompZone0LevelArt);

void BM_DecompZone0Chunks(benchmark::State& state) {
    std::vector<uint8_t> out(kChunkTableBytes);
    for (auto _ : state) {
        Decomp_SlidingWindow(Zone0Chunks, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kChunkTableBytes));
}
BENCHMARK(BM_DecompZone0Chunks);

} // namespace
