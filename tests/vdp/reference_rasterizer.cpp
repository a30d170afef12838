// The literal rasterizer used as the yardstick of the differential tests: sprite lists
// from the link chain, colours converted per split, and each line drawn pixel by pixel
// with the priority marks, exactly as the machine is described to behave. Two mends are
// built in, as in the real one: the chain walk stops after 64 visits, and the raster
// callback never runs after the last line.
#include "reference_rasterizer.h"

#include <cstring>

namespace {
// Draws a whole frame from the current VDP state. Sprite lists are built once, before the first
// line, and the palette is converted at the start and again after each raster callback, so a
// callback's colour and scroll changes reach the lines below it while the choice of sprites per
// line stays. Each line is layered backdrop, plane B, plane A, sprites, with a priority byte per
// pixel shared between layers: bit 0 is set by a plane pixel of a priority cell, bit 1 by a sprite
// pixel. The lists and colours are file-wide, so one frame is drawn at a time.
constexpr int kLines = vdp::kScreenHeight;
constexpr int kWidth = vdp::kScreenWidth;
constexpr int kMargin = vdp::kMargin;
constexpr uint32_t kLevels[8] = {0, 52, 87, 116, 144, 172, 206, 255};

struct RefLineList {
    // Every sprite is at least one cell wide, so the 40-cell limit also keeps count within these
    // 40 slots.
    const uint8_t* sprites[40];
    unsigned count;
    unsigned width_cells;
};

RefLineList RefLists[kLines];
uint32_t RefColours[64];

uint16_t Word(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// floor(n / 8) without relying on shifts of negative numbers.
int64_t FloorDiv8(int64_t n) {
    int64_t q = n / 8;
    // Division truncates toward zero: -3 / 8 is 0 and becomes -1, while -8 / 8 is exact and stays
    // -1.
    if (n % 8 != 0 && n < 0) q -= 1;
    return q;
}

void ConvertColours() {
    for (int i = 0; i < 64; ++i) {
        const unsigned c = Vdp.cram[i];
        RefColours[i] = kLevels[(c >> 1) & 7] << 24 | kLevels[(c >> 5) & 7] << 16 |
                        kLevels[(c >> 9) & 7] << 8 | 0xFF;
    }
}

void BuildLists() {
    std::memset(RefLists, 0, sizeof RefLists);
    unsigned k = 0;
    int visits = 0;
    do {
        const uint8_t* entry = &Vdp.vram[Vdp.sprite_base + 8 * k];
        const unsigned top = Word(entry);
        const unsigned size_link = Word(entry + 2);
        const int w = static_cast<int>((size_link >> 10) & 3) + 1;
        const int h = static_cast<int>((size_link >> 8) & 3) + 1;
        const int first = top >= 128 ? static_cast<int>(top) - 128 : 0;
        int end = static_cast<int>(top) - 128 + 8 * h;
        if (end > kLines) end = kLines;
        for (int line = first; line < end; ++line) {
            // The width is added before the test, so a sprite that does not fit still uses up the
            // line: at 38 cells a 4-cell sprite makes 42, and a 1-cell sprite after it is dropped
            // too. Sprites off the screen sideways count as well.
            RefLists[line].width_cells += w;
            if (RefLists[line].width_cells <= 40)
                RefLists[line].sprites[RefLists[line].count++] = entry;
        }
        k = size_link & 0x3F;
        ++visits;
    } while (k != 0 && visits < 64);
}

// Pixel k (0 = leftmost on screen) of a pattern row, with the cell's horizontal flip.
unsigned RowPixel(const uint8_t* row, int k, bool hflip) {
    const int n = hflip ? 7 - k : k;
    const uint8_t b = row[n / 2];
    return n % 2 == 0 ? b >> 4 : b & 15;
}

void PlaneLine(uint32_t* frame, uint8_t* priority, const uint8_t* table, uint16_t h, uint16_t v) {
    const uint64_t width = Vdp.plane_width;
    const uint64_t height = Vdp.plane_height;
    if (width == 0 || height == 0) return;
    // Starts up to 7 pixels left of the screen; the margins take the overhang on both sides.
    int x = -(h & 7);
    const auto sh = static_cast<int16_t>(h);
    const auto sv = static_cast<int16_t>(v);
    // A negative quotient wraps through unsigned arithmetic: -1 modulo a width of 64 gives column
    // 63.
    uint64_t column = static_cast<uint64_t>(FloorDiv8(sh)) % width;
    const uint64_t row = static_cast<uint64_t>(FloorDiv8(sv)) % height;
    const int fine = v & 7;
    while (x < kWidth) {
        const unsigned word = Word(table + 2 * (row * width + column));
        const unsigned pattern = word & 0x7FF;
        const unsigned line = (word >> 13) & 3;
        const unsigned prio = (word >> 15) & 1;
        const bool hflip = (word >> 11) & 1;
        const bool vflip = (word >> 12) & 1;
        const int fy = vflip ? 7 - fine : fine;
        const uint8_t* bytes = &Vdp.vram[pattern * 32 + fy * 4];
        for (int k = 0; k < 8; ++k) {
            const unsigned c = RowPixel(bytes, k, hflip);
            if (c == 0) continue;
            const int at = kMargin + x + k;
            const uint8_t old = priority[at];
            priority[at] = static_cast<uint8_t>(old | prio);
            // The test uses the mark from before this pixel, so a cell's own priority bit does not
            // hide it.
            if ((old & 1) == 0) frame[at] = RefColours[16 * line + c];
        }
        x += 8;
        column = (column + 1) % width;
    }
}

void SpriteLine(uint32_t* frame, uint8_t* priority, const uint8_t* entry, int y) {
    const unsigned top = Word(entry);
    const unsigned size_link = Word(entry + 2);
    const unsigned tile = Word(entry + 4);
    const int sx = static_cast<int16_t>(static_cast<uint16_t>(Word(entry + 6) - 128));
    const int w = static_cast<int>((size_link >> 10) & 3) + 1;
    const int h = static_cast<int>((size_link >> 8) & 3) + 1;
    if (sx <= -8 * w || sx >= kWidth) return;
    const auto r = static_cast<uint16_t>(y + 128 - static_cast<int>(top));
    uint16_t cellrow = r >> 3;
    int fine = r & 7;
    if (tile & 0x1000) {
        cellrow = static_cast<uint16_t>(h - 1 - cellrow);
        fine = 7 - fine;
    }
    const bool hflip = tile & 0x0800;
    uint16_t pattern;
    int step;
    if (!hflip) {
        pattern = static_cast<uint16_t>((tile & 0x7FF) + cellrow);
        step = h;
    } else {
        // Patterns run down each column, so the next column is h further on. Flipped, the walk
        // goes from the last column back: for 3 x 2 cells the offsets are 4, 2, 0.
        pattern = static_cast<uint16_t>((tile & 0x7FF) + cellrow + (w - 1) * h);
        step = -h;
    }
    // A priority sprite yields only to earlier sprites, others also to marked plane pixels.
    const unsigned mask = (tile & 0x8000) ? 2 : 3;
    const unsigned line = (tile >> 13) & 3;
    for (int cell = 0, x = sx; cell < w; ++cell, x += 8) {
        const uint32_t address = VDP_GetPatternAddress(pattern);
        const uint8_t* bytes = &Vdp.vram[address + fine * 4];
        for (int k = 0; k < 8; ++k) {
            const unsigned c = RowPixel(bytes, k, hflip);
            if (c == 0) continue;
            const int at = kMargin + x + k;
            const uint8_t old = priority[at];
            // Marked even where a plane hides it, so a sprite later in the chain cannot show
            // through at that pixel.
            priority[at] = static_cast<uint8_t>(old | 2);
            if ((old & mask) == 0) frame[at] = RefColours[16 * line + c];
        }
        pattern = static_cast<uint16_t>(pattern + step);
    }
}

void DrawLine(ReferencePicture& picture, int y) {
    uint32_t* frame = picture.frame[y];
    uint8_t* priority = picture.priority[y];
    for (int x = 0; x < kWidth; ++x) {
        // Only the visible span is reset; the margins keep what earlier drawing left.
        frame[kMargin + x] = RefColours[Vdp.backdrop_colour & 63];
        priority[kMargin + x] = 0;
    }
    const uint8_t* scroll = &Vdp.vram[Vdp.hscroll_base + 4 * y];
    const auto scroll_a = static_cast<int16_t>(Word(scroll));
    const auto scroll_b = static_cast<int16_t>(Word(scroll + 2));
    PlaneLine(frame, priority, &Vdp.vram[Vdp.plane_b_base], static_cast<uint16_t>(-scroll_b),
              static_cast<uint16_t>(y + Vdp.vscroll_b));
    PlaneLine(frame, priority, &Vdp.vram[Vdp.plane_a_base], static_cast<uint16_t>(-scroll_a),
              static_cast<uint16_t>(y + Vdp.vscroll_a));
    for (unsigned i = 0; i < RefLists[y].count; ++i)
        SpriteLine(frame, priority, RefLists[y].sprites[i], y);
}

// i < R with R sign-extended and compared unsigned: a negative R is below every line.
bool Before(int i) {
    return static_cast<uint64_t>(i) < static_cast<uint64_t>(static_cast<int64_t>(Vdp.raster_line));
}
} // namespace

void Reference_RasterizeFrame(ReferencePicture& picture) {
    BuildLists();
    ConvertColours();
    int i = 0;
    const auto r = static_cast<uint16_t>(Vdp.raster_line);
    if (r > 223 || r == 0) {
        for (; i < kLines; ++i)
            DrawLine(picture, i);
        return;
    }
    for (;;) {
        if (i >= kLines) return;
        while (Before(i) && i < kLines)
            DrawLine(picture, i++);
        if (i >= kLines) return; // mend: no split after the last line
        if (Vdp.raster_callback) Vdp.raster_callback();
        ConvertColours();
        if (Before(i)) continue;
        for (; i < kLines; ++i)
            DrawLine(picture, i);
        return;
    }
}
