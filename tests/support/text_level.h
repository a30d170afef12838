// A small level drawn as text, for tests of terrain and of objects on it. Every
// character is one 16 x 16 block, row 0 at level y 0 and column 0 at level x 0:
//
//   ' ' or '.'  empty
//   '#'         full square, solid from above, below and the sides
//   '='         full square, solid from above only (a platform to jump through)
//   '/'         45-degree slope rising to the right;  '\' the same falling
//   '('  ')'    a gentle slope over two blocks, the lower half then the upper
//   '_'         the bottom half of a block (an 8-pixel step)
//
// TextLevel_Load fills LevelLayout, ChunkTable and BlockTable and points CollisionIndex
// at the blocks' shapes, as a level start leaves them; everything else in game RAM is
// untouched. The picture may be up to 1024 blocks wide and 128 high (the layout's 64 x 8
// chunks); each 16 x 16 block square that holds something gets a chunk of its own.
#pragma once
#include <cstdint>
#include <string_view>

// Block numbers of the text blocks in BlockTable and CollisionIndex.
enum TextBlock : uint8_t {
    kTextBlockNone = 0,
    kTextBlockFull = 1,
    kTextBlockSlope = 2, // x-flipped for '\'
    kTextBlockGentleLow = 3,
    kTextBlockGentleHigh = 4,
    kTextBlockHalf = 5,
};

// What one character stands for.
struct TextBlockKind {
    char symbol;
    uint8_t block; // TextBlock
    uint16_t bits; // solidity and mirror bits of the chunk word
    uint8_t shape; // collision shape of the block
};

// The legend above as a table; null when c is no block character.
const TextBlockKind* TextLevel_Kind(char c);

// Rows separated by '\n'; a leading newline is skipped, so a raw string literal can
// start on the line after its opening quote. Returns false (and loads nothing) when
// the picture has a character outside the legend or does not fit the layout.
bool TextLevel_Load(std::string_view picture);
