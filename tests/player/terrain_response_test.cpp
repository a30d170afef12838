// The player against the terrain: following the ground over steps and ledges, landing
// with its speed turned into ground speed by the slope, and ceilings that stop a jump
// or catch it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/terrain.h"
#include "player_fixture.h"

namespace {

using namespace player_test;

// Floor of full blocks at y 128 for block columns 0..9; `beyond` from column 10 on,
// above a floor of full blocks at y 144.
std::vector<std::string> Ledge(char beyond) {
    std::vector<std::string> rows(10, std::string(24, '.'));
    for (int c = 0; c < 24; ++c) {
        rows[8][c] = c < 10 ? '#' : beyond;
        rows[9][c] = beyond == '.' && c >= 10 ? '.' : '#';
    }
    return rows;
}

struct StepCase {
    const char* name;
    char beyond;
    uint16_t shape; // flat shape of the lower floor's top block
    int drop;       // pixels from the upper floor's top down to the lower
    bool falls;
};

class PlayerStep : public ::testing::TestWithParam<StepCase> {};

// Walking right off the upper floor: small drops are followed in one frame once both
// feet are over the lower floor; larger ones and a ledge make the player airborne.
TEST_P(PlayerStep, DownAtWalkingSpeed) {
    const StepCase& c = GetParam();
    BuildTerrain(Ledge(c.beyond), {{'s', uint16_t(c.shape | kSolidAll)}});
    ObjectSlot& p = StartPlayer(140, StandingY(128));
    Frame(0);
    p.ground_vel = 0x300;
    // Frames until the trailing foot has left the upper floor (x 160 on).
    for (int i = 0;; ++i) {
        ASSERT_LT(i, 20);
        Frame(kPadRight);
        if (p.x_pos() - kPlayerXRadius >= 160) break;
        ASSERT_EQ(p.y_pos(), StandingY(128));
        ASSERT_FALSE(p.status & kStatusAirborne);
    }
    EXPECT_EQ((p.status & kStatusAirborne) != 0, c.falls);
    if (c.falls) {
        EXPECT_EQ(p.y_pos(), StandingY(128)); // not moved by the ground follow
        EXPECT_EQ(p.x_vel, p.ground_vel);     // the speed is kept
        EXPECT_GT(p.x_vel, 0x300);
        EXPECT_EQ(p.prev_anim, p.anim); // the walk restarted in the same frame
        EXPECT_EQ(p.anim_frame, 1);
    } else {
        EXPECT_EQ(p.y_pos(), StandingY(128 + c.drop));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerStep,
                         ::testing::Values(StepCase{"TenPixels", 's', 10, 10, false},
                                           StepCase{"FourteenPixels", 's', 5, 14, false},
                                           StepCase{"FifteenPixels", 's', 3, 15, true},
                                           StepCase{"Ledge", '.', 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerGround, TwentyPixelsInsideIsNotCorrected) {
    BuildTerrain(Ledge('#'));
    ObjectSlot& p = StartPlayer(100, StandingY(128) + 20);
    Frame(0);
    EXPECT_EQ(p.y_pos(), StandingY(128) + 20);
    EXPECT_FALSE(p.status & kStatusAirborne);
}

TEST(PlayerGround, OverNothingTakesTheOrientationsAngleAndKeepsTheMarkers) {
    BuildTerrain(std::vector<std::string>(10, std::string(16, '.')));
    const uint8_t angles[][2] = {{0x10, 0x00}, {0x30, 0x40}, {0x90, 0x80}, {0xD0, 0xC0}};
    for (const auto& c : angles) {
        ObjectSlot& p = StartPlayer(100, 100);
        p.angle = c[0];
        Player_GroundCollision(&p);
        EXPECT_EQ(p.angle, c[1]) << int(c[0]);
        EXPECT_EQ(PrimaryAngle, 3);
        EXPECT_EQ(SecondaryAngle, 3);
        EXPECT_TRUE(p.status & kStatusAirborne);
    }
}

// The ground follow in each orientation: 5 px away from a surface of full blocks the
// player is pulled onto it along its own feet-ward direction.
TEST(PlayerGround, FollowsTheSurfaceInAllFourOrientations) {
    std::vector<std::string> rows(10, std::string(16, '.'));
    rows[4] = std::string(16, '#'); // a ceiling at y 64..79
    rows[8] = std::string(16, '#'); // a floor at y 128..143
    for (int r = 5; r < 8; ++r)
        rows[r][3] = rows[r][12] = '#'; // walls at x 48..63, 192..207
    struct Case {
        const char* name;
        uint8_t angle;
        int16_t x, y;       // 5 px short of the surface
        int16_t x_to, y_to; // touching it
    };
    const Case cases[] = {
        {"floor", 0x00, 104, 128 - 1 - 19 - 5, 104, 128 - 1 - 19},
        {"ceiling", 0x80, 104, 80 + 19 + 5, 104, 80 + 19},
        {"right wall", 0xC0, 191 - 19 - 5, 104, 191 - 19, 104},
        {"left wall", 0x40, 64 + 19 + 5, 104, 64 + 19, 104},
    };
    BuildTerrain(rows);
    for (const Case& c : cases) {
        ObjectSlot& p = StartPlayer(c.x, c.y);
        p.x_radius = kPlayerXRadius;
        p.y_radius = kPlayerYRadius;
        p.angle = c.angle;
        Player_GroundCollision(&p);
        EXPECT_EQ(p.x_pos(), c.x_to) << c.name;
        EXPECT_EQ(p.y_pos(), c.y_to) << c.name;
        EXPECT_EQ(p.angle, c.angle) << c.name; // full blocks: the orientation's own angle
        EXPECT_FALSE(p.status & kStatusAirborne) << c.name;
    }
}

// Standing still with the centre over nothing, the player balances facing the edge:
// the foot that found no shape in the last frame tells which way.
TEST(PlayerGround, BalancesAtAnEdgeFacingIt) {
    std::vector<std::string> rows(10, std::string(16, '.'));
    for (int c = 5; c < 10; ++c)
        rows[8][c] = rows[9][c] = '#'; // floor at x 80..159
    struct Case {
        int16_t x;
        bool facing_left;
    };
    for (const Case c : {Case{162, false}, Case{77, true}, Case{120, false}}) {
        BuildTerrain(rows);
        ObjectSlot& p = StartPlayer(c.x, StandingY(128));
        p.status = c.facing_left ? 0 : kStatusFacingLeft; // facing away from the edge
        Frame(0);
        Frame(0);
        const bool at_edge = c.x != 120;
        EXPECT_EQ(p.anim, at_edge ? kPlayerAnimBalance : kPlayerAnimStand) << c.x;
        if (at_edge) {
            EXPECT_EQ((p.status & kStatusFacingLeft) != 0, c.facing_left) << c.x;
        }
    }
}

// On an object of half-width w the player balances within 4 px of its left end (facing
// left) and from 2 * (w - 2) - w px right of its centre on (facing right), unless the
// object is destroyed.
TEST(PlayerGround, BalancesNearTheEndsOfAnObject) {
    struct Case {
        int16_t dx; // player x - object x
        uint32_t object_status;
        bool balances;
        bool facing_left;
    };
    const Case cases[] = {{-13, 0, true, true},
                          {-12, 0, false, false},
                          {12, 0, true, false},
                          {11, 0, false, false},
                          {-13, kStatusDestroyed, false, false}};
    for (const Case& c : cases) {
        BuildTerrain({"."});
        ObjectSlot& p = StartPlayer(int16_t(300 + c.dx), 100);
        ObjectSlot& box = ObjectTable[40];
        box.id = kObjIdIdle;
        box.set_x_pos(300);
        box.width_px = 16;
        box.status = c.object_status;
        p.status = kStatusOnObject | (c.facing_left ? 0 : kStatusFacingLeft);
        PlayerVars(p).standing_slot = 40;
        Frame(0);
        Frame(0);
        EXPECT_EQ(p.anim == kPlayerAnimBalance, c.balances) << c.dx;
        if (c.balances) {
            EXPECT_EQ((p.status & kStatusFacingLeft) != 0, c.facing_left) << c.dx;
        }
    }
}

// Holding on to a wall needs speed: below 0x280 the player drops off it and steering
// is locked for 30 frames.
TEST(PlayerGround, SlowOnAWallFallsOff) {
    std::vector<std::string> rows(12, std::string(16, '.'));
    for (auto& r : rows)
        r[8] = '#'; // a wall at x 128..143
    // The wall's pull (sin(0xC0) * 0x20 / 256 = -0x20) and the friction (0xC) come
    // first: 0x2AC is 0x280 when the rule looks.
    for (int16_t speed : {int16_t(0x2AB), int16_t(0x2AC)}) {
        BuildTerrain(rows);
        // Standing on the wall's face, feet toward +x (angle 0xC0, running up).
        ObjectSlot& p = StartPlayer(int16_t(127 - kPlayerYRadius), 100);
        Frame(0);
        p.angle = 0xC0;
        p.status &= ~kStatusAirborne;
        p.ground_vel = speed;
        Frame(0);
        const bool falls = speed < 0x2AC;
        EXPECT_EQ((p.status & kStatusAirborne) != 0, falls) << speed;
        if (falls) {
            EXPECT_EQ(p.ground_vel, 0);
            EXPECT_EQ(PlayerVars(p).control_lock, 30);
        } else {
            EXPECT_EQ(p.angle, 0xC0);
            EXPECT_EQ(p.x_pos(), 127 - kPlayerYRadius);
            EXPECT_EQ(p.y_vel, -0x2AC + 0x20 + 0xC); // running up the wall
        }
    }
}

struct LandingCase {
    const char* name;
    uint16_t shape; // the floor's blocks
    uint8_t angle;  // their surface angle
    int16_t x_vel;  // at the contact
    int16_t y_vel;  // at the contact, after this frame's gravity
    int16_t ground; // expected results
    int16_t x_after;
    int16_t y_after;
};

class PlayerLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(PlayerLanding, TurnsTheFallIntoGroundSpeed) {
    const LandingCase& c = GetParam();
    std::vector<std::string> rows(10, std::string(16, '.'));
    rows[8] = std::string(16, 's');
    rows[9] = std::string(16, '#');
    BuildTerrain(rows, {{'s', uint16_t(c.shape | kSolidAll)}});
    // Falling onto block row 8 (y 128..143): after the move the feet are 6 px below
    // its top, inside whatever the shape has there.
    const int16_t fall = int16_t(c.y_vel - 0x38); // this frame's move
    ObjectSlot& p = StartPlayer(104, 0);
    Frame(0);
    p.status |= kStatusAirborne;
    p.x = int32_t(104) << 16;
    p.y = ((int32_t(134 - kPlayerYRadius)) << 16) - fall * 256;
    p.x_vel = c.x_vel;
    p.y_vel = fall;
    Frame(0);
    ASSERT_FALSE(p.status & kStatusAirborne);
    EXPECT_EQ(p.angle, c.angle);
    EXPECT_EQ(p.ground_vel, c.ground);
    EXPECT_EQ(p.x_vel, c.x_after);
    EXPECT_EQ(p.y_vel, c.y_after);
    EXPECT_EQ(p.anim, kPlayerAnimWalk);
}

// The drawn shapes nearest the angles 0xE8 and 0x30 are 0xE4 (moderate, like 0xE8)
// and 0x32 (steep, like 0x30).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerLanding,
    ::testing::Values(LandingCase{"Flat", 255, 0x00, 0x234, 0x300, 0x234, 0x234, 0},
                      LandingCase{"ModerateAt0x600", 50, 0xE4, 0, 0x600, -0x300, 0, 0x300},
                      LandingCase{"SteepAt0x1000", 54, 0x32, 0, 0x1000, 0xFC0, 0, 0xFC0},
                      LandingCase{"SteepMirroredAt0x800", 54 | kXFlip, 0xCE, 0, 0x800, -0x800, 0,
                                  0x800}),
    [](const auto& info) { return std::string(info.param.name); });

// Jumping straight up into block row 4 (y 64..79) from 5 px below it.
ObjectSlot& RisingInto(uint16_t ceiling) {
    std::vector<std::string> rows(12, std::string(16, '.'));
    rows[4] = std::string(16, 'c');
    rows[11] = std::string(16, '#');
    BuildTerrain(rows, {{'c', ceiling}});
    ObjectSlot& p = StartPlayer(104, 0);
    Frame(0);
    p.status |= kStatusAirborne;
    PlayerVars(p).jumping = 1;
    p.set_y_pos(int16_t(80 + kPlayerYRadius + 2));
    p.y_vel = -0x500;
    Frame(kPadA);
    return p;
}

TEST(PlayerCeiling, AFlatCeilingStopsTheRise) {
    ObjectSlot& p = RisingInto(kFull);
    EXPECT_EQ(p.y_vel, 0);
    EXPECT_EQ(p.y_pos(), 80 + kPlayerYRadius); // the head just below the ceiling
    EXPECT_TRUE(p.status & kStatusAirborne);
}

TEST(PlayerCeiling, ASlopedCeilingCatchesThePlayer) {
    // A rising floor block hung upside down: a ceiling sloped at 128 - 0xD2 = 0xAE, the
    // drawn shape nearest 0xB0.
    ObjectSlot& p = RisingInto(uint16_t(48 | kYFlip | kSolidAll));
    EXPECT_EQ(p.angle, 0xAE);
    EXPECT_FALSE(p.status & kStatusAirborne);
    EXPECT_EQ(p.ground_vel, 0x500 - 0x38); // the rise, negated
    EXPECT_EQ(PlayerVars(p).jumping, 0);
}

// Flying sideways into a wall with a floor underfoot in the same frame: moving left
// the wall ends every check, moving right the landing still happens.
TEST(PlayerAirWall, LeftStopsAllChecksRightStillLands) {
    for (int dir : {-1, 1}) {
        std::vector<std::string> rows(10, std::string(16, '.'));
        rows[8] = std::string(16, '#');
        rows[9] = std::string(16, '#');
        for (int r = 0; r < 8; ++r)
            rows[r][dir < 0 ? 3 : 12] = '#';
        BuildTerrain(rows);
        // 3 px into the wall (10 px from the centre) and 2 px into the floor.
        const int16_t x = dir < 0 ? int16_t(64 + 10 - 3) : int16_t(191 - 10 + 3);
        ObjectSlot& p = StartPlayer(x, 0);
        Frame(0);
        p.status |= kStatusAirborne;
        p.x = int32_t(x - dir * 4) << 16;
        p.y = int32_t(129 - kPlayerYRadius) << 16;
        p.x_vel = int16_t(dir * 0x400);
        p.y_vel = 0x100 - 0x38;
        Frame(0);
        EXPECT_EQ(p.x_vel, 0) << dir;
        EXPECT_EQ(p.x_pos(), dir < 0 ? 64 + 10 : 191 - 10) << dir;
        EXPECT_EQ((p.status & kStatusAirborne) != 0, dir < 0) << dir;
    }
}

// A 45-degree ramp of four blocks between a floor at y 64 and one at y 128 (block rows 4
// and 8) in a picture 60 blocks wide: falling to the right from block column `top` on,
// its foot at x (top + 4) * 16; mirrored, falling to the left with the foot at the mirror
// image of that x.
constexpr int kRampWidth = 60;
std::vector<std::string> Ramp(int top, bool mirrored) {
    std::vector<std::string> rows(12, std::string(kRampWidth, '.'));
    for (int c = 0; c < kRampWidth; ++c) {
        const int surface = c < top ? 4 : c < top + 4 ? 4 + c - top : 8;
        for (int r = surface; r < 12; ++r)
            rows[r][c] = c >= top && c < top + 4 && r == surface ? 'r' : '#';
    }
    if (mirrored) {
        for (std::string& r : rows)
            std::reverse(r.begin(), r.end());
    }
    return rows;
}

void BuildRamp(int top, bool mirrored) {
    BuildTerrain(Ramp(top, mirrored), {{'r', uint16_t(1 | (mirrored ? 0 : kXFlip) | kSolidAll)}});
}

// Mirrors an x of the unmirrored ramp picture.
int16_t RampX(int x, bool mirrored) {
    return int16_t(mirrored ? kRampWidth * 16 - 1 - x : x);
}

// Running down a 45-degree ramp and on over the flat floor at its foot, the player stays
// on the ground: entering slowly (from a short run-up) the slope does not count as a
// wall to slide off, and at any speed the foot is not taken for one.
TEST(PlayerRamp, RunsDownAndOnPastTheFoot) {
    for (const bool mirrored : {false, true}) {
        for (const int top : {6, 30}) {
            BuildRamp(top, mirrored);
            const int foot = (top + 4) * 16;
            ObjectSlot& p = StartPlayer(RampX(40, mirrored), StandingY(64));
            const uint8_t pad = mirrored ? kPadLeft : kPadRight;
            int frame = 0;
            for (; frame < 400 && RampX(p.x_pos(), mirrored) < foot + 128; ++frame) {
                Frame(pad);
                ASSERT_FALSE(p.status & kStatusAirborne)
                    << "mirrored " << mirrored << " top " << top << " frame " << frame;
            }
            EXPECT_LT(frame, 400) << "mirrored " << mirrored << " top " << top << " stuck at x "
                                  << p.x_pos() << " angle " << int(p.angle);
            EXPECT_EQ(p.y_pos(), StandingY(128)) << "mirrored " << mirrored << " top " << top;
            EXPECT_EQ(p.angle, 0) << "mirrored " << mirrored << " top " << top;
        }
    }
}

// Falling fast (about 1000 px down) while moving at full speed toward a 45-degree ramp
// rising ahead, the player comes down around its foot, lands and stays on the ground:
// it never sinks below the floor at the foot.
TEST(PlayerRamp, AFastFallAtTheFootLands) {
    for (const bool mirrored : {false, true}) {
        for (const int dx : {-24, -12, -6, 0, 6}) {
            BuildRamp(20, mirrored);
            const int16_t x = RampX(20 * 16 + 64 + 20 + dx, mirrored); // the foot at x 384
            ObjectSlot& p = StartPlayer(x, 0);
            Frame(0);
            p.status |= kStatusAirborne;
            p.x = int32_t(x) << 16;
            p.y = int32_t(60) << 16;
            p.x_vel = mirrored ? 0x600 : -0x600;
            p.y_vel = 0x1400;
            for (int frame = 0; frame < 60; ++frame) {
                Frame(mirrored ? kPadRight : kPadLeft);
                ASSERT_LE(p.y_pos(), StandingY(128))
                    << "mirrored " << mirrored << " dx " << dx << " frame " << frame;
            }
            EXPECT_FALSE(p.status & kStatusAirborne) << "mirrored " << mirrored << " dx " << dx;
        }
    }
}

} // namespace
