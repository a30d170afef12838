// 8x8 four-bit patterns cut from indexed images. A pattern is 32 bytes: 8 rows of 4
// bytes, top row first, the left pixel of each pair in the high nibble. A pixel's
// nibble is its colour within the palette line the art is drawn for: an image may use
// indices 0..15 directly, or the indices of its own line (16 * line .. 16 * line + 15)
// when its palette holds all four lines.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/png_image.h"

namespace tools {

using Pattern = std::array<uint8_t, 32>;

// The nibble of pixel (x, y) for palette line `line`; fails naming the pixel when its
// index belongs to another line.
uint8_t Image_Nibble(const IndexedImage& image, int x, int y, int line);

// The pattern whose top-left pixel is (x0, y0).
Pattern Pattern_FromImage(const IndexedImage& image, int x0, int y0, int line);

// Every 8x8 cell of the image, left to right, top to bottom. The image's width and
// height must be multiples of 8.
std::vector<Pattern> Patterns_FromImage(const IndexedImage& image, int line);

uint8_t Pattern_Pixel(const Pattern& p, int x, int y);
void Pattern_SetPixel(Pattern& p, int x, int y, uint8_t nibble);
Pattern Pattern_Flip(const Pattern& p, bool mirror_x, bool mirror_y);
bool Pattern_IsEmpty(const Pattern& p);

// Fails, naming `file` and its first cell, unless there is a first pattern and it is
// blank: art that loads at pattern 0 under a cleared plane must keep pattern 0 empty,
// since every name-table word 0 shows it.
void Patterns_RequireBlankFirst(const std::vector<Pattern>& patterns, const std::string& file);

std::vector<uint8_t> Patterns_Bytes(const std::vector<Pattern>& patterns);
std::vector<Pattern> Patterns_FromBytes(const std::vector<uint8_t>& bytes);

// A growing list of distinct patterns. Add returns the pattern's number and, when
// flipped matches are allowed, the name-table flip bits (0x0800 left-right, 0x1000
// top-bottom) under which the stored pattern shows the one asked for.
class PatternSet {
  public:
    std::vector<Pattern> patterns;

    uint16_t Add(const Pattern& p, bool match_flips, uint16_t* flip_bits);

  private:
    std::map<Pattern, uint16_t> index_;
};

} // namespace tools
