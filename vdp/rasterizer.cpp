// The frame rasterizer. Each screen line is composed in a line buffer of CRAM indices:
// plane B (which also lays down the backdrop), plane A, then the line's sprites, with
// the line's row of priority_buffer deciding which pixel may overwrite which. The planes
// come already decoded from the caches (caches.h), so a line reads each plane's pixels as
// one span at its scroll, and Compose_Planes (line_kernels.h) lays the two spans down
// in the widest vectors the processor has; the sprites read decoded pattern rows and are
// drawn sixteen pixels at a time in 128-bit vectors, so the inner loops carry no
// per-pixel branches. The finished line is converted to RGBA words by the widest
// conversion the processor has (line_kernels.h).
#include "vdp/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/host.h"
#include "vdp/caches.h"
#include "vdp/line_kernels.h"

static_assert(std::endian::native == std::endian::little,
              "pixels and pattern bytes are packed with the leftmost in the lowest byte");

namespace {
using vdp::kMargin;
using vdp::kScreenHeight;
using vdp::kScreenWidth;

// Output intensity of each 3-bit colour level.
constexpr uint32_t ColourLevels[8] = {0, 52, 87, 116, 144, 172, 206, 255};

// The CRAM indices of the line being composed, one per buffer column (margins included).
uint8_t LineColours[vdp::kRowPixels];

uint16_t Read16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Sixteen pixels, one per byte: two cells side by side. Portable vector types, which the
// compiler maps onto the machine's 128-bit registers.
using Pixels16 = uint8_t __attribute__((vector_size(16)));
using Words2 = uint64_t __attribute__((vector_size(16)));

Pixels16 Load16(const uint8_t* p) {
    Pixels16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store16(uint8_t* p, Pixels16 v) {
    std::memcpy(p, &v, sizeof v);
}

Pixels16 Broadcast(uint8_t value) {
    Pixels16 v;
    std::memset(&v, value, sizeof v);
    return v;
}

// Pixels composed per line: the visible ones rounded up to whole vectors. The two past
// the right edge land in the margin.
constexpr int kSpanPixels = vdp::kComposePixels;
static_assert(kSpanPixels >= kScreenWidth);
static_assert(kMargin + kSpanPixels <= vdp::kRowPixels);

// Where plane spans that wrap round the plane's right edge are put together; pieces are
// copied in whole vectors, so up to 15 bytes past a piece are written (and then
// overwritten by the next piece or left unused).
uint8_t WrappedSpanA[kSpanPixels + 16];
uint8_t WrappedSpanB[kSpanPixels + 16];

// Copies count bytes as whole 16-byte vectors: reads and writes up to 15 bytes more.
void CopyVectors(uint8_t* to, const uint8_t* from, uint32_t count) {
    for (uint32_t k = 0; k < count; k += 16)
        Store16(to + k, Load16(from + k));
}

// A cell number wrapped into 0..size-1 as the unsigned remainder of its 64-bit
// sign-extension; for the power-of-two sizes the game uses, the plain wrap-around, found
// without a division.
uint32_t WrapCell(int cell, uint32_t size) {
    if ((size & (size - 1)) == 0) return static_cast<uint32_t>(cell) & (size - 1);
    return static_cast<uint32_t>(static_cast<uint64_t>(int64_t{cell}) % size);
}

// The plane's decoded pixels of screen columns 0..kSpanPixels-1 on one line, for h the
// negated horizontal scroll value and v the plane line (both 16-bit). A span that runs past the
// plane's right edge is assembled from the pieces of the plane line in wrapped.
const uint8_t* PlaneSpan(vdp::PlanePicture plane, uint16_t h, uint16_t v, uint8_t* wrapped) {
    const uint32_t width = Vdp.plane_width;
    const uint32_t height = Vdp.plane_height;
    const uint32_t column = WrapCell(static_cast<int16_t>(h) >> 3, width);
    const uint32_t row = WrapCell(static_cast<int16_t>(v) >> 3, height);
    const uint8_t* line = plane.pixels + size_t{8 * row + (v & 7)} * plane.pitch;
    const uint32_t start = 8 * column + (h & 7);
    if (plane.pitch - start >= kSpanPixels) return line + start;
    uint32_t done = plane.pitch - start;
    CopyVectors(wrapped, line + start, done);
    while (done < kSpanPixels) {
        const uint32_t piece = std::min<uint32_t>(plane.pitch, kSpanPixels - done);
        CopyVectors(wrapped + done, line, piece);
        done += piece;
    }
    return wrapped;
}

// The line kernels of this processor, chosen once.
const vdp::KernelPath Kernels = vdp::KernelPath_Best();

void DrawLine(int y) {
    uint8_t* priority = Vdp.priority_buffer[y];
    const uint8_t* scroll = &Vdp.vram[Vdp.hscroll_base + 4 * y];
    const auto scroll_a = static_cast<int16_t>(Read16(scroll));
    const auto scroll_b = static_cast<int16_t>(Read16(scroll + 2));
    const uint8_t backdrop = Vdp.backdrop_colour & (vdp::kCramColours - 1);

    const vdp::PlanePicture plane_a = vdp::Caches_PlaneA();
    const vdp::PlanePicture plane_b = vdp::Caches_PlaneB();
    if (plane_a.pixels != nullptr && plane_b.pixels != nullptr) {
        const uint8_t* span_b = PlaneSpan(plane_b, static_cast<uint16_t>(-scroll_b),
                                          static_cast<uint16_t>(y + Vdp.vscroll_b), WrappedSpanB);
        const uint8_t* span_a = PlaneSpan(plane_a, static_cast<uint16_t>(-scroll_a),
                                          static_cast<uint16_t>(y + Vdp.vscroll_a), WrappedSpanA);
        vdp::Compose_Planes(Kernels, LineColours + kMargin, priority + kMargin, span_b, span_a,
                            backdrop);
    } else {
        // No plane can be drawn without a size (only before the registers are first set).
        std::memset(LineColours + kMargin, backdrop, kScreenWidth);
        std::memset(priority + kMargin, 0, kScreenWidth);
    }

    const SpriteLineList& list = Vdp.line_sprites[y];
    for (unsigned i = 0; i < list.count; ++i)
        VDP_RenderSpriteLine(LineColours, priority, list.sprites[i], y);

    vdp::Convert_Indices(Kernels, LineColours + kMargin, &Vdp.frame_buffer[y][kMargin],
                         kScreenWidth);
}

// Line i lies above the split line R. A negative R counts as below every line.
bool AboveSplit(int i) {
    return static_cast<uint32_t>(i) < static_cast<uint32_t>(int32_t{Vdp.raster_line});
}
} // namespace

namespace {
// Where one sprite entry's part on screen line y takes its patterns from.
struct SpriteRow {
    int w;            // width in cells
    int sx;           // left edge on screen
    uint16_t tile;    // the entry's name-table word
    uint16_t pattern; // pattern of the first cell drawn
    int step;         // from one cell's pattern to the next
    unsigned fine;    // pattern row
};

// False when the entry lies wholly left or right of the screen.
bool SpriteRowAt(const uint8_t* entry, int y, SpriteRow& out) {
    const uint16_t top = Read16(entry);
    const uint16_t size_link = Read16(entry + 2);
    out.tile = Read16(entry + 4);
    const auto sx = static_cast<int16_t>(Read16(entry + 6) - 128);
    out.w = ((size_link >> 10) & 3) + 1;
    const int h = ((size_link >> 8) & 3) + 1;
    if (sx <= -8 * out.w || sx >= kScreenWidth) return false;
    out.sx = sx;

    // The sprite's own line. Within a frame it is 0..8h-1 unless the raster callback moved
    // the entry; every step below stays 16-bit so that such a line is still drawn safely.
    const auto r = static_cast<uint16_t>(y + 128 - top);
    auto cellrow = static_cast<uint16_t>(r >> 3);
    out.fine = r & 7;
    if (out.tile & 0x1000) {
        cellrow = static_cast<uint16_t>(h - 1 - cellrow);
        out.fine = 7 - out.fine;
    }
    const bool flip = out.tile & 0x0800;
    out.pattern =
        static_cast<uint16_t>((out.tile & 0x7FF) + cellrow + (flip ? (out.w - 1) * h : 0));
    out.step = flip ? -h : h;
    return true;
}

// The VRAM address of a cell's pattern; one past the end reports the fault, as the VDP's
// pattern look-up does.
uint32_t SpritePatternAddress(SpriteRow& row) {
    const uint16_t pattern = row.pattern;
    row.pattern = static_cast<uint16_t>(row.pattern + row.step);
    return pattern < 0x800 ? pattern * 32u : VDP_GetPatternAddress(pattern);
}

// What a drawn line does apart from its pixels: the pattern look-ups of its sprites.
void PassOverLine(int y) {
    const SpriteLineList& list = Vdp.line_sprites[y];
    for (unsigned i = 0; i < list.count; ++i) {
        SpriteRow row;
        if (!SpriteRowAt(list.sprites[i], y, row)) continue;
        for (int cell = 0; cell < row.w; ++cell)
            SpritePatternAddress(row);
    }
}
} // namespace

void VDP_RenderSpriteLine(uint8_t* colour_row, uint8_t* priority_row, const uint8_t* entry, int y) {
    SpriteRow row;
    if (!SpriteRowAt(entry, y, row)) return;
    const bool flip = row.tile & 0x0800;
    // The marks that keep this sprite out, and its palette line, in every pixel.
    const Pixels16 blocking = Broadcast((row.tile & 0x8000) ? 2 : 3);
    const Pixels16 palette = Broadcast(static_cast<uint8_t>((row.tile >> 9) & 0x30));

    // Cells go in pairs; the odd cell of an odd width is paired with a transparent one,
    // which leaves the eight pixels after the sprite as they were.
    uint8_t* c = colour_row + kMargin + row.sx;
    uint8_t* p = priority_row + kMargin + row.sx;
    for (int cell = 0; cell < row.w; cell += 2, c += 16, p += 16) {
        uint64_t rows[2] = {0, 0};
        for (int half = 0; half < 2 && cell + half < row.w; ++half) {
            rows[half] = vdp::DecodedRows[SpritePatternAddress(row) / 4 + row.fine];
            if (flip) rows[half] = __builtin_bswap64(rows[half]);
        }
        if ((rows[0] | rows[1]) == 0) continue;
        const auto pixels = reinterpret_cast<Pixels16>(Words2{rows[0], rows[1]});
        const auto opaque = reinterpret_cast<Pixels16>(pixels != 0);
        const Pixels16 old = Load16(p);
        const Pixels16 draw = opaque & reinterpret_cast<Pixels16>((old & blocking) == 0);
        Store16(c, (Load16(c) & ~draw) | ((pixels | palette) & draw));
        Store16(p, old | (opaque & 2));
    }
}

void VDP_BuildLineSprites() {
    const uint8_t* table = &Vdp.vram[Vdp.sprite_base];
    unsigned k = 0;
    for (int visit = 0; visit < 64; ++visit) {
        const uint8_t* entry = table + 8 * k;
        const uint16_t top = Read16(entry);
        const uint16_t size_link = Read16(entry + 2);
        const int w = ((size_link >> 10) & 3) + 1;
        const int h = ((size_link >> 8) & 3) + 1;
        const int first = top >= 128 ? top - 128 : 0;
        const int end = std::min(top - 128 + 8 * h, kScreenHeight);
        for (int line = first; line < end; ++line) {
            SpriteLineList& list = Vdp.line_sprites[line];
            list.width_cells = static_cast<uint16_t>(list.width_cells + w);
            if (list.width_cells <= vdp::kLineSpriteMax) list.sprites[list.count++] = entry;
        }
        k = size_link & 0x3F;
        if (k == 0) break;
    }
}

void VDP_ConvertPalette() {
    for (unsigned i = 0; i < vdp::kCramColours; ++i) {
        const uint16_t c = Vdp.cram[i];
        Vdp.colour_table[i] = ColourLevels[(c >> 1) & 7] << 24 | ColourLevels[(c >> 5) & 7] << 16 |
                              ColourLevels[(c >> 9) & 7] << 8 | 0xFF;
    }
    vdp::Convert_SetColours(Kernels, Vdp.colour_table);
}

namespace {
// Every line of a frame through line(y), with the raster split: the callback runs before
// the first line at or below the split line, and again if it moved the split further down;
// each run is followed by at least one line, and none runs after the last line. resync
// brings what the lines read up to date after a callback.
template <typename Line, typename Resync> void WalkLines(Line line, Resync resync) {
    for (SpriteLineList& list : Vdp.line_sprites) {
        list.count = 0;
        list.width_cells = 0;
    }
    VDP_BuildLineSprites();
    resync();

    int i = 0;
    const auto split = static_cast<uint16_t>(Vdp.raster_line);
    if (split != 0 && split < kScreenHeight) {
        for (;;) {
            while (i < kScreenHeight && AboveSplit(i))
                line(i++);
            if (i >= kScreenHeight) return;
            if (Vdp.raster_callback) Vdp.raster_callback();
            resync();
            if (!AboveSplit(i)) break;
        }
    }
    while (i < kScreenHeight)
        line(i++);
}
} // namespace

void VDP_RasterizeFrame() {
    WalkLines(DrawLine, [] {
        VDP_ConvertPalette();
        vdp::Caches_Sync();
    });
}

void VDP_PassOverFrame() {
    WalkLines(PassOverLine, [] {});
}

void VDP_RenderFrame() {
    if (ActiveHost.wants_picture == nullptr || ActiveHost.wants_picture())
        VDP_RasterizeFrame();
    else
        VDP_PassOverFrame();
    if (Vdp.frame_callback) Vdp.frame_callback();
    ActiveHost.present(&Vdp.frame_buffer[0][kMargin]);
    if (ActiveHost.poll_events()) {
        ActiveHost.shutdown();
        std::exit(0);
    }
}
