// The 60 frames per second schedule of displays that are not at a multiple of 60 Hz:
// frames are released 17, 16, 17 ms apart, measured from schedule points rather than
// from when a frame arrived, so a late frame is followed by shorter waits. All
// arithmetic is unsigned 32-bit, like the millisecond clock it is fed.
#include "platform/frame_pacing.h"

const uint32_t FramePaceTable[3] = {17, 16, 17};

namespace {
// A frame this far behind its schedule point gives up on it and starts a new one.
constexpr uint32_t kResyncMs = 100;
} // namespace

int32_t FramePace_VsyncMultiple(int refresh_rate) {
    if (refresh_rate > 0 && refresh_rate % 60 == 0) return refresh_rate / 60;
    return 0;
}

FramePaceStep FramePace_Next(FramePaceState state, uint32_t now) {
    FramePaceStep step{0, state};
    uint32_t duration = FramePaceTable[state.pace_index % 3];
    // The first frame always starts the schedule, even when the clock has not yet
    // reached 100 ms: the schedule starts empty, not at time 0.
    if (state.pace_index != 0 && now < state.last_tick + kResyncMs) {
        uint32_t target = state.last_tick + duration;
        if (now < target) step.delay = target - now;
        step.next.last_tick = target;
    } else {
        step.next.last_tick = now;
    }
    step.next.pace_index = state.pace_index + 1;
    return step;
}
