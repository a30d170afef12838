// Animated level art of the first zone; the other zones have none.
#include "game/level/art_anim.h"

#include "assets/data/anim_art.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "vdp/vdp.h"

LEVEL_RAM ArtAnimGroup ArtAnimGroups[3];

namespace {
constexpr int8_t kDelayA = 5;      // water: a new frame every 6 frames
constexpr int8_t kDelayB = 15;     // flowers: every 16 frames
constexpr int8_t kDelayCShort = 7; // bush eyes half open: 8 frames
constexpr int8_t kDelayCLong = 127;
constexpr uint8_t kSequenceC[4] = {0, 1, 2, 1};

constexpr uint32_t kBytesA = anim_art::kPatternsA * anim_art::kPatternBytes;
constexpr uint32_t kBytesB = anim_art::kPatternsB * anim_art::kPatternBytes;
constexpr uint32_t kBytesC = anim_art::kPatternsC * anim_art::kPatternBytes;
static_assert(kBytesA == 256 && kBytesB == 512 && kBytesC == 384);

void Upload(const uint8_t* frames, uint32_t frame, uint32_t bytes, uint32_t vram) {
    VDP_SeekVRAM(vram);
    VDP_WriteVRAM(frames + frame * bytes, bytes);
}

// A group of two frames that alternate every delay + 1 frames.
void StepAlternating(ArtAnimGroup& group, int8_t delay, const uint8_t* frames, uint32_t bytes,
                     uint32_t vram) {
    if (--group.timer >= 0) return;
    group.timer = delay;
    Upload(frames, group.counter & 1, bytes, vram);
    ++group.counter;
}
} // namespace

void ArtAnim_Update() {
    if ((ZoneAct >> 8) != 0) return;
    StepAlternating(ArtAnimGroups[0], kDelayA, ArtAnimFramesA, kBytesA, anim_art::kVramA);
    StepAlternating(ArtAnimGroups[1], kDelayB, ArtAnimFramesB, kBytesB, anim_art::kVramB);
    ArtAnimGroup& c = ArtAnimGroups[2];
    if (--c.timer < 0) {
        const uint8_t frame = kSequenceC[c.counter & 3];
        ++c.counter;
        c.timer = (frame & 1) ? kDelayCShort : kDelayCLong;
        Upload(ArtAnimFramesC, frame, kBytesC, anim_art::kVramC);
    }
}
