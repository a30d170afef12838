/*
 * Drives the game's object code frame by frame inside a test and records chosen fields of one
 * object. The constructor calls PowerOn, a test then loads a level and creates objects, and Run
 * feeds the pad script and returns one row per frame for ExpectFrames to compare. Objects, pad and
 * level live in globals, so what one call leaves there is what the next one starts from.
 */
#include "object_fixture.h"

#include <gtest/gtest.h>

#include "game/level/level_load.h"
#include "game/objects/sprite_build.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "power_on.h"
#include "text_level.h"

int32_t Field_Read(const ObjectSlot& s, Field field) {
    switch (field) {
    case Field::kX: return s.x;
    case Field::kY: return s.y;
    case Field::kXPos: return s.x_pos();
    case Field::kYPos: return s.y_pos();
    case Field::kXVel: return s.x_vel;
    case Field::kYVel: return s.y_vel;
    case Field::kGroundVel: return s.ground_vel;
    case Field::kRoutine: return s.routine;
    case Field::kRoutine2: return s.routine2;
    case Field::kStatus: return int32_t(s.status);
    case Field::kRender: return int32_t(s.render);
    case Field::kAnim: return s.anim;
    case Field::kFrame: return s.frame;
    case Field::kAngle: return s.angle;
    case Field::kId: return s.id;
    }
    return 0;
}

const char* Field_Name(Field field) {
    switch (field) {
    case Field::kX: return "x";
    case Field::kY: return "y";
    case Field::kXPos: return "x_pos";
    case Field::kYPos: return "y_pos";
    case Field::kXVel: return "x_vel";
    case Field::kYVel: return "y_vel";
    case Field::kGroundVel: return "ground_vel";
    case Field::kRoutine: return "routine";
    case Field::kRoutine2: return "routine2";
    case Field::kStatus: return "status";
    case Field::kRender: return "render";
    case Field::kAnim: return "anim";
    case Field::kFrame: return "frame";
    case Field::kAngle: return "angle";
    case Field::kId: return "id";
    }
    return "?";
}

void ExpectFrames(const FieldTable& table, std::initializer_list<FrameExpectation> expected) {
    for (const FrameExpectation& e : expected) {
        // Frames count from 1 within one table: with 10 rows, frame 10 reads rows[9], while 0 and
        // 11 are reported and skipped.
        if (e.frame < 1 || size_t(e.frame) > table.rows.size()) {
            ADD_FAILURE() << "frame " << e.frame << " was not run (" << table.rows.size()
                          << " frames)";
            continue;
        }
        // The loop below indexes values by the row's length, so the lengths must match first.
        if (e.values.size() != table.fields.size()) {
            ADD_FAILURE() << "frame " << e.frame << ": " << e.values.size() << " values for "
                          << table.fields.size() << " fields";
            continue;
        }
        const std::vector<int32_t>& row = table.rows[size_t(e.frame) - 1];
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i], e.values[i])
                << "frame " << e.frame << ", " << Field_Name(table.fields[i]);
    }
}

ObjectFixture::ObjectFixture() {
    PowerOn();
}

bool ObjectFixture::LoadText(std::string_view picture) {
    return TextLevel_Load(picture);
}

// The loaders take no arguments, so ZoneAct has to be set before they run.
void ObjectFixture::LoadAct(uint16_t zone_act) {
    ZoneAct = zone_act;
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    Level_SelectCollision();
}

ObjectSlot* ObjectFixture::Create(uint8_t id, int16_t x, int16_t y, uint8_t subtype, uint8_t flips,
                                  int slot) {
    // A negative slot asks for a free one and can give null; an explicit slot is overwritten even
    // if occupied, and must lie inside ObjectTable.
    ObjectSlot* s = slot < 0 ? Obj_FindFreeSlot() : &ObjectTable[slot];
    if (s == nullptr) return nullptr;
    *s = ObjectSlot{};
    s->set_x_pos(x);
    s->set_y_pos(y);
    // Only the two flip bits pass, and render and status start out agreeing on them.
    s->render = flips & (kRenderXFlip | kRenderYFlip);
    s->status = flips & (kRenderXFlip | kRenderYFlip);
    s->subtype() = subtype;
    s->id = id;
    return s;
}

void ObjectFixture::SetPad(std::vector<PadStep> script) {
    script_ = std::move(script);
    frame_ = 0;
}

// Steps of 3 and 2 frames cover frames 0 to 2 and 3 to 4; from frame 5 on nothing is held.
uint8_t ObjectFixture::PadAt(int frame) const {
    int first = 0;
    for (const PadStep& step : script_) {
        if (frame < first + step.frames) return step.held;
        first += step.frames;
    }
    return 0;
}

FieldTable ObjectFixture::Run(int frames, const ObjectSlot* watched, std::vector<Field> fields) {
    FieldTable table{std::move(fields), {}};
    // The script position carries over between calls while rows start afresh: after Run(10), the
    // next call's first row uses script frame 10.
    for (int n = 0; n < frames; ++n, ++frame_) {
        const uint8_t held = PadAt(frame_);
        // Must precede the update of PadHeld, which still has the previous frame's buttons: 0x10
        // then 0x30 gives 0x20 pressed.
        PadPressed = held & uint8_t(~PadHeld);
        PadHeld = held;
        Obj_RunAll();
        Sprite_BuildTable();
        if (after_objects) after_objects();
        // Sampled after the hook, so its changes to the watched object show in this frame's row.
        std::vector<int32_t> row;
        for (Field f : table.fields)
            row.push_back(Field_Read(*watched, f));
        table.rows.push_back(std::move(row));
    }
    return table;
}
