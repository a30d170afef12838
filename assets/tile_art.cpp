// The tile-art decompressor. A stream is a header (XOR flag, pattern count), a table of
// variable-length codes that each stand for a run of 1 to 8 pixels of one colour, and a
// bit stream of such codes. Rows of 8 pixels are assembled from the runs and written to
// VRAM at the write cursor in order; all decoder state lives in a TileArtState so that the art
// queue can stop after any pattern and carry on in a later frame.
#include "assets/decomp.h"
#include "vdp/vdp.h"

#include "assets/format/bytes.h"
#include "platform/game_ram.h"

GAME_RAM TileArtCode TileArtCodeTable[kTileArtCodes];

namespace {
// Eight bits whose top six are set are not looked up: they start an inline run.
constexpr uint32_t kEscapeSymbol = 0xFC;
constexpr uint32_t kEscapeBits = 6;
constexpr uint32_t kInlineRunBits = 7;

// The reader keeps at least 9 valid bits after every consumption, one byte at a time,
// which is why a stream ends with up to two bytes that no code uses.
inline void Refill(uint32_t& buffer, uint32_t& count, const uint8_t*& in) {
    if (count < 9) {
        buffer = ((buffer << 8) | *in++) & 0xFFFF;
        count += 8;
    }
}

// Rows are collected and written to VRAM in one go where they all fit; where they do
// not, they go one by one, so that exactly the rows past the end of VRAM are refused,
// each with its message, as if every row had been written on its own.
constexpr uint32_t kPendingRows = 32;

void WriteRows(const uint8_t* rows, uint32_t count) {
    if (count == 0) return;
    if (uint64_t{Vdp.vram_cursor} + 4 * count <= vdp::kVramSize) {
        VDP_WriteVRAM(rows, 4 * count);
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
        VDP_WriteVRAM(rows + 4 * i, 4);
}
} // namespace

void TileArt_ReadCodeTable(TileArtState& state) {
    const uint8_t* in = state.source;
    uint32_t colour = *in++;
    if (colour != 0xFF) {
        for (;;) {
            uint32_t x = *in++;
            if (x == 0xFF) break;
            if (x >= 0x80) {
                colour = x;
                continue;
            }
            uint32_t code = *in++;
            uint32_t length = x & 0x0F;
            // A definition whose span would reach outside the table (a length over 8, or
            // a code of more bits than its length) is skipped; well-formed streams never
            // have one. Every other definition fills its span as given.
            if (length > 8 || code >= (1u << length)) continue;
            uint32_t span = 1u << (8 - length);
            TileArtCode entry = {static_cast<uint8_t>(length),
                                 static_cast<uint8_t>((x & 0x70) | (colour & 0x0F))};
            TileArtCode* first = &state.code_table[code * span];
            for (uint32_t i = 0; i < span; ++i)
                first[i] = entry;
        }
    }
    state.source = in;
}

void TileArt_DecodeRows(TileArtState& state) {
    if (state.rows_left == 0) return;

    // Pixels collect in a 64-bit shift register, a whole run at a time: pixels holds
    // the unwritten ones, the oldest in nibble pixels - 1. A run adds at most 8 to
    // fewer than 8, so one run completes at most one row, and the pixels beyond it all
    // belong to that run: they are the run's unfinished rest.
    const uint8_t* in = state.source;
    const TileArtCode* table = state.code_table;
    const bool xor_mode = state.xor_mode != 0;
    uint32_t rows_left = state.rows_left;
    uint32_t colour = state.run_colour;
    uint32_t prev_row = state.prev_row;
    uint64_t shifter = state.row;
    uint32_t pixels = 8 - state.row_nibbles_left;
    uint32_t buffer = state.bit_buffer;
    uint32_t count = state.bit_count;
    uint32_t run = state.run_left;
    // Finished rows wait here and go to VRAM together.
    uint8_t pending[4 * kPendingRows];
    uint32_t pending_rows = 0;

    for (;;) {
        uint64_t run_bits = (uint64_t{1} << (4 * run)) - 1;
        shifter = (shifter << (4 * run)) | (colour * 0x11111111ull & run_bits);
        pixels += run;
        if (pixels >= 8) {
            pixels -= 8;
            uint32_t row = static_cast<uint32_t>(shifter >> (4 * pixels));
            uint32_t out = row;
            if (xor_mode) {
                out ^= prev_row;
                prev_row = out;
            }
            uint8_t* bytes = pending + 4 * pending_rows;
            bytes[0] = static_cast<uint8_t>(out >> 24);
            bytes[1] = static_cast<uint8_t>(out >> 16);
            bytes[2] = static_cast<uint8_t>(out >> 8);
            bytes[3] = static_cast<uint8_t>(out);
            if (++pending_rows == kPendingRows) {
                WriteRows(pending, pending_rows);
                pending_rows = 0;
            }
            if (--rows_left == 0) {
                WriteRows(pending, pending_rows);
                state.source = in;
                state.rows_left = 0;
                state.run_left = static_cast<uint8_t>(pixels);
                state.run_colour = static_cast<uint8_t>(colour);
                state.prev_row = prev_row;
                state.row_nibbles_left = 0;
                state.row = row;
                state.bit_buffer = static_cast<uint16_t>(buffer);
                state.bit_count = static_cast<uint16_t>(count);
                return;
            }
        }

        uint32_t symbol = (buffer >> (count - 8)) & 0xFF;
        uint32_t code_run;
        if (symbol >= kEscapeSymbol) {
            count -= kEscapeBits;
            Refill(buffer, count, in);
            count -= kInlineRunBits;
            code_run = (buffer >> count) & 0x7F;
            Refill(buffer, count, in);
        } else {
            TileArtCode code = table[symbol];
            count -= code.length;
            Refill(buffer, count, in);
            code_run = code.run;
        }
        run = ((code_run >> 4) & 7) + 1;
        colour = code_run & 0x0F;
    }
}

uint16_t TileArt_StartStream(TileArtState& state) {
    const uint8_t* in = state.source;
    const uint32_t header = Bytes_ReadBE16(in);
    state.source = in + 2;
    state.xor_mode = static_cast<uint8_t>(header >> 15);
    state.prev_row = 0;
    TileArt_ReadCodeTable(state);
    state.bit_buffer = Bytes_ReadBE16(state.source);
    state.source += 2;
    state.bit_count = 16;
    state.run_left = 0;
    state.run_colour = 0;
    return static_cast<uint16_t>(header & 0x7FFF);
}

void TileArt_Begin(TileArtState& state) {
    state.rows_left = static_cast<uint16_t>(8 * TileArt_StartStream(state));
    state.row_nibbles_left = 8;
    state.row = 0;
    TileArt_DecodeRows(state);
}

void Decomp_TileArt(const uint8_t* source) {
    TileArtState state = {};
    state.source = source;
    state.code_table = TileArtCodeTable;
    TileArt_Begin(state);
}
