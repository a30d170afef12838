// Wall pillars on a floor: the subtype picks the frame, bit 4 makes the pillar scenery
// only; a solid one stops the player at its side and cannot be stood on.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "scenery_player.h"

namespace {
using scenery_test::kFloor;
using scenery_test::kFloorTop;
using scenery_test::PutPlayer;
using scenery_test::StandingY;

constexpr int16_t kPillarX = 160, kPillarY = 32; // the 64-pixel column stands on the floor

struct PillarCase {
    uint8_t subtype;
    uint8_t frame;
    uint8_t routine;
    bool solid;
};

TEST(WallPillar, SubtypeChoosesTheFrameAndBit4LeavesItSceneryOnly) {
    const PillarCase kCases[] = {
        {0x00, 0, 2, true},
        {0x01, 1, 2, true},
        {0x02, 2, 2, true},
        {0x12, 2, 4, false},
    };
    for (const PillarCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "subtype 0x" << std::hex << int(c.subtype));
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, 100, StandingY(kFloorTop));
        ObjectSlot* pillar = f.Create(kObjIdWallPillar, kPillarX, kPillarY, c.subtype);
        f.SetPad({{90, kPadRight}});
        f.Run(90, player, {});
        EXPECT_EQ(pillar->frame, c.frame);
        EXPECT_EQ(pillar->routine, c.routine);
        EXPECT_EQ(pillar->art_tile, 0x434C);
        if (c.solid) {
            // Stopped 19 px left of the centre, pushing.
            EXPECT_EQ(player->x_pos(), kPillarX - 19);
            EXPECT_NE(player->status & kStatusPushing, 0u);
            EXPECT_EQ(pillar->status, kStatusPushing);
        } else {
            EXPECT_GT(player->x_pos(), kPillarX + 19);
            EXPECT_EQ(pillar->status, 0u);
        }
    }
}

TEST(WallPillar, CannotBeStoodOn) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFloor));
    // Dropped onto the top of the column, a little left of its centre.
    ObjectSlot* player = PutPlayer(f, kPillarX - 4, -40);
    player->status = kStatusAirborne;
    ObjectSlot* pillar = f.Create(kObjIdWallPillar, kPillarX, kPillarY, 0);
    const FieldTable rows = f.Run(60, player, {Field::kXPos, Field::kYPos});
    // Pushed out at the side and down onto the floor.
    ExpectFrames(rows, {{60, {kPillarX - 19, StandingY(kFloorTop)}}});
    EXPECT_EQ(player->status & (kStatusOnObject | kStatusAirborne), 0u);
    EXPECT_EQ(pillar->routine2, 0);
}

TEST(WallPillar, StopsThePlayerRisingIntoItFromBelow) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFloor));
    // A column hanging 80 px above the floor; the player jumps up under it.
    ObjectSlot* player = PutPlayer(f, kPillarX, StandingY(kFloorTop));
    f.Create(kObjIdWallPillar, kPillarX, -50, 1);
    f.SetPad({{1, 0}, {40, kPadA}});
    int16_t highest = player->y_pos();
    for (int i = 0; i < 41; ++i) {
        f.Run(1, player, {});
        if (player->y_pos() < highest) highest = player->y_pos();
    }
    // The column's bottom is 40 px below its centre; the ball (radius 14) is stopped with
    // its centre at -50 + 40 + 14 - 4.
    EXPECT_EQ(highest, -50 + 40 + kPlayerRollYRadius - 4);
}

} // namespace
