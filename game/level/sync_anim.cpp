// The shared ring spin counters.
#include "game/level/sync_anim.h"

#include "platform/game_ram.h"

LEVEL_RAM uint8_t SyncRingFrame;
LEVEL_RAM int8_t SyncRingTimer;
LEVEL_RAM uint8_t SyncLostRingTimer;
LEVEL_RAM uint16_t SyncLostRingAccumulator;
LEVEL_RAM uint8_t SyncLostRingFrame;

namespace {
constexpr int8_t kRingFrameDelay = 7; // a ring spin frame lasts 8 frames
} // namespace

void SyncAnim_Update() {
    if (--SyncRingTimer < 0) {
        SyncRingTimer = kRingFrameDelay;
        SyncRingFrame = uint8_t((SyncRingFrame + 1) & 3);
    }
    // The scattered rings spin fast while the timer is high and slow down with it.
    if (SyncLostRingTimer != 0) {
        SyncLostRingAccumulator = uint16_t(SyncLostRingAccumulator + SyncLostRingTimer);
        SyncLostRingFrame = uint8_t((SyncLostRingAccumulator >> 9) & 3);
        --SyncLostRingTimer;
    }
}
