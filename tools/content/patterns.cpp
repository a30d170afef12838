// Cutting images into patterns and de-duplicating them.
#include "content/patterns.h"

#include <string>

#include "content/content_error.h"

namespace tools {

// Packs the pixels of indexed images into 32-byte patterns and gives equal patterns one number.
// Patterns_FromImage walks the cells and Pattern_FromImage fills each one, with Image_Nibble
// checking every pixel against the palette line. Pattern_Pixel and Pattern_SetPixel share the
// nibble layout, on which Pattern_Flip also relies. PatternSet::Add keeps the public list and the
// private index in step, so a pattern pushed onto the list directly would not be found by later
// calls.
uint8_t Image_Nibble(const IndexedImage& image, int x, int y, int line) {
    uint8_t index = image.At(x, y);
    if (index < 16) return index;
    if (index / 16 == line) return index % 16;
    std::string allowed =
        line == 0 ? "0..15"
                  : "0..15 or " + std::to_string(16 * line) + ".." + std::to_string(16 * line + 15);
    Content_Fail(image.file, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                 "index " + std::to_string(index) + " is outside palette line " +
                     std::to_string(line) + " (indices " + allowed + ")");
}

Pattern Pattern_FromImage(const IndexedImage& image, int x0, int y0, int line) {
    Pattern p{};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            int ix = x0 + x, iy = y0 + y;
            // Pixels past the right or bottom edge become 0, so a pattern may overhang the image
            // there. Nothing tests for negative coordinates: x0 and y0 must be 0 or more.
            uint8_t nibble =
                (ix < image.width && iy < image.height) ? Image_Nibble(image, ix, iy, line) : 0;
            Pattern_SetPixel(p, x, y, nibble);
        }
    return p;
}

std::vector<Pattern> Patterns_FromImage(const IndexedImage& image, int line) {
    if (image.width % 8 != 0 || image.height % 8 != 0)
        Content_Fail(image.file, "",
                     "is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                         " pixels; pattern art must be a whole number of 8x8 cells");
    std::vector<Pattern> out;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8)
            out.push_back(Pattern_FromImage(image, x, y, line));
    return out;
}

uint8_t Pattern_Pixel(const Pattern& p, int x, int y) {
    // Pixel (5, 2) lies in byte 2 * 4 + 5 / 2 = 10, in the low nibble because x is odd.
    uint8_t byte = p[size_t(y * 4 + x / 2)];
    return (x & 1) ? byte & 0x0F : byte >> 4;
}

void Pattern_SetPixel(Pattern& p, int x, int y, uint8_t nibble) {
    uint8_t& byte = p[size_t(y * 4 + x / 2)];
    // The other half of the byte is kept, so pixels can be set in any order.
    byte =
        (x & 1) ? uint8_t((byte & 0xF0) | (nibble & 0x0F)) : uint8_t((byte & 0x0F) | (nibble << 4));
}

Pattern Pattern_Flip(const Pattern& p, bool mirror_x, bool mirror_y) {
    Pattern out{};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            Pattern_SetPixel(out, mirror_x ? 7 - x : x, mirror_y ? 7 - y : y,
                             Pattern_Pixel(p, x, y));
    return out;
}

bool Pattern_IsEmpty(const Pattern& p) {
    for (uint8_t b : p)
        if (b) return false;
    return true;
}

void Patterns_RequireBlankFirst(const std::vector<Pattern>& patterns, const std::string& file) {
    if (patterns.empty() || !Pattern_IsEmpty(patterns[0]))
        Content_Fail(file, "cell (0, 0)",
                     "pattern 0 must be blank: every empty cell of a cleared plane shows it");
}

std::vector<uint8_t> Patterns_Bytes(const std::vector<Pattern>& patterns) {
    std::vector<uint8_t> out;
    for (const Pattern& p : patterns)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<Pattern> Patterns_FromBytes(const std::vector<uint8_t>& bytes) {
    // The division drops an incomplete last pattern: 70 bytes give 2 patterns.
    std::vector<Pattern> out(bytes.size() / 32);
    for (size_t i = 0; i < out.size(); i++)
        for (size_t j = 0; j < 32; j++)
            out[i][j] = bytes[i * 32 + j];
    return out;
}

uint16_t PatternSet::Add(const Pattern& p, bool match_flips, uint16_t* flip_bits) {
    if (flip_bits) *flip_bits = 0;
    for (int flips = 0; flips < (match_flips ? 4 : 1); flips++) {
        // The unflipped form is tried first, so an exact match gets no flip bits. Flipping the
        // pattern asked for, not the stored one, works because each flip undoes itself: the same
        // bits turn the stored pattern back into p.
        auto it = index_.find(flips ? Pattern_Flip(p, flips & 1, flips & 2) : p);
        if (it != index_.end()) {
            if (flip_bits)
                *flip_bits = uint16_t((flips & 1 ? 0x0800 : 0) | (flips & 2 ? 0x1000 : 0));
            return it->second;
        }
    }
    // Taken before the push, so it is the index the new pattern will have.
    uint16_t number = uint16_t(patterns.size());
    patterns.push_back(p);
    index_.emplace(p, number);
    return number;
}

} // namespace tools
