// Rings and lost rings: row expansion and its respawn bits, collection and the sparkle,
// the scatter's count and velocities, the bounce's timing and the shared timer.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/level/camera.h"
#include "game/level/object_place.h"
#include "game/level/sync_anim.h"
#include "game/level_objects/counters.h"
#include "game/level_objects/ring.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "platform/frame_interrupt.h"
#include "support/object_fixture.h"

namespace {

constexpr uint8_t kRow = 7; // the row's respawn index in these tests

std::vector<std::pair<int, int>> RingPositions(uint8_t id = kObjIdRing) {
    std::vector<std::pair<int, int>> at;
    for (const ObjectSlot& s : ObjectTable)
        if (s.id == id) at.push_back({s.x_pos(), s.y_pos()});
    return at;
}

ObjectSlot* PlaceRow(ObjectFixture& f, uint8_t subtype, uint8_t entry) {
    RespawnTable[kRow] = uint8_t(0x80 | entry);
    ObjectSlot* row = f.Create(kObjIdRing, 100, 100, subtype);
    row->respawn_index = kRow;
    return row;
}

TEST(Rings, RowsExpand) {
    struct Case {
        uint8_t subtype;
        uint8_t collected; // bits of the row's entry
        std::vector<std::pair<int, int>> rings;
    } cases[] = {
        {0x06,
         0,
         {{100, 100}, {116, 100}, {132, 100}, {148, 100}, {164, 100}, {180, 100}, {196, 100}}},
        {0x07,
         0,
         {{100, 100}, {116, 100}, {132, 100}, {148, 100}, {164, 100}, {180, 100}, {196, 100}}},
        {0x35, 0, {{100, 100}, {100, 116}, {100, 132}, {100, 148}, {100, 164}, {100, 180}}},
        {0x00, 0, {{100, 100}}},
        {0xB2, 0, {{100, 100}, {68, 132}, {36, 164}}},
        {0xE3, 0, {{100, 100}, {84, 108}, {68, 116}, {52, 124}}},
        // Loaded again with rings 0 and 2 collected: only the others, the slot goes.
        {0x24, 0x05, {{132, 100}, {196, 100}, {228, 100}}},
    };
    for (const Case& c : cases) {
        ObjectFixture f;
        PlaceRow(f, c.subtype, c.collected);
        f.Run(1, &ObjectTable[32], {Field::kRoutine});
        auto got = RingPositions();
        std::sort(got.begin(), got.end());
        auto want = c.rings;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "subtype " << int(c.subtype);
        EXPECT_EQ(RespawnTable[kRow], c.collected) << "loaded bit cleared, collected bits kept";
        for (const ObjectSlot& s : ObjectTable) {
            if (s.id != kObjIdRing) continue;
            EXPECT_EQ(s.respawn_index, kRow);
            EXPECT_EQ(int16_t(RingVars(const_cast<ObjectSlot&>(s)).base_x), 100);
            EXPECT_EQ(s.art_tile, 0x27B2);
            EXPECT_EQ(s.touch_type, 0x47);
            EXPECT_EQ(s.routine, kRingStanding);
        }
    }
}

TEST(Rings, AllCollectedRowKeepsItsLoadedBit) {
    ObjectFixture f;
    PlaceRow(f, 0x02, 0x07);
    f.Run(1, &ObjectTable[32], {Field::kId});
    EXPECT_TRUE(RingPositions().empty());
    EXPECT_EQ(RespawnTable[kRow], 0x87) << "nothing left: the row is not placed again";
}

TEST(Rings, NoFreeSlotLeavesRingsOut) {
    ObjectFixture f;
    PlaceRow(f, 0x06, 0);
    for (int i = 34; i < kObjectSlotCount; ++i)
        ObjectTable[i].id = kObjIdIdle;
    f.Run(1, &ObjectTable[32], {Field::kId});
    EXPECT_EQ(RingPositions(), (std::vector<std::pair<int, int>>{{100, 100}, {116, 100}}));
}

TEST(Rings, UntrackedRowsShareNoEntry) {
    // Two untracked rows: taking a ring of one hides nothing of the other.
    ObjectFixture f;
    ObjectSlot* a = f.Create(kObjIdRing, 100, 100, 0x01);
    f.Run(1, a, {Field::kId});
    a->routine = kRingCollected;
    f.Run(1, a, {Field::kId});
    EXPECT_EQ(RespawnTable[0], 0);
    f.Create(kObjIdRing, 200, 100, 0x01);
    f.Run(1, a, {Field::kId});
    EXPECT_EQ(RingPositions().size(), 4u) << "the taken ring still sparkles";
}

TEST(Rings, CollectSparkleAndGo) {
    ObjectFixture f;
    ObjectSlot* ring = PlaceRow(f, 0x02, 0);
    f.Run(1, ring, {Field::kRoutine});
    Rings = 3;
    ObjectSlot* third = &ObjectTable[34];
    ASSERT_EQ(third->x_pos(), 132);
    third->routine = kRingCollected; // what the touch response does
    const FieldTable rows = f.Run(27, third, {Field::kRoutine, Field::kFrame, Field::kId});
    EXPECT_EQ(Rings, 4);
    EXPECT_EQ(RespawnTable[kRow], 0x04);
    EXPECT_EQ(third->touch_type, 0);
    ExpectFrames(rows, {{1, {6, 4, 37}},
                        {6, {6, 4, 37}},
                        {7, {6, 5, 37}},
                        {13, {6, 6, 37}},
                        {19, {6, 7, 37}},
                        {24, {6, 7, 37}},
                        {25, {8, 7, 37}},
                        {26, {0, 0, 0}}});
}

TEST(Rings, RowUnloadsByItsFirstRing) {
    ObjectFixture f;
    RespawnTable[kRow] = 0x80;
    ObjectSlot* row = f.Create(kObjIdRing, 100, 100, 0x22); // rings at 100, 164, 228
    row->respawn_index = kRow;
    f.Run(1, row, {Field::kId});
    // Camera at 256: the column of x 100 is left of the camera's (128); all three go,
    // even the ring at 228 that is well inside, and the entry stays as it was.
    CameraX = 256 << 16;
    f.Run(1, row, {Field::kId});
    EXPECT_TRUE(RingPositions().empty());
    EXPECT_EQ(RespawnTable[kRow], 0x00);
}

TEST(LostRings, ScatterCountAndVelocities) {
    struct Case {
        uint16_t held;
        size_t made;
    } cases[] = {{50, 32}, {32, 32}, {1, 1}, {17, 17}};
    for (const Case& c : cases) {
        ObjectFixture f;
        f.LoadText(R"(
..........)");
        Rings = c.held;
        ObjectSlot* first = f.Create(kObjIdLostRings, 160, 80);
        f.Run(1, first, {Field::kRoutine});
        EXPECT_EQ(Rings, 0) << c.held;
        EXPECT_EQ(RingPositions(kObjIdLostRings).size(), c.made) << c.held;
        EXPECT_EQ(SyncLostRingTimer, 255);
    }
    // Creation order is slot order here: ring i is in slot 32 + i. Velocities after
    // the set-up run, before one frame's gravity of 0x18.
    ObjectFixture f;
    f.LoadText(R"(
..........)");
    Rings = 32;
    f.Create(kObjIdLostRings, 160, 80);
    f.Run(1, &ObjectTable[32], {Field::kRoutine});
    struct Vel {
        int i;
        int16_t x_vel, y_vel;
    } vels[] = {{0, -196, -1004}, {1, 196, -1004}, {2, -568, -848}, {3, 568, -848},
                {14, -196, 1004}, {16, -98, -502}, {31, 98, 502}};
    for (const Vel& v : vels) {
        const ObjectSlot& s = ObjectTable[32 + v.i];
        EXPECT_EQ(s.x_vel, v.x_vel) << v.i;
        EXPECT_EQ(s.y_vel, v.y_vel + 0x18) << v.i;
        EXPECT_EQ(s.priority, 3);
        EXPECT_EQ(s.touch_type, 0x47);
    }
}

TEST(LostRings, BouncesOnEveryFourthFrameAndTimesOut) {
    ObjectFixture f;
    f.LoadText(R"(
..............................
..............................
..............................
..............................
##############################
##############################
##############################)");
    LimitBottom = 1000;
    Rings = 1;
    ObjectSlot* ring = f.Create(kObjIdLostRings, 400, 40);
    f.after_objects = [] {
        FrameCounter++;
        SyncAnim_Update();
    };
    FrameCounter = 0;
    // One ring in slot 32: ObjRunCounter is 95 while it runs, so the floor is looked
    // at when FrameCounter + 95 is a multiple of 4, i.e. FrameCounter 1, 5, 9, ...
    std::vector<int> bounces, checks_possible;
    int16_t last_vel = 0;
    for (int frame = 1; frame <= 250; frame++) {
        const uint32_t fc = FrameCounter;
        f.Run(1, ring, {Field::kYVel});
        if (ring->id == 0) break;

        if (last_vel > 0 && ring->y_vel < 0) {
            bounces.push_back(frame);

            EXPECT_EQ((fc + 95) % 4, 0u) << "bounce at frame " << frame;
            EXPECT_LE(ring->y_pos() + 8, 64) << "back on the ground's top";
        }
        last_vel = ring->y_vel;
    }
    EXPECT_GE(bounces.size(), 2u);
    // The shared timer: the ring lives until it reaches 0.
    Obj_ClearAll();
    ring = f.Create(kObjIdLostRings, 80, 40);
    Rings = 1;
    FrameCounter = 0;
    int lived = 0;
    while (ring->id == kObjIdLostRings && lived < 400) {
        f.Run(1, ring, {Field::kId});
        lived++;
    }
    EXPECT_EQ(lived, 256);
}

TEST(LostRings, CaughtAgainAddsARingAndSparkles) {
    ObjectFixture f;
    f.LoadText(R"(
..........)");
    Rings = 2;
    ObjectSlot* ring = f.Create(kObjIdLostRings, 80, 80);
    f.Run(1, ring, {Field::kRoutine});
    ASSERT_EQ(Rings, 0);
    ring->routine = kRingCollected; // what the touch response does
    const FieldTable rows = f.Run(26, ring, {Field::kRoutine, Field::kFrame, Field::kId});
    EXPECT_EQ(Rings, 1);
    ExpectFrames(rows, {{1, {6, 4, 55}}, {19, {6, 7, 55}}, {25, {8, 7, 55}}, {26, {0, 0, 0}}});
    EXPECT_EQ(ObjectTable[33].id, kObjIdLostRings) << "the other ring flies on";
}

TEST(LostRings, BelowTheLowestScreenLineGoes) {
    // The first ring rises 1004/256 px in its first frame; the line it must not pass
    // is LimitBottom + 224.
    struct Case {
        int16_t y;
        uint16_t limit_bottom;
        bool kept;
    } cases[] = {{228, 0, true}, {229, 0, false}, {329, 100, false}, {328, 100, true}};
    for (const Case& c : cases) {
        ObjectFixture f;
        f.LoadText(R"(
..........)");
        LimitBottom = c.limit_bottom;
        Rings = 1;
        ObjectSlot* ring = f.Create(kObjIdLostRings, 80, c.y);
        f.Run(1, ring, {Field::kId});
        EXPECT_EQ(ring->id == kObjIdLostRings, c.kept) << c.y << " " << c.limit_bottom;
    }
}

} // namespace
