// The tile-art decoder: the code table it builds, hand-made streams that hit the run,
// escape and XOR rules, and what it writes to VRAM at the write cursor.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/decomp.h"
#include "tile_art_writer.h"
#include "vdp/vdp.h"

using namespace tile_art_test;

namespace {

constexpr uint32_t kAt = 0x2000;
constexpr uint8_t kUntouched = 0xA5;

void ResetVram() {
    std::memset(Vdp.vram, kUntouched, sizeof(Vdp.vram));
    VDP_SeekVRAM(kAt);
}

std::vector<uint8_t> VramAt(uint32_t address, size_t count) {
    return std::vector<uint8_t>(Vdp.vram + address, Vdp.vram + address + count);
}

TEST(TileArt, OneCodeStreamAndItsReadAhead) {
    // One pattern; colour 1; code 0 of length 1 stands for a run of 8.
    const uint8_t stream[] = {0x00, 0x01, 0x81, 0x71, 0x00, 0xFF, 0x00, 0x00, 0x00};
    ResetVram();
    TileArtState state = {};
    state.source = stream;
    state.code_table = TileArtCodeTable;
    TileArt_Begin(state);
    EXPECT_EQ(VramAt(kAt, 32), std::vector<uint8_t>(32, 0x11));
    EXPECT_EQ(Vdp.vram[kAt + 32], kUntouched);
    EXPECT_EQ(Vdp.vram_cursor, kAt + 32);
    // Only 8 bits are codes, yet the reader has taken all three bytes after the 0xFF.
    EXPECT_EQ(state.source, stream + sizeof(stream));
}

TEST(TileArt, CodeDefinitionsFillTheirTableSpans) {
    struct Span {
        uint32_t first, count;
        TileArtCode code;
    };
    struct DefinitionCase {
        const char* name;
        std::vector<uint8_t> definitions;
        std::vector<Span> filled;
    };
    const DefinitionCase cases[] = {
        {"length 2, code 2", {0x83, 0x02, 0x02, 0xFF}, {{0x80, 64, {2, 0x03}}}},
        {"length 8, code 0x12", {0x85, 0x78, 0x12, 0xFF}, {{0x12, 1, {8, 0x75}}}},
        // Bits 6-4 of a colour byte are ignored; the colour lasts over definitions.
        {"colour kept across definitions",
         {0xF7, 0x31, 0x00, 0x53, 0x07, 0xFF},
         {{0x00, 128, {1, 0x37}}, {0xE0, 32, {3, 0x57}}}},
        {"a later colour byte",
         {0x81, 0x01, 0x00, 0x82, 0x11, 0x01, 0xFF},
         {{0x00, 128, {1, 0x01}}, {0x80, 128, {1, 0x12}}}},
        {"no definitions", {0xFF}, {}},
        // Length 0 with code 0 spans the whole table; a code of more bits than its length
        // would reach past the table's end and is skipped.
        {"length 0, code 0", {0x84, 0x20, 0x00, 0xFF}, {{0x00, 256, {0, 0x24}}}},
        {"a code longer than its length",
         {0x84, 0x22, 0x04, 0x31, 0x01, 0xFF},
         {{0x80, 128, {1, 0x34}}}},
    };
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries a stream does not define keep what was there before.
        for (TileArtCode& entry : TileArtCodeTable)
            entry = {0xEE, 0xEE};
        std::vector<uint8_t> bytes = c.definitions;
        bytes.push_back(0x42);
        TileArtState state = {};
        state.source = bytes.data();
        state.code_table = TileArtCodeTable;
        TileArt_ReadCodeTable(state);
        EXPECT_EQ(state.source, bytes.data() + c.definitions.size());
        for (uint32_t i = 0; i < kTileArtCodes; ++i) {
            TileArtCode want = {0xEE, 0xEE};
            for (const Span& span : c.filled)
                if (i >= span.first && i < span.first + span.count) want = span.code;
            ASSERT_EQ(TileArtCodeTable[i].length, want.length) << "entry " << i;
            ASSERT_EQ(TileArtCodeTable[i].run, want.run) << "entry " << i;
        }
    }
}

// A prefix-free code set over colours 0..7 that leaves the escape prefix free.
const std::vector<CodeDef> kCodes = {
    {0, 1, 3, 0b000},      {1, 1, 3, 0b001},      {2, 2, 3, 0b010},    {3, 3, 3, 0b011},
    {4, 1, 5, 0b10000},    {4, 2, 5, 0b10001},    {4, 3, 5, 0b10010},  {4, 4, 5, 0b10011},
    {4, 5, 5, 0b10100},    {4, 6, 5, 0b10101},    {4, 7, 5, 0b10110},  {4, 8, 5, 0b10111},
    {5, 8, 8, 0b11000000}, {0, 8, 8, 0b11000001}, {6, 8, 6, 0b110001}, {7, 4, 7, 0b1100101},
};

TEST(TileArt, DecodesStreamsToTheirRows) {
    const uint32_t row = 0x12345678;
    struct StreamCase {
        const char* name;
        bool xor_mode;
        std::vector<uint32_t> stored; // rows as the stream holds them
        std::vector<uint32_t> shown;  // rows the decoder writes
        std::vector<CodeDef> codes;
    };
    std::vector<uint32_t> varied = VariedRows(6, 7);
    std::vector<uint32_t> repeated(16, row);
    std::vector<uint32_t> one_then_zero(16, 0);
    one_then_zero[0] = row;
    const StreamCase cases[] = {
        {"escapes only", false, varied, varied, {}},
        {"codes and escapes", false, varied, varied, kCodes},
        // Pixels 1 2 3 4 5, then eight 6s (three in row 0, five in row 1), then 7 7 7.
        {"run of 8 from the sixth pixel",
         false,
         {0x12345666, 0x66666777, 0, 0, 0, 0, 0, 0},
         {0x12345666, 0x66666777, 0, 0, 0, 0, 0, 0},
         {{6, 8, 6, 0b110001}}},
        {"XOR rows that decode to 0", true, std::vector<uint32_t>(16, 0),
         std::vector<uint32_t>(16, 0), kCodes},
        // The XOR carries over the pattern boundary: one row repeats to the end.
        {"XOR row then zero rows", true, one_then_zero, repeated, kCodes},
        {"XOR varied art", true, XorStored(varied), varied, kCodes},
        {"no patterns", false, {}, {}, kCodes},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> stream = EncodeTileArt(c.stored, c.xor_mode, c.codes);
        ResetVram();
        Decomp_TileArt(stream.data());
        std::vector<uint8_t> want = RowBytes(c.shown);
        EXPECT_EQ(VramAt(kAt, want.size()), want);
        EXPECT_EQ(Vdp.vram[kAt + want.size()], kUntouched);
        EXPECT_EQ(Vdp.vram_cursor, kAt + want.size());
    }
}

TEST(TileArt, RowsPastTheEndOfVramAreDropped) {
    std::vector<uint32_t> rows = VariedRows(2, 3);
    std::vector<uint8_t> stream = EncodeTileArt(rows, false, kCodes);
    std::memset(Vdp.vram, kUntouched, sizeof(Vdp.vram));
    VDP_SeekVRAM(0x10000 - 32);
    testing::internal::CaptureStdout();
    Decomp_TileArt(stream.data());
    std::string printed = testing::internal::GetCapturedStdout();
    std::vector<uint8_t> want = RowBytes(rows);
    want.resize(32);
    EXPECT_EQ(VramAt(0x10000 - 32, 32), want);
    std::string line = "VDP_WriteVRAM: Out-of-bounds\n";
    std::string eight_lines;
    for (int i = 0; i < 8; ++i)
        eight_lines += line;
    EXPECT_EQ(printed, eight_lines);
}

} // namespace
