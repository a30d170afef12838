// The lizard: hidden and untouchable until the player is within 128 px; the runner
// climbs out (frames 0, 1, 3, 4, 5 of 20 frames each), takes its direction from the
// player's side when frame 4 comes, drops to the ground and runs at 2 px a frame without
// turning, on through the air past a ledge; the spitter spits one straight missile on
// run 62 and its slot is cleared on run 142. The player is a stand-in in slot 0.
#include <gtest/gtest.h>

#include "game/level/object_place.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "enemy_test_support.h"
#include "support/object_fixture.h"

namespace {

// Ground from y 64 down, x 0 to 255.
const char* const kLedge = R"(
................................
................................
................................
................................
################................)";

constexpr int16_t kLizardX = 200;
constexpr int16_t kLizardY = 47; // feet (y + 16) on the last free row

// A spitter at (200, 47) with the player 100 px to its right.
ObjectSlot* PlaceSpitter(ObjectFixture& f) {
    if (!f.LoadText(kLedge)) return nullptr;
    PlaceStandInPlayer(f, kLizardX + 100);
    return f.Create(kObjIdLizard, kLizardX, kLizardY, 1);
}

TEST(Lizard, WakesWithinBut128Pixels) {
    struct Case {
        int16_t player_x;
        bool wakes;
    };
    const Case cases[] = {
        {kLizardX + 127, true},
        {kLizardX + 128, false},
        {kLizardX - 127, true},
        {kLizardX - 128, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_x);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kLedge));
        PlaceStandInPlayer(f, c.player_x);
        ObjectSlot* lizard = f.Create(kObjIdLizard, kLizardX, kLizardY);
        const FieldTable rows = f.Run(30, lizard, {Field::kRoutine2, Field::kAnim});
        ExpectFrames(rows, {{1, {c.wakes ? 2 : 0, c.wakes ? 1 : 0}}});
        ExpectFrames(rows, {{30, {c.wakes ? 2 : 0, c.wakes ? 1 : 0}}});
        EXPECT_EQ(lizard->touch_type, 0);
        EXPECT_EQ(lizard->frame, c.wakes ? 1 : 10);
    }
}

// The player stands right of the lizard, then moves to its left after a given frame.
// Frame 4 is first shown on run 61: a move seen by that run turns the lizard, a later
// one does not. It lands on run 65, touchable (0x0D) and running.
TEST(Lizard, RunnerTakesItsDirectionWhenFrame4Comes) {
    struct Case {
        int player_moves_after;
        int16_t x_vel;
    };
    const Case cases[] = {{60, -0x200}, {61, 0x200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_moves_after);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kLedge));
        ObjectSlot* player = PlaceStandInPlayer(f, kLizardX + 50);
        ObjectSlot* lizard = f.Create(kObjIdLizard, kLizardX, kLizardY);
        int frame = 0;
        f.after_objects = [&] {
            ++frame;
            if (frame == c.player_moves_after) player->set_x_pos(kLizardX - 50);
            if (frame == 70) player->set_x_pos(kLizardX + 50); // too late to matter
        };
        const FieldTable rows =
            f.Run(80, lizard,
                  {Field::kRoutine2, Field::kFrame, Field::kXVel, Field::kYPos, Field::kXPos});
        ExpectFrames(rows,
                     {
                         {60, {2, 3, 0, kLizardY, kLizardX}},
                         {61, {2, 4, 0, kLizardY, kLizardX}},
                         {64, {2, 4, 0, kLizardY, kLizardX}},
                         {65, {4, 6, c.x_vel, kLizardY, kLizardX}},
                         {66, {4, 6, c.x_vel, kLizardY, int16_t(kLizardX + c.x_vel / 0x100)}},
                         {80, {4, 7, c.x_vel, kLizardY, int16_t(kLizardX + 15 * c.x_vel / 0x100)}},
                     });
        EXPECT_EQ(lizard->touch_type, 0x0D);
    }
}

// Running right from x 200, its feet leave the ground at x 256 (run 93): from then on it
// keeps its speed and height.
TEST(Lizard, RunnerRunsOnPastALedge) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kLedge));
    PlaceStandInPlayer(f, kLizardX + 50);
    ObjectSlot* lizard = f.Create(kObjIdLizard, kLizardX, kLizardY);
    const FieldTable rows = f.Run(
        120, lizard, {Field::kRoutine2, Field::kXVel, Field::kYVel, Field::kXPos, Field::kYPos});
    ExpectFrames(rows, {
                           {92, {4, 0x200, 0, 254, kLizardY}},
                           {93, {6, 0x200, 0, 256, kLizardY}},
                           {120, {6, 0x200, 0, 310, kLizardY}},
                       });
}

// The spitter turns to the player (right), shows frames 0, 1, 1, 2, 1, 1, 0 for 20 runs
// each in palette line 1, is touchable from the run after frame 1 first shows, spits on
// the run after frame 2 first shows (run 62) and is deleted on run 142; its placement
// entry stays marked as loaded.
TEST(Lizard, SpitterSpitsOnceAndGoes) {
    ObjectFixture f;
    ObjectSlot* lizard = PlaceSpitter(f);
    ASSERT_NE(lizard, nullptr);
    lizard->respawn_index = 5;
    RespawnTable[5] = 0x80;
    const FieldTable rows =
        f.Run(142, lizard, {Field::kId, Field::kRoutine, Field::kRoutine2, Field::kFrame});
    ExpectFrames(rows, {
                           {1, {kObjIdLizard, 2, 8, 0}},
                           {21, {kObjIdLizard, 2, 8, 1}},
                           {61, {kObjIdLizard, 2, 8, 2}},
                           {81, {kObjIdLizard, 2, 8, 1}},
                           {121, {kObjIdLizard, 2, 8, 0}},
                           {141, {kObjIdLizard, 4, 8, 0}},
                           {142, {0, 0, 0, 0}},
                       });
    EXPECT_EQ(RespawnTable[5], 0x80);
}

TEST(Lizard, SpitterTouchableFromFrame1AndSpitsOnRun62) {
    ObjectFixture f;
    ObjectSlot* lizard = PlaceSpitter(f);
    ASSERT_NE(lizard, nullptr);
    f.Run(1, lizard, {});
    EXPECT_EQ(lizard->art_tile, 0x249B);
    f.Run(20, lizard, {});
    EXPECT_EQ(lizard->touch_type, 0); // run 21 shows frame 1
    f.Run(1, lizard, {});
    EXPECT_EQ(lizard->touch_type, 0x0C);
    f.Run(39, lizard, {});
    EXPECT_EQ(ObjectTable[33].id, 0); // run 61 shows frame 2
    f.Run(1, lizard, {});
    EXPECT_EQ(ObjectTable[33].id, kObjIdMissile);
    f.Run(79, lizard, {});
    EXPECT_EQ(CountObjects(kObjIdMissile), 1);
}

// The straight missile: 20 px in front of the spitter and 8 px up, harmful from its first
// run, flying 2 px a frame; it is culled at x 406 (run 155) and deleted on the next run.
TEST(Lizard, StraightMissileFliesUntilItLeavesTheScreen) {
    ObjectFixture f;
    ObjectSlot* lizard = PlaceSpitter(f);
    ASSERT_NE(lizard, nullptr);
    f.Run(61, lizard, {});
    const ObjectSlot* missile = &ObjectTable[33];
    const FieldTable rows = f.Run(
        95, missile,
        {Field::kId, Field::kRoutine, Field::kXPos, Field::kYPos, Field::kXVel, Field::kRender});
    auto at = [](int run) { return run - 61; };
    ExpectFrames(rows, {
                           {at(62), {kObjIdMissile, 8, 220, 39, 0x200, 0x85}},
                           {at(63), {kObjIdMissile, 8, 222, 39, 0x200, 0x85}},
                           {at(154), {kObjIdMissile, 8, 404, 39, 0x200, 0x85}},
                           {at(155), {kObjIdMissile, 8, 406, 39, 0x200, 0x05}},
                           {at(156), {0, 0, 0, 0, 0, 0}},
                       });
}

} // namespace
