// The player's movement frame by frame on small terrain pictures: running and
// stopping, braking, skidding, jumping, rolling and the locks and caps on them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/terrain.h"
#include "player_fixture.h"

namespace {

using namespace player_test;

// A floor of full blocks whose top is y 128, wide enough to run on for seconds.
const std::vector<std::string> kFlat = {
    std::string(64, '.'), std::string(64, '.'), std::string(64, '.'), std::string(64, '.'),
    std::string(64, '.'), std::string(64, '.'), std::string(64, '.'), std::string(64, '.'),
    std::string(64, '#'), std::string(64, '#'),
};
constexpr int16_t kFlatY = StandingY(128);

ObjectSlot& OnFlat(int16_t x = 100) {
    BuildTerrain(kFlat);
    ObjectSlot& p = StartPlayer(x, kFlatY);
    Frame(0); // the start and the first control frame, standing
    return p;
}

TEST(PlayerRun, RightReachesTopSpeedIn128FramesAndReleasingStopsIn128) {
    ObjectSlot& p = OnFlat();
    for (int i = 1; i <= 128; ++i) {
        Frame(kPadRight);
        ASSERT_EQ(p.ground_vel, 0xC * i) << "frame " << i;
    }
    Frames(20, kPadRight);
    EXPECT_EQ(p.ground_vel, 0x600);
    EXPECT_EQ(p.x_vel, 0x600); // flat ground: all of it horizontal
    EXPECT_EQ(p.y_vel, 0);
    EXPECT_EQ(p.y_pos(), kFlatY);
    EXPECT_FALSE(p.status & kStatusAirborne);
    for (int i = 1; i <= 128; ++i) {
        Frame(0);
        ASSERT_EQ(p.ground_vel, 0x600 - 0xC * i) << "frame " << i;
    }
    Frame(0); // the first frame that begins at rest shows the stand
    EXPECT_EQ(p.anim, kPlayerAnimStand);
}

TEST(PlayerRun, PositionAdvancesBySpeed) {
    ObjectSlot& p = OnFlat();
    const int32_t x0 = p.x;
    Frames(3, kPadRight); // 0xC, 0x18, 0x24 in 8.8
    EXPECT_EQ(p.x - x0, (0xC + 0x18 + 0x24) * 256);
}

struct BrakeCase {
    const char* name;
    int16_t speed;
    uint8_t pad;
    int16_t after;
    bool skid;
    bool facing_left;
};

class PlayerBrake : public ::testing::TestWithParam<BrakeCase> {};

TEST_P(PlayerBrake, AgainstTheMotion) {
    const BrakeCase& c = GetParam();
    ObjectSlot& p = OnFlat(400);
    p.ground_vel = c.speed;
    p.status = (p.status & ~kStatusFacingLeft) | (c.speed < 0 ? kStatusFacingLeft : 0);
    Frame(c.pad);
    EXPECT_EQ(p.ground_vel, c.after);
    EXPECT_EQ(p.anim == kPlayerAnimSkid, c.skid);
    EXPECT_EQ((p.status & kStatusFacingLeft) != 0, c.facing_left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerBrake,
    ::testing::Values(
        // Braking through 0 overshoots to the reversal speed at once, with no skid.
        BrakeCase{"ReversalLeft", 0x50, kPadLeft, -0x80, false, false},
        BrakeCase{"ReversalRight", -0x50, kPadRight, 0x80, false, true},
        // Fast braking skids, facing the motion.
        BrakeCase{"SkidLeft", 0x500, kPadLeft, 0x480, true, false},
        BrakeCase{"SkidRight", -0x500, kPadRight, -0x480, true, true},
        // Below the skid speed it only brakes.
        BrakeCase{"BrakeOnly", 0x470, kPadLeft, 0x3F0, false, false},
        // Past the top speed a held direction pulls the speed back to it.
        BrakeCase{"OverTopSpeed", 0x700, kPadRight, 0x600, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerJump, FlatJumpAndTheCutWhenReleased) {
    for (bool held : {false, true}) {
        ObjectSlot& p = OnFlat();
        Frame(kPadA);
        EXPECT_EQ(p.y_vel, -0x680);
        EXPECT_EQ(p.x_vel, 0);
        EXPECT_TRUE(p.status & kStatusAirborne);
        EXPECT_TRUE(p.status & kStatusRolling);
        EXPECT_EQ(p.y_pos(), kFlatY + 5); // the ball's centre is lower
        EXPECT_EQ(p.y_radius, kPlayerRollYRadius);
        EXPECT_EQ(p.anim, kPlayerAnimRoll);
        const int16_t y = p.y_pos();
        Frame(held ? kPadA : 0);
        // Released: the rise is cut to -0x400 before the move; held it keeps going.
        const int16_t rise = held ? -0x680 : -0x400;
        EXPECT_EQ(p.y_vel, rise + 0x38) << "held " << held;
        EXPECT_EQ(p.y - (int32_t(y) << 16), rise * 256) << "held " << held;
    }
}

TEST(PlayerJump, NeedsSixPixelsAboveTheHead) {
    // The ceiling is a half block hanging from the top of block row 5 (bottom row 87);
    // a flat floor of height h in row 8 puts the head 17 - h pixels below it.
    struct Case {
        uint16_t floor_shape;
        int height;
        bool jumps;
    };
    for (const Case c : {Case{15, 12, false}, Case{14, 11, true}}) {
        std::vector<std::string> rows(10, std::string(16, '.'));
        rows[5] = std::string(16, 'c');
        rows[8] = std::string(16, 'f');
        rows[9] = std::string(16, '#');
        BuildTerrain(rows, {{'c', uint16_t(8 | kYFlip | kSolidAll)},
                            {'f', uint16_t(c.floor_shape | kSolidAll)}});
        ObjectSlot& p = StartPlayer(100, StandingY(144 - c.height));
        Frame(0);
        ASSERT_EQ(p.y_pos(), StandingY(144 - c.height));
        int16_t near = 0;
        Terrain_ProbeDirection(&p, 0x80, nullptr, &near, nullptr);
        ASSERT_EQ(near, 17 - c.height);
        Frame(kPadA);
        EXPECT_EQ((p.status & kStatusAirborne) != 0, c.jumps) << "gap " << near;
    }
}

// A 45-degree slope falling to the right (angle 0x1E, just short of the diagonal 0x20
// that the ground follow would take for a wall): mirrored rising blocks.
std::vector<std::string> SlopeDown() {
    std::vector<std::string> rows(14, std::string(24, '.'));
    // Columns 0..3: floor at block row 4; columns 4..11 step down one row each; then
    // floor at block row 12.
    for (int c = 0; c < 24; ++c) {
        const int surface = c < 4 ? 4 : c < 12 ? c : 12;
        for (int r = surface; r < 14; ++r)
            rows[r][c] = '#';
        if (c >= 4 && c < 12) rows[surface][c] = '\\';
    }
    return rows;
}
constexpr Key kSlopeDownKey{'\\', uint16_t(1 | kXFlip | kSolidAll)};

TEST(PlayerJump, FromA45DegreeSlopeSplitsTheSpeed) {
    BuildTerrain(SlopeDown(), {kSlopeDownKey});
    // Block column 7 (x 112..127), row 7: the surface under x 120 is at y 112 + 8.
    ObjectSlot& p = StartPlayer(120, StandingY(120));
    Frame(0);
    ASSERT_EQ(p.angle, 0x1E);
    ASSERT_FALSE(p.status & kStatusAirborne);
    ASSERT_EQ(p.ground_vel, 0); // at rest the slope does not pull
    Frame(kPadA);
    // Perpendicular to the surface: sine and cosine of 0xDE are -189 and 171.
    EXPECT_EQ(p.x_vel, (171 * 0x680) >> 8);
    EXPECT_EQ(p.y_vel, (-189 * 0x680) >> 8);
    EXPECT_TRUE(p.status & kStatusAirborne);
}

// A gentle slope rising to the right (angle 0xF0): pairs of blocks rising 16 px.
std::vector<std::string> GentleUp() {
    std::vector<std::string> rows(14, std::string(24, '.'));
    for (int c = 0; c < 24; ++c) {
        const int surface = c < 4 ? 12 : c < 20 ? 12 - (c - 4) / 2 : 4;
        for (int r = surface; r < 14; ++r)
            rows[r][c] = '#';
        if (c >= 4 && c < 20) rows[surface][c] = (c % 2 == 0) ? 'a' : 'b';
    }
    return rows;
}

// A 45-degree slope rising to the right (angle 0xE2).
std::vector<std::string> SteepUp() {
    std::vector<std::string> rows(14, std::string(24, '.'));
    for (int c = 0; c < 24; ++c) {
        const int surface = c < 4 ? 12 : c < 12 ? 12 - (c - 4) : 4;
        for (int r = surface; r < 14; ++r)
            rows[r][c] = '#';
        if (c >= 4 && c < 12) rows[surface][c] = '/';
    }
    return rows;
}

struct SlopeCase {
    const char* name;
    std::vector<std::string> (*picture)();
    int16_t x, y;  // a standing place on the slope
    uint8_t angle; // the slope's angle there
    bool rolling;
    int16_t speed;
    int16_t pull; // the slope's change of ground_vel in one frame
};

class PlayerSlope : public ::testing::TestWithParam<SlopeCase> {};

// Walking, the slope adds sin(angle) * 0x20 / 256 either way; rolling, sin * 0x50 / 256
// downhill and a quarter of it uphill. Friction comes on top.
TEST_P(PlayerSlope, PullsAlongTheSurface) {
    const SlopeCase& c = GetParam();
    BuildTerrain(c.picture(), {kSlopeDownKey,
                               {'/', uint16_t(1 | kSolidAll)},
                               {'a', uint16_t(28 | kSolidAll)},
                               {'b', uint16_t(29 | kSolidAll)}});
    ObjectSlot& p = StartPlayer(c.x, c.y);
    PlayerVars(p).control_lock = 30;
    Frame(0);
    ASSERT_EQ(p.angle, c.angle);
    ASSERT_FALSE(p.status & kStatusAirborne);
    p.ground_vel = c.speed;
    if (c.rolling) {
        p.status |= kStatusRolling;
        p.y_radius = kPlayerRollYRadius;
        p.set_y_pos(int16_t(p.y_pos() + 5));
    }
    Frame(0);
    const int16_t friction = c.rolling ? 6 : 0xC;
    EXPECT_EQ(p.ground_vel, c.speed + c.pull + (c.speed > 0 ? -friction : friction));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerSlope,
    ::testing::Values(
        // sin(0x1E) = 171, sin(0xE2) = -171, sin(0xF0) = -97.
        SlopeCase{"SteepDownWalk", SlopeDown, 120, StandingY(120), 0x1E, false, 0x300, 21},
        SlopeCase{"SteepDownWalkUphill", SlopeDown, 120, StandingY(120), 0x1E, false, -0x300, 21},
        SlopeCase{"SteepUpWalk", SteepUp, 120, StandingY(142), 0xE2, false, 0x300, -22},
        SlopeCase{"GentleUpWalk", GentleUp, 136, StandingY(176), 0xF0, false, 0x300, -13},
        SlopeCase{"GentleUpWalkDownhill", GentleUp, 136, StandingY(176), 0xF0, false, -0x300, -13},
        SlopeCase{"SteepDownRoll", SlopeDown, 120, StandingY(120), 0x1E, true, 0x300, 53},
        SlopeCase{"SteepDownRollUphill", SlopeDown, 120, StandingY(120), 0x1E, true, -0x300, 13},
        SlopeCase{"SteepUpRollUphill", SteepUp, 120, StandingY(142), 0xE2, true, 0x300, -14},
        SlopeCase{"SteepUpRollDownhill", SteepUp, 120, StandingY(142), 0xE2, true, -0x300, -54}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerRoll, StartsOnDownAloneAboveTheRollSpeed) {
    struct Case {
        int16_t speed;
        uint8_t pad;
        bool rolls;
    };
    // The walking friction (0xC) comes first: 0x8C is 0x80 when the roll is tried.
    for (const Case c : {Case{0x8C, kPadDown, true}, Case{-0x8C, kPadDown, true},
                         Case{0x8B, kPadDown, false}, Case{0x200, kPadDown | kPadRight, false}}) {
        ObjectSlot& p = OnFlat(300);
        p.ground_vel = c.speed;
        p.status |= c.speed < 0 ? kStatusFacingLeft : 0;
        Frame(c.pad);
        EXPECT_EQ((p.status & kStatusRolling) != 0, c.rolls) << c.speed;
        if (c.rolls) {
            EXPECT_EQ(p.y_pos(), kFlatY + 5);
            EXPECT_EQ(p.x_radius, kPlayerRollXRadius);
            EXPECT_EQ(p.anim, kPlayerAnimRoll);
        }
    }
}

TEST(PlayerRoll, FrictionSlowsBySixAndThePlayerStandsUpAtZero) {
    ObjectSlot& p = OnFlat(200);
    p.ground_vel = 0x300;
    Frame(kPadDown); // walking friction, then the roll starts
    ASSERT_TRUE(p.status & kStatusRolling);
    ASSERT_EQ(p.ground_vel, 0x2F4);
    for (int i = 1; i < 126; ++i) {
        Frame(0);
        ASSERT_EQ(p.ground_vel, 0x2F4 - 6 * i);
        ASSERT_TRUE(p.status & kStatusRolling);
    }
    Frame(0);
    EXPECT_EQ(p.ground_vel, 0);
    EXPECT_FALSE(p.status & kStatusRolling);
    EXPECT_EQ(p.y_pos(), kFlatY);
    EXPECT_EQ(p.y_radius, kPlayerYRadius);
}

TEST(PlayerRoll, PressingWithTheMotionGivesNoSpeedAndAgainstItBrakes) {
    struct Case {
        uint8_t pad;
        int16_t after;
    };
    for (const Case c : {Case{kPadRight, 0x2F4 - 6}, Case{kPadLeft, 0x2F4 - 0x20 - 6}}) {
        ObjectSlot& p = OnFlat(200);
        p.ground_vel = 0x300;
        Frame(kPadDown);
        Frame(c.pad);
        EXPECT_EQ(p.ground_vel, c.after);
    }
}

TEST(PlayerRoll, HorizontalSpeedCappedDownASteepSlope) {
    BuildTerrain(SlopeDown(), {kSlopeDownKey});
    ObjectSlot& p = StartPlayer(120, StandingY(120));
    Frame(0);
    p.status |= kStatusRolling;
    p.ground_vel = 0x1800;
    Player_RollMove(&p);
    EXPECT_EQ(p.x_vel, 0x1000);
    EXPECT_EQ(p.y_vel, ((0x1800 - 6) * 171) >> 8); // not limited
    ObjectSlot& q = OnFlat(300);
    q.status |= kStatusRolling;
    q.ground_vel = -0x1800;
    Player_RollMove(&q);
    EXPECT_EQ(q.x_vel, -0x1000);
}

TEST(PlayerControlLock, PadIgnoredOnTheGroundWhileFrictionStillActs) {
    ObjectSlot& p = OnFlat(300);
    PlayerVars vars(p);
    p.ground_vel = 0x200;
    vars.control_lock = 3;
    Frame(kPadLeft); // no braking; a held direction also holds off the friction
    EXPECT_EQ(p.ground_vel, 0x200);
    EXPECT_EQ(vars.control_lock, 2);
    Frame(0);
    EXPECT_EQ(p.ground_vel, 0x200 - 0xC);
    Frame(0);
    EXPECT_EQ(vars.control_lock, 0);
    Frame(kPadLeft);
    EXPECT_EQ(p.ground_vel, 0x200 - 2 * 0xC - 0x80);
}

TEST(PlayerAir, SteeringIsCappedAndARollJumpHasNone) {
    for (bool roll_jump : {false, true}) {
        ObjectSlot& p = OnFlat(300);
        if (roll_jump) {
            p.ground_vel = 0x300;
            Frame(kPadDown);
            ASSERT_TRUE(p.status & kStatusRolling);
        }
        Frame(kPadA);
        ASSERT_TRUE(p.status & kStatusAirborne);
        EXPECT_EQ((p.status & kStatusRollJump) != 0, roll_jump);
        const int16_t x_vel = p.x_vel;
        Frame(kPadA | kPadRight);
        EXPECT_EQ(p.x_vel, roll_jump ? x_vel : x_vel + 0x18);
    }
    ObjectSlot& p = OnFlat(300);
    Frame(kPadA);
    p.x_vel = 0x5F0;
    Frame(kPadA | kPadRight);
    EXPECT_EQ(p.x_vel, 0x600);
}

TEST(PlayerAir, DragNearTheTopOfAJump) {
    ObjectSlot& p = OnFlat(300);
    Frame(kPadA);
    p.x_vel = 0x400;
    p.y_vel = -0x300;
    Frame(kPadA);
    EXPECT_EQ(p.x_vel, 0x400 - (0x400 >> 5));
    p.x_vel = -0x400;
    p.y_vel = -0x500; // rising fast: no drag
    Frame(kPadA);
    EXPECT_EQ(p.x_vel, -0x400);
}

} // namespace

namespace {

// Standing still, Up looks up and Down ducks, each moving the camera's focus line 2
// a frame to its end; released, the focus returns 2 a frame to 96.
TEST(PlayerLook, UpAndDownMoveTheCameraFocus) {
    struct Case {
        uint8_t pad;
        uint8_t anim;
        int end;
    };
    for (const Case c :
         {Case{kPadUp, kPlayerAnimLookUp, 200}, Case{kPadDown, kPlayerAnimDuck, 8}}) {
        ObjectSlot& p = OnFlat();
        const int step = c.end > 96 ? 2 : -2;
        for (int i = 1; i <= 70; ++i) {
            Frame(c.pad);
            const int want = 96 + step * i;
            ASSERT_EQ(CameraFocusY, step > 0 ? std::min(want, c.end) : std::max(want, c.end)) << i;
        }
        EXPECT_EQ(p.anim, c.anim);
        Frame(0);
        EXPECT_EQ(CameraFocusY, c.end - step);
        EXPECT_EQ(p.anim, kPlayerAnimStand);
    }
}

} // namespace
