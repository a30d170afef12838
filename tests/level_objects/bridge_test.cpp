// A 12-log bridge at x 1000: where its logs lie, where it can be landed on, how deep the
// log under the player sinks, the 16-frame sag and relaxation, the deepest point moving
// with a walking player, and the whole row leaving with the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/level/camera.h"
#include "platform/input.h"
#include "scenery_player.h"

namespace {
using scenery_test::PutPlayer;

constexpr int16_t kBridgeX = 1000, kBridgeY = 136; // its surface at y 128
// The player's y when standing on a log at rest: 8 px up from the log's centre to its surface,
// then the player's own y radius. Tests add a log's sag to this.
constexpr int16_t kOnBridgeY = kBridgeY - kPlayerYRadius - 8;

// 70 blocks wide, a floor far below the bridge.
std::string Level() {
    std::string rows;
    // Fourteen rows of 16 px air put the floor's top at y 224, 88 px below the resting logs, so a
    // player who misses the bridge falls well past it.
    for (int r = 0; r < 14; ++r)
        rows += std::string(70, '.') + "\n";
    return rows + std::string(70, '#');
}

class BridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(f.LoadText(Level()));
        CameraX = Fixed_Join(800, 0);
    }
    // Builds the bridge (its first frame) with the player somewhere out of the way.
    ObjectSlot* Build(int16_t player_x = 100, int16_t player_y = 100) {
        player = PutPlayer(f, player_x, player_y);
        // Airborne, so that the player drops from the given position instead of standing there.
        player->status = kStatusAirborne;
        bridge = f.Create(kObjIdBridge, kBridgeX, kBridgeY, 12);
        // The other logs exist only after the bridge has run once, so Logs() and Sag() need this
        // frame first.
        f.Run(1, bridge, {});
        return bridge;
    }
    // The logs, left to right.
    std::vector<const ObjectSlot*> Logs() const {
        std::vector<const ObjectSlot*> logs;
        for (const ObjectSlot& s : ObjectTable)
            if (s.id == kObjIdBridge) logs.push_back(&s);
        // Slot order is not left to right, since the bridge itself is the seventh log. After
        // sorting, index i is the log at x 904 + 16 * i.
        std::sort(logs.begin(), logs.end(),
                  [](const ObjectSlot* a, const ObjectSlot* b) { return a->x_pos() < b->x_pos(); });
        return logs;
    }
    // Each log's y below its rest.
    std::vector<int> Sag() const {
        std::vector<int> sag;
        for (const ObjectSlot* log : Logs())
            sag.push_back(log->y_pos() - kBridgeY);
        // Positive values are downwards, as y grows down the screen.
        return sag;
    }
    ObjectFixture f;
    ObjectSlot* player = nullptr;
    ObjectSlot* bridge = nullptr;
};

TEST_F(BridgeTest, TwelveLogsLie16ApartWithTheBridgeItselfSeventh) {
    Build();
    const std::vector<const ObjectSlot*> logs = Logs();
    ASSERT_EQ(logs.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logs[i]->x_pos(), 904 + 16 * i);
        EXPECT_EQ(logs[i]->y_pos(), kBridgeY);
        EXPECT_EQ(logs[i]->art_tile, 0x438E);
        EXPECT_EQ(logs[i]->routine, i == 6 ? 2 : 10);
        EXPECT_EQ(logs[i]->width_px, i == 6 ? 128 : 8);
    }
    EXPECT_EQ(logs[6], bridge);
}

TEST_F(BridgeTest, IsLandedOnFromX896To1087) {
    struct Drop {
        int16_t x;
        bool lands;
    };
    // The row's edges lie 8 px outside the end logs' centres: 904 - 8 = 896 is the first x that
    // lands, 1080 + 8 = 1088 the first that misses.
    for (const Drop d : {Drop{895, false}, Drop{896, true}, Drop{1087, true}, Drop{1088, false}}) {
        SCOPED_TRACE(d.x);
        // The cases share one fixture, so the last case's player and logs must go before Build
        // makes new ones and resets both pointers.
        Obj_ClearAll();
        Build(d.x, 60);
        f.Run(30, player, {});
        EXPECT_EQ(bridge->routine, d.lands ? 4 : 2);
        EXPECT_EQ((player->status & kStatusOnObject) != 0, d.lands);
        if (d.lands) {
            // The bend may still be growing after 30 frames, so the current sag is read. The index
            // turns x into a log: 896 gives 0, 1087 gives 191 / 16 = 11.
            EXPECT_EQ(player->y_pos(), kOnBridgeY + Sag()[(d.x - 896) / 16]);
        }
    }
}

TEST_F(BridgeTest, TheLogStoodOnSinksByItsDepthAndTheSidesCurveUp) {
    struct Stand {
        int16_t x;
        std::vector<int> sag; // at full bend
    };
    // The x values stand over logs 0, 5, 6 and 11. The last two rows are the first two mirrored,
    // and each side's curve is fitted to the number of logs on that side.
    const Stand kStands[] = {
        {904, {2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {984, {2, 5, 8, 10, 11, 12, 11, 10, 9, 7, 5, 2}},
        {1000, {2, 5, 7, 9, 10, 11, 12, 11, 10, 8, 5, 2}},
        {1080, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2}},
    };
    for (const Stand& s : kStands) {
        SCOPED_TRACE(s.x);
        Obj_ClearAll();
        Build(s.x, 60);
        // Long enough for the fall and the full 16-frame bend.
        f.Run(60, player, {});
        ASSERT_EQ(bridge->routine, 4);
        EXPECT_EQ(Sag(), s.sag);
        const int deepest = *std::max_element(s.sag.begin(), s.sag.end());
        EXPECT_EQ(player->y_pos(), kOnBridgeY + deepest);
    }
}

TEST_F(BridgeTest, SagsIn16FramesAndSpringsBackIn16AfterAJump) {
    Build(984, 60); // over log 5, depth 12
    int landed = 0;
    // Single frames find the exact landing frame, from which the sag is timed.
    for (int i = 1; i <= 40 && landed == 0; ++i) {
        f.Run(1, bridge, {});
        if (bridge->routine == 4) landed = i;
    }
    ASSERT_NE(landed, 0);
    const ObjectSlot* log5 = Logs()[5];
    std::vector<int> depth;
    // Entry i is taken i + 1 frames after landing; the last four show that the depth holds at 12.
    for (int i = 0; i < 20; ++i) {
        f.Run(1, bridge, {});
        depth.push_back(log5->y_pos() - kBridgeY);
    }
    EXPECT_EQ(depth[14], 11) << "15 frames after landing";
    EXPECT_EQ(depth[15], 12) << "16 frames after landing";
    EXPECT_EQ(depth[19], 12);

    // The jump releases the bridge in its own frame; the sag relaxes in the next 16,
    // deepest still at log 5.
    f.SetPad({{1, kPadA}});
    f.Run(1, bridge, {});
    ASSERT_EQ(bridge->routine, 2);
    f.SetPad({});
    std::vector<std::vector<int>> sags;
    for (int i = 0; i < 16; ++i) {
        f.Run(1, bridge, {});
        sags.push_back(Sag());
    }
    EXPECT_EQ(sags[14][5], 1) << "15 frames after the jump";
    EXPECT_EQ(sags[14][0] + sags[14][11], 0);
    EXPECT_EQ(sags[15], std::vector<int>(12, 0)) << "16 frames after the jump";
}

TEST_F(BridgeTest, TheDeepestPointMovesWithAWalkingPlayer) {
    Build(936, 60); // over log 2
    f.Run(40, player, {});
    ASSERT_EQ(bridge->routine, 4);
    f.SetPad({{60, kPadRight}});
    int logs_visited = 0, last = -1;
    for (int i = 0; i < 60 && bridge->routine == 4; ++i) {
        f.Run(1, player, {});
        if (bridge->routine != 4) break;
        const int under = (player->x_pos() - 896) / 16;
        const std::vector<int> sag = Sag();
        // max_element returns the leftmost of equal depths, so the log underfoot must be deeper
        // than every log to its left.
        const int deepest = int(std::max_element(sag.begin(), sag.end()) - sag.begin());
        EXPECT_EQ(deepest, under) << "frame " << i + 1 << ", player x " << player->x_pos();
        EXPECT_EQ(player->y_pos(), kOnBridgeY + sag[under]) << "frame " << i + 1;
        if (under != last) ++logs_visited, last = under;
    }
    // Guards against a walk that ends early and checks too few logs.
    EXPECT_GE(logs_visited, 5);
}

TEST_F(BridgeTest, LeavesWithAllItsLogsWhenTheCameraMovesAway) {
    Build();
    ASSERT_EQ(Logs().size(), 12u);
    CameraX = Fixed_Join(2500, 0);
    f.Run(1, bridge, {});
    EXPECT_TRUE(Logs().empty());
    // Logs() finds only the bridge's id; this shows that nothing else stays in these slots either.
    for (int i = 32; i < kObjectSlotCount; ++i)
        EXPECT_EQ(ObjectTable[i].id, 0) << "slot " << i;
}

} // namespace
