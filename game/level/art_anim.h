// Animated level art: the first zone's patterns that change on their own timers, by
// overwriting three runs of pattern slots in VRAM with other frames. Run by the level
// frame routines right after the level drawing.
#pragma once
#include <cstdint>

// Per group: the next frame to show and the frames until then (through 0 to -1); the
// level start clears them, so its first frame uploads every group.
struct ArtAnimGroup {
    uint8_t counter;
    int8_t timer;
};
extern ArtAnimGroup ArtAnimGroups[3]; // A (water), B (flowers), C (bush eyes)

// Advances the current zone's animated patterns by one frame.
void ArtAnim_Update();
