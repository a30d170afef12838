// Frame pacing decisions that do not depend on the platform: how many presents per game
// frame a display's refresh rate allows, and the millisecond schedule that holds the
// game to 60 frames per second where it does not.
#pragma once
#include <cstdint>

// Frame durations in milliseconds, used in turn: 50 ms for every three frames.
extern const uint32_t FramePaceTable[3];

// Timer pacing state: frames paced so far and the time of the last schedule point.
struct FramePaceState {
    uint32_t pace_index;
    uint32_t last_tick;
};

// What the pacing wants for one frame: sleep this long first, then continue with next.
struct FramePaceStep {
    uint32_t delay;
    FramePaceState next;
};

// Presents per game frame for a refresh rate in Hz: rate / 60 for whole multiples of
// 60 Hz, else 0 (pace by the timer).
int32_t FramePace_VsyncMultiple(int refresh_rate);
// The schedule step of a frame that is ready at millisecond now.
FramePaceStep FramePace_Next(FramePaceState state, uint32_t now);
