// Reading and writing PNG images for the content tools. Game art is drawn as indexed
// (palette) PNGs: every pixel names a colour index, which becomes a pattern nibble
// (and, through the image's palette, a colour word). Truecolour images are refused,
// because their colours cannot be mapped to indices without guessing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// An indexed image: one byte per pixel, row-major, plus the PNG's palette.
struct IndexedImage {
    std::string file; // where it was read from, for messages
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height colour indices
    std::vector<Rgb> palette;    // the PLTE entries

    uint8_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The largest source image, in both directions.
constexpr int kPngMaxSide = 4096;

// Reads an indexed PNG of any bit depth. Fails (ContentError naming the file) on a
// missing or damaged file, on one larger than kPngMaxSide either way (before anything
// is allocated for it), on warnings about its image data or structure (warnings about
// ancillary chunks are ignored), on a non-indexed image, and on a pixel whose index
// lies past the end of the palette (naming the pixel).
IndexedImage Png_ReadIndexed(const std::string& file);
// The same from the file's bytes, named `file` in messages. Every chunk must fit in
// the file, so that no chunk can make libpng allocate more than the file holds.
IndexedImage Png_ReadIndexedBytes(const std::string& bytes, const std::string& file);

// Writes an 8-bit indexed PNG (palette of up to 256 entries).
void Png_WriteIndexed(const std::string& file, const IndexedImage& image);

// Writes a 24-bit RGB PNG of width * height pixels, three bytes each.
void Png_WriteRgb(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace tools
