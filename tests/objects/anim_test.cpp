// Animation scripts: frame steps, durations and every command, stepped call by call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/anim.h"
#include "game/objects/object.h"

namespace {

// Builds an animation table from scripts: big-endian offsets, then the scripts.
std::vector<uint8_t> Table(const std::vector<std::vector<uint8_t>>& scripts) {
    // Room for all the offsets comes first, so script 0 starts at 2 × the number of scripts.
    // Offsets count from the start of the table: two scripts of three bytes each land at 4 and 7.
    std::vector<uint8_t> table(2 * scripts.size());
    for (size_t i = 0; i < scripts.size(); ++i) {
        const size_t offset = table.size();
        table[2 * i] = static_cast<uint8_t>(offset >> 8);
        table[2 * i + 1] = static_cast<uint8_t>(offset);
        table.insert(table.end(), scripts[i].begin(), scripts[i].end());
    }
    return table;
}

struct AnimCase {
    // Becomes part of the gtest test name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // Each script is a duration byte, then frame steps and commands. A step lasts duration + 1
    // calls, so duration 3 shows a frame four times.
    std::vector<std::vector<uint8_t>> scripts;
    uint8_t anim;
    uint32_t status;
    // Its length also sets how many calls the test makes.
    std::vector<int> frames; // `frame` after each call
};

class AnimScriptTest : public ::testing::TestWithParam<AnimCase> {};

TEST_P(AnimScriptTest, ShowsFramesCallByCall) {
    const AnimCase& c = GetParam();
    const std::vector<uint8_t> table = Table(c.scripts);
    ObjectSlot slot{};
    slot.anim = c.anim;
    // Must differ from `anim`, since that difference is what makes the first call load the script
    // from its start.
    slot.prev_anim = 0xFF; // never started
    slot.status = c.status;
    std::vector<int> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
        Anim_Step(&slot, table.data());
        frames.push_back(slot.frame);
    }
    EXPECT_EQ(frames, c.frames);
}

// In BackTwoSteps the 0xFE sits at step 3 and goes back 2, to step 1, so frame 5 shows once and 6,
// 7 repeat. In AnimationNumberWraps 2 × 129 = 258 wraps to 2, the second offset.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AnimScriptTest,
    ::testing::Values(
        AnimCase{
            "LoopWithDuration3", {{3, 0, 1, 0xFF}}, 0, 0, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1}},
        AnimCase{"BackTwoSteps", {{0, 5, 6, 7, 0xFE, 2}}, 0, 0, {5, 6, 7, 6, 7, 6, 7}},
        // Frame 2 holds 8 frames, the switch call keeps it one more, then animation 1.
        AnimCase{"SwitchAnimation",
                 {{7, 2, 0xFD, 1}, {0, 9, 10, 0xFF}},
                 0,
                 0,
                 {2, 2, 2, 2, 2, 2, 2, 2, 2, 9, 10, 9}},
        AnimCase{"UnusedCommandHoldsTheFrame", {{1, 3, 0x80}}, 0, 0, {3, 3, 3, 3, 3}},
        // Offsets are read at (2 x anim) mod 256: animation 129 is animation 1.
        AnimCase{"AnimationNumberWraps", {{0, 1, 0xFF}, {0, 4, 0xFF}}, 129, 0, {4, 4}}),
    [](const auto& info) { return info.param.name; });

TEST(AnimStepTest, StateCommandsRepeatEachStepTime) {
    // Frame 6 for 2 frames, then routine += 2 every 2 frames until something changes.
    const std::vector<uint8_t> table = Table({{1, 6, 0xFC}, {0, 1, 0xFA}, {0, 1, 0xFB}});
    ObjectSlot slot{};
    slot.prev_anim = 0xFF;
    std::vector<int> routines;
    for (int i = 0; i < 6; ++i) {
        Anim_Step(&slot, table.data());
        routines.push_back(slot.routine);
    }
    // Calls 1 and 2 show frame 6; call 3 runs 0xFC and reloads the step time, so call 4 only
    // counts down and call 5 adds 2 again.
    EXPECT_EQ(routines, (std::vector<int>{0, 0, 2, 2, 4, 4}));
    EXPECT_EQ(slot.frame, 6);
    EXPECT_EQ(slot.anim_frame, 1) << "a returning command stays under the cursor";

    // With duration 0 the first call shows frame 1 and the next two each run 0xFA, taking routine2
    // from 0 to 2 to 4.
    slot.anim = 1;
    Anim_Step(&slot, table.data());
    Anim_Step(&slot, table.data());
    Anim_Step(&slot, table.data());
    EXPECT_EQ(slot.routine2, 4);
    // The first call shows the frame and the second runs 0xFB, which clears routine2 and leaves
    // routine at 4.
    slot.anim = 2;
    Anim_Step(&slot, table.data());
    Anim_Step(&slot, table.data());
    EXPECT_EQ(slot.routine2, 0);
    EXPECT_EQ(slot.routine, 4);
}

// In a step byte 0x20 mirrors x and 0x40 mirrors y, and the rest here is frame 5. Each mirroring
// is exclusive-ored with the matching status bit, so two of a kind cancel.
TEST(AnimStepTest, ScriptFlipsCombineWithTheObjectsFacing) {
    struct Case {
        uint8_t step;
        uint32_t status;
        uint32_t render_flips;
    };
    const Case cases[] = {
        {0x25, kStatusFacingLeft, 0}, // the mirrorings cancel
        {0x05, kStatusFacingLeft, kRenderXFlip},
        {0x25, 0, kRenderXFlip},
        {0x45, 0, kRenderYFlip},
        {0x45, kStatusYFlip | kStatusFacingLeft, kRenderXFlip},
        {0x65, kStatusRolling, kRenderXFlip | kRenderYFlip}, // other status bits ignored
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> table = Table({{0, c.step, 0xFF}});
        ObjectSlot slot{};
        slot.prev_anim = 1;
        slot.status = c.status;
        // Both flips start set to show that stale ones are cleared, while the camera and on-screen
        // bits must survive the step.
        slot.render = kRenderCamera | kRenderOnScreen | kRenderXFlip | kRenderYFlip;
        Anim_Step(&slot, table.data());
        EXPECT_EQ(slot.frame, 5);
        EXPECT_EQ(slot.render, kRenderCamera | kRenderOnScreen | c.render_flips)
            << "step " << int(c.step) << " status " << c.status;
    }
}

TEST(AnimStepTest, ChangingAnimShowsTheNewFirstStepAtOnce) {
    const std::vector<uint8_t> table = Table({{9, 1, 2, 0xFF}, {9, 7, 8, 0xFF}});
    ObjectSlot slot{};
    slot.prev_anim = 0xFF;
    Anim_Step(&slot, table.data());
    Anim_Step(&slot, table.data());
    EXPECT_EQ(slot.frame, 1);
    slot.anim = 1; // mid-step, 8 frames left
    Anim_Step(&slot, table.data());
    EXPECT_EQ(slot.frame, 7);
    // The step time is reloaded from the new script, not carried over from the interrupted step.
    EXPECT_EQ(slot.frame_time, 9);
    slot.anim = 1; // asking for the running animation again changes nothing
    Anim_Step(&slot, table.data());
    EXPECT_EQ(slot.frame, 7);
    // The frame would be 7 either way; the time tells them apart, as a restart would have put it
    // back to 9.
    EXPECT_EQ(slot.frame_time, 8);
}

} // namespace
