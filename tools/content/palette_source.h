// Palette sources: the colours of a palette table entry, as the first `count` entries of
// an indexed PNG's palette, or as a JSON file:
//   { "lines": [ ["#RRGGBB", ... 16 colours], ... ] }        lines of 16 colours
//   { "colours": ["#RRGGBB", ...] }                           a flat list
//   { "fill": "#RRGGBB", "count": 64 }                        one colour repeated
//   { "parts": ["line0.json", "zone0.json"] }                 other sources, one after another
// Each colour is rounded to the nearest colour word.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The colours of one palette buffer: four lines of 16.
constexpr size_t kPaletteColours = 64;

// The colour words of a source; `read` collects every file read (for depfiles).
std::vector<uint16_t> Palette_Read(const std::string& file, std::vector<std::string>* read);

// "#RRGGBB" to a colour word; fails naming `file` and `place`.
uint16_t Palette_ParseColour(const std::string& text, const std::string& file,
                             const std::string& place);

} // namespace tools
