// zorvan-headless --watch: its header, one line per frame after the frame's logic, the
// free slot 0 as zeros, and runs that repeat exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/run_process.h"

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

// Frames that are neither traced nor shot are not drawn; what the game does and prints
// does not depend on it. The same play run with every picture drawn (traced) and with
// only a few shot: the same watch lines, the same standard output.
TEST(HeadlessWatch, PicturesDrawnOrNotChangeNeitherWatchNorOutput) {
    const auto dir = headless_run::FreshDir("test-headless");
    std::ofstream(dir / "input.txt") << "873 -\n1 start\n200 -\n300 right\n20 right+a\n"
                                        "400 right\n30 left+down\n500 right+a\n";
    const std::string cd = "cd '" + dir.string() + "' && " ZORVAN_HEADLESS;
    const run_process::Result drawn = run_process::Execute(
        cd + " --frames 2600 --input input.txt --watch drawn.txt --trace /dev/null");
    const run_process::Result skipped = run_process::Execute(
        cd + " --frames 2600 --input input.txt --watch skipped.txt --shot 1500:shot.png");
    ASSERT_EQ(drawn.status, 0) << drawn.out;
    ASSERT_EQ(skipped.status, 0) << skipped.out;
    EXPECT_EQ(skipped.out, drawn.out);
    const std::string watch = headless_run::ReadFile(dir / "drawn.txt");
    EXPECT_GT(std::count(watch.begin(), watch.end(), '\n'), 2500);
    EXPECT_EQ(headless_run::ReadFile(dir / "skipped.txt"), watch);
}
