// The art load queue. Lists of tile-art streams are queued by number; the game loop
// begins the head entry (header and code table) and the frame routines decode a few of
// its patterns per frame, so that large level art loads while the game keeps running.
#include "assets/art_queue.h"

#include "assets/format/bytes.h"
#include "platform/game_ram.h"
#include "vdp/vdp.h"

GAME_RAM ArtListEntry ArtQueue[kArtQueuePlaces];
GAME_RAM uint16_t ArtQueuePatternsLeft;
GAME_RAM uint16_t ArtQueueBudget;
GAME_RAM TileArtState ArtQueueState;

namespace {
constexpr uint32_t kPatternBytes = 32;

const ArtList* FindList(int32_t list) {
    if (list < 0 || list >= kArtListSlots) return nullptr;
    return ArtLists[list];
}

// The head is done: everything behind it moves up one place.
void RemoveHead() {
    for (int place = 1; place < kArtQueuePlaces; ++place)
        ArtQueue[place - 1] = ArtQueue[place];
    ArtQueue[kArtQueuePlaces - 1] = {nullptr, 0};
}

void DecodeStep(uint16_t budget) {
    if (ArtQueuePatternsLeft == 0) return;
    uint32_t vram = ArtQueue[0].vram;
    ArtQueueBudget = budget;
    // The head moves on by the whole budget first, so it names the next pattern to go.
    ArtQueue[0].vram = vram + budget * kPatternBytes;
    ArtQueue_DecodePatterns(vram);
}
} // namespace

void ArtQueue_Add(int32_t list) {
    const ArtList* art = FindList(list);
    if (art == nullptr) return;
    int place = 0;
    while (place < kArtQueuePlaces && ArtQueue[place].source != nullptr)
        ++place;
    // The game never queues more than 12 entries; whatever would not fit is dropped.
    for (uint32_t i = 0; i < art->count && place < kArtQueuePlaces; ++i)
        ArtQueue[place++] = art->entries[i];
}

void ArtQueue_Replace(int32_t list) {
    if (FindList(list) == nullptr) return;
    ArtQueue_Clear();
    ArtQueue_Add(list);
}

void ArtQueue_Clear() {
    for (ArtListEntry& place : ArtQueue)
        place = {nullptr, 0};
    ArtQueuePatternsLeft = 0;
}

void ArtQueue_BeginEntry() {
    if (ArtQueue[0].source == nullptr || ArtQueuePatternsLeft != 0) return;
    const uint8_t* in = ArtQueue[0].source;
    if ((Bytes_ReadBE16(in) & 0x7FFF) == 0) {
        // A stream of no patterns would never finish and hold up the queue for good.
        RemoveHead();
        return;
    }
    ArtQueueState.source = in;
    ArtQueueState.code_table = TileArtCodeTable;
    ArtQueuePatternsLeft = TileArt_StartStream(ArtQueueState);
}

void ArtQueue_Decode9() {
    DecodeStep(9);
}

void ArtQueue_Decode3() {
    DecodeStep(3);
}

void ArtQueue_DecodePatterns(uint32_t vram) {
    VDP_SeekVRAM(vram);
    while (ArtQueueBudget != 0) {
        ArtQueueState.rows_left = 8;
        ArtQueueState.row_nibbles_left = 8;
        ArtQueueState.row = 0;
        TileArt_DecodeRows(ArtQueueState);
        if (--ArtQueuePatternsLeft == 0) {
            // The next entry begins at the next ArtQueue_BeginEntry, not in this step.
            RemoveHead();
            return;
        }
        --ArtQueueBudget;
    }
}
