// A bench for one object kind: the machine at power-on, a level (a text picture or a
// real act), objects created as placement creates them, a pad script fed frame by
// frame, and a table of chosen fields, one row per frame, checked at chosen frames:
//
//   ObjectFixture f;
//   f.LoadText(R"(
//   ....
//   ####)");
//   ObjectSlot* crab = f.Create(kObjIdCrab, 40, 40, /*subtype*/ 0, kRenderXFlip);
//   f.SetPad({{10, 0}, {5, kPadRight}});
//   const FieldTable rows = f.Run(15, crab, {Field::kXPos, Field::kRoutine});
//   ExpectFrames(rows, {{1, {40, 2}}, {15, {52, 4}}});
//
// One fixture frame is what the level loop does around the objects: the pad bytes
// are set as a pad read leaves them, then Obj_RunAll and Sprite_BuildTable run. The
// camera stays where the test puts it (CameraX, CameraY; 0 at power-on) unless
// after_objects moves it.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/objects/object.h"

// Fields of a slot a table can show.
enum class Field {
    kX,    // 16.16
    kY,    // 16.16
    kXPos, // whole pixels
    kYPos, // whole pixels
    kXVel,
    kYVel,
    kGroundVel,
    kRoutine,
    kRoutine2,
    kStatus,
    kRender,
    kAnim,
    kFrame,
    kAngle,
    kId,
};

int32_t Field_Read(const ObjectSlot& slot, Field field);
const char* Field_Name(Field field);

// One row per frame: row f - 1 holds the fields after frame f.
struct FieldTable {
    std::vector<Field> fields;
    std::vector<std::vector<int32_t>> rows;
};

// A run of frames with the pad held in one state.
struct PadStep {
    int frames;
    uint8_t held; // kPad* bits
};

// Expected fields at one frame (counted from 1), in the table's field order.
struct FrameExpectation {
    int frame;
    std::vector<int32_t> values;
};

// A gtest failure naming the frame and the field for every value that differs.
void ExpectFrames(const FieldTable& table, std::initializer_list<FrameExpectation> expected);

class ObjectFixture {
  public:
    // Game RAM and the VDP at power-on.
    ObjectFixture();

    // A level from a text picture (tests/support/text_level.h); false if it is refused.
    bool LoadText(std::string_view picture);
    // A real act's chunks, blocks, layout and collision index, as the level start
    // loads them.
    void LoadAct(uint16_t zone_act);

    // Fills a slot as object placement does: position, flips (kRenderXFlip and
    // kRenderYFlip, into render and status), subtype, id. Slot -1 takes the first
    // free dynamic slot.
    ObjectSlot* Create(uint8_t id, int16_t x, int16_t y, uint8_t subtype = 0, uint8_t flips = 0,
                       int slot = -1);

    // The pad for the following frames; after the script ends nothing is held.
    void SetPad(std::vector<PadStep> script);

    // Runs frames and returns the watched slot's fields after each one.
    FieldTable Run(int frames, const ObjectSlot* watched, std::vector<Field> fields);

    // Runs after the objects and the sprite build of every frame (a camera, say).
    std::function<void()> after_objects;

  private:
    uint8_t PadAt(int frame) const;

    std::vector<PadStep> script_;
    int frame_ = 0; // frames run so far
};
