// Touch response: box reach, the four categories, the enemy chain and its points, the
// rebound, the ring block after a hit, culled objects and the stop after a hit or kill.
#include <gtest/gtest.h>

#include "game/level_objects/counters.h"
#include "game/level_objects/score.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/touch.h"
#include "game/player/player.h"
#include "support/power_on.h"

namespace {

constexpr uint8_t kPlainId = 120; // no routine; never run here
constexpr uint8_t kRingTouch = 0x47;
constexpr uint8_t kEnemyTouch = 0x0C; // half-size 20 x 16
constexpr uint8_t kHarmTouch = 0x87;

class Touch : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOn();
        player = &ObjectTable[0];
        player->id = kObjIdPlayer;
        player->routine = kPlayerRoutineControl;
        player->set_x_pos(200);
        player->set_y_pos(200);
        player->y_radius = kPlayerYRadius;
        player->x_radius = kPlayerXRadius;
        Rings = 5;
        NextLifeScore = kExtraLifeStep;
    }
    // An object drawn by the last sprite build, at the player's position plus (dx, dy).
    ObjectSlot* Put(int slot, uint8_t touch, int dx, int dy) {
        ObjectSlot* s = &ObjectTable[slot];
        s->id = kPlainId;
        s->routine = 2;
        s->render = kRenderCamera | kRenderOnScreen;
        s->touch_type = touch;
        s->set_x_pos(int16_t(player->x_pos() + dx));
        s->set_y_pos(int16_t(player->y_pos() + dy));
        return s;
    }
    void Roll() {
        player->anim = kPlayerAnimRoll;
        player->y_radius = kPlayerRollYRadius;
    }
    ObjectSlot* player = nullptr;
};

TEST_F(Touch, RingReachIs14PixelsEachWay) {
    // Horizontal reach 8 + 6, vertical reach (19 - 3) + 6 standing, 10 + 6 ducking
    // (from 4 px above the centre to 16 px below).
    struct Case {
        int dx, dy;
        uint8_t frame;
        bool taken;
    } cases[] = {
        {14, 0, 0, true},   {-14, 0, 0, true},   {15, 0, 0, false}, {-15, 0, 0, false},
        {0, 22, 0, true},   {0, -22, 0, true},   {0, 23, 0, false}, {0, -23, 0, false},
        {0, -10, 57, true}, {0, -11, 57, false}, {0, 22, 57, true}, {0, 23, 57, false},
    };
    for (const Case& c : cases) {
        player->frame = c.frame;
        ObjectSlot* ring = Put(40, kRingTouch, c.dx, c.dy);
        Touch_Check(player);
        EXPECT_EQ(ring->routine == kTouchCollectedRoutine, c.taken)
            << "dx " << c.dx << " dy " << c.dy << " frame " << int(c.frame);
    }
}

TEST_F(Touch, WalkingIntoAnEnemyHurtsJumpingOntoItDestroysIt) {
    ObjectSlot* enemy = Put(50, kEnemyTouch, 10, 0);
    Touch_Check(player);
    EXPECT_EQ(player->routine, kPlayerRoutineHurt);
    EXPECT_EQ(enemy->id, kPlainId);
    EXPECT_EQ(Score, 0u);

    SetUp();
    Roll();
    player->status |= kStatusAirborne;
    player->y_vel = 0x300;
    enemy = Put(50, kEnemyTouch, 0, 20); // the player falls onto it from above
    Touch_Check(player);
    EXPECT_EQ(player->routine, kPlayerRoutineControl);
    EXPECT_EQ(enemy->id, kObjIdExplosion);
    EXPECT_EQ(enemy->routine, 0);
    EXPECT_TRUE(enemy->status & kStatusDestroyed);
    EXPECT_EQ(player->y_vel, -0x300);
    EXPECT_EQ(Score, 10u);
}

TEST_F(Touch, Rebound) {
    struct Case {
        int16_t y_vel;
        int enemy_dy;
        int16_t after;
    } cases[] = {
        {-0x200, 10, -0x100}, // rising: slowed
        {0x200, -10, 0x100},  // hitting it from below while falling: pushed down
        {0x200, 0, 0x100},    // level with it counts as below
        {0x200, 10, -0x200},  // falling onto it: bounced
    };
    for (const Case& c : cases) {
        SetUp();
        Roll();
        player->y_vel = c.y_vel;
        Put(60, kEnemyTouch, 0, c.enemy_dy);
        Touch_Check(player);
        EXPECT_EQ(player->y_vel, c.after) << c.y_vel << " " << c.enemy_dy;
    }
}

TEST_F(Touch, ChainPointsAndKillChain) {
    // 10, 20, 50, 100, then 100 up to the 15th, 1000 from the 16th.
    Roll();
    const uint32_t points[] = {10,  20,  50,  100, 100, 100, 100,  100, 100,
                               100, 100, 100, 100, 100, 100, 1000, 1000};
    uint32_t score = 0;
    for (int k = 0; k < 17; k++) {
        player->y_vel = 0x100;
        ObjectSlot* enemy = Put(70, kEnemyTouch, 0, 10);
        Touch_Check(player);
        score += points[k];
        EXPECT_EQ(Score, score) << "enemy " << k + 1;
        EXPECT_EQ(EnemyChain, 2 * (k + 1));
        EXPECT_EQ(uint16_t(KillChainVars(*enemy).kill_chain), k < 15 ? 2 * k : 10) << k + 1;
    }
    // Landing ends the chain: the next enemy is worth 10 again.
    Player_ResetOnLanding(player);
    EXPECT_EQ(EnemyChain, 0);
    Roll();
    Put(70, kEnemyTouch, 0, 10);
    Touch_Check(player);
    EXPECT_EQ(Score, score + 10);
}

TEST_F(Touch, RingsBlockedWhileInvulnAtLeast90) {
    for (uint16_t invuln : {120, 90, 89, 0}) {
        PlayerVars(*player).invuln_time = invuln;
        ObjectSlot* ring = Put(40, kRingTouch, 0, 0);
        ring->routine = 2;
        Touch_Check(player);
        EXPECT_EQ(ring->routine == kTouchCollectedRoutine, invuln < 90) << invuln;
    }
}

TEST_F(Touch, WhatIsExamined) {
    // Culled in the last sprite build, untouchable, or in a reserved slot: not touched.
    ObjectSlot* culled = Put(40, kRingTouch, 0, 0);
    culled->render &= ~kRenderOnScreen;
    ObjectSlot* none = Put(41, 0, 0, 0);
    none->routine = 2;
    ObjectSlot* reserved = Put(20, kRingTouch, 0, 0);
    ObjectSlot* no_effect = Put(42, 0xC7, 0, 0);
    ObjectSlot* ring1 = Put(43, kRingTouch, 0, 0);
    ObjectSlot* ring2 = Put(44, kRingTouch, 0, 0);
    Roll();
    ObjectSlot* enemy1 = Put(45, kEnemyTouch, 0, 0);
    ObjectSlot* enemy2 = Put(46, kEnemyTouch, 0, 0);
    ObjectSlot* ring3 = Put(47, kRingTouch, 0, 0);
    Touch_Check(player);
    EXPECT_EQ(culled->routine, 2);
    EXPECT_EQ(none->routine, 2);
    EXPECT_EQ(reserved->routine, 2);
    EXPECT_EQ(no_effect->routine, 2);
    EXPECT_EQ(ring1->routine, kTouchCollectedRoutine) << "several rings in one frame";
    EXPECT_EQ(ring2->routine, kTouchCollectedRoutine);
    EXPECT_EQ(enemy1->id, kObjIdExplosion);
    EXPECT_EQ(enemy2->id, kPlainId) << "the scan stops after a kill";
    EXPECT_EQ(ring3->routine, 2);

    // A harmful object hurts even the rolling player and ends the scan.
    SetUp();
    Roll();
    Put(40, kHarmTouch, 0, 0);
    ObjectSlot* ring = Put(41, kRingTouch, 0, 0);
    Touch_Check(player);
    EXPECT_EQ(player->routine, kPlayerRoutineHurt);
    EXPECT_EQ(ring->routine, 2);
}

TEST_F(Touch, SizeTableEntries) {
    // A few entries in their fixed places, and the largest box's reach.
    EXPECT_EQ(TouchSizeTable[7].half_width, 6);
    EXPECT_EQ(TouchSizeTable[19].half_height, 112);
    EXPECT_EQ(TouchSizeTable[21].half_width, 128);
    EXPECT_EQ(TouchSizeTable[36].half_width, 72);
    EXPECT_EQ(TouchSizeTable[36].half_height, 8);
    ObjectSlot* wide = Put(40, kTouchCollectable | 21, 128 + 8, 0);
    Touch_Check(player);
    EXPECT_EQ(wide->routine, kTouchCollectedRoutine);
    wide = Put(40, kTouchCollectable | 21, 128 + 9, 0);
    Touch_Check(player);
    EXPECT_EQ(wide->routine, 2);
}

} // namespace
