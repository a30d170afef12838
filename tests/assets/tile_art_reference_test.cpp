// The tile-art decoder against a literal one that assembles rows pixel by pixel, on
// seeded random streams: random code definitions (overlapping, of any length, colour
// bytes between them), table entries left over from an earlier stream, random bit
// streams full of escapes, XOR mode, and VRAM that ends part-way through the stream.
// Decoded in one go or through the art queue's steps of 1, 3 and 9 patterns, the VRAM
// bytes, the printed lines and the reader's final position must agree.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "assets/art_queue.h"
#include "assets/decomp.h"
#include "vdp/vdp.h"

namespace {
// The literal decoder's own code table: entry 0 the length, entry 1 the run and colour.
uint8_t LiteralTable[kTileArtCodes][2];

// Reader and output position of the literal decoder. The low bit_count bits of bit_buffer are the
// unread ones, and whatever lies above them is already used.
struct LiteralState {
    const uint8_t* source;
    bool xor_mode;
    uint16_t rows_left, row_nibbles_left, bit_buffer, bit_count;
    uint8_t run_left, run_colour;
    uint32_t prev_row, row;
};

// One byte per call is enough: no step takes the count below 1 before calling, so it leaves here
// between 9 and 16.
void LiteralRefill(LiteralState& s) {
    // Eight bits would do for the next lookup, but the limit of 9 decides how far the source has
    // moved at the end, which the test compares.
    if (s.bit_count < 9) {
        s.bit_buffer = static_cast<uint16_t>(s.bit_buffer << 8 | *s.source++);
        s.bit_count = static_cast<uint16_t>(s.bit_count + 8);
    }
}

// Table entries that no definition covers keep their old values, so a stream that opens with 0xFF
// decodes with the earlier table.
void LiteralReadCodes(LiteralState& s) {
    unsigned colour = *s.source++;
    if (colour == 0xFF) return;
    for (;;) {
        const unsigned x = *s.source++;
        // Must come before the colour test, since 0xFF also has its top bit set.
        if (x == 0xFF) return;
        if (x >= 0x80) {
            colour = x;
            continue;
        }
        const unsigned code = *s.source++;
        const unsigned length = x & 0x0F;
        // A code fills every 8-bit value that starts with it. Length 3 with code 5 gives a span of
        // 32 and fills entries 160 to 191. The code must fit in its length, or the index runs past
        // 255.
        const unsigned span = 1u << (8 - length);
        for (unsigned i = 0; i < span; ++i) {
            LiteralTable[code * span + i][0] = static_cast<uint8_t>(length);
            // Bits 6-4 hold the run less one, bits 3-0 the colour.
            LiteralTable[code * span + i][1] = static_cast<uint8_t>((x & 0x70) | (colour & 0x0F));
        }
    }
}

// Needs a pattern count of at least 1, because rows_left is tested only after it is decremented.
void LiteralDecode(LiteralState& s) {
    const uint32_t header = s.source[0] << 8 | s.source[1];
    s.source += 2;
    s.xor_mode = header >> 15;
    s.rows_left = static_cast<uint16_t>(8 * (header & 0x7FFF));
    s.row_nibbles_left = 8;
    s.row = 0;
    s.prev_row = 0;
    LiteralReadCodes(s);
    s.bit_buffer = static_cast<uint16_t>(s.source[0] << 8 | s.source[1]);
    s.source += 2;
    s.bit_count = 16;
    s.run_left = 0;
    for (;;) {
        // A run may cross into the next row. Pixels still left in it when the last row is complete
        // are dropped.
        while (s.run_left > 0) {
            --s.run_left;
            s.row = s.row << 4 | s.run_colour;
            if (--s.row_nibbles_left != 0) continue;
            uint32_t out = s.row;
            if (s.xor_mode) {
                // The previous row is the decoded one, not the stored one, and starts at 0, so the
                // first row is stored as it is.
                out ^= s.prev_row;
                s.prev_row = out;
            }
            const uint8_t bytes[4] = {static_cast<uint8_t>(out >> 24),
                                      static_cast<uint8_t>(out >> 16),
                                      static_cast<uint8_t>(out >> 8), static_cast<uint8_t>(out)};
            // One call per row, so that rows beyond the end of VRAM print as many lines as the
            // real decoder does.
            VDP_WriteVRAM(bytes, 4);
            if (--s.rows_left == 0) return;
            s.row = 0;
            s.row_nibbles_left = 8;
        }
        const unsigned p = (s.bit_buffer >> (s.bit_count - 8)) & 0xFF;
        // 0xFC to 0xFF are the values whose top six bits are all ones, the escape prefix. It wins
        // over any table entry there.
        if (p >= 0xFC) {
            s.bit_count = static_cast<uint16_t>(s.bit_count - 6);
            // From 9 bits, the prefix leaves only 3, too few for the 7 that follow.
            LiteralRefill(s);
            s.bit_count = static_cast<uint16_t>(s.bit_count - 7);
            // Three bits of run less one, then four of colour: 010 0101 is 0x25, a run of 3 in
            // colour 5.
            const unsigned v = (s.bit_buffer >> s.bit_count) & 0x7F;
            LiteralRefill(s);
            s.run_left = static_cast<uint8_t>(((v >> 4) & 7) + 1);
            s.run_colour = v & 0x0F;
        } else {
            // Only the code's own bits are used up; the rest of the 8 looked at belong to the next
            // code.
            s.bit_count = static_cast<uint16_t>(s.bit_count - LiteralTable[p][0]);
            LiteralRefill(s);
            s.run_left = static_cast<uint8_t>((LiteralTable[p][1] >> 4) + 1);
            s.run_colour = LiteralTable[p][1] & 0x0F;
        }
    }
}

// Reseeded for each stream, so a failing seed gives the same case again whatever ran before it.
std::mt19937 Rng;
int Between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(Rng);
}

// A stream of the given pattern count with random definitions and random code bits.
std::vector<uint8_t> RandomStream(int patterns) {
    std::vector<uint8_t> s = {static_cast<uint8_t>((Between(0, 1) << 7) | patterns >> 8),
                              static_cast<uint8_t>(patterns)};
    const int definitions = Between(0, 2) == 0 ? 0 : Between(1, 24);
    // Stopping at 0x7E keeps a colour byte from becoming 0xFF, which would end the definitions.
    s.push_back(definitions == 0 ? 0xFF : static_cast<uint8_t>(0x80 | Between(0, 0x7E)));
    for (int i = 0; i < definitions; ++i) {
        if (Between(0, 3) == 0) s.push_back(static_cast<uint8_t>(0x80 | Between(0, 0x7E)));
        const int length = Between(1, 8);
        int code = Between(0, (1 << length) - 1);
        // Clears the top bit of a code that begins with six ones: length 8, code 0xFE becomes
        // 0x7E.
        if (length >= 6 && code >> (length - 6) == 0x3F) code ^= 1 << (length - 1); // no escapes
        s.push_back(static_cast<uint8_t>(Between(0, 7) << 4 | length));
        s.push_back(static_cast<uint8_t>(code));
    }
    if (definitions != 0) s.push_back(0xFF);
    for (int i = 0; i < 64 * patterns + 2; ++i)
        s.push_back(static_cast<uint8_t>(Between(0, 255)));
    return s;
}

std::string Output;
std::vector<uint8_t> ExpectedVram;

TEST(TileArtReference, MatchesTheLiteralDecoderOnRandomStreams) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng.seed(seed);
        const int patterns = Between(1, 48);
        const std::vector<uint8_t> stream = RandomStream(patterns);
        const int way = Between(0, 3); // 0: in one go; 1, 2, 3: queue steps of 1, 3, 9
        // Near the end of VRAM only in one go: the queue would also seek past it.
        const uint32_t at = way == 0 && Between(0, 2) == 0 ? 0x10000 - 32 * Between(1, patterns)
                                                           : 32 * Between(0, 0x800 - patterns);
        // Lengths of 1 to 8 keep the bit count within the reader's range even when a code was
        // never defined.
        TileArtCode stale[kTileArtCodes];
        for (TileArtCode& entry : stale)
            entry = {static_cast<uint8_t>(Between(1, 8)), static_cast<uint8_t>(Between(0, 0x7F))};

        for (int i = 0; i < kTileArtCodes; ++i) {
            LiteralTable[i][0] = stale[i].length;
            LiteralTable[i][1] = stale[i].run;
        }
        // The fill value makes a write outside the stream's own patterns show up when all of VRAM
        // is compared.
        std::memset(Vdp.vram, 0xA5, sizeof Vdp.vram);
        VDP_SeekVRAM(at);
        LiteralState literal = {};
        literal.source = stream.data();
        testing::internal::CaptureStdout();
        LiteralDecode(literal);
        const std::string expected_output = testing::internal::GetCapturedStdout();
        // Copied now because the second decoder runs in the same VRAM after it is filled again.
        ExpectedVram.assign(Vdp.vram, Vdp.vram + sizeof Vdp.vram);

        // Both decoders must start from the same leftover entries, since random bits often hit
        // undefined codes.
        std::memcpy(TileArtCodeTable, stale, sizeof stale);
        std::memset(Vdp.vram, 0xA5, sizeof Vdp.vram);
        ArtQueue_Clear();
        testing::internal::CaptureStdout();
        if (way == 0) {
            VDP_SeekVRAM(at);
            TileArtState state = {};
            state.source = stream.data();
            state.code_table = TileArtCodeTable;
            TileArt_Begin(state);
            EXPECT_EQ(state.source, literal.source);
            EXPECT_EQ(state.bit_count, literal.bit_count);
        } else {
            ArtQueue[0] = {stream.data(), at};
            ArtQueue_BeginEntry();
            while (ArtQueue[0].source != nullptr) {
                if (way == 2) {
                    ArtQueue_Decode3();
                } else if (way == 3) {
                    ArtQueue_Decode9();
                } else {
                    // The old address is kept because the entry moves on by one pattern, 32 bytes,
                    // before the decode that writes there.
                    const uint32_t vram = ArtQueue[0].vram;
                    ArtQueueBudget = 1;
                    ArtQueue[0].vram = vram + 32;
                    ArtQueue_DecodePatterns(vram);
                }
            }
            EXPECT_EQ(ArtQueueState.source, literal.source);
        }
        const std::string actual_output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(actual_output, expected_output);
        // Covers the leftover entries too, so a definition that spills outside its span is caught.
        for (int i = 0; i < kTileArtCodes; ++i) {
            ASSERT_EQ(TileArtCodeTable[i].length, LiteralTable[i][0]) << "entry " << i;
            ASSERT_EQ(TileArtCodeTable[i].run, LiteralTable[i][1]) << "entry " << i;
        }
        ASSERT_TRUE(std::memcmp(Vdp.vram, ExpectedVram.data(), sizeof Vdp.vram) == 0)
            << "way " << way << " at " << at;
    }
}
} // namespace
