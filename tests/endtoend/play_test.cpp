// A scripted game of the first act through zorvan-headless: Start on the title, then
// right held. The watch shows the hero running up the loop's right-hand wall, over its
// ceiling and down its left-hand wall without leaving the ground, and rolling through
// the tunnel, which forces the roll.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace {

constexpr int64_t kStatusAirborne = 0x02;
constexpr int64_t kStatusRolling = 0x04;

// The quadrant of a surface angle: floor, right wall, ceiling, left wall.
char Quadrant(int64_t angle) {
    if (angle < 0x20 || angle >= 0xE0) return 'F';
    if (angle >= 0xA0) return 'R';
    if (angle >= 0x60) return 'C';
    return 'L';
}

TEST(Play, FirstActThroughTheLoopAndTheTunnel) {
    const auto dir = headless_run::FreshDir("test-endtoend");
    std::ofstream(dir / "input.txt") << "873 -\n1 start\n200 -\n900 right\n";
    ASSERT_EQ(headless_run::Run(dir, "--frames 1975 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(watch.size(), 1974u);

    // The loop stands in the chunk at x 2816..3071.
    std::string quadrants;
    bool airborne_in_loop = false;
    int rolling_in_tunnel = 0, frames_in_tunnel = 0;
    for (const headless_run::WatchLine& w : watch) {
        if (w.mode != 3) continue;
        EXPECT_LT(w.routine, 6) << "frame " << w.frame; // nobody dies here
        if (w.x >= 2816 && w.x < 3072 && w.y < 768) {
            const char q = Quadrant(w.angle);
            if (q != 'F' && (quadrants.empty() || quadrants.back() != q)) quadrants += q;
            if (q != 'F' && (w.status & kStatusAirborne) != 0) airborne_in_loop = true;
        }
        // The tunnel's two chunks at x 3584..4095, in the chunk row above the ground.
        if (w.x >= 3584 && w.x < 4096 && w.y >= 512 && w.y < 768) {
            ++frames_in_tunnel;
            rolling_in_tunnel += (w.status & kStatusRolling) != 0;
        }
    }
    EXPECT_EQ(quadrants, "RCL");
    EXPECT_FALSE(airborne_in_loop);
    EXPECT_GT(frames_in_tunnel, 0);
    EXPECT_EQ(rolling_in_tunnel, frames_in_tunnel);
    EXPECT_GT(watch.back().x, 4096); // and out of it on the far side
}

// Running right through the first act's start picks up rings: RINGS rises one at a
// time, never falls (nothing hurts on this stretch) and scores nothing.
TEST(Play, RingsRiseAlongTheFirstAct) {
    const auto dir = headless_run::FreshDir("test-endtoend-rings");
    std::ofstream(dir / "input.txt") << "873 -\n1 start\n200 -\n600 right\n";
    ASSERT_EQ(headless_run::Run(dir, "--frames 1675 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    int64_t rings = 0, rises = 0;
    for (const headless_run::WatchLine& w : watch) {
        if (w.mode != 3) continue;
        EXPECT_GE(w.rings, rings) << "frame " << w.frame;
        EXPECT_LE(w.rings, rings + 3) << "frame " << w.frame; // a few in one frame at most
        rises += w.rings > rings;
        rings = w.rings;
        EXPECT_EQ(w.score, 0) << "frame " << w.frame;
    }
    EXPECT_GE(rings, 20);
    EXPECT_GE(rises, 3);
}

} // namespace
