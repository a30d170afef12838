// Springs on a floor: the powers and palette lines by subtype, the upright spring's throw
// and its script, the horizontal spring's throw with the 15-frame control lock, and the
// downward spring, which fires when hit from below and not when stood on.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "scenery_player.h"

namespace {
using scenery_test::PutPlayer;
using scenery_test::StandingY;

// 40 blocks wide; the floor's top at y 128.
constexpr const char* kFloor = R"(
........................................
........................................
........................................
........................................
........................................
........................................
........................................
........................................
########################################)";
constexpr int16_t kFloorTop = 128;
constexpr int16_t kSpringX = 320;
constexpr int16_t kUprightY = kFloorTop - 8; // the upright box is 8 px each way
constexpr int16_t kSideY = kFloorTop - 16;   // the horizontal art is 32 px high

// The first frame (from 1) at which `pred` holds after the frame, or 0.
template <typename Pred> int RunUntil(ObjectFixture& f, int frames, Pred pred) {
    for (int i = 1; i <= frames; ++i) {
        f.Run(1, &ObjectTable[0], {});
        if (pred()) return i;
    }
    return 0;
}

struct UprightCase {
    uint8_t subtype;
    uint16_t art_tile;
    int16_t y_vel; // the throw
};

TEST(Spring, UprightThrowsALandingPlayerUpByItsPowerInItsPalette) {
    const UprightCase kCases[] = {
        {0x00, 0x0523, -0x1000}, {0x02, 0x2523, -0x0A00}, // the weaker spring, palette line 1
    };
    for (const UprightCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "subtype 0x" << std::hex << int(c.subtype));
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, kSpringX, 40);
        player->status = kStatusAirborne;
        ObjectSlot* spring = f.Create(kObjIdSpring, kSpringX, kUprightY, c.subtype);
        const int thrown = RunUntil(f, 60, [&] { return spring->routine == 4; });
        ASSERT_NE(thrown, 0);
        EXPECT_EQ(spring->art_tile, c.art_tile);
        EXPECT_EQ(player->y_vel, c.y_vel);
        EXPECT_EQ(player->anim, kPlayerAnimSpring);
        EXPECT_EQ(player->status & (kStatusAirborne | kStatusOnObject), kStatusAirborne);
        // Landed on the box's top, 8 px above its centre, then lifted 8 px.
        EXPECT_EQ(player->y_pos(), kUprightY - 8 - kPlayerYRadius - 8);
        EXPECT_EQ(spring->routine2, 0);
        EXPECT_EQ(spring->status & kStatusOnObject, 0u);
    }
}

TEST(Spring, UprightPlaysItsScriptOneStepAFrameThenRestsSolid) {
    ObjectFixture f;
    ASSERT_TRUE(f.LoadText(kFloor));
    ObjectSlot* player = PutPlayer(f, kSpringX, 40);
    player->status = kStatusAirborne;
    ObjectSlot* spring = f.Create(kObjIdSpring, kSpringX, kUprightY, 0);
    ASSERT_NE(RunUntil(f, 60, [&] { return spring->routine == 4; }), 0);
    EXPECT_EQ(spring->frame, 1); // pressed in the throw's frame
    const FieldTable rows = f.Run(12, spring, {Field::kFrame, Field::kRoutine});
    ExpectFrames(rows, {{1, {0, 4}},
                        {2, {0, 4}},
                        {3, {2, 4}},
                        {8, {2, 4}},
                        {9, {0, 4}},
                        {10, {0, 6}},
                        {11, {0, 2}},
                        {12, {0, 2}}});
    // The next throw starts the script from its first step again.
    player->set_x_pos(kSpringX);
    player->set_y_pos(40);
    player->y_vel = 0;
    ASSERT_NE(RunUntil(f, 60, [&] { return spring->routine == 4; }), 0);
    EXPECT_EQ(spring->frame, 1);
}

struct SideCase {
    const char* name;
    uint8_t subtype, flips;
    int16_t start_x;
    uint8_t held;    // walking into the spring's face, and kept held
    int16_t throw_x; // x_vel of the throw
    uint16_t art_tile;
};

TEST(Spring, HorizontalThrowsAPushingPlayerAwayAndLocksItsControlFor15Frames) {
    const SideCase kCases[] = {
        {"facing right", 0x10, 0, kSpringX + 60, kPadLeft, 0x1000, 0x0533},
        {"facing left", 0x10, kRenderXFlip, kSpringX - 60, kPadRight, -0x1000, 0x0533},
        {"weaker, facing right", 0x12, 0, kSpringX + 60, kPadLeft, 0x0A00, 0x2533},
    };
    for (const SideCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, c.start_x, StandingY(kFloorTop));
        ObjectSlot* spring = f.Create(kObjIdSpring, kSpringX, kSideY, c.subtype, c.flips);
        f.SetPad({{200, c.held}});
        const int thrown = RunUntil(f, 120, [&] { return spring->routine == 10; });
        ASSERT_NE(thrown, 0);
        EXPECT_EQ(spring->art_tile, c.art_tile);
        EXPECT_EQ(spring->width_px, 8);
        EXPECT_EQ(player->x_vel, c.throw_x);
        EXPECT_EQ(player->ground_vel, c.throw_x);
        EXPECT_EQ(PlayerVars(*player).control_lock, 15);
        // Now facing the way it is thrown; neither side pushes any more.
        EXPECT_EQ((player->status & kStatusFacingLeft) != 0, c.throw_x < 0);
        EXPECT_EQ((player->status | spring->status) & kStatusPushing, 0u);
        // The held direction, against the throw, does nothing for 15 frames (no braking,
        // no friction while it is held), then brakes.
        const int16_t brake = c.throw_x > 0 ? -0x80 : 0x80;
        const FieldTable rows = f.Run(16, player, {Field::kGroundVel});
        ExpectFrames(rows, {{1, {c.throw_x}}, {15, {c.throw_x}}, {16, {c.throw_x + brake}}});
        // The spring plays its script from the pressed frame and rests again.
        EXPECT_EQ(spring->frame, 3);
        EXPECT_EQ(spring->routine, 8);
    }
}

TEST(Spring, DownwardFiresWhenHitFromBelowAndNotWhenStoodOn) {
    {
        SCOPED_TRACE("jumping into its underside");
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, kSpringX, StandingY(kFloorTop));
        ObjectSlot* spring = f.Create(kObjIdSpring, kSpringX, 60, 0x20);
        f.SetPad({{1, 0}, {40, kPadA}});
        const int thrown = RunUntil(f, 40, [&] { return spring->routine == 16; });
        ASSERT_NE(thrown, 0);
        EXPECT_EQ(player->y_vel, 0x1000);
        EXPECT_EQ(player->anim, kPlayerAnimSpring);
        EXPECT_NE(spring->render & kRenderYFlip, 0u);
        EXPECT_NE(spring->status & kStatusYFlip, 0u);
        // Down onto the floor at once.
        f.Run(3, player, {});
        EXPECT_EQ(player->y_pos(), StandingY(kFloorTop));
    }
    {
        SCOPED_TRACE("landing on its back");
        ObjectFixture f;
        ASSERT_TRUE(f.LoadText(kFloor));
        ObjectSlot* player = PutPlayer(f, kSpringX, 40);
        player->status = kStatusAirborne;
        ObjectSlot* spring = f.Create(kObjIdSpring, kSpringX, kUprightY, 0x20);
        f.Run(60, player, {});
        EXPECT_EQ(spring->routine, 14);
        EXPECT_EQ(spring->routine2, 2);
        EXPECT_EQ(player->y_pos(), kUprightY - 16 - kPlayerYRadius);
        EXPECT_NE(spring->render & kRenderYFlip, 0u) << "drawn upside down at rest";
    }
}

} // namespace
