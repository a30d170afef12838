// Scripted games of the first act through zorvan-headless: Start on the title, then
// right held, with jumps over or onto what stands in the way. The watch shows the hero
// running up the loop's right-hand wall, over its ceiling and down its left-hand wall
// without leaving the ground, rolling through the tunnel, which forces the roll,
// picking up rings, destroying enemies, thrown by a spring and hurt.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace {

constexpr int64_t kStatusAirborne = 0x02;
constexpr int64_t kStatusRolling = 0x04;
constexpr int64_t kRoutineControl = 2, kRoutineHurt = 4, kRoutineDying = 6;
constexpr int64_t kAnimSpring = 16;

// Start on the title, then the given steps (an input script's lines).
std::string PlayScript(const std::string& steps) {
    return "873 -\n1 start\n200 -\n" + steps;
}

// The quadrant of a surface angle: floor, right wall, ceiling, left wall.
char Quadrant(int64_t angle) {
    if (angle < 0x20 || angle >= 0xE0) return 'F';
    if (angle >= 0xA0) return 'R';
    if (angle >= 0x60) return 'C';
    return 'L';
}

TEST(Play, FirstActThroughTheLoopAndTheTunnel) {
    const auto dir = headless_run::FreshDir("test-endtoend");
    // Over the rock, onto the beetle, over the spring, onto the crab, over the rock at the
    // loop's foot, onto the beetle beyond it and on.
    std::ofstream(dir / "input.txt")
        << PlayScript("98 right\n8 right+a\n96 right\n12 right+a\n300 right\n12 right+a\n"
                      "62 right\n12 right+a\n90 right\n12 right+a\n172 right\n12 right+a\n"
                      "300 right\n");
    ASSERT_EQ(headless_run::Run(dir, "--frames 2200 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(watch.size(), 2199u);

    // The loop stands in the chunk at x 2816..3071.
    std::string quadrants;
    bool airborne_in_loop = false;
    int rolling_in_tunnel = 0, frames_in_tunnel = 0;
    for (const headless_run::WatchLine& w : watch) {
        if (w.mode != 3) continue;
        EXPECT_EQ(w.routine, kRoutineControl) << "frame " << w.frame; // never hurt here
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

// Running right through the first act's start, jumping over the rock and the beetle,
// picks up rings: RINGS rises one at a time, never falls (nothing hurts) and scores
// nothing.
TEST(Play, RingsRiseAlongTheFirstAct) {
    const auto dir = headless_run::FreshDir("test-endtoend-rings");
    std::ofstream(dir / "input.txt")
        << PlayScript("98 right\n8 right+a\n104 right\n12 right+a\n378 right\n");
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

// Over the rock and onto the beetle, which is destroyed for 10 points and throws the
// hero back up; then a running jump onto the spring, which throws him up at its power
// of 16 px a frame, into the bee: hurt, he loses every ring he has, is thrown back and
// comes to his feet again.
TEST(Play, EnemyDestroyedSpringThrowAndAHitInTheFirstAct) {
    const auto dir = headless_run::FreshDir("test-endtoend-enemies");
    std::ofstream(dir / "input.txt")
        << PlayScript("98 right\n8 right+a\n96 right\n12 right+a\n176 right\n12 right+a\n"
                      "300 right\n");
    ASSERT_EQ(headless_run::Run(dir, "--frames 1800 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(watch.size(), 1799u);

    int kills = 0, throws = 0, hits = 0, frame_of_throw = 0, frame_of_hit = 0;
    for (size_t i = 1; i < watch.size(); ++i) {
        const headless_run::WatchLine& was = watch[i - 1];
        const headless_run::WatchLine& w = watch[i];
        if (w.mode != 3) continue;
        SCOPED_TRACE(testing::Message() << "frame " << w.frame);
        EXPECT_NE(w.routine, kRoutineDying);
        if (w.score != was.score) {
            // Jumped onto: 10 points, in the air, thrown back up (an enemy's rebound).
            ++kills;
            EXPECT_EQ(w.score - was.score, 10);
            EXPECT_GT(was.rings, 0); // rings taken on the way
            EXPECT_NE(w.status & kStatusAirborne, 0);
            EXPECT_GT(was.y_vel, 0);
            EXPECT_LT(w.y_vel, 0);
        }
        if (w.anim == kAnimSpring && was.anim != kAnimSpring) {
            ++throws;
            frame_of_throw = int(w.frame);
            EXPECT_EQ(w.y_vel, -0x1000);
            EXPECT_NE(w.status & kStatusAirborne, 0);
        }
        if (w.routine == kRoutineHurt && was.routine == kRoutineControl) {
            ++hits;
            frame_of_hit = int(w.frame);
            EXPECT_GT(was.rings, 0);
            EXPECT_EQ(w.rings, 0);
            EXPECT_EQ(w.x_vel, -0x200); // thrown back, away from the bee ahead
            EXPECT_EQ(w.y_vel, -0x400);
        }
        if (w.routine == kRoutineHurt) {
            EXPECT_EQ(w.rings, 0); // none caught back while thrown
        }
    }
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_GT(frame_of_hit, frame_of_throw);
    EXPECT_EQ(watch.back().routine, kRoutineControl); // on his feet again
}

} // namespace
