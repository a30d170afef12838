// The terrain probes: finding the block under a point and measuring the distance to
// the surface of its collision shape, vertically through the column heights or
// horizontally through the row widths.
#include "game/objects/terrain.h"

#include "assets/data/collision_shapes.h"
#include "game/level/level_load.h"
#include "platform/game_ram.h"

LEVEL_RAM uint8_t PrimaryAngle;
LEVEL_RAM uint8_t SecondaryAngle;

namespace {

// Cardinal angles that replace an odd ("no particular slope") angle in the composite
// probes, by the direction the probe looks.
constexpr uint8_t kAngleDown = 0x00;
constexpr uint8_t kAngleLeft = 0x40;
constexpr uint8_t kAngleUp = 0x80;
constexpr uint8_t kAngleRight = 0xC0;

constexpr int16_t kStepForward = 16;   // down or right
constexpr int16_t kStepBackward = -16; // up or left

// The probes measure along one of two axes: down a column (heights) or along a row
// (widths).
enum class Axis { Vertical, Horizontal };

int16_t Wrap16(int v) {
    return static_cast<int16_t>(v);
}

// The profile entry one block offers a probe at (x, y): false when the block is empty
// for it (no block, not solid under the mask, or shape 0). Otherwise writes the block's
// surface angle (mirrored with the block) and the column height or row width at the
// point, negated when the block is flipped against the probe's own flip.
bool BlockEntry(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                uint16_t flip_mask, Axis axis, uint8_t* angle_out, int* entry) {
    const uint16_t w = Terrain_FindBlock(slot, x, y);
    const uint16_t id = w & kBlockIdMask;
    if (id == 0 || (w & solid_mask) == 0) return false;
    const uint8_t shape = CollisionIndex[id];
    if (shape == 0) return false;

    uint8_t angle = CollisionAngles[shape];
    if (w & kBlockXFlip) angle = static_cast<uint8_t>(-angle);
    if (w & kBlockYFlip) angle = static_cast<uint8_t>(128 - angle);
    if (angle_out) *angle_out = angle;

    if (axis == Axis::Vertical) {
        const int column = (w & kBlockXFlip) ? 15 - (x & 15) : (x & 15);
        *entry = CollisionHeights[shape][column];
        if ((w ^ flip_mask) & kBlockYFlip) *entry = -*entry;
    } else {
        const int row = (w & kBlockYFlip) ? 15 - (y & 15) : (y & 15);
        *entry = CollisionWidths[shape][row];
        if ((w ^ flip_mask) & kBlockXFlip) *entry = -*entry;
    }
    return true;
}

// The point's offset within its block along the probe's axis.
int Along(int16_t x, int16_t y, Axis axis) {
    return (axis == Axis::Vertical ? y : x) & 15;
}

int16_t ProbeAdjacent(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                      uint16_t flip_mask, Axis axis, uint8_t* angle_out) {
    const int g = Along(x, y, axis);
    int h;
    if (!BlockEntry(slot, x, y, solid_mask, flip_mask, axis, angle_out, &h)) return Wrap16(15 - g);
    if (h > 0) return Wrap16(15 - g - h);
    if (h < 0 && g + h < 0) return Wrap16(-1 - g); // inside the solid part at the block's start
    return Wrap16(15 - g);
}

int16_t Probe(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask, uint16_t flip_mask,
              int16_t step, Axis axis, uint8_t* angle_out) {
    // The next block in the probe's direction (extend) or the one behind (regress).
    auto neighbour = [&](int16_t delta, int16_t correction) {
        const int16_t nx = axis == Axis::Horizontal ? Wrap16(x + delta) : x;
        const int16_t ny = axis == Axis::Vertical ? Wrap16(y + delta) : y;
        return Wrap16(ProbeAdjacent(slot, nx, ny, solid_mask, flip_mask, axis, angle_out) +
                      correction);
    };
    auto extend = [&] { return neighbour(step, 16); };
    auto regress = [&] { return neighbour(Wrap16(-step), -16); };

    const int g = Along(x, y, axis);
    int h;
    if (!BlockEntry(slot, x, y, solid_mask, flip_mask, axis, angle_out, &h)) return extend();
    if (h == 16) return regress();
    if (h > 0) return Wrap16(15 - g - h);
    // A column solid at the block's start (a ceiling column for a floor probe): from
    // inside it the surface is behind; below it the probe goes on through.
    if (g + h < 0) return regress();
    return extend();
}

uint8_t Snap(uint8_t angle, uint8_t cardinal) {
    return (angle & 1) ? cardinal : angle;
}

// The result of a probe pair: the smaller distance (the second on a tie) and its angle.
int16_t PairResult(int16_t first, int16_t second, uint8_t cardinal, int16_t* far_out,
                   int16_t* near_out, uint8_t* angle_out) {
    const bool second_nearer = second <= first;
    const int16_t near = second_nearer ? second : first;
    if (far_out) *far_out = second_nearer ? first : second;
    if (near_out) *near_out = near;
    if (angle_out) *angle_out = Snap(second_nearer ? SecondaryAngle : PrimaryAngle, cardinal);
    return near;
}

// The integer part of a 16.16 position after one frame of an 8.8 velocity.
int16_t NextPixel(int32_t position, int16_t velocity) {
    const uint32_t next = static_cast<uint32_t>(position) + (static_cast<uint32_t>(velocity) << 8);
    return static_cast<int16_t>(next >> 16);
}

} // namespace

uint16_t Terrain_FindBlock(const ObjectSlot* slot, int16_t x, int16_t y) {
    const uint8_t cell = LevelLayout[((y >> 8) & 7) * kLayoutRowBytes + ((x >> 8) & 63)];
    // An empty cell reads the first word of chunk 1 (0 in the game's data).
    if (cell == 0) return static_cast<uint16_t>(ChunkTable[0] << 8 | ChunkTable[1]);
    int chunk = cell & 0x7F;
    // A cell with two paths: an object on the second path collides with the next
    // chunk; chunk 40's second path is chunk 81.
    if (cell >= 0x80 && (slot->render & kRenderSecondPath)) chunk = chunk == 40 ? 81 : chunk + 1;
    const uint8_t* word = ChunkTable + (chunk - 1) * zones::kChunkBytes +
                          (((y >> 4) & 15) * 16 + ((x >> 4) & 15)) * 2;
    return static_cast<uint16_t>(word[0] << 8 | word[1]);
}

int16_t Terrain_ProbeVertical(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                              uint16_t flip_mask, int16_t step, uint8_t* angle_out) {
    return Probe(slot, x, y, solid_mask, flip_mask, step, Axis::Vertical, angle_out);
}

int16_t Terrain_ProbeVerticalAdjacent(const ObjectSlot* slot, int16_t x, int16_t y,
                                      uint16_t solid_mask, uint16_t flip_mask, uint8_t* angle_out) {
    return ProbeAdjacent(slot, x, y, solid_mask, flip_mask, Axis::Vertical, angle_out);
}

int16_t Terrain_ProbeHorizontal(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                                uint16_t flip_mask, int16_t step, uint8_t* angle_out) {
    return Probe(slot, x, y, solid_mask, flip_mask, step, Axis::Horizontal, angle_out);
}

int16_t Terrain_ProbeHorizontalAdjacent(const ObjectSlot* slot, int16_t x, int16_t y,
                                        uint16_t solid_mask, uint16_t flip_mask,
                                        uint8_t* angle_out) {
    return ProbeAdjacent(slot, x, y, solid_mask, flip_mask, Axis::Horizontal, angle_out);
}

int16_t Obj_FloorDistance(const ObjectSlot* slot, int16_t x) {
    return Terrain_ProbeVertical(slot, x, Wrap16(slot->y_pos() + slot->y_radius), kSolidTop, 0,
                                 kStepForward, &PrimaryAngle);
}

int16_t Terrain_FloorPair(const ObjectSlot* slot, int16_t* far_out, int16_t* near_out,
                          uint8_t* angle_out) {
    const int16_t y = Wrap16(slot->y_pos() + slot->y_radius);
    const int16_t first = Terrain_ProbeVertical(slot, Wrap16(slot->x_pos() + slot->x_radius), y,
                                                kSolidTop, 0, kStepForward, &PrimaryAngle);
    const int16_t second = Terrain_ProbeVertical(slot, Wrap16(slot->x_pos() - slot->x_radius), y,
                                                 kSolidTop, 0, kStepForward, &SecondaryAngle);
    return PairResult(first, second, kAngleDown, far_out, near_out, angle_out);
}

int16_t Terrain_CeilingPair(const ObjectSlot* slot, int16_t* far_out, int16_t* near_out,
                            uint8_t* angle_out) {
    const int16_t y = Wrap16((slot->y_pos() - slot->y_radius) ^ 15);
    const int16_t first =
        Terrain_ProbeVertical(slot, Wrap16(slot->x_pos() + slot->x_radius), y, kSolidSides,
                              kBlockYFlip, kStepBackward, &PrimaryAngle);
    const int16_t second =
        Terrain_ProbeVertical(slot, Wrap16(slot->x_pos() - slot->x_radius), y, kSolidSides,
                              kBlockYFlip, kStepBackward, &SecondaryAngle);
    return PairResult(first, second, kAngleUp, far_out, near_out, angle_out);
}

int16_t Terrain_WallLeft(const ObjectSlot* slot, int16_t x, int16_t y, uint8_t* angle_out) {
    const int16_t d = Terrain_ProbeHorizontal(slot, Wrap16((x - 10) ^ 15), y, kSolidSides,
                                              kBlockXFlip, kStepBackward, &PrimaryAngle);
    if (angle_out) *angle_out = Snap(PrimaryAngle, kAngleLeft);
    return d;
}

int16_t Terrain_WallRight(const ObjectSlot* slot, int16_t x, int16_t y, uint8_t* angle_out) {
    const int16_t d = Terrain_ProbeHorizontal(slot, Wrap16(x + 10), y, kSolidSides, 0, kStepForward,
                                              &PrimaryAngle);
    if (angle_out) *angle_out = Snap(PrimaryAngle, kAngleRight);
    return d;
}

int16_t Terrain_ProbeDirection(const ObjectSlot* slot, uint8_t direction, int16_t* far_out,
                               int16_t* near_out, uint8_t* angle_out) {
    PrimaryAngle = SecondaryAngle = direction;
    const int x = slot->x_pos(), y = slot->y_pos();
    const int xr = slot->x_radius, yr = slot->y_radius;
    int16_t first, second;
    uint8_t cardinal;
    switch (static_cast<uint8_t>(direction + 32) & 192) {
    case 0: // down: both feet
        first = Terrain_ProbeVertical(slot, Wrap16(x + xr), Wrap16(y + yr), kSolidTop, 0,
                                      kStepForward, &PrimaryAngle);
        second = Terrain_ProbeVertical(slot, Wrap16(x - xr), Wrap16(y + yr), kSolidTop, 0,
                                       kStepForward, &SecondaryAngle);
        cardinal = kAngleDown;
        break;
    case 64: // left: the radii swap roles
        first = Terrain_ProbeHorizontal(slot, Wrap16((x - yr) ^ 15), Wrap16(y - xr), kSolidSides,
                                        kBlockXFlip, kStepBackward, &PrimaryAngle);
        second = Terrain_ProbeHorizontal(slot, Wrap16((x - yr) ^ 15), Wrap16(y + xr), kSolidSides,
                                         kBlockXFlip, kStepBackward, &SecondaryAngle);
        cardinal = kAngleLeft;
        break;
    case 128: // up: both sides of the head
        first = Terrain_ProbeVertical(slot, Wrap16(x + xr), Wrap16((y - yr) ^ 15), kSolidSides,
                                      kBlockYFlip, kStepBackward, &PrimaryAngle);
        second = Terrain_ProbeVertical(slot, Wrap16(x - xr), Wrap16((y - yr) ^ 15), kSolidSides,
                                       kBlockYFlip, kStepBackward, &SecondaryAngle);
        cardinal = kAngleUp;
        break;
    default: // 192, right
        first = Terrain_ProbeHorizontal(slot, Wrap16(x + yr), Wrap16(y - xr), kSolidSides, 0,
                                        kStepForward, &PrimaryAngle);
        second = Terrain_ProbeHorizontal(slot, Wrap16(x + yr), Wrap16(y + xr), kSolidSides, 0,
                                         kStepForward, &SecondaryAngle);
        cardinal = kAngleRight;
        break;
    }
    return PairResult(first, second, cardinal, far_out, near_out, angle_out);
}

int16_t Terrain_ProbeAhead(const ObjectSlot* slot, uint8_t direction, uint8_t* angle_out) {
    PrimaryAngle = SecondaryAngle = direction;
    const int nx = NextPixel(slot->x, slot->x_vel);
    const int ny = NextPixel(slot->y, slot->y_vel);
    // Near-cardinal directions probe walls 8 px lower, nearer the feet.
    const int py = (direction & 0x38) != 0 ? ny : ny + 8;
    int16_t d;
    uint8_t cardinal;
    if (direction >= 0xE0 || direction <= 0x20) {
        d = Terrain_ProbeVertical(slot, Wrap16(nx), Wrap16(ny + 10), kSolidSides, 0, kStepForward,
                                  &PrimaryAngle);
        cardinal = kAngleDown;
    } else if (direction < 0x60) {
        d = Terrain_ProbeHorizontal(slot, Wrap16((nx - 10) ^ 15), Wrap16(py), kSolidSides,
                                    kBlockXFlip, kStepBackward, &PrimaryAngle);
        cardinal = kAngleLeft;
    } else if (direction <= 0xA0) {
        d = Terrain_ProbeVertical(slot, Wrap16(nx), Wrap16((ny - 10) ^ 15), kSolidSides,
                                  kBlockYFlip, kStepBackward, &PrimaryAngle);
        cardinal = kAngleUp;
    } else {
        d = Terrain_ProbeHorizontal(slot, Wrap16(nx + 10), Wrap16(py), kSolidSides, 0, kStepForward,
                                    &PrimaryAngle);
        cardinal = kAngleRight;
    }
    if (angle_out) *angle_out = Snap(PrimaryAngle, cardinal);
    return d;
}
