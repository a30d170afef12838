// Decoder throughput: the tile-art decoder on a few hundred patterns of varied art and
// the sliding-window decoder on a whole zone's chunk table (41,984 bytes). The input
// streams are made here by small encoders of the two formats, so the figures do not
// depend on the game's own data. Reported as output bytes per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "assets/data/art_streams.h"
#include "assets/decomp.h"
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

// ---- Tile art ----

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

struct Run {
    uint8_t colour, length;
    bool operator<(const Run& o) const {
        return colour != o.colour ? colour < o.colour : length < o.length;
    }
};

std::vector<Run> SplitRuns(const std::vector<uint32_t>& stored) {
    std::vector<uint8_t> pixels;
    for (uint32_t row : stored)
        for (int p = 7; p >= 0; --p)
            pixels.push_back(static_cast<uint8_t>((row >> (4 * p)) & 0xF));
    std::vector<Run> runs;
    for (size_t i = 0; i < pixels.size();) {
        uint8_t length = 1;
        while (length < 8 && i + length < pixels.size() && pixels[i + length] == pixels[i])
            ++length;
        runs.push_back({pixels[i], length});
        i += length;
    }
    return runs;
}

class BitWriter {
  public:
    void Put(uint32_t value, uint32_t bits) {
        for (uint32_t i = bits; i-- > 0;) {
            acc_ = (acc_ << 1) | ((value >> i) & 1);
            if (++count_ == 8) {
                bytes_.push_back(static_cast<uint8_t>(acc_));
                acc_ = count_ = 0;
            }
        }
    }
    std::vector<uint8_t> Finish() {
        while (count_ != 0)
            Put(0, 1);
        bytes_.insert(bytes_.end(), {0, 0}); // the reader fetches two bytes ahead
        return bytes_;
    }

  private:
    std::vector<uint8_t> bytes_;
    uint32_t acc_ = 0, count_ = 0;
};

// An XOR-mode stream whose most frequent runs get the short codes: 8 of 4 bits, 16 of
// 6, 16 of 7 and 28 of 8 bits; the rest go out as inline escapes.
std::vector<uint8_t> EncodeTileArt(const std::vector<uint32_t>& rows) {
    std::vector<uint32_t> stored = rows;
    for (size_t i = stored.size(); i-- > 1;)
        stored[i] ^= stored[i - 1];
    std::vector<Run> runs = SplitRuns(stored);

    std::map<Run, uint32_t> frequency;
    for (const Run& run : runs)
        ++frequency[run];
    std::vector<std::pair<uint32_t, Run>> ranked;
    for (const auto& [run, count] : frequency)
        ranked.push_back({count, run});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });

    struct Group {
        uint32_t count, length, first;
    };
    const Group groups[] = {{8, 4, 0b0000},      {16, 6, 0b100000},  {16, 7, 0b1100000},
                            {16, 8, 0b11100000}, {8, 8, 0b11110000}, {4, 8, 0b11111000}};
    struct Code {
        uint32_t length, bits;
    };
    std::map<Run, Code> codes;
    size_t next = 0;
    for (const Group& group : groups)
        for (uint32_t i = 0; i < group.count && next < ranked.size(); ++i, ++next)
            codes[ranked[next].second] = {group.length, group.first + i};

    uint32_t patterns = static_cast<uint32_t>(rows.size() / 8);
    std::vector<uint8_t> out = {static_cast<uint8_t>(0x80 | (patterns >> 8)),
                                static_cast<uint8_t>(patterns)};
    int colour = -1;
    for (const auto& [run, code] : codes) { // ordered by colour
        if (run.colour != colour) {
            out.push_back(static_cast<uint8_t>(0x80 | run.colour));
            colour = run.colour;
        }
        out.push_back(static_cast<uint8_t>(((run.length - 1) << 4) | code.length));
        out.push_back(static_cast<uint8_t>(code.bits));
    }
    // Closes the definitions; with no codes at all it stands alone where the first colour
    // byte would be, and the bit stream follows it at once.
    out.push_back(0xFF);

    BitWriter bits;
    for (const Run& run : runs) {
        auto found = codes.find(run);
        if (found != codes.end()) {
            bits.Put(found->second.bits, found->second.length);
        } else {
            bits.Put(0x3F, 6);
            bits.Put(static_cast<uint32_t>(((run.length - 1) << 4) | run.colour), 7);
        }
    }
    std::vector<uint8_t> tail = bits.Finish();
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

void BM_DecompTileArt(benchmark::State& state) {
    const uint32_t patterns = 461; // a zone's first block of level patterns
    std::vector<uint32_t> rows = MakeArtRows(patterns);
    std::vector<uint8_t> stream = EncodeTileArt(rows);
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

// Greedy encoder with hash chains; descriptors go where the decoder reads them.
class SlidingWriter {
  public:
    SlidingWriter() { StartDescriptor(); }
    void Literal(uint8_t byte) {
        Flag(1);
        bytes_.push_back(byte);
    }
    void Copy(uint32_t count, uint32_t distance) {
        if (distance <= 256 && count <= 5) {
            Flag(0);
            Flag(0);
            Flag((count - 2) >> 1);
            Flag((count - 2) & 1);
            bytes_.push_back(static_cast<uint8_t>(256 - distance));
            return;
        }
        Flag(0);
        Flag(1);
        uint32_t v = 0x2000 - distance;
        uint32_t n = count <= 9 ? count - 2 : 0;
        bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(((v >> 8) << 3) | n));
        if (n == 0) bytes_.push_back(static_cast<uint8_t>(count - 1));
    }
    std::vector<uint8_t> End() {
        Flag(0);
        Flag(1);
        bytes_.insert(bytes_.end(), {0, 0, 0});
        return bytes_;
    }

  private:
    void StartDescriptor() {
        at_ = bytes_.size();
        bytes_.insert(bytes_.end(), {0, 0});
        flags_ = 0;
    }
    void Flag(uint32_t bit) {
        if (bit) bytes_[at_ + flags_ / 8] |= static_cast<uint8_t>(1 << (flags_ % 8));
        if (++flags_ == 16) StartDescriptor();
    }
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
    uint32_t flags_ = 0;
};

std::vector<uint8_t> EncodeSlidingWindow(const std::vector<uint8_t>& data) {
    SlidingWriter writer;
    std::vector<int32_t> head(1 << 16, -1), chain(data.size(), -1);
    auto hash = [&](size_t i) { return (data[i] << 8 ^ data[i + 1] << 4 ^ data[i + 2]) & 0xFFFF; };
    for (size_t i = 0; i < data.size();) {
        uint32_t best = 0, best_distance = 0;
        if (i + 2 < data.size()) {
            for (int32_t j = head[hash(i)], tries = 0; j >= 0 && tries < 64;
                 j = chain[j], ++tries) {
                uint32_t distance = static_cast<uint32_t>(i - j);
                if (distance > 8192) break;
                uint32_t length = 0;
                while (length < 256 && i + length < data.size() &&
                       data[j + length] == data[i + length])
                    ++length;
                if (length > best) best = length, best_distance = distance;
            }
        }
        bool short_ok = best >= 2 && best_distance <= 256;
        uint32_t take = 1;
        if (best >= 3 || short_ok) {
            take = best_distance <= 256 && best <= 5 ? best : std::max<uint32_t>(best, 3);
            writer.Copy(take, best_distance);
        } else {
            writer.Literal(data[i]);
        }
        for (uint32_t k = 0; k < take; ++k, ++i) {
            if (i + 2 < data.size()) {
                uint32_t h = hash(i);
                chain[i] = head[h];
                head[h] = static_cast<int32_t>(i);
            }
        }
    }
    return writer.End();
}

void BM_DecompSlidingWindow(benchmark::State& state) {
    std::vector<uint8_t> table = MakeChunkTable();
    std::vector<uint8_t> stream = EncodeSlidingWindow(table);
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
