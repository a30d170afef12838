// The tile-art encoder against the game's decoders: every stream decodes to its
// patterns, whole (Decomp_TileArt) and a pattern at a time (as the art queue does), and
// its code definitions keep the format's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "assets/decomp.h"
#include "content/placeholder_art.h"
#include "content/tile_art.h"
#include "vdp/vdp.h"

namespace {

using tools::Pattern;

std::vector<uint8_t> Bytes(const std::vector<Pattern>& p) {
    return tools::Patterns_Bytes(p);
}

// Whole-stream decode into VRAM at 0. The stream lies in a buffer of its exact size, so
// a read past its end is caught under the address sanitizer.
std::vector<uint8_t> DecodeWhole(const std::vector<uint8_t>& stream, size_t patterns) {
    std::memset(Vdp.vram, 0xCC, std::min<size_t>(sizeof Vdp.vram, patterns * 32 + 32));
    std::vector<uint8_t> exact(stream);
    VDP_SeekVRAM(0);
    Decomp_TileArt(exact.data());
    return std::vector<uint8_t>(Vdp.vram, Vdp.vram + patterns * 32);
}

// Decode one pattern per call, the way the art queue resumes a stream between frames.
std::vector<uint8_t> DecodeStepwise(const std::vector<uint8_t>& stream, size_t patterns) {
    std::vector<uint8_t> exact(stream);
    TileArtState s{};
    s.source = exact.data() + 2;
    s.code_table = TileArtCodeTable;
    s.xor_mode = uint8_t(exact[0] >> 7);
    TileArt_ReadCodeTable(s);
    s.bit_buffer = uint16_t(s.source[0] << 8 | s.source[1]);
    s.source += 2;
    s.bit_count = 16;
    VDP_SeekVRAM(0);
    for (size_t i = 0; i < patterns; i++) {
        s.rows_left = 8;
        s.row_nibbles_left = 8;
        s.row = 0;
        TileArt_DecodeRows(s);
    }
    return std::vector<uint8_t>(Vdp.vram, Vdp.vram + patterns * 32);
}

// The definitions obey the rules: lengths 1..8, no code reaching the escape prefixes
// 0xFC..0xFF, no two codes sharing table entries. Returns the offset of the bit stream.
size_t CheckDefinitions(const std::vector<uint8_t>& stream) {
    size_t i = 2;
    std::vector<bool> used(256, false);
    if (stream[i++] == 0xFF) return i;
    for (uint8_t x; (x = stream[i++]) != 0xFF;) {
        if (x >= 0x80) continue;
        int length = x & 15, code = stream[i++];
        EXPECT_GE(length, 1);
        EXPECT_LE(length, 8);
        EXPECT_LT(code, 1 << length);
        int first = code << (8 - length), count = 1 << (8 - length);
        EXPECT_LE(first + count, 0xFC)
            << "code " << code << "/" << length << " begins with six 1-bits";
        for (int e = first; e < first + count && e < 256; e++) {
            EXPECT_FALSE(used[size_t(e)]) << "codes overlap at entry " << e;
            used[size_t(e)] = true;
        }
    }
    return i;
}

std::vector<Pattern> RandomPatterns(std::mt19937& rng, size_t count, int colours, int run_bias) {
    std::uniform_int_distribution<int> colour(0, colours - 1), keep(0, 9);
    std::vector<Pattern> out(count);
    uint8_t c = 0;
    for (Pattern& p : out)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                if (keep(rng) >= run_bias) c = uint8_t(colour(rng));
                tools::Pattern_SetPixel(p, x, y, c);
            }
    return out;
}

void ExpectRoundTrip(const std::vector<Pattern>& patterns, bool xor_mode, const std::string& what) {
    std::vector<uint8_t> stream = tools::TileArt_Encode(patterns, xor_mode);
    ASSERT_EQ(stream[0] << 8 | stream[1], (xor_mode ? 0x8000 : 0) | int(patterns.size())) << what;
    CheckDefinitions(stream);
    EXPECT_EQ(DecodeWhole(stream, patterns.size()), Bytes(patterns)) << what;
    EXPECT_EQ(DecodeStepwise(stream, patterns.size()), Bytes(patterns)) << what << " (stepwise)";
}

TEST(TileArtEncoder, WorstAndEdgeCasesRoundTrip) {
    std::mt19937 rng(11);
    Pattern solid{};
    solid.fill(0x55);
    struct Case {
        const char* what;
        std::vector<Pattern> patterns;
    };
    const std::vector<Case> cases = {
        {"one empty pattern", {Pattern{}}},
        {"one solid pattern", {solid}},
        {"all equal", std::vector<Pattern>(300, solid)},
        {"all distinct nibbles", RandomPatterns(rng, 200, 16, 0)},
        {"two colours", RandomPatterns(rng, 64, 2, 5)},
        {"0x7FF patterns", RandomPatterns(rng, 0x7FF, 16, 7)},
        {"placeholders", tools::Placeholder_Patterns(461, "ArtList4_0Art")},
    };
    for (const Case& c : cases)
        for (bool x : {false, true})
            ExpectRoundTrip(c.patterns, x, std::string(c.what) + (x ? " xor" : ""));
}

TEST(TileArtEncoder, ThousandsOfSeededInputsRoundTrip) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> count(1, 12), colours(1, 16), bias(0, 9);
    for (int n = 0; n < 2000; n++)
        ExpectRoundTrip(RandomPatterns(rng, size_t(count(rng)), colours(rng), bias(rng)),
                        n % 2 == 1, "seeded case " + std::to_string(n));
}

TEST(TileArtEncoder, StreamEndsWithTheBytesTheReaderFetches) {
    // One pattern of colour 1: a single code of 8-pixel runs, 8 bits of codes, and the
    // two bytes the reader holds ahead of them.
    Pattern ones{};
    ones.fill(0x11);
    std::vector<uint8_t> stream = tools::TileArt_Encode({ones}, false);
    size_t bits = CheckDefinitions(stream);
    EXPECT_EQ(stream.size() - bits, 3u);
}

TEST(TileArtEncoder, RunsSeenOnceTravelAsEscapes) {
    // Every (length, colour) run exactly once: a code would cost more than its escape,
    // so the stream defines no codes at all (definitions = the single byte 0xFF).
    std::vector<Pattern> patterns(9);
    int pixel = 0;
    for (int length = 1; length <= 8; length++)
        for (int colour = 0; colour < 16; colour++)
            for (int i = 0; i < length; i++, pixel++)
                tools::Pattern_SetPixel(patterns[size_t(pixel / 64)], pixel % 8, pixel / 8 % 8,
                                        uint8_t(colour));
    ASSERT_EQ(pixel, 9 * 64);
    EXPECT_TRUE(tools::TileArt_ChooseCodes(patterns, false).empty());
    std::vector<uint8_t> stream = tools::TileArt_Encode(patterns, false);
    EXPECT_EQ(stream[2], 0xFF);
    ExpectRoundTrip(patterns, false, "escapes only");
}

} // namespace
