// Objects solid for the player: boxes (rock, spring), platform surfaces (bridge) and
// walls (wall pillar), as a table of the player's and the object's state before and
// after one call. And the two motion routines.
#include <gtest/gtest.h>

#include "game/objects/motion.h"
#include "game/objects/solid.h"
#include "game/player/player.h"
#include "support/power_on.h"

namespace {

// These carry the same type as Body's status, so flags can be combined with | inside the braces of
// a case without a conversion.
constexpr uint32_t kAir = kStatusAirborne, kOn = kStatusOnObject, kPush = kStatusPushing;
// Both are dynamic slots, clear of the player's slot 0. They must differ, because a landing is
// recognised by standing_slot changing from kOther to kObject.
constexpr int kObject = 40, kOther = 41; // the object's slot, and one the player stood on before
// No case expects this number as a computed offset, so finding it after the call proves the
// routine left that offset alone. The jump off the platform, for example, expects x_offset to stay
// 0x7777.
constexpr int16_t kUnwritten = 0x7777;   // offsets before the call
// This is not a wildcard. In result it is compared literally and matches just because Wall and
// Land never assign one, so a Box or Exit case has to name its result. In standing_slot it means
// the slot number should not have changed.
constexpr int kAny = -1000;

// The fields the solidity routines read and write.
struct Body {
    // Whole pixels. The fraction held in the low half of the slot's position is neither set nor
    // compared through a Body.
    int16_t x = 0, y = 0;
    // Signed speeds in 1/256 pixel per frame. An expected Body that leaves them out demands zero,
    // which is how the rock cases check that the player was stopped: 0x300 going in, nothing
    // listed coming out.
    int16_t x_vel = 0, y_vel = 0, ground_vel = 0;
    uint32_t status = 0;
    // routine defaults to 2, the state most cases start from, so a case names it just when it
    // differs: 6 for a dying player, 4 for a platform being stood on. A box marks the same thing
    // in routine2, which goes from 0 to 2 on landing and back to 0 on release.
    uint8_t routine = 2, routine2 = 0, anim = 0, width_px = 0;
    // Compares the fields one by one, so an expected Body is a complete statement: a field omitted
    // from a want_ entry must come back at its default, not merely go unchecked.
    bool operator==(const Body&) const = default;
};

// GoogleTest picks this up to print both sides of a failed EXPECT_EQ; without it a mismatch would
// show as raw bytes. It has to stay in Body's namespace to be found.
std::ostream& operator<<(std::ostream& os, const Body& b) {
    // The status is printed in hex because it is a set of flag bits, and std::dec follows because
    // the base sticks to the stream. The uint8_t fields go through int, otherwise they would print
    // as characters.
    return os << "{x " << b.x << ", y " << b.y << ", x_vel " << b.x_vel << ", y_vel " << b.y_vel
              << ", ground_vel " << b.ground_vel << ", status 0x" << std::hex << b.status
              << std::dec << ", routine " << int(b.routine) << ", routine2 " << int(b.routine2)
              << ", anim " << int(b.anim) << ", width_px " << int(b.width_px) << "}";
}

// Writes just the fields that Body has. The id, the radii, the sub-pixel halves and the scratch
// bytes keep their values, so the test may set those before or after this call.
void Put(ObjectSlot& s, const Body& b) {
    s.set_x_pos(b.x);
    s.set_y_pos(b.y);
    s.x_vel = b.x_vel;
    s.y_vel = b.y_vel;
    s.ground_vel = b.ground_vel;
    s.status = b.status;
    s.routine = b.routine;
    s.routine2 = b.routine2;
    s.anim = b.anim;
    s.width_px = b.width_px;
}

// The braces fill Body by position, so this list must follow the declaration order there. Swapping
// two fields of the same type, such as x_vel and y_vel, would still compile and compare the wrong
// values.
Body Get(const ObjectSlot& s) {
    return {s.x_pos(), s.y_pos(), s.x_vel,    s.y_vel, s.ground_vel,
            s.status,  s.routine, s.routine2, s.anim,  s.width_px};
}

// Selects the routine under test, and with it which of the case's arguments are passed and which
// outputs can change.
enum class Op { Box, Wall, Land, Exit };

// One row of the table: the state before a single call and the state wanted after it. The rows use
// designated initialisers, which must appear in the order the members are declared here.
struct SolidCase {
    const char* name;
    Op op;
    // The meaning depends on op. Box takes half-width, half-height and standing height above the
    // centre; Wall takes half-width and half-height; Land takes the surface's y in a; Exit takes
    // the offset and the half-range. prev_x is used by Box alone and is the object's x before it
    // moved: with prev_x 200 and the object at 203, a standing player goes from 210 to 213.
    int16_t a = 0, b = 0, c = 0, prev_x = 0; // the routine's size arguments
    // other is the object the player stood on before. Its default Body has no standing flag, so it
    // matters mainly in the two cases where a landing has to release it.
    Body player = {}, object = {}, other = {};
    // For Box the cases expect 1 for contact at a side, -1 for contact from above or below and 0
    // otherwise, including while the player is being carried. For Exit, 0 means still on the
    // platform and 1 means the player has left it.
    int result = kAny;
    // When a landing releases the earlier object, Box clears its standing flag and routine2 but
    // leaves routine at 4, while Land also takes routine from 4 back to 2.
    Body want_player = {}, want_object = {}, want_other = {};
    // For Box, x_offset is the distance from the nearer side, positive from the left: 178 - (200 -
    // 27) = 5, so the player is put back at 173; 224 - (200 + 27) = -3 puts him at 227. y_offset
    // works alike with the radius added: 266 - (300 - 16 - 19) = 1. Cases that end before a
    // vertical correction expect 4 more, as in 281 - 265 + 4 = 20. For Exit, x_offset is 425 - 400
    // + 40 = 65, past the full range of 64.
    int x_offset = kUnwritten, y_offset = kUnwritten;
    int standing_slot = kAny;
};

// The rock: at (200, 300), half-width 27, half-height 16, stood on 16 above its centre,
// width_px 19; a player on the same floor has y_pos 297 (radius 19 to the floor at 316).
// The wall pillar: at (300, 300), half-width 19, half-height 40. The bridge: 4 logs at
// (400, 300), surface 292, offset 40 and half-range 32.
const SolidCase kCases[] = {
    // Sides.
    {.name = "walking into the rock's left side: stopped, pushed out, pushing",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 178, .y = 297, .x_vel = 0x300, .ground_vel = 0x300},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = 1,
     .want_player = {.x = 173, .y = 297, .status = kPush},
     .want_object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .x_offset = 5,
     .y_offset = -38},
    {.name = "walking into the rock's right side",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 224, .y = 297, .x_vel = -0x200, .ground_vel = -0x200},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = 1,
     .want_player = {.x = 227, .y = 297, .status = kPush},
     .want_object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .x_offset = -3,
     .y_offset = -38},
    {.name = "airborne at the side: pushed out, not pushing",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 178, .y = 297, .x_vel = 0x300, .status = kAir | kPush},
     .object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .result = 1,
     .want_player = {.x = 173, .y = 297, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 5,
     .y_offset = -38},
    {.name = "walking away: the push ends and the walk restarts",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 160, .y = 297, .x_vel = -0x100, .status = kPush, .anim = 4},
     .object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .result = 0,
     .want_player = {.x = 160, .y = 297, .x_vel = -0x100, .anim = 1},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = -13},
    {.name = "within 4 pixels of the top at the side: not pushed",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 175, .y = 264, .x_vel = 0x300, .status = kAir | kPush},
     .object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .result = 1,
     .want_player = {.x = 175, .y = 264, .x_vel = 0x300, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 2,
     .y_offset = 3},
    // From below.
    {.name = "on the ground under the box, at rest: crushed",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 329},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = -1,
     .want_player = {.x = 200, .y = 329, .y_vel = -0x700, .status = kAir, .routine = 6, .anim = 24},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 27,
     .y_offset = -6},
    {.name = "jumping into it from below: stopped",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 329, .y_vel = -0x400, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = -1,
     .want_player = {.x = 200, .y = 335, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 27,
     .y_offset = -6},
    {.name = "falling below it",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 329, .y_vel = 0x100, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = -1,
     .want_player = {.x = 200, .y = 329, .y_vel = 0x100, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 27,
     .y_offset = -6},
    // The top.
    {.name = "landing on top",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 266, .x_vel = 0x150, .y_vel = 0x200, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = -1,
     .want_player = {.x = 200, .y = 265, .x_vel = 0x150, .ground_vel = 0x150, .status = kOn},
     .want_object = {.x = 200, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19},
     .x_offset = 27,
     .y_offset = 1,
     .standing_slot = kObject},
    {.name = "landing steps off the object stood on before",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 266, .status = kOn},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .other = {.x = 150, .y = 300, .status = kOn, .routine = 4, .routine2 = 2},
     .result = -1,
     .want_player = {.x = 200, .y = 265, .status = kOn},
     .want_object = {.x = 200, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19},
     .want_other = {.x = 150, .y = 300, .routine = 4},
     .x_offset = 27,
     .y_offset = 1,
     .standing_slot = kObject},
    {.name = "rising onto the top: no landing",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 266, .y_vel = -0x100, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = 0,
     .want_player = {.x = 200, .y = 266, .y_vel = -0x100, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 27,
     .y_offset = 1},
    {.name = "16 or more pixels into the top half: no contact",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 200, .y = 281, .y_vel = 0x100, .status = kAir | kPush},
     .object = {.x = 200, .y = 300, .status = kPush, .width_px = 19},
     .result = 0,
     .want_player = {.x = 200, .y = 281, .y_vel = 0x100, .status = kAir, .anim = 1},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 27,
     .y_offset = 20},
    // width_px 16 under a half-width of 27.
    {.name = "20 px off centre: bumped into, but not landed on beyond width_px",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 220, .y = 266, .y_vel = 0x200, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 16},
     .result = 0,
     .want_player = {.x = 220, .y = 266, .y_vel = 0x200, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 16},
     .x_offset = -7,
     .y_offset = 1},
    {.name = "10 px off centre: landed on within width_px",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 210, .y = 266, .y_vel = 0x200, .status = kAir},
     .object = {.x = 200, .y = 300, .width_px = 16},
     .result = -1,
     .want_player = {.x = 210, .y = 265, .status = kOn},
     .want_object = {.x = 200, .y = 300, .status = kOn, .routine2 = 2, .width_px = 16},
     .x_offset = -17,
     .y_offset = 1,
     .standing_slot = kObject},
    {.name = "24 px off centre at the side: still pushed out",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 176, .y = 297, .x_vel = 0x100, .ground_vel = 0x100},
     .object = {.x = 200, .y = 300, .width_px = 16},
     .result = 1,
     .want_player = {.x = 173, .y = 297, .status = kPush},
     .want_object = {.x = 200, .y = 300, .status = kPush, .width_px = 16},
     .x_offset = 3,
     .y_offset = -38},
    // Standing on it.
    {.name = "carried 3 px right, at the stand height; offsets not written",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 210, .y = 260, .status = kOn},
     .object = {.x = 203, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19},
     .result = 0,
     .want_player = {.x = 213, .y = 265, .status = kOn},
     .want_object = {.x = 203, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19}},
    {.name = "jumping off: released",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 210, .y = 260, .y_vel = -0x680, .status = kOn | kAir},
     .object = {.x = 200, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19},
     .result = 0,
     .want_player = {.x = 210, .y = 260, .y_vel = -0x680, .status = kAir},
     .want_object = {.x = 200, .y = 300, .width_px = 19}},
    {.name = "walking off the end: released",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 228, .y = 265, .x_vel = 0x100, .status = kOn},
     .object = {.x = 200, .y = 300, .status = kOn, .routine2 = 2, .width_px = 19},
     .result = 0,
     .want_player = {.x = 228, .y = 265, .x_vel = 0x100},
     .want_object = {.x = 200, .y = 300, .width_px = 19}},
    {.name = "a dying player is neither pushed nor carried",
     .op = Op::Box,
     .a = 27,
     .b = 16,
     .c = 16,
     .prev_x = 200,
     .player = {.x = 178, .y = 297, .x_vel = 0x300, .routine = 6},
     .object = {.x = 200, .y = 300, .width_px = 19},
     .result = 0,
     .want_player = {.x = 178, .y = 297, .x_vel = 0x300, .routine = 6},
     .want_object = {.x = 200, .y = 300, .width_px = 19},
     .x_offset = 5,
     .y_offset = 36},

    // The wall pillar.
    {.name = "wall: walking into its left side",
     .op = Op::Wall,
     .a = 19,
     .b = 40,
     .player = {.x = 285, .y = 300, .x_vel = 0x200, .ground_vel = 0x200},
     .object = {.x = 300, .y = 300},
     .want_player = {.x = 281, .y = 300, .status = kPush},
     .want_object = {.x = 300, .y = 300, .status = kPush}},
    {.name = "wall: moving away from its right side is not pushed",
     .op = Op::Wall,
     .a = 19,
     .b = 40,
     .player = {.x = 315, .y = 300, .x_vel = 0x100, .ground_vel = 0x100},
     .object = {.x = 300, .y = 300},
     .want_player = {.x = 315, .y = 300, .x_vel = 0x100, .ground_vel = 0x100, .status = kPush},
     .want_object = {.x = 300, .y = 300, .status = kPush}},
    {.name = "wall: rising into it from below",
     .op = Op::Wall,
     .a = 19,
     .b = 40,
     .player = {.x = 300, .y = 352, .y_vel = -0x300, .status = kAir | kPush},
     .object = {.x = 300, .y = 300, .status = kPush},
     .want_player = {.x = 300, .y = 355, .status = kAir, .anim = 1},
     .want_object = {.x = 300, .y = 300}},
    {.name = "wall: never stood on",
     .op = Op::Wall,
     .a = 19,
     .b = 40,
     .player = {.x = 300, .y = 240, .y_vel = 0x300, .status = kAir},
     .object = {.x = 300, .y = 300},
     .want_player = {.x = 300, .y = 240, .y_vel = 0x300, .status = kAir},
     .want_object = {.x = 300, .y = 300}},

    // The bridge surface.
    {.name = "platform: landing within 16 px above the surface",
     .op = Op::Land,
     .a = 292,
     .player = {.x = 400, .y = 280, .x_vel = 0x180, .y_vel = 0x200, .status = kAir},
     .object = {.x = 400, .y = 300},
     .want_player = {.x = 400, .y = 272, .x_vel = 0x180, .ground_vel = 0x180, .status = kOn},
     .want_object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .standing_slot = kObject},
    {.name = "platform: too high above the surface",
     .op = Op::Land,
     .a = 292,
     .player = {.x = 400, .y = 260, .y_vel = 0x200, .status = kAir},
     .object = {.x = 400, .y = 300},
     .want_player = {.x = 400, .y = 260, .y_vel = 0x200, .status = kAir},
     .want_object = {.x = 400, .y = 300}},
    {.name = "platform: landing steps off the object stood on before",
     .op = Op::Land,
     .a = 292,
     .player = {.x = 400, .y = 280, .status = kOn},
     .object = {.x = 400, .y = 300},
     .other = {.x = 350, .y = 300, .status = kOn, .routine = 4, .routine2 = 2},
     .want_player = {.x = 400, .y = 272, .status = kOn},
     .want_object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .want_other = {.x = 350, .y = 300, .routine = 2},
     .standing_slot = kObject},
    {.name = "platform: on it",
     .op = Op::Exit,
     .a = 40,
     .b = 32,
     .player = {.x = 400, .y = 272, .status = kOn},
     .object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .result = 0,
     .want_player = {.x = 400, .y = 272, .status = kOn},
     .want_object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .x_offset = 40},
    {.name = "platform: walked off the end",
     .op = Op::Exit,
     .a = 40,
     .b = 32,
     .player = {.x = 425, .y = 272, .status = kOn},
     .object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .result = 1,
     .want_player = {.x = 425, .y = 272},
     .want_object = {.x = 400, .y = 300, .routine = 2},
     .x_offset = 65},
    {.name = "platform: jumped off",
     .op = Op::Exit,
     .a = 40,
     .b = 32,
     .player = {.x = 400, .y = 272, .status = kOn | kAir},
     .object = {.x = 400, .y = 300, .status = kOn, .routine = 4},
     .result = 1,
     .want_player = {.x = 400, .y = 272, .status = kAir},
     .want_object = {.x = 400, .y = 300, .routine = 2}},
};

// Runs the table in one test. The checks are EXPECT, not ASSERT, so a failing case does not hide
// the ones after it.
TEST(Solid, Cases) {
    for (const SolidCase& c : kCases) {
        // Adds the case's name to the failures reported in this pass of the loop, which would
        // otherwise all point at the same few lines.
        SCOPED_TRACE(c.name);
        // Called for each case, not once, because the cases share ObjectTable and Put does not
        // touch the fields outside Body.
        PowerOn();
        ObjectSlot& p = ObjectTable[0];
        ObjectSlot& o = ObjectTable[kObject];
        ObjectSlot& other = ObjectTable[kOther];
        p.id = 1;
        // No player routine runs here to set the radii, so the test does. The expected heights
        // depend on them: standing on the rock at 265 is 300 - 16 - 19.
        p.x_radius = kPlayerXRadius;
        p.y_radius = kPlayerYRadius;
        Put(p, c.player);
        // The routines are called directly and no object pass runs, so the object's own code never
        // gets a chance to change the slot.
        o.id = 59;
        Put(o, c.object);
        Put(other, c.other);
        // Set in every case, even those where the player already stands on the object under test.
        // Release cases therefore expect kOther to remain, and just a landing replaces it. The
        // assignment writes through to the player's scratch bytes, which Put leaves alone.
        PlayerVars(p).standing_slot = kOther;

        // Fresh for each case, so an offset written by the previous call cannot pass for one
        // written by this one.
        int16_t x_offset = kUnwritten, y_offset = kUnwritten;
        int result = kAny;
        switch (c.op) {
        case Op::Box:
            // The one call that can change both offsets and the result; the other three leave
            // y_offset at kUnwritten.
            result = Obj_SolidObject(&o, c.a, c.b, c.c, c.prev_x, &x_offset, &y_offset);
            break;
        case Op::Wall: Obj_SolidWall(&o, c.a, c.b); break;
        case Op::Land: Obj_PlatformLand(&o, c.a); break;
        case Op::Exit: result = Obj_PlatformExit(&o, c.a, c.b, &x_offset); break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Get(p), c.want_player);
        EXPECT_EQ(Get(o), c.want_object);
        // Most cases leave want_other at its default, which makes this a check that the call did
        // not disturb a neighbouring slot.
        EXPECT_EQ(Get(other), c.want_other);
        EXPECT_EQ(x_offset, c.x_offset);
        EXPECT_EQ(y_offset, c.y_offset);
        const int standing = PlayerVars(p).standing_slot;
        // A case without a standing_slot wants the value set before the call, kOther, to have
        // survived.
        EXPECT_EQ(standing, c.standing_slot == kAny ? kOther : c.standing_slot);
    }
}

// Pins the order inside the routine: move first, then add gravity. Two calls are needed to see
// both halves. If gravity came first, y would already have moved by 0x3800 after the first call.
TEST(Motion, MoveWithGravityFromRest) {
    ObjectSlot slot{};
    slot.set_x_pos(100);
    slot.set_y_pos(50);
    Obj_MoveWithGravity(&slot);
    // With no horizontal speed x must stay put, since gravity acts on y_vel alone.
    EXPECT_EQ(slot.x, 100 << 16);
    EXPECT_EQ(slot.y, 50 << 16); // moved by the old velocity, 0
    EXPECT_EQ(slot.y_vel, 0x38);
    Obj_MoveWithGravity(&slot);
    // The shift by 8 turns a speed in 1/256 pixel into the 1/65536 units of the position: 0x38
    // becomes 0x3800, about 0.22 pixel.
    EXPECT_EQ(slot.y, (50 << 16) + (0x38 << 8)); // 0x38 / 256 px
    EXPECT_EQ(slot.y_vel, 0x70);
}

// Checks the shift between the two fixed-point formats, the sign extension of negative speeds and
// the carry between fraction and pixel.
TEST(Motion, MoveAddsEightEightToSixteenSixteen) {
    struct Case {
        int32_t x, y;
        int16_t x_vel, y_vel;
        int32_t want_x, want_y;
    };
    // First row: 100 + 1.5 = 101.5 and 50 - 0.25 = 49.75. Second: 0.75 - 1 = -0.25, so the borrow
    // crosses zero, and y takes the largest positive speed. Third: x passes the top of the range
    // and must wrap to the most negative value instead of stopping there, while y goes from -1 by
    // -128 to -129. Signed overflow is undefined in C++, so the routine needs an addition that is
    // defined to wrap.
    const Case cases[] = {
        {0x00640000, 0x00320000, 0x0180, -0x0040, 0x00658000, 0x0031C000},
        {0x0000C000, 0x00000000, -0x0100, 0x7FFF, -0x00004000, 0x007FFF00},
        {0x7FFF8000, -0x00010000, 0x0080, -0x8000, int32_t(0x80000000), -0x00810000},
    };
    for (const Case& c : cases) {
        ObjectSlot slot{};
        slot.x = c.x;
        slot.y = c.y;
        slot.x_vel = c.x_vel;
        slot.y_vel = c.y_vel;
        Obj_Move(&slot);
        // The message gives the starting coordinate in hex to identify the row, in the notation of
        // the table.
        EXPECT_EQ(slot.x, c.want_x) << std::hex << c.x;
        EXPECT_EQ(slot.y, c.want_y) << std::hex << c.y;
        // The speed must come back unchanged, which is what sets this routine apart from
        // Obj_MoveWithGravity.
        EXPECT_EQ(slot.y_vel, c.y_vel);
    }
}

} // namespace
