// The art load queue: lists of tile-art streams, asked for by number, decoded into VRAM
// a few patterns per frame inside the frame routines while the game keeps running.
// Also the upload of uncompressed plane maps into a plane's name table.
#pragma once
#include <cstdint>

#include "assets/decomp.h"

// One stream and where its next pattern goes.
struct ArtListEntry {
    const uint8_t* source; // tile-art stream; null marks a free queue place
    uint32_t vram;         // VRAM address of the stream's next pattern
};

// A numbered list of streams, queued in order.
struct ArtList {
    uint32_t count;              // entries in the list (may be 0)
    const ArtListEntry* entries; // count entries
};

constexpr int kArtListSlots = 32;
constexpr int kArtQueuePlaces = 16;

// The list table by list number; a null slot has no list (asking for it does nothing),
// while a list of count 0 exists and is empty.
extern const ArtList* const ArtLists[kArtListSlots];

// Queued streams from place 0 upward without gaps; place 0 is the one being decoded.
extern ArtListEntry ArtQueue[kArtQueuePlaces];
// Patterns of the head entry not yet decoded; 0 = no entry is being decoded.
extern uint16_t ArtQueuePatternsLeft;
// Patterns left in the current frame's step.
extern uint16_t ArtQueueBudget;
// Decoder state of the head entry, carried from frame to frame.
extern TileArtState ArtQueueState;

// Appends list n behind the last occupied place; an entry being decoded is not disturbed.
void ArtQueue_Add(int32_t list);
// If list n exists: empties the queue, abandons any decoding and queues the list.
void ArtQueue_Replace(int32_t list);
// Empties all places and abandons any decoding.
void ArtQueue_Clear();
// Starts decoding the head entry (header and code table) if there is one and none is in
// progress. Called by the game loops once per frame.
void ArtQueue_BeginEntry();
// One frame's step of up to 9 patterns (loading routines) or 3 patterns (play).
void ArtQueue_Decode9();
void ArtQueue_Decode3();
// Decodes up to ArtQueueBudget patterns of the head entry into VRAM from vram; removes
// the head when its last pattern is done.
void ArtQueue_DecodePatterns(uint32_t vram);

// Copies a width x height row-major map of big-endian name-table words into a 64-cell
// wide plane at vram, row r at vram + 128 r, words in host order.
void PlaneMap_Upload(const uint8_t* map, uint32_t vram, uint32_t width, uint32_t height);
