// Terrain collision: the probes that measure, for a point and a direction, how many
// pixels lie between the point and the surface of the level's solid ground, and the
// surface's angle there.
//
// The ground is described per 16x16 block: a chunk word names the block, its mirrors
// and its solidity (bit 13 solid from above, for floor probes; bit 14 solid from the
// sides and below, for wall and ceiling probes), and the zone's CollisionIndex maps the
// block to one of 256 collision shapes (CollisionHeights, CollisionWidths,
// CollisionAngles).
//
// Distances are signed: 0 = the point is the last free pixel before the surface, d > 0
// = d more free pixels, -1 = one pixel inside. A probe looks into one neighbouring
// block when its own block is empty (extend) or full (regress), so results run from
// -32 to 31. Every angle output may be null.
#pragma once
#include <cstdint>

#include "game/objects/object.h"

// Chunk word bits as collision reads them.
constexpr uint16_t kBlockIdMask = 0x07FF;
constexpr uint16_t kBlockXFlip = 0x0800;
constexpr uint16_t kBlockYFlip = 0x1000;
constexpr uint16_t kSolidTop = 0x2000;   // solid for probes that look down
constexpr uint16_t kSolidSides = 0x4000; // solid for probes that look sideways or up

// The angles found by the last probes: the first (or only) probe of a pair writes
// PrimaryAngle, the second SecondaryAngle. They keep their values until the next probe.
extern uint8_t PrimaryAngle;
extern uint8_t SecondaryAngle;

// The chunk word under (x, y) in the foreground layout. An empty layout cell reads the
// first word of chunk 1; a cell with bit 7 set reads the second-path chunk (id + 1, or
// 81 for 40) when the slot's render bit 6 is set.
uint16_t Terrain_FindBlock(const ObjectSlot* slot, int16_t x, int16_t y);

// Distance from (x, y) in the direction of `step` (+16 down, -16 up) to a surface of
// blocks solid under `solid_mask`. Upward probes pass y XOR 15 and flip mask 0x1000,
// which mirrors every block top to bottom so that the same steps measure upward.
int16_t Terrain_ProbeVertical(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                              uint16_t flip_mask, int16_t step, uint8_t* angle_out);
// The neighbour-block measure of Terrain_ProbeVertical: a distance within the block at
// (x, y) alone.
int16_t Terrain_ProbeVerticalAdjacent(const ObjectSlot* slot, int16_t x, int16_t y,
                                      uint16_t solid_mask, uint16_t flip_mask, uint8_t* angle_out);
// The same with the axes exchanged: `step` +16 looks right, -16 left (with x XOR 15
// and flip mask 0x800).
int16_t Terrain_ProbeHorizontal(const ObjectSlot* slot, int16_t x, int16_t y, uint16_t solid_mask,
                                uint16_t flip_mask, int16_t step, uint8_t* angle_out);
int16_t Terrain_ProbeHorizontalAdjacent(const ObjectSlot* slot, int16_t x, int16_t y,
                                        uint16_t solid_mask, uint16_t flip_mask,
                                        uint8_t* angle_out);

// Distance from (x, y_pos + y_radius) down to the floor; the angle found goes to
// PrimaryAngle as it is (an odd value stays odd).
int16_t Obj_FloorDistance(const ObjectSlot* slot, int16_t x);

// Both feet down from (x_pos +- x_radius, y_pos + y_radius). Outputs: the larger
// distance (far), the smaller (near; on a tie the second foot's) and the near probe's
// angle, 0 when odd. Returns the near distance. The shared angles are not reset first:
// a foot over nothing leaves the previous value in its angle byte.
int16_t Terrain_FloorPair(const ObjectSlot* slot, int16_t* far_out, int16_t* near_out,
                          uint8_t* angle_out);
// Both sides of the head up from (x_pos +- x_radius, y_pos - y_radius); an odd angle
// becomes 128.
int16_t Terrain_CeilingPair(const ObjectSlot* slot, int16_t* far_out, int16_t* near_out,
                            uint8_t* angle_out);
// Distance leftward from 10 px left of (x, y); an odd angle becomes 64.
int16_t Terrain_WallLeft(const ObjectSlot* slot, int16_t x, int16_t y, uint8_t* angle_out);
// Distance rightward from 10 px right of (x, y); an odd angle becomes 192.
int16_t Terrain_WallRight(const ObjectSlot* slot, int16_t x, int16_t y, uint8_t* angle_out);

// A probe pair from the object's edge in one of four directions, chosen by
// (direction + 32) AND 192: 0 down, 64 left, 128 up, 192 right. Both shared angles
// start as `direction`, so a probe that finds nothing leaves it there. Returns the
// near distance.
int16_t Terrain_ProbeDirection(const ObjectSlot* slot, uint8_t direction, int16_t* far_out,
                               int16_t* near_out, uint8_t* angle_out);
// One probe 10 px from where the object will be after this frame's velocity, in the
// direction's quadrant (the diagonals 0x20, 0x60, 0xA0, 0xE0 count as down or up).
// Sideways probes of near-cardinal directions look 8 px lower.
int16_t Terrain_ProbeAhead(const ObjectSlot* slot, uint8_t direction, uint8_t* angle_out);
