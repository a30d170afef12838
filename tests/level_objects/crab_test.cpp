// The crab: it falls unseen until it lands, walks 128 frames and stands 60, reversing at
// every walk, throws two pebbles at every other stop while it is on screen, and ends a
// walk early where the ground 16 pixels ahead drops or rises too far.
#include <gtest/gtest.h>

#include "game/level/camera.h"
#include "game/level_objects/level_objects.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "support/object_fixture.h"

namespace {

// Ground from y 64 down, 48 blocks wide.
const char* const kFlat = R"(
................................................
................................................
................................................
................................................
################################################)";

TEST(Crab, SlopePoseByAngleAndFacing) {
    struct Case {
        uint8_t angle;
        uint8_t facing_right, facing_left;
    };
    const Case cases[] = {
        {0x00, 0, 0}, {0x05, 0, 0}, {0x06, 2, 1}, {0x7F, 2, 1},
        {0x80, 1, 2}, {0xFA, 1, 2}, {0xFB, 0, 0}, {0xFF, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crab_Slope(c.angle, false), c.facing_right) << "angle " << int(c.angle);
        EXPECT_EQ(Crab_Slope(c.angle, true), c.facing_left) << "angle " << int(c.angle);
    }
}

// Placed 44 px above the ground it falls under gravity 0x38 without being drawn, lands
// on frame 17 with its feet (y + 16) on the last free row, and walks off at once, left
// (its facing turns from right to left), half a pixel a frame for 128 frames.
TEST(Crab, FallsUnseenThenWalksAndStops) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFlat));
    ObjectSlot* crab = f.Create(kObjIdCrab, 100, 20);
    const FieldTable rows = f.Run(206, crab,
                                  {Field::kRoutine, Field::kYPos, Field::kRender, Field::kRoutine2,
                                   Field::kXVel, Field::kXPos});
    ExpectFrames(rows, {
                           {1, {0, 20, 0x04, 0, 0, 100}},
                           {16, {0, 46, 0x04, 0, 0, 100}},
                           {17, {2, 47, 0x85, 2, -0x80, 100}},
                           {18, {2, 47, 0x85, 2, -0x80, 99}},
                           {144, {2, 47, 0x84, 2, -0x80, 36}},
                           {145, {2, 47, 0x85, 0, 0, 36}},
                           {204, {2, 47, 0x85, 0, 0, 36}},
                           {205, {2, 47, 0x84, 2, 0x80, 36}},
                           {206, {2, 47, 0x84, 2, 0x80, 37}},
                       });
}

// On screen it walks first, then at the next stop throws (anim 6) and stands another 60
// frames; off screen (but still loaded) it only walks and stops.
TEST(Crab, ThrowsAtEveryOtherStopOnlyOnScreen) {
    struct Case {
        int16_t x;
        int16_t anim_at_393, routine2_at_393, x_vel_at_393;
        int16_t routine2_at_453, x_vel_at_453;
    };
    const Case cases[] = {
        {100, 6, 0, 0, 2, -0x80},     // on screen: the second stop throws
        {600, 3, 2, -0x80, 2, -0x80}, // off screen: walks again; it is still walking at 453
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFlat));
        ObjectSlot* crab = f.Create(kObjIdCrab, c.x, 20);
        const FieldTable rows =
            f.Run(453, crab, {Field::kAnim, Field::kRoutine2, Field::kXVel, Field::kXPos});
        ExpectFrames(rows, {
                               {333, {0, 0, 0, c.x}},
                               {393, {c.anim_at_393, c.routine2_at_393, c.x_vel_at_393, c.x}},
                               {453,
                                {3, c.routine2_at_453, c.x_vel_at_453,
                                 int16_t(c.x - (c.routine2_at_393 == 0 ? 0 : 30))}},
                           });
        // Pebbles took slots 33 and 34 only where the crab threw.
        if (c.anim_at_393 == 6)
            EXPECT_EQ(ObjectTable[33].id, kObjIdCrab);
        else
            EXPECT_EQ(ObjectTable[33].id, 0);
    }
}

// The pebbles start 16 px left and right of the crab at its height, at (-1, -4) and
// (+1, -4) pixels a frame under gravity 0x38, harmful (touch 0x87), and vanish on the run
// where they reach LimitBottom + 224 (y 47 + 185 on their 64th run, 222 on the 63rd).
TEST(Crab, PebblesFlyInArcsUntilBelowTheLevel) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFlat));
    ObjectSlot* crab = f.Create(kObjIdCrab, 100, 20);
    f.Run(392, crab, {});
    ASSERT_EQ(ObjectTable[33].id, 0);
    ObjectSlot* left = &ObjectTable[33];
    ObjectSlot* right = &ObjectTable[34];
    // The crab's own pass creates them in higher slots, so they move in the same frame.
    const FieldTable l = f.Run(64, left, {Field::kId, Field::kXPos, Field::kYPos, Field::kYVel});
    EXPECT_EQ(right->id, 0);
    ExpectFrames(l, {
                        {1, {kObjIdCrab, 83, 43, -0x400 + 0x38}},
                        {2, {kObjIdCrab, 82, 39, -0x400 + 2 * 0x38}},
                        {63, {kObjIdCrab, 21, 222, -0x400 + 63 * 0x38}},
                        {64, {0, 0, 0, 0}},
                    });
}

TEST(Crab, PebbleIsHarmfulAndMirrorsTheLeftOne) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFlat));
    ObjectSlot* crab = f.Create(kObjIdCrab, 100, 20);
    f.Run(393, crab, {});
    const ObjectSlot& left = ObjectTable[33];
    const ObjectSlot& right = ObjectTable[34];
    EXPECT_EQ(left.touch_type, 0x87);
    EXPECT_EQ(right.touch_type, 0x87);
    EXPECT_EQ(right.x_pos(), 117);
    EXPECT_EQ(right.x_vel, 0x100);
    EXPECT_EQ(left.x_vel, -0x100);
    EXPECT_EQ(right.y_pos(), left.y_pos());
    EXPECT_EQ(left.anim, 7);
}

// On the lower half of a gentle slope (angle 0xF0) the crab takes the sloped poses by its
// facing: a walk's first frame uses the facing it had before turning, the next floor
// check the new one. Up the slope, the upper half 16 px ahead lies 9 px higher (more than
// 8): the walk ends on its fourth frame. Down on level ground the angle is 0xFF, the
// level pose.
TEST(Crab, PosesFollowTheSlopeAndTheFacing) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(R"(
................
................
................
....()######....
################)"));
    ObjectSlot* crab = f.Create(kObjIdCrab, 72, 20, 0, kRenderXFlip);
    const FieldTable rows = f.Run(
        105, crab, {Field::kRoutine2, Field::kAnim, Field::kAngle, Field::kXPos, Field::kYPos});
    ExpectFrames(rows, {
                           {16, {2, 5, 0xF0, 72, 42}},
                           {17, {2, 4, 0xF0, 72, 42}},
                           {19, {2, 4, 0xF0, 73, 42}},
                           {20, {0, 1, 0xF0, 74, 42}},
                           {80, {2, 4, 0xF0, 74, 42}},
                           {81, {2, 5, 0xF0, 73, 42}},
                           {105, {2, 3, 0xFF, 61, 47}},
                       });
}

// Walking right from x 100 (placed facing left), the look-ahead on every second walking
// frame meets column 8 (x 128) first on the 24th: a pit or a wall there ends the walk; a
// half-block step (8 px up) does not, and the crab climbs it.
TEST(Crab, WalkEndsAtADropOrARiseAhead) {
    struct Case {
        const char* name;
        const char* picture;
        int stop_frame;
        int16_t x_before, stop_x, stop_y;
    };
    const Case cases[] = {
        {"pit", R"(
........................
........................
........................
........................
########................)",
         17 + 24, 111, 112, 47},
        {"wall", R"(
........................
........................
........................
........#...............
########################)",
         17 + 24, 111, 112, 47},
        {"half step", R"(
........................
........................
........................
........________________
########################)",
         17 + 128, 163, 163, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(c.picture));
        ObjectSlot* crab = f.Create(kObjIdCrab, 100, 20, 0, kRenderXFlip);
        const FieldTable rows =
            f.Run(c.stop_frame, crab, {Field::kRoutine2, Field::kXVel, Field::kXPos, Field::kYPos});
        ExpectFrames(rows, {{c.stop_frame - 1, {2, 0x80, c.x_before, c.stop_y}},
                            {c.stop_frame, {0, 0, c.stop_x, c.stop_y}}});
    }
}

} // namespace
