// Placement streaming: the window around the camera, both cursors and their counts,
// the respawn bits, a full object table, and a sweep over a whole act.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "assets/data/zone_tables.h"
#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/level/object_place.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "platform/game_main.h"
#include "support/power_on.h"

namespace {

constexpr uint8_t kPlainId = 120; // no routine of its own; the tests never run objects

struct Item {
    uint16_t x;
    bool tracked;
    uint16_t y = 100;
    uint8_t id = kPlainId;
};

// A placement list in the compiled-in format, ended by the 0xFFFF entry.
std::vector<uint8_t> List(const std::vector<Item>& items) {
    std::vector<uint8_t> bytes;
    for (const Item& i : items) {
        bytes.insert(bytes.end(), {uint8_t(i.x >> 8), uint8_t(i.x), uint8_t(i.y >> 8), uint8_t(i.y),
                                   uint8_t(i.id | (i.tracked ? 0x80 : 0)), 0});
    }
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0, 0, 0, 0});
    return bytes;
}

void SetCamera(int x) {
    CameraX = Fixed_Join(int16_t(x), 0);
}

// The x of every dynamic object now in the table, in slot order.
std::vector<int> Existing() {
    std::vector<int> xs;
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        if (ObjectTable[i].id != 0) xs.push_back(ObjectTable[i].x_pos());
    return xs;
}

// Every dynamic object leaves as an object that goes out of range does.
void UnloadAll() {
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        if (ObjectTable[i].id != 0) Obj_Unload(&ObjectTable[i]);
}

// The objects created by the update at camera x, which then all leave again.
std::vector<int> CreatedAt(int camera_x) {
    SetCamera(camera_x);
    ObjPlace_Update();
    std::vector<int> xs = Existing();
    UnloadAll();
    return xs;
}

class Placement : public ::testing::Test {
  protected:
    void SetUp() override { PowerOn(); }
    // Starts placement over the list with the camera at camera_x (the level start's
    // first update).
    std::vector<int> Start(const std::vector<Item>& items, int camera_x) {
        list_ = List(items);
        SetCamera(camera_x);
        ObjPlace_Start(list_.data());
        ObjPlace_Update();
        return Existing();
    }
    int Index(const uint8_t* cursor) const { return int(cursor - list_.data()) / 6; }
    std::vector<uint8_t> list_;
};

TEST_F(Placement, EntryBytesBecomeTheSlot) {
    const uint8_t entry[] = {0x01, 0x44, 0x03, 0x60, 0xA5, 0x12};
    const uint8_t* cursor = entry;
    ASSERT_TRUE(ObjPlace_Spawn(9, cursor));
    EXPECT_EQ(cursor, entry + 6);
    const ObjectSlot& ring = ObjectTable[kObjectReservedSlots];
    EXPECT_EQ(ring.id, kObjIdRing);
    EXPECT_EQ(ring.x_pos(), 324);
    EXPECT_EQ(ring.y_pos(), 864);
    EXPECT_EQ(ring.respawn_index, 9);
    EXPECT_EQ(ring.subtype(), 0x12);
    EXPECT_EQ(ring.render, 0u);
    EXPECT_EQ(RespawnTable[9], 0x80);

    // The mirror bits go into render and status; bits 12-13 of the y word are not y.
    struct Case {
        uint8_t y_high;
        uint32_t flips;
    } cases[] = {{0x43, kRenderXFlip}, {0x83, kRenderYFlip}, {0xF3, kRenderXFlip | kRenderYFlip}};
    for (const Case& c : cases) {
        Obj_ClearAll();
        const uint8_t mirrored[] = {0x00, 0x10, c.y_high, 0x60, 0x25, 0};
        cursor = mirrored;
        ASSERT_TRUE(ObjPlace_Spawn(0, cursor));
        const ObjectSlot& s = ObjectTable[kObjectReservedSlots];
        EXPECT_EQ(s.render, c.flips) << int(c.y_high);
        EXPECT_EQ(s.status, c.flips) << int(c.y_high);
        EXPECT_EQ(s.y_pos(), 864) << int(c.y_high);
        EXPECT_EQ(s.respawn_index, 0) << "untracked";
    }
}

TEST_F(Placement, LevelStartCreatesTheWindow) {
    // Camera 0: the window is x 0..767 and the left cursor stays at the start.
    EXPECT_EQ(Start({{0, true}, {300, false}, {767, true}, {768, true}}, 0),
              (std::vector<int>{0, 300, 767}));
    EXPECT_EQ(Index(ObjPlace.left), 0);
    EXPECT_EQ(Index(ObjPlace.right), 3);
    EXPECT_EQ(ObjPlace.left_count, 1);
    EXPECT_EQ(ObjPlace.right_count, 3);
    EXPECT_EQ(ObjPlace.last_column, 0);
    EXPECT_EQ(RespawnTable[1], 0x80);
    EXPECT_EQ(RespawnTable[2], 0x80);
    EXPECT_EQ(RespawnTable[3], 0);

    // Camera 1000 (column 896): everything from L = 768 to 1663.
    PowerOn();
    EXPECT_EQ(
        Start({{100, true}, {700, true}, {767, false}, {768, true}, {1663, false}, {1664, true}},
              1000),
        (std::vector<int>{768, 1663}));
    EXPECT_EQ(Index(ObjPlace.left), 3);
    EXPECT_EQ(Index(ObjPlace.right), 5);
    EXPECT_EQ(ObjPlace.left_count, 3);
    EXPECT_EQ(ObjPlace.right_count, 4);
    EXPECT_EQ(RespawnTable[3], 0x80) << "the entry at 768 is the third tracked one";
}

TEST_F(Placement, LeftEdgeIsExclusiveGoingBack) {
    Start({{128, false}, {1000, false}}, 0);
    UnloadAll();
    EXPECT_EQ(CreatedAt(384), (std::vector<int>{1000})) << "x 128 is passed: 128 < 384 - 128";
    EXPECT_EQ(CreatedAt(256), (std::vector<int>{})) << "x 128 is not above 256 - 128";
    EXPECT_EQ(CreatedAt(128), (std::vector<int>{128}));
    EXPECT_EQ(CreatedAt(0), (std::vector<int>{})) << "column 0 scans nothing on the left";
}

TEST_F(Placement, NewColumnEveryEightFramesAt16Pixels) {
    std::vector<Item> items;
    for (int x = 0; x < 2048; x += 16)
        items.push_back({uint16_t(x), false});
    EXPECT_EQ(Start(items, 0).size(), 48u);
    UnloadAll();
    std::vector<int> work_frames;
    for (int frame = 1; frame <= 40; frame++) {
        const std::vector<int> made = CreatedAt(frame * 16);
        if (made.empty()) continue;
        work_frames.push_back(frame);
        EXPECT_EQ(made.size(), 8u) << frame;
        EXPECT_EQ(made.front(), 768 + frame * 16 - 128) << frame;
    }
    EXPECT_EQ(work_frames, (std::vector<int>{8, 16, 24, 32, 40}));
}

TEST_F(Placement, TrackedComeBackOnlyAfterUnloading) {
    Start({{200, true}, {300, false}}, 0);
    EXPECT_EQ(Existing(), (std::vector<int>{200, 300}));
    // Away to the right and back while both still exist: only the untracked one is
    // made again (and now exists twice, as the list asks).
    SetCamera(1024);
    ObjPlace_Update();
    SetCamera(128);
    ObjPlace_Update();
    EXPECT_EQ(Existing(), (std::vector<int>{200, 300, 300}));
    // Both unloaded: both come back.
    UnloadAll();
    SetCamera(1024);
    ObjPlace_Update();
    EXPECT_EQ(CreatedAt(128), (std::vector<int>{300, 200})) << "the left scan goes leftwards";
    // The tracked one destroyed (deleted, its bit kept): it stays away.
    EXPECT_EQ(CreatedAt(1024), (std::vector<int>{}));
    SetCamera(128);
    ObjPlace_Update();
    for (ObjectSlot& s : ObjectTable)
        if (s.respawn_index == 1) Obj_Delete(&s);
    EXPECT_EQ(RespawnTable[1], 0x80);
    UnloadAll();
    CreatedAt(1024);
    EXPECT_EQ(CreatedAt(128), (std::vector<int>{300}));
}

TEST_F(Placement, FullTableStopsAndRetriesAtTheNextColumn) {
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        ObjectTable[i].id = kObjIdIdle;
    EXPECT_EQ(Start({{100, false}, {200, true}, {300, false}, {900, false}}, 0).size(), 96u);
    EXPECT_EQ(Index(ObjPlace.right), 0) << "stopped at the first entry";
    Obj_ClearAll();
    // Free again, but the camera stays in its column: nothing is retried.
    EXPECT_EQ(CreatedAt(100), (std::vector<int>{}));
    // Fill again except one slot: the untracked entry takes it, the tracked one fails
    // and keeps its respawn bit, the count goes back.
    for (int i = kObjectReservedSlots + 1; i < kObjectSlotCount; ++i)
        ObjectTable[i].id = kObjIdIdle;
    SetCamera(128);
    ObjPlace_Update();
    EXPECT_EQ(ObjectTable[kObjectReservedSlots].x_pos(), 100);
    EXPECT_EQ(Index(ObjPlace.right), 1);
    EXPECT_EQ(ObjPlace.right_count, 1);
    EXPECT_EQ(RespawnTable[1], 0x80);
    Obj_ClearAll();
    // The retry passes over the failed tracked entry: it does not appear this level.
    EXPECT_EQ(CreatedAt(256), (std::vector<int>{300, 900}));
    EXPECT_EQ(ObjPlace.right_count, 2);

    // Going left, a failure leaves the cursor after the entry and the count as it was.
    CreatedAt(2048);
    const uint8_t left_count = ObjPlace.left_count;
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        ObjectTable[i].id = kObjIdIdle;
    SetCamera(128);
    ObjPlace_Update();
    EXPECT_EQ(Index(ObjPlace.left), 4);
    EXPECT_EQ(ObjPlace.left_count, left_count);
    Obj_ClearAll();
    EXPECT_EQ(CreatedAt(0), (std::vector<int>{})) << "no new column to the left of 0";
}

// The level's first update takes ZoneAct's row (act 3 plays act 0's list) and creates
// every entry with L <= x < C + 768.
TEST_F(Placement, FirstUpdateUsesTheActsList) {
    for (uint16_t zone_act : {0x0000, 0x0003, 0x0102}) {
        PowerOn();
        ZoneAct = zone_act;
        SetCamera(600); // C = 512, L = 384
        ObjPlace_Update();
        const uint8_t* list = ObjPlacementTable[(zone_act >> 8) * 4 + (zone_act & 3)];
        std::vector<int> want;
        for (const uint8_t* e = list; Bytes_ReadBE16(e) != 0xFFFF; e += 6)
            if (Bytes_ReadBE16(e) >= 384 && Bytes_ReadBE16(e) < 512 + 768)
                want.push_back(Bytes_ReadBE16(e));
        if (zone_act == 0) {
            EXPECT_FALSE(want.empty());
        }
        std::vector<int> got = Existing();
        EXPECT_EQ(got, want) << std::hex << zone_act;
        EXPECT_EQ(ObjPlace.list_start, list);
        EXPECT_EQ(ObjPlace.routine, 2);
    }
}

// A sweep over zone 0 act 0 at 16 px a frame to the end and back, objects leaving as
// Obj_DisplayOrUnload sends them, a few tracked ones destroyed on the way: no tracked
// object and no untracked static one ever exists twice, the destroyed never return.
TEST_F(Placement, SweepOverAnActCreatesNothingTwice) {
    ZoneAct = 0x0000;
    const uint8_t* fg = LayoutTable[0].foreground;
    const int width = (fg[0] + 1) * 256;
    const std::set<uint8_t> statics = {kObjIdRock, kObjIdSpring, kObjIdBridge, kObjIdWallPillar,
                                       kObjIdFish};
    std::set<int> destroyed;
    int created = 0, frame = 0;
    std::vector<int> path;
    for (int x = 0; x <= width - 320; x += 16)
        path.push_back(x);
    for (int x = width - 320; x >= 0; x -= 16)
        path.push_back(x);
    std::set<int> seen_slots;
    for (int x : path) {
        SetCamera(x);
        ObjPlace_Update();
        frame++;
        std::map<int, int> tracked;
        std::map<std::tuple<int, int, int>, int> untracked;
        for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i) {
            ObjectSlot& s = ObjectTable[i];
            if (s.id == 0) continue;
            if (!seen_slots.count(i)) created++;
            seen_slots.insert(i);
            if (s.respawn_index != 0) {
                EXPECT_EQ(++tracked[s.respawn_index], 1) << "index " << int(s.respawn_index);
                EXPECT_FALSE(destroyed.count(s.respawn_index)) << int(s.respawn_index);
                // Destroy every fifth tracked object on its first frame in the table.
                if (s.respawn_index % 5 == 0) {
                    destroyed.insert(s.respawn_index);
                    Obj_Delete(&s);
                    seen_slots.erase(i);
                    continue;
                }
            } else if (statics.count(s.id)) {
                EXPECT_EQ(++untracked[std::make_tuple(int(s.x_pos()), int(s.y_pos()), int(s.id))],
                          1)
                    << s.x_pos();
            }
        }
        for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i) {
            if (ObjectTable[i].id == 0) continue;
            Obj_DisplayOrUnload(&ObjectTable[i]);
            if (ObjectTable[i].id == 0) seen_slots.erase(i);
        }
        for (DisplayLevel& level : DisplayQueue)
            level.count = 0;
    }
    EXPECT_GT(created, 0);
    EXPECT_FALSE(destroyed.empty());
}

} // namespace
