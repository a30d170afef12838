// The object pass, slot allocation, removal and the display lists.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/camera.h"
#include "game/level/object_place.h"
#include "game/objects/object.h"
#include "support/power_on.h"

namespace {

constexpr uint8_t kProbeId = 120;   // an id without a routine of its own
constexpr uint8_t kSpawnerId = 121; // creates and deletes neighbours while running

struct Visit {
    int slot;
    int32_t counter;
};
std::vector<Visit> Visits;

void Probe(ObjectSlot* slot) {
    Visits.push_back({Obj_SlotIndex(slot), ObjRunCounter});
}

// Claims the slots on either side of itself and deletes the one 5 above.
void Spawner(ObjectSlot* slot) {
    Probe(slot);
    slot[1].id = kProbeId;
    slot[-1].id = kProbeId;
    Obj_Delete(slot + 5);
}

std::vector<int> VisitedSlots() {
    std::vector<int> slots;
    for (const Visit& v : Visits)
        slots.push_back(v.slot);
    return slots;
}

class ObjectTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PowerOn();
        saved_probe_ = ObjectDispatchTable[kProbeId];
        saved_spawner_ = ObjectDispatchTable[kSpawnerId];
        ObjectDispatchTable[kProbeId] = Probe;
        ObjectDispatchTable[kSpawnerId] = Spawner;
        Visits.clear();
    }
    void TearDown() override {
        ObjectDispatchTable[kProbeId] = saved_probe_;
        ObjectDispatchTable[kSpawnerId] = saved_spawner_;
    }

  private:
    ObjectRoutine saved_probe_ = nullptr;
    ObjectRoutine saved_spawner_ = nullptr;
};

TEST_F(ObjectTableTest, FindFreeSlotHandsOutOnlyDynamicSlotsInOrder) {
    // Slots 0..31 stay empty and must never be handed out.
    for (int i = 0; i < 96; ++i) {
        ObjectSlot* slot = Obj_FindFreeSlot();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(Obj_SlotIndex(slot), 32 + i);
        slot->id = kProbeId;
    }
    EXPECT_EQ(Obj_FindFreeSlot(), nullptr);

    // A freed slot comes back zero-filled and first in line.
    ObjectTable[70].x = 0x12345678;
    ObjectTable[70].scratch[29] = 9;
    Obj_Delete(&ObjectTable[70]);
    ObjectSlot* again = Obj_FindFreeSlot();
    ASSERT_EQ(again, &ObjectTable[70]);
    const ObjectSlot zero{};
    EXPECT_EQ(again->x, zero.x);
    EXPECT_EQ(again->scratch[29], 0);
}

TEST_F(ObjectTableTest, PassVisitsInOrderCreationsAboveRunDeletionsDoNot) {
    ObjectTable[0].id = kProbeId;
    ObjectTable[40].id = kSpawnerId; // fills 39 and 41, deletes 45
    ObjectTable[45].id = kProbeId;
    ObjectTable[127].id = kProbeId;
    Obj_RunAll();
    EXPECT_EQ(VisitedSlots(), (std::vector<int>{0, 40, 41, 127}));
    EXPECT_EQ(ObjectTable[45].id, 0);
    for (const Visit& v : Visits)
        EXPECT_EQ(v.counter, 127 - v.slot) << "slot " << v.slot;

    // The object created below its creator runs from the next pass on.
    Visits.clear();
    ObjectTable[40].id = kProbeId;
    Obj_RunAll();
    EXPECT_EQ(VisitedSlots(), (std::vector<int>{0, 39, 40, 41, 127}));
}

TEST_F(ObjectTableTest, IdWithoutRoutineUnloadsOnFirstRunAndFreesItsRespawnEntry) {
    ObjectTable[33] = ObjectSlot{};
    ObjectTable[33].id = 2;
    ObjectTable[33].respawn_index = 7;
    ObjectTable[33].x = 0x01000000;
    ObjectTable[34].id = 2; // untracked: leaves entry 0 alone
    RespawnTable[7] = 0x85;
    RespawnTable[0] = 0x80;
    Obj_RunAll();
    EXPECT_EQ(ObjectTable[33].id, 0);
    EXPECT_EQ(ObjectTable[33].x, 0);
    EXPECT_EQ(ObjectTable[34].id, 0);
    EXPECT_EQ(RespawnTable[7], 0x05) << "only the exists bit is cleared";
    EXPECT_EQ(RespawnTable[0], 0x80);
}

TEST_F(ObjectTableTest, IdleObjectKeepsItsSlotAndIsNotQueued) {
    ObjectTable[50].id = 36;
    Obj_RunAll();
    Obj_RunAll();
    EXPECT_EQ(ObjectTable[50].id, 36);
    for (const DisplayLevel& level : DisplayQueue)
        EXPECT_EQ(level.count, 0u);
}

TEST_F(ObjectTableTest, DyingPlayerFreezesDynamicObjectsVisibleWhereTheyWere) {
    ObjectTable[0].id = kProbeId;
    ObjectTable[0].routine = 6;
    ObjectTable[2].id = kProbeId; // a title card keeps running
    ObjectTable[40].id = kProbeId;
    ObjectTable[40].render = kRenderCamera | kRenderOnScreen;
    ObjectTable[40].priority = 3;
    ObjectTable[40].x = 0x00500000;
    ObjectTable[41].id = kProbeId; // off screen last frame: neither run nor drawn
    ObjectTable[41].render = kRenderCamera;
    Obj_RunAll();
    ASSERT_EQ(VisitedSlots(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Visits[0].counter, 31);
    EXPECT_EQ(Visits[1].counter, 29);
    ASSERT_EQ(DisplayQueue[3].count, 1u);
    EXPECT_EQ(DisplayQueue[3].objects[0], &ObjectTable[40]);
    EXPECT_EQ(ObjectTable[40].x, 0x00500000);

    // Routine 8 (waiting for the restart) behaves the same; routine 4 runs everything.
    Visits.clear();
    ObjectTable[0].routine = 8;
    Obj_RunAll();
    EXPECT_EQ(VisitedSlots(), (std::vector<int>{0, 2}));
    Visits.clear();
    ObjectTable[0].routine = 4;
    Obj_RunAll();
    EXPECT_EQ(VisitedSlots(), (std::vector<int>{0, 2, 40, 41}));
}

TEST_F(ObjectTableTest, DisplayLevelHoldsSixtyThreeObjectsInQueueOrder) {
    for (int i = 0; i < 64; ++i) {
        ObjectTable[32 + i].priority = 0x0A; // level 2: only the low three bits count
        Obj_Display(&ObjectTable[32 + i]);
    }
    ObjectTable[100].priority = 5;
    Obj_Display(&ObjectTable[100]);
    EXPECT_EQ(DisplayQueue[2].count, 63u);
    EXPECT_EQ(DisplayQueue[2].objects[0], &ObjectTable[32]);
    EXPECT_EQ(DisplayQueue[2].objects[62], &ObjectTable[94]);
    ASSERT_EQ(DisplayQueue[5].count, 1u);
    EXPECT_EQ(DisplayQueue[5].objects[0], &ObjectTable[100]);
}

TEST_F(ObjectTableTest, DisplayOrUnloadKeepsTheWindowAroundTheCameraColumn) {
    struct Case {
        int16_t camera_x;
        int16_t x_pos;
        bool displayed;
    };
    // The camera column is (CameraX - 128) rounded down to 128 pixels.
    const Case cases[] = {
        {1000, 768, true},   // column 768: distance 0
        {1000, 767, false},  // one column left of it: wraps to a large distance
        {1000, 1536, true},  // exactly 768 right of the column
        {1000, 1663, true},  // same column, still 768
        {1000, 1664, false}, // the next column: 896
        {0, -128, true},     // camera column -128
        {0, 0, true},        {0, 767, true}, {0, 768, false}, {0, -129, false},
    };
    for (const Case& c : cases) {
        Obj_ClearAll();
        CameraX =
            static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(c.camera_x)) << 16);
        ObjectSlot* slot = &ObjectTable[60];
        slot->id = kProbeId;
        slot->respawn_index = 3;
        slot->set_x_pos(c.x_pos);
        RespawnTable[3] = 0x80;
        Obj_DisplayOrUnload(slot);
        const bool displayed = DisplayQueue[0].count == 1;
        EXPECT_EQ(displayed, c.displayed) << "camera " << c.camera_x << " x " << c.x_pos;
        EXPECT_EQ(slot->id != 0, c.displayed);
        EXPECT_EQ(RespawnTable[3] == 0x80, c.displayed);
    }
}

TEST(ObjectSlotTest, PositionHalvesShareTheFixedPointWord) {
    ObjectSlot slot{};
    slot.set_x_pos(-2);
    slot.set_x_sub(0x8000);
    EXPECT_EQ(slot.x, static_cast<int32_t>(0xFFFE8000));
    slot.x += 0x00018000; // half a pixel plus one carries into the pixel part
    EXPECT_EQ(slot.x_pos(), 0);
    EXPECT_EQ(slot.x_sub(), 0);
    slot.set_screen_x(300);
    slot.set_screen_y(140);
    EXPECT_EQ(slot.x, 140 << 16 | 300);
    EXPECT_EQ(slot.screen_x(), 300);
    EXPECT_EQ(slot.screen_y(), 140);
}

struct TestVars : ScratchView {
    using ScratchView::ScratchView;
    ScratchField<int16_t, 0> timer{slot};
    ScratchField<uint8_t, 2> subtype{slot};
    ScratchField<uint32_t, 26> last{slot};
};

TEST(ObjectSlotTest, ScratchViewNamesBytesAtTheirOffsets) {
    ObjectSlot slot{};
    slot.subtype() = 0x12;
    TestVars vars(slot);
    EXPECT_EQ(vars.subtype, 0x12);
    vars.timer = -2;
    ++vars.timer;
    vars.timer -= 3;
    vars.last = 0xA1B2C3D4;
    EXPECT_EQ(vars.timer, -4);
    int16_t raw;
    std::memcpy(&raw, slot.scratch, 2);
    EXPECT_EQ(raw, -4);
    EXPECT_EQ(slot.scratch[2], 0x12) << "the timer must not spill into the subtype";
    uint32_t last;
    std::memcpy(&last, slot.scratch + 26, 4);
    EXPECT_EQ(last, 0xA1B2C3D4u);
}

} // namespace
