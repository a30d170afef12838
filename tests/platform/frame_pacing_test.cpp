// Timer pacing driven by a fake millisecond clock, and the choice between retrace and
// timer pacing for a display's refresh rate.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_pacing.h"

namespace {
// Plays frames through the schedule. arrivals[i] is how long after frame i-1 was
// released frame i is ready (0 = a machine with time to spare); returns release times.
struct PacedRun {
    std::vector<uint32_t> released;
    std::vector<uint32_t> delays;
};

PacedRun Pace(uint32_t start, const std::vector<uint32_t>& arrivals) {
    PacedRun run;
    FramePaceState state{0, 0};
    uint32_t now = start;
    for (uint32_t work : arrivals) {
        now += work;
        FramePaceStep step = FramePace_Next(state, now);
        now += step.delay;
        state = step.next;
        run.released.push_back(now);
        run.delays.push_back(step.delay);
    }
    return run;
}

std::vector<uint32_t> Offsets(const PacedRun& run) {
    std::vector<uint32_t> offsets;
    for (uint32_t t : run.released)
        offsets.push_back(t - run.released[0]);
    return offsets;
}
} // namespace

TEST(FramePacing, VsyncMultipleOnlyForWholeMultiplesOf60Hz) {
    struct Case {
        int refresh_rate;
        int32_t multiple;
    } cases[] = {{60, 1}, {120, 2}, {240, 4}, {144, 0}, {75, 0}, {59, 0}, {0, 0}, {-60, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FramePace_VsyncMultiple(c.refresh_rate), c.multiple) << c.refresh_rate << " Hz";
    }
}

// The first frame is released at once and starts the schedule, whatever the clock reads
// (a fast start-up can reach the first frame before 100 ms have passed).
TEST(FramePacing, FirstFrameAnchorsTheScheduleOfAFastMachine) {
    for (uint32_t start : {48317u, 40u}) {
        PacedRun run = Pace(start, std::vector<uint32_t>(7, 0));
        EXPECT_EQ(run.delays[0], 0u) << start;
        EXPECT_EQ(run.released[0], start);
        EXPECT_EQ(Offsets(run), (std::vector<uint32_t>{0, 16, 33, 50, 66, 83, 100})) << start;
    }
}

TEST(FramePacing, ScheduleAdvancesOneStepPerFrameAndNeverWaitsLongerThanAStep) {
    // Frames that take 5 ms of work each still come out on the 16/17 grid.
    PacedRun run = Pace(90210, {0, 5, 5, 5, 5, 5, 5});
    EXPECT_EQ(Offsets(run), (std::vector<uint32_t>{0, 16, 33, 50, 66, 83, 100}));
    for (uint32_t delay : run.delays)
        EXPECT_LE(delay, 17u);
}

TEST(FramePacing, LateFrameIsNotDelayedAndTheFollowingOnesCatchUp) {
    // Frame 3 arrives 40 ms after its slot; frames 4.. are ready at once.
    PacedRun run = Pace(7000, {0, 0, 0, 40 + 17, 0, 0, 0, 0});
    // Slots: 0 16 33 50 66 83 100 116. Frame 3 comes at 33 + 57 = 90 > 50: no wait.
    EXPECT_EQ(Offsets(run), (std::vector<uint32_t>{0, 16, 33, 90, 90, 90, 100, 116}));
    EXPECT_EQ(run.delays, (std::vector<uint32_t>{0, 16, 17, 0, 0, 0, 10, 16}));
}

TEST(FramePacing, FrameAHundredMillisecondsBehindRestartsTheSchedule) {
    struct Case {
        uint32_t late_by; // time after the last slot at which frame 2 arrives
        bool restarts;
    } cases[] = {{99, false}, {100, true}, {250, true}};
    for (const Case& c : cases) {
        FramePaceState state{0, 0};
        state = FramePace_Next(state, 3000).next; // slot 3000
        FramePaceStep late = FramePace_Next(state, 3000 + c.late_by);
        EXPECT_EQ(late.delay, 0u) << c.late_by;
        EXPECT_EQ(late.next.last_tick, c.restarts ? 3000 + c.late_by : 3000 + 16) << c.late_by;
        if (c.restarts) {
            // The next frame, ready at once, waits for 17 ms (index 2) after the new point.
            FramePaceStep next = FramePace_Next(late.next, 3000 + c.late_by);
            EXPECT_EQ(next.delay, 17u);
        }
    }
}
