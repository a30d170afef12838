// The player's states: hits, deaths, the restart that follows, the last life, the
// level's side and bottom limits, the act skip and the path switch in loop chunks.
#include <gtest/gtest.h>

#include "assets/art_queue.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "player_fixture.h"

namespace {

using namespace player_test;

// Each test puts a player on flat ground or over an empty picture, forces the state it needs, then
// runs whole frames or calls one player function and reads the results from the object slots and
// globals. These tables are shared by the tests, so each case rebuilds the terrain and the player
// before changing anything. StartPlayer clears the objects and resets the limits, the zone and the
// pad, so a case's own values must be written after it. It leaves Rings, Lives and
// LevelRestartRequest alone, and a test that depends on one of them needs it set separately.
std::vector<std::string> FlatRows() {
    std::vector<std::string> rows(10, std::string(32, '.'));
    rows[8] = rows[9] = std::string(32, '#');
    return rows;
}

// Block row 8 puts the floor's top at y 128. One frame with nothing held takes the player out of
// routine 0 before a test touches it, and the restart request is cleared so that a later 1 comes
// from the test itself. The reference is to slot 0, so another call reuses the same object and
// ends the earlier scene.
ObjectSlot& Standing(int16_t x = 200) {
    BuildTerrain(FlatRows());
    ObjectSlot& p = StartPlayer(x, StandingY(128));
    Frame(0);
    LevelRestartRequest = 0;
    return p;
}

// Adds each comparison as 0 or 1 over the whole table, so a second scatter of rings would be
// counted in whatever slot it landed.
int CountId(uint8_t id) {
    int n = 0;
    for (const ObjectSlot& o : ObjectTable)
        n += o.id == id;
    return n;
}

TEST(PlayerHurt, WithoutRingsKillsAtOnceEvenRolling) {
    ObjectSlot& p = Standing();
    p.ground_vel = 0x300;
    Frame(kPadDown);
    ASSERT_TRUE(p.status & kStatusRolling);
    // Taken while rolling, when the centre sits 5 px lower than in a standing player. Dying
    // restores the standing radius and lifts the centre back, hence y - 5 below.
    const int16_t y = p.y_pos();
    Rings = 0;
    ObjectSlot& enemy = ObjectTable[40];
    // An enemy on the right would throw a player with rings to the left; a death has to leave
    // x_vel at 0 all the same.
    enemy.set_x_pos(int16_t(p.x_pos() + 10));
    EXPECT_EQ(Player_Hurt(&p, &enemy), -1);
    EXPECT_EQ(p.routine, kPlayerRoutineDying);
    EXPECT_FALSE(p.status & kStatusRolling);
    EXPECT_EQ(p.y_pos(), y - 5);
    EXPECT_EQ(p.y_radius, kPlayerYRadius);
    EXPECT_EQ(p.x_vel, 0);
    EXPECT_EQ(p.y_vel, -0x700);
    EXPECT_EQ(p.ground_vel, 0);
    EXPECT_EQ(p.anim, kPlayerAnimDeath);
    EXPECT_EQ(p.art_tile, kPlayerArtTile | 0x8000);
    EXPECT_TRUE(p.status & kStatusAirborne);
    EXPECT_EQ(CountId(kObjIdLostRings), 0);
}

TEST(PlayerHurt, WithRingsScattersThemAndThrowsThePlayerAway) {
    for (int side : {-1, 1}) {
        ObjectSlot& p = Standing();
        Rings = 5;
        // Starts above zero so that the reset by the hit can be seen.
        EnemyChain = 6;
        ObjectSlot& enemy = ObjectTable[40];
        // The throw is away from the enemy: with side -1 it stands 8 px to the left and the player
        // leaves at +0x200.
        enemy.set_x_pos(int16_t(p.x_pos() + side * 8));
        Player_Hurt(&p, &enemy);
        EXPECT_EQ(p.routine, kPlayerRoutineHurt);
        EXPECT_EQ(p.x_vel, side < 0 ? 0x200 : -0x200);
        EXPECT_EQ(p.y_vel, -0x400);
        EXPECT_EQ(p.anim, kPlayerAnimHurt);
        EXPECT_EQ(PlayerVars(p).invuln_time, 120);
        EXPECT_EQ(EnemyChain, 0);
        ASSERT_EQ(CountId(kObjIdLostRings), 1);
        const ObjectSlot& rings = ObjectTable[32]; // the first dynamic slot
        EXPECT_EQ(rings.id, kObjIdLostRings);
        EXPECT_EQ(rings.x_pos(), p.x_pos());
        EXPECT_EQ(rings.y_pos(), p.y_pos());
        // While flashing a second hit does nothing.
        p.x_vel = 0;
        // The speed was zeroed just before, so a second throw would show up as a nonzero x_vel.
        EXPECT_EQ(Player_Hurt(&p, &enemy), -1);
        EXPECT_EQ(p.x_vel, 0);
        EXPECT_EQ(CountId(kObjIdLostRings), 1);
    }
}

TEST(PlayerHurt, LandsAndFlashesFourFramesShownFourHidden) {
    ObjectSlot& p = Standing();
    Rings = 1;
    ObjectSlot& enemy = ObjectTable[40];
    enemy.set_x_pos(int16_t(p.x_pos() + 8));
    Player_Hurt(&p, &enemy);
    Obj_Delete(&ObjectTable[32]); // the lost rings are not part of this test
    int frames = 0;
    while (p.routine == kPlayerRoutineHurt) {
        // Bounds the loop, so a player that does not land fails the test instead of hanging it.
        ASSERT_LT(++frames, 100);
        Frame(0);
        ASSERT_EQ(DisplayQueue[2].count, 1u); // always shown in flight
        if (p.routine == kPlayerRoutineHurt) {
            // The count stands still during the flight; the flashing starts from the full 120 once
            // control is back.
            ASSERT_EQ(PlayerVars(p).invuln_time, 120);
        }
    }
    EXPECT_EQ(p.routine, kPlayerRoutineControl);
    EXPECT_FALSE(p.status & kStatusAirborne);
    EXPECT_EQ(p.x_vel, 0);
    EXPECT_EQ(p.y_vel, 0);
    EXPECT_EQ(p.ground_vel, 0);
    EXPECT_EQ(PlayerVars(p).invuln_time, 120);
    // Shown when bit 2 of the count before the decrease is set: 120 hides, 119..116
    // show, 115..112 hide, ...
    const char* expected = "-++++----++++----";
    // Bit 2 is clear in 120 (0x78), set in 119 to 116 (0x77 to 0x74) and clear again in 115 to 112
    // (0x73 to 0x70). The string covers 17 frames, which leaves the count at 103.
    for (const char* e = expected; *e; ++e) {
        Frame(0);
        EXPECT_EQ(DisplayQueue[2].count, *e == '+' ? 1u : 0u) << (e - expected);
    }
    EXPECT_EQ(PlayerVars(p).invuln_time, 120 - 17);
}

// Falling out of the level: the death starts 224 px below the bottom limit, the wait
// 256 px below, and the restart request 60 frames later.
TEST(PlayerDeath, BelowTheBottomRestartsAfterSixtyFrames) {
    // A picture with no floor lets the player fall freely, and a bottom limit of 0 makes the
    // distances below it plain y values.
    BuildTerrain(std::vector<std::string>(4, std::string(16, '.')));
    ObjectSlot& p = StartPlayer(100, 100);
    LimitBottom = 0;
    Lives = 3;
    LevelRestartRequest = 0;
    int frames = 0;
    while (p.routine != kPlayerRoutineDying) {
        ASSERT_LT(++frames, 200);
        // The position before the frame decides: a frame begun at 224 or higher up must not start
        // the death, even if its move crosses the line.
        const int16_t y = p.y_pos();
        Frame(0);
        if (p.routine != kPlayerRoutineDying) {
            ASSERT_LE(y, 224);
        } else {
            EXPECT_GT(y, 224);
        }
    }
    EXPECT_EQ(p.y_vel, -0x700 + 0x38); // the death's jump, and this frame's gravity
    while (p.routine == kPlayerRoutineDying) {
        ASSERT_LT(++frames, 400);
        Frame(0);
    }
    EXPECT_EQ(p.routine, kPlayerRoutineWaiting);
    EXPECT_GT(p.y_pos(), 256);
    EXPECT_EQ(Lives, 2);
    // Covers waiting frames 1 to 59; the single frame after the loop is the sixtieth and must
    // raise the request.
    for (int i = 1; i < 60; ++i) {
        Frame(0);
        ASSERT_EQ(LevelRestartRequest, 0) << i;
        ASSERT_EQ(DisplayQueue[2].count, 0u); // invisible while waiting
    }
    Frame(0);
    EXPECT_EQ(LevelRestartRequest, 1);
}

TEST(PlayerDeath, TheLastLifeHandsOverToTheGameOverWords) {
    BuildTerrain(std::vector<std::string>(4, std::string(16, '.')));
    ObjectSlot& p = StartPlayer(100, 100);
    // Runs the set-up while the bottom limit is still 1000, before the death is prepared by hand.
    Frame(0);
    LimitBottom = 0;
    Lives = 1;
    LevelRestartRequest = 0;
    ArtQueue_Clear();
    // The title card may still be leaving through the words' slots.
    ObjectTable[2].id = kObjIdTitleCard;
    // The nonzero routines matter: if only the ids were replaced, the words would start in
    // routines 4 and 6 and miss their set-up.
    ObjectTable[2].routine = 4;
    ObjectTable[3].id = kObjIdTitleCard;
    ObjectTable[3].routine = 6;
    Player_Kill(&p);
    p.set_y_pos(257);
    // Called directly rather than through Frame, so the objects in slots 2 and 3 do not run and
    // can be checked just as the player left them.
    Player_Main(&p);
    EXPECT_EQ(p.routine, kPlayerRoutineWaiting);
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(PlayerVars(p).restart_time, 0);
    EXPECT_EQ(ObjectTable[2].id, kObjIdGameOver);
    EXPECT_EQ(ObjectTable[2].frame, 0);
    EXPECT_EQ(ObjectTable[3].id, kObjIdGameOver);
    EXPECT_EQ(ObjectTable[3].frame, 1);
    EXPECT_EQ(ObjectTable[2].routine, 0); // the words start from their set-up
    EXPECT_EQ(ObjectTable[3].routine, 0);
    EXPECT_NE(ArtQueue[0].source, nullptr); // the words' patterns are on their way
    // With restart_time at 0 there is no countdown to finish, so ten times the usual wait must
    // still bring no restart.
    for (int i = 0; i < 600; ++i)
        Player_Main(&p);
    EXPECT_EQ(LevelRestartRequest, 0);
    EXPECT_EQ(p.routine, kPlayerRoutineWaiting);
    ArtQueue_Clear();
}

TEST(PlayerBounds, SidesStopThePlayerExactlyAtTheLimit) {
    struct Case {
        uint8_t pad;
        int16_t x;
        int16_t bound;
    };
    // With the limits at 100 and 150 the stopping points are 150 + 438 = 588 on the right and 100
    // + 16 = 116 on the left.
    for (const Case c : {Case{kPadRight, 620, 150 + 438}, Case{kPadLeft, 140, 100 + 16}}) {
        ObjectSlot& p = Standing(c.x);
        LimitLeft = 100;
        LimitRight = 150;
        if (c.x > c.bound) p.set_x_pos(int16_t(c.bound - 30));
        int frames = 0;
        while (p.x_pos() != c.bound) {
            ASSERT_LT(++frames, 100);
            Frame(c.pad);
            ASSERT_TRUE(c.pad == kPadRight ? p.x_pos() <= c.bound : p.x_pos() >= c.bound);
        }
        Frame(c.pad); // pressing on: held at the bound with no speed
        EXPECT_EQ(p.x_pos(), c.bound);
        // The fraction must be cleared along with the whole pixels, or the player would rest
        // slightly past the bound.
        EXPECT_EQ(p.x_sub(), 0);
        EXPECT_EQ(p.x_vel, 0);
        // The frame's own acceleration comes after the check.
        EXPECT_EQ(p.ground_vel, 0);
    }
}

TEST(PlayerBounds, BelowTheBottomZoneFiveActOneContinuesOnItsRight) {
    struct Case {
        uint16_t zone_act;
        int16_t x;
        bool continues;
    };
    // The first case meets every condition; the others miss by one pixel of x, by the act, and by
    // the zone.
    for (const Case c : {Case{0x0501, 0x2000, true}, Case{0x0501, 0x1FFF, false},
                         Case{0x0500, 0x2000, false}, Case{0x0001, 0x2000, false}}) {
        BuildTerrain({"."});
        ObjectSlot& p = StartPlayer(c.x, 0, c.zone_act);
        // StartPlayer's right limit of 4000 is less than 0x2000, so it is widened to keep the side
        // check away from these positions.
        LimitRight = 0x3000;
        LimitBottom = 0x100;
        p.routine = kPlayerRoutineControl;
        LevelRestartRequest = 0;
        p.set_y_pos(0x100 + 224);
        Player_CheckBoundaries(&p);
        EXPECT_EQ(p.routine, kPlayerRoutineControl); // on the line: nothing yet
        p.set_y_pos(0x100 + 225);
        Player_CheckBoundaries(&p);
        EXPECT_EQ(LevelRestartRequest, c.continues ? 1 : 0) << c.zone_act << " " << c.x;
        EXPECT_EQ(ZoneAct, c.continues ? 0x0103 : c.zone_act);
        EXPECT_EQ(p.routine, c.continues ? kPlayerRoutineControl : kPlayerRoutineDying);
    }
}

TEST(PlayerActSkip, StartWithAHeldGoesToTheNextActInAnyState) {
    struct Case {
        uint16_t from, to;
    };
    // The zone is the high byte and the act the low one: 0x0002 leads to act 0 of zone 2, while
    // 0x0103 and 0x0501 lead into each other's zones.
    const Case cases[] = {{0x0000, 0x0001}, {0x0002, 0x0200}, {0x0103, 0x0502},
                          {0x0501, 0x0103}, {0x0402, 0x0100}, {0x0502, 0x0000}};
    for (uint8_t routine : {kPlayerRoutineControl, kPlayerRoutineWaiting}) {
        for (const Case& c : cases) {
            ObjectSlot& p = Standing();
            ZoneAct = c.from;
            p.routine = routine;
            // Marks A as already down, so Frame works out Start alone as newly pressed.
            PadHeld = kPadA;
            Frame(kPadA | kPadStart);
            EXPECT_EQ(LevelRestartRequest, 1);
            EXPECT_EQ(ZoneAct, c.to) << std::hex << c.from;
        }
    }
    // Start without A held does not skip.
    ObjectSlot& p = Standing();
    ZoneAct = 0x0000;
    Frame(kPadStart);
    EXPECT_EQ(LevelRestartRequest, 0);
    EXPECT_EQ(p.routine, kPlayerRoutineControl);
}

// The loop chunk's cell (layout byte 0x81) and tunnel cell (0x83) in zone 0, with the
// player in the air at x within the chunk, one frame at a time.
struct PathCase {
    const char* name;
    uint8_t cell;
    uint8_t p;     // x AND 0xFF
    uint8_t angle; // before the frame (the air eases it 2 toward 0)
    bool second_before;
    bool on_ground;
    bool second_after;
};

class PlayerPath : public ::testing::TestWithParam<PathCase> {};

// The cases pin the edges of the strips in cell 0x81: x 0x2B still clears the path and 0x2C
// belongs to the middle, 0xDF is the middle's last column and 0xE0 sets the path. In the middle,
// angles below 0x80 other than 0 set it or keep it set, 0xC0 clears it, and 0 leaves a clear path
// clear.
TEST_P(PlayerPath, SwitchesOnlyInTheLoopsMiddleByTheAngle) {
    const PathCase& c = GetParam();
    BuildTerrain(FlatRows());
    ObjectSlot& p = StartPlayer(int16_t(c.p), StandingY(128), 0x0000);
    LimitLeft = 0;
    Frame(0);
    // Both paths of the cell lead over the same floor.
    std::memcpy(ChunkTable + 512, ChunkTable, 512);
    // Swapped in after the set-up frame, so the path is first judged in the frame under test, with
    // the angle and path given below.
    LevelLayout[0] = c.cell;
    LoopChunkIds[0] = 0x81;
    LoopChunkIds[1] = 0x82;
    LoopChunkIds[2] = 0x83;
    LoopChunkIds[3] = 0x84;
    p.set_x_pos(c.p);
    if (!c.on_ground) {
        p.status |= kStatusAirborne;
        // The feet are then near y 79, well above the floor at 128, so one frame of falling cannot
        // land the player and replace the angle.
        p.set_y_pos(60);
    }
    p.angle = c.angle;
    p.render = (p.render & ~kRenderSecondPath) | (c.second_before ? kRenderSecondPath : 0);
    Frame(0);
    EXPECT_EQ((p.render & kRenderSecondPath) != 0, c.second_after);
}

// Cell 0x82 at x 0xE0 gives opposite results on the ground and in the air, so it needs a case for
// each. Cell 0x01 is not among the loop ids and clears a path that was set.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerPath,
    ::testing::Values(PathCase{"LeftStripClears", 0x81, 0x2B, 0x40, true, false, false},
                      PathCase{"RightStripSets", 0x81, 0xE0, 0xC0, false, false, true},
                      PathCase{"MiddleSetClearedPastTheTop", 0x81, 0x80, 0xC0, true, false, false},
                      PathCase{"MiddleSetKeptGoingDown", 0x81, 0x80, 0x40, true, false, true},
                      PathCase{"MiddleClearSetGoingDown", 0x81, 0x2C, 0x40, false, false, true},
                      PathCase{"MiddleClearKeptFlat", 0x81, 0xDF, 0x00, false, false, false},
                      PathCase{"MiddleSetKeptAtTheTopItself", 0x81, 0x80, 0x7E, true, false, true},
                      PathCase{"SecondLoopCellOnTheGround", 0x82, 0xE0, 0x00, false, true, true},
                      PathCase{"SecondLoopCellInTheAirClears", 0x82, 0xE0, 0x00, true, false,
                               false},
                      PathCase{"OtherCellClears", 0x01, 0xE0, 0x00, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPath, TunnelForcesARoll) {
    for (int16_t speed : {int16_t(0), int16_t(0x340)}) {
        BuildTerrain(FlatRows());
        ObjectSlot& p = StartPlayer(100, StandingY(128), 0x0300);
        Frame(0);
        LevelLayout[0] = 0x03;
        LoopChunkIds[2] = 0x03;
        p.ground_vel = speed;
        Frame(0);
        EXPECT_TRUE(p.status & kStatusRolling);
        // The rolling radius is smaller, so the centre moves down 5 px to keep the feet at the
        // same height.
        EXPECT_EQ(p.y_pos(), StandingY(128) + 5);
        EXPECT_EQ(p.y_radius, kPlayerRollYRadius);
        EXPECT_EQ(p.anim, kPlayerAnimRoll);
        // A player at rest is sent rolling at 0x200; a moving one keeps its speed.
        EXPECT_EQ(p.ground_vel, speed == 0 ? 0x200 : speed - 0xC) << speed;
    }
}

TEST(PlayerPath, NoSwitchOutsideZonesZeroAndThree) {
    BuildTerrain(FlatRows());
    // x 0x10 lies in the strip that clears the path in zone 0, so the flag can survive the frame
    // only if zone 1 skips the switch.
    ObjectSlot& p = StartPlayer(0x10, StandingY(128), 0x0100);
    Frame(0);
    LevelLayout[0] = 0x81;
    LoopChunkIds[0] = 0x81;
    p.render |= kRenderSecondPath;
    Frame(0);
    EXPECT_TRUE(p.render & kRenderSecondPath);
}

} // namespace
