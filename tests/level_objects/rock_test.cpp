// The rock on a floor: the player walking into either side stops at its box, lands on
// its top within width_px, and the rock leaves with the camera.
#include <gtest/gtest.h>

#include "game/level/camera.h"
#include "game/level/object_place.h"
#include "platform/input.h"
#include "scenery_player.h"

namespace {
using scenery_test::kFloor;
using scenery_test::kFloorTop;
using scenery_test::PutPlayer;
using scenery_test::StandingY;

constexpr int16_t kRockX = 160, kRockY = 48; // its 32-pixel box sits on the floor

struct Side {
    const char* name;
    int16_t start_x;
    uint8_t held;
    int16_t stop_x; // the box's side: 27 px from the centre
};

TEST(Rock, StopsThePlayerAtEitherSideOfItsBox) {
    const Side kSides[] = {
        {"from the left", 100, kPadRight, kRockX - 27},
        {"from the right", 220, kPadLeft, kRockX + 27},
    };
    for (const Side& s : kSides) {
        SCOPED_TRACE(s.name);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, s.start_x, StandingY(kFloorTop));
        ObjectSlot* rock = f.Create(kObjIdRock, kRockX, kRockY);
        f.SetPad({{90, s.held}});
        const FieldTable rows = f.Run(90, player, {Field::kXPos});
        ExpectFrames(rows, {{89, {s.stop_x}}, {90, {s.stop_x}}});
        EXPECT_NE(player->status & kStatusPushing, 0u);
        EXPECT_EQ(rock->status, kStatusPushing);
        EXPECT_EQ(rock->id, kObjIdRock);
        EXPECT_EQ(rock->art_tile, 0x63D0);

        // Walking away ends the push on both sides.
        f.SetPad({{5, uint8_t(s.held ^ (kPadLeft | kPadRight))}});
        f.Run(5, player, {});
        EXPECT_EQ(player->status & kStatusPushing, 0u);
        EXPECT_EQ(rock->status & kStatusPushing, 0u);
    }
}

TEST(Rock, IsLandedOnOnlyWithinItsWidthAndCarriesThePlayerOnItsTop) {
    struct Drop {
        int16_t dx; // from the rock's centre; width_px 19 covers -19 .. 18, the box -27 .. 27
        bool lands;
    };
    for (const Drop d : {Drop{-20, false}, Drop{-19, true}, Drop{18, true}, Drop{19, false}}) {
        SCOPED_TRACE(d.dx);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, int16_t(kRockX + d.dx), 0);
        ObjectSlot* rock = f.Create(kObjIdRock, kRockX, kRockY);
        player->status = kStatusAirborne;
        f.Run(30, player, {});
        EXPECT_EQ(rock->routine2, d.lands ? 2 : 0);
        EXPECT_EQ(rock->status & kStatusOnObject, d.lands ? kStatusOnObject : 0u);
        EXPECT_EQ(player->status & kStatusOnObject, d.lands ? kStatusOnObject : 0u);
        if (d.lands) {
            // On its top, 16 px above its centre, at rest.
            EXPECT_EQ(player->y_pos(), kRockY - 16 - kPlayerYRadius);
            EXPECT_EQ(player->y_vel, 0);
            EXPECT_EQ(PlayerVars(*player).standing_slot, Obj_SlotIndex(rock));
        }
    }
}

TEST(Rock, IsDeletedWhenTheCameraLeavesIt) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFloor));
    ObjectSlot* rock = f.Create(kObjIdRock, kRockX, kRockY);
    rock->respawn_index = 5;
    RespawnTable[5] = 0x80;
    f.Run(2, rock, {});
    ASSERT_EQ(rock->id, kObjIdRock);
    CameraX = Fixed_Join(kRockX + 1024, 0);
    f.Run(1, rock, {});
    EXPECT_EQ(rock->id, 0);
    EXPECT_EQ(RespawnTable[5], 0x80) << "deleted, not unloaded";
}

} // namespace
