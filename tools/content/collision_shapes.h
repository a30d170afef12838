// Terrain collision shapes drawn as pictures. The source is a 256x256 indexed PNG: a
// 16x16 grid of 16x16-pixel shapes, shape s at column s % 16 and row s / 16; index 0 is
// free, any other index solid. From each drawing come the shape's column heights
// (solid from the bottom: h, from the top: -h), its row widths (solid from the right:
// h, from the left: -h) and a surface angle, found by fitting a line to the boundary
// between solid and free pixels and rounded to an even value; a shape that is empty,
// full or mixes floor and ceiling columns has no particular slope (0xFF). Angles can be
// set per shape in a JSON file: { "28": 240, "29": "0xF0" }.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/png_image.h"

namespace tools {

struct CollisionShapes {
    std::array<std::array<int8_t, 16>, 256> heights{};
    std::array<std::array<int8_t, 16>, 256> widths{};
    std::array<uint8_t, 256> angles{};
};

// One shape's solid mask, [y][x].
using ShapeMask = std::array<std::array<bool, 16>, 16>;

// Heights, widths and the default angle of one drawn shape. A column whose solid pixels
// are not one run touching the top or the bottom edge cannot be expressed and fails,
// naming `file`, the shape and the column.
void Collision_Measure(const ShapeMask& mask, const std::string& file, int shape,
                       int8_t heights[16], int8_t widths[16], uint8_t* angle);

CollisionShapes Collision_FromImage(const IndexedImage& image);

// Applies the angle overrides of a JSON text (named `file` in messages).
void Collision_OverrideAngles(CollisionShapes& shapes, const std::string& json_text,
                              const std::string& file);

} // namespace tools
