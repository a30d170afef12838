// zorvan-headless --watch: its header, one line per frame after the frame's logic, the
// free slot 0 as zeros, and runs that repeat exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace {

TEST(HeadlessWatch, OneLinePerFrameAfterItsLogic) {
    const auto dir = headless_run::FreshDir("test-headless");
    // Start on the title, 100 frames into it, then into the first zone.
    std::ofstream(dir / "input.txt") << "873 -\n1 start\n";
    ASSERT_EQ(
        headless_run::Run(dir, "--frames 1300 --input input.txt --watch w1.txt --trace t.txt"), 0);
    ASSERT_EQ(headless_run::Run(dir, "--frames 1300 --input input.txt --watch w2.txt"), 0);
    EXPECT_EQ(headless_run::ReadFile(dir / "w1.txt"), headless_run::ReadFile(dir / "w2.txt"));

    std::string header;
    const std::vector<headless_run::WatchLine> watch =
        headless_run::ReadWatch(dir / "w1.txt", &header);
    EXPECT_EQ(header, "# F MODE ZONEACT ROUTINE X Y XSUB YSUB XVEL YVEL GVEL ANGLE STATUS ANIM "
                      "FRAME RINGS SCORE LIVES");
    // The last frame's logic never runs: the run stops at its picture.
    ASSERT_EQ(watch.size(), 1299u);
    const std::vector<headless_run::TraceLine> trace = headless_run::ReadTrace(dir / "t.txt");
    for (size_t i = 0; i < watch.size(); ++i) {
        ASSERT_EQ(watch[i].frame, int64_t(i + 1));
        // GameMode in decimal; the frame's logic ran after its picture, so it shows the
        // mode the next picture is traced with.
        ASSERT_EQ(watch[i].mode, trace[i + 1].mode) << "frame " << i + 1;
    }
    // Logo and intro keep slot 0 free: its columns are zeros.
    for (size_t i = 0; i < 129; ++i) {
        const headless_run::WatchLine& w = watch[i];
        EXPECT_EQ(w.routine | w.x | w.y | w.x_sub | w.y_sub | w.x_vel | w.y_vel | w.ground_vel |
                      w.angle | w.status | w.anim | w.mapping_frame,
                  0);
    }
    // Start gives a game of three lives in the first zone.
    EXPECT_EQ(watch[874].mode, 0x83);
    EXPECT_EQ(watch.back().zone_act, 0);
    EXPECT_EQ(watch.back().lives, 3);
}

} // namespace
