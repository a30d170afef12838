// The bee and its missile: flights of 128 frames at 4 px a frame and 60 frames of
// hovering; one attack per flight, only on screen and within 96 px of the player; the
// missile's wait, charge and diagonal flight, the parent rule, and a shot that waits
// for a free slot. The player is a stand-in in slot 0 (an object that only keeps its
// slot), placed where each case needs it.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/camera.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"

#include "enemy_test_support.h"
#include "support/object_fixture.h"

namespace {

// With the player far away: a flight starts on the first frame (leftwards when placed
// unflipped), 127 moves of 4 px, 60 frames of hovering, then the way back.
TEST(Bee, FliesAndHoversInTurn) {
    ObjectFixture f;
    PlaceStandInPlayer(f, 2000);
    ObjectSlot* bee = f.Create(kObjIdBee, 600, 100);
    const FieldTable rows = f.Run(
        190, bee, {Field::kRoutine2, Field::kXVel, Field::kXPos, Field::kAnim, Field::kStatus});
    ExpectFrames(rows, {
                           {1, {2, -0x400, 600, 1, 0}},
                           {2, {2, -0x400, 596, 1, 0}},
                           {128, {2, -0x400, 92, 1, 0}},
                           {129, {0, 0, 92, 0, 1}},
                           {188, {0, 0, 92, 0, 1}},
                           {189, {2, 0x400, 92, 1, 1}},
                           {190, {2, 0x400, 96, 1, 1}},
                       });
}

// The bee (flipped, flying right from x 100, on screen from its first drawing) checks
// the distance after each move; its first move takes it to x 104. Off screen (the same
// bee, right of the picture) it never stops.
TEST(Bee, AttacksOnlyOnScreenWithin96Pixels) {
    struct Case {
        int16_t bee_x, player_x;
        int32_t camera_x;
        int attack_frame; // 0: flies its whole flight
    };
    const Case cases[] = {
        {100, 8, 0, 0},     // 96 px behind it, and the bee moves away
        {100, 9, 0, 2},     // 95 px
        {100, 199, 0, 2},   // 95 px ahead
        {100, 200, 0, 3},   // 96 px ahead: one more move
        {430, 440, 100, 2}, // on screen
        {430, 440, 0, 0},   // the same, right of the picture: loaded but not drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bee " << c.bee_x << ", player " << c.player_x
                                        << ", camera " << c.camera_x);
        ObjectFixture f;
        CameraX = c.camera_x << 16;
        PlaceStandInPlayer(f, c.player_x);
        ObjectSlot* bee = f.Create(kObjIdBee, c.bee_x, 100, 0, kRenderXFlip);
        const FieldTable rows = f.Run(80, bee, {Field::kRoutine2, Field::kXVel});
        int attack = 0;
        for (size_t i = 0; i < rows.rows.size() && attack == 0; ++i)
            if (rows.rows[i][0] == 0) attack = int(i + 1);
        EXPECT_EQ(attack, c.attack_frame);
        EXPECT_EQ(bee->id, kObjIdBee);
    }
}

// The camera at x 128; the bee at x 600 flying left, the player at x 450: after 14 moves
// (x 544, in the picture) it is within 95 px and hovers 30 frames, fires on frame 45,
// hovers 60 frames in the firing pose and flies on leftwards, without attacking again
// during that flight although it passes the player.
void SetUpAttack(ObjectFixture& f, ObjectSlot** bee) {
    CameraX = 128 << 16;
    PlaceStandInPlayer(f, 450);
    *bee = f.Create(kObjIdBee, 600, 100);
}

TEST(Bee, AttackRhythm) {
    ObjectFixture f;
    ObjectSlot* bee;
    SetUpAttack(f, &bee);
    const FieldTable rows =
        f.Run(234, bee, {Field::kRoutine2, Field::kXVel, Field::kXPos, Field::kAnim});
    ExpectFrames(rows, {
                           {14, {2, -0x400, 548, 1}},
                           {15, {0, 0, 544, 0}},
                           {44, {0, 0, 544, 0}},
                           {45, {0, 0, 544, 2}},
                           {104, {0, 0, 544, 2}},
                           {105, {2, -0x400, 544, 1}},
                           {106, {2, -0x400, 540, 1}},
                           {232, {2, -0x400, 544 - 127 * 4, 1}},
                           {233, {0, 0, 544 - 127 * 4, 0}},
                           {234, {0, 0, 544 - 127 * 4, 0}},
                       });
}

// The missile, fired on frame 45 from the bee at (544, 100) facing left: unseen for 14
// runs, visible from its 15th (frame 59) at (520, 128), charging (frames 0 and 1, 8 runs
// each) for 17 frames, then flying at (-2, +2) px a frame; it goes on the run where it
// passes LimitBottom + 224 (y 226, its 49th flying frame).
TEST(Bee, MissileWaitsChargesAndFlies) {
    ObjectFixture f;
    ObjectSlot* bee;
    SetUpAttack(f, &bee);
    f.Run(44, bee, {});
    const ObjectSlot* missile = &ObjectTable[33];
    const FieldTable rows = f.Run(
        80, missile,
        {Field::kId, Field::kRoutine, Field::kFrame, Field::kXPos, Field::kYPos, Field::kRender});
    auto at = [](int frame) { return frame - 44; };
    ExpectFrames(rows, {
                           {at(45), {kObjIdMissile, 0, 0, 520, 128, 0}},
                           {at(58), {kObjIdMissile, 0, 0, 520, 128, 0}},
                           {at(59), {kObjIdMissile, 2, 0, 520, 128, 0x84}},
                           {at(66), {kObjIdMissile, 2, 0, 520, 128, 0x84}},
                           {at(67), {kObjIdMissile, 2, 1, 520, 128, 0x84}},
                           {at(75), {kObjIdMissile, 4, 1, 520, 128, 0x84}},
                           {at(76), {kObjIdMissile, 4, 2, 518, 130, 0x84}},
                           {at(77), {kObjIdMissile, 4, 2, 516, 132, 0x84}},
                           {at(78), {kObjIdMissile, 4, 3, 514, 134, 0x84}},
                           {at(123), {kObjIdMissile, 4, 3, 424, 224, 0x84}},
                           {at(124), {0, 0, 0, 0, 0, 0}},
                       });
    EXPECT_EQ(CountObjects(kObjIdMissile), 0);
}

TEST(Bee, MissileHarmfulOnlyOnceFlying) {
    ObjectFixture f;
    PlaceStandInPlayer(f, 150);
    ObjectSlot* bee = f.Create(kObjIdBee, 300, 100);
    f.Run(74, bee, {});
    EXPECT_EQ(ObjectTable[33].touch_type, 0);
    f.Run(1, bee, {});
    EXPECT_EQ(ObjectTable[33].touch_type, 0);
    f.Run(1, bee, {});
    EXPECT_EQ(ObjectTable[33].touch_type, 0x87);
}

// A bee destroyed (turned into an explosion, as the touch response does) while its
// missile waits or charges takes the missile with it; destroyed once the missile flies,
// it does not.
TEST(Bee, MissileGoesWithABeeDestroyedWhileCharging) {
    struct Case {
        int destroyed_after; // frame
        int missile_gone;    // first frame without it; 0 = still there at frame 100
    };
    const Case cases[] = {
        {50, 59}, // still waiting: it goes when it would appear
        {60, 61}, // charging
        {80, 0},  // flying
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyed_after);
        ObjectFixture f;
        PlaceStandInPlayer(f, 150);
        ObjectSlot* bee = f.Create(kObjIdBee, 300, 100);
        int frame = 0;
        f.after_objects = [&] {
            if (++frame == c.destroyed_after) {
                bee->status |= kStatusDestroyed;
                bee->id = kObjIdExplosion;
                bee->routine = 0;
            }
        };
        const FieldTable rows = f.Run(100, &ObjectTable[33], {Field::kId});
        int gone = 0;
        for (int i = 45; i <= 100 && gone == 0; ++i)
            if (rows.rows[size_t(i - 1)][0] != kObjIdMissile) gone = i;
        EXPECT_EQ(gone, c.missile_gone);
    }
}

// With every dynamic slot taken the bee keeps hovering and tries again each frame; the
// shot comes on the frame after a slot is freed.
TEST(Bee, ShotWaitsForAFreeSlot) {
    ObjectFixture f;
    PlaceStandInPlayer(f, 150);
    ObjectSlot* bee = f.Create(kObjIdBee, 300, 100);
    while (f.Create(kObjIdIdle, 0, 0) != nullptr) {
    }
    int frame = 0;
    f.after_objects = [&] {
        if (++frame == 70) Obj_Delete(&ObjectTable[90]);
    };
    const FieldTable rows = f.Run(72, bee, {Field::kRoutine2, Field::kAnim});
    ExpectFrames(rows, {{45, {0, 0}}, {70, {0, 0}}, {71, {0, 2}}, {72, {0, 2}}});
    EXPECT_EQ(ObjectTable[90].id, kObjIdMissile);
}

} // namespace
