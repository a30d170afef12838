// The two decompressors of the compiled-in data: the byte-oriented sliding-window
// format (chunk definitions, some plane maps) and the tile-art format of all pattern
// art, whose decoder can stop after any whole pattern and resume later (the art queue
// spreads a stream over many frames that way). Streams are trusted: no length checks.
#pragma once
#include <cstdint>

// Expands the sliding-window stream at source into destination until its end command.
// The destination must hold the whole output; the output itself is the history window.
void Decomp_SlidingWindow(const uint8_t* source, uint8_t* destination);

// One entry of the tile-art code table, looked up by the next eight bits of the stream.
struct TileArtCode {
    uint8_t length; // code length in bits, 1..8
    uint8_t run;    // bits 6-4: run length - 1; bits 3-0: colour
};

constexpr int kTileArtCodes = 256;
// The one code table of the program, shared by whole-stream decoding and the art queue.
// Entries that a stream does not define keep what an earlier stream left in them.
extern TileArtCode TileArtCodeTable[kTileArtCodes];

// Everything a tile-art decode needs to stop after a pattern and carry on later.
struct TileArtState {
    const uint8_t* source;   // next stream byte to read
    TileArtCode* code_table; // always TileArtCodeTable
    uint8_t xor_mode;        // non-zero: each row is stored as the XOR with the row before
    uint16_t rows_left;      // pixel rows still to produce in this call
    uint8_t run_left;        // pixels of the current run not yet emitted
    uint8_t run_colour;      // colour of the current run, 0..15
    uint32_t prev_row;       // last row written, in XOR mode
    // Pixels still missing from the row being assembled. A call ends only on a finished
    // row, so after a return it is 0: the next call starts a new row, and its caller
    // sets 8 (and row 0) first, as TileArt_Begin and the art queue do.
    uint16_t row_nibbles_left;
    // The row being assembled, its first pixel ending in bits 31-28. After a return it
    // holds the last row finished (before the XOR with prev_row), which no later call
    // reads; the pixels of an unfinished run are kept in run_left and run_colour.
    uint32_t row;
    uint16_t bit_buffer; // unread bits: the low bit_count bits are valid
    uint16_t bit_count;  // valid bits in bit_buffer
};

// Decodes the whole tile-art stream at source into VRAM at the VDP write cursor
// (header count x 32 bytes). The art queue must be empty: the code table is shared.
void Decomp_TileArt(const uint8_t* source);
// With state.source at a stream's header: takes its XOR flag, reads its code table and
// primes the bit reader; returns the stream's pattern count. Shared by the one-shot
// decode and the art queue.
uint16_t TileArt_StartStream(TileArtState& state);
// With state.source set: header, code table, bit reader, then every pattern.
void TileArt_Begin(TileArtState& state);
// Reads the code definitions at state.source into TileArtCodeTable and leaves source
// just after their closing 0xFF.
void TileArt_ReadCodeTable(TileArtState& state);
// Emits pixels until rows_left reaches 0, writing each finished row (4 bytes) to VRAM
// at the write cursor. A run left unfinished stays in the state for the next call.
void TileArt_DecodeRows(TileArtState& state);
