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
    // Onto the crab in the valley, over the beetle on the first plateau, down through the
    // loop, onto the spring after it, onto the beetle below the slopes, over the bridge
    // and onto the crab beyond it, then rolling through the tunnel.
    std::ofstream(dir / "input.txt")
        << PlayScript("264 right\n12 right+a\n158 right\n12 right+a\n447 right\n12 right+a\n"
                      "239 right\n12 right+a\n233 right\n12 right+a\n300 right\n");
    ASSERT_EQ(headless_run::Run(dir, "--frames 2750 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(watch.size(), 2749u);

    // The loop stands in the chunk at x 3840..4095.
    std::string quadrants;
    bool airborne_in_loop = false;
    int rolling_in_tunnel = 0, frames_in_tunnel = 0;
    for (const headless_run::WatchLine& w : watch) {
        if (w.mode != 3) continue;
        EXPECT_EQ(w.routine, kRoutineControl) << "frame " << w.frame; // never hurt here
        if (w.x >= 3840 && w.x < 4096 && w.y < 768) {
            const char q = Quadrant(w.angle);
            if (q != 'F' && (quadrants.empty() || quadrants.back() != q)) quadrants += q;
            if (q != 'F' && (w.status & kStatusAirborne) != 0) airborne_in_loop = true;
        }
        // The tunnel's two chunks at x 7168..7679, in the chunk row of the ground.
        if (w.x >= 7168 && w.x < 7680 && w.y >= 768 && w.y < 1024) {
            ++frames_in_tunnel;
            rolling_in_tunnel += (w.status & kStatusRolling) != 0;
        }
    }
    EXPECT_EQ(quadrants, "RCL");
    EXPECT_FALSE(airborne_in_loop);
    EXPECT_GT(frames_in_tunnel, 0);
    EXPECT_EQ(rolling_in_tunnel, frames_in_tunnel);
    EXPECT_GT(watch.back().x, 7680); // and out of it on the far side
}

// Running right through the first act's start, jumping over the crab and the beetle,
// picks up rings: RINGS rises one at a time, never falls (nothing hurts) and scores
// nothing.
TEST(Play, RingsRiseAlongTheFirstAct) {
    const auto dir = headless_run::FreshDir("test-endtoend-rings");
    std::ofstream(dir / "input.txt")
        << PlayScript("312 right\n12 right+a\n125 right\n12 right+a\n134 right\n");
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

// Onto the crab, which is destroyed for 10 points and throws the hero back up; over the
// beetle and through the loop; then a running jump onto the spring, which throws him up
// at its power of 16 px a frame; down the slopes into the beetle below them: hurt, he
// loses every ring he has, is thrown back and comes to his feet again.
TEST(Play, EnemyDestroyedSpringThrowAndAHitInTheFirstAct) {
    const auto dir = headless_run::FreshDir("test-endtoend-enemies");
    std::ofstream(dir / "input.txt")
        << PlayScript("264 right\n12 right+a\n158 right\n12 right+a\n447 right\n12 right+a\n"
                      "301 right\n");
    ASSERT_EQ(headless_run::Run(dir, "--frames 2400 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(watch.size(), 2399u);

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
            EXPECT_EQ(w.x_vel, -0x200); // thrown back, away from the beetle ahead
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

// The two beetles on the plateau before the end stand within one jump: the hero bounces
// off the first and comes down on the second without touching the ground, and the
// second scores twice the first (a chain of 10 then 20). The enemies before them are
// each jumped onto from the ground, so each scores 10 alone.
TEST(Play, TwoEnemiesInOneJumpScoreAChain) {
    const auto dir = headless_run::FreshDir("test-endtoend-chain");
    std::ofstream(dir / "input.txt")
        << PlayScript("264 right\n12 right+a\n158 right\n12 right+a\n447 right\n12 right+a\n"
                      "239 right\n12 right+a\n233 right\n12 right+a\n280 right\n12 right+a\n"
                      "168 right\n12 right+a\n200 right\n");
    ASSERT_EQ(headless_run::Run(dir, "--frames 3200 --input input.txt --watch watch.txt"), 0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");

    std::vector<int64_t> gains; // points of each kill, in order
    std::vector<size_t> at;     // the watch line of each kill
    for (size_t i = 1; i < watch.size(); ++i) {
        if (watch[i].mode != 3 || watch[i].score == watch[i - 1].score) continue;
        EXPECT_NE(watch[i].routine, kRoutineHurt);
        gains.push_back(watch[i].score - watch[i - 1].score);
        at.push_back(i);
    }
    ASSERT_EQ(gains.size(), 6u);
    EXPECT_EQ(gains, (std::vector<int64_t>{10, 10, 10, 10, 10, 20}));
    // From the first beetle to the second the hero stays in the air.
    for (size_t i = at[4]; i <= at[5]; ++i)
        EXPECT_NE(watch[i].status & kStatusAirborne, 0) << "frame " << watch[i].frame;
    EXPECT_LT(watch[at[5]].y_vel, 0); // thrown back up off the second as well
}

} // namespace
