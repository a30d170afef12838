// zorvan-sheet: contact sheets of the compiled art, drawn from the very tables the game
// is built with and decoded by the game's own decoder.
//   zorvan-sheet NAME OUT.png [--palette N] [--line L]
// NAME is a tile-art stream (e.g. ArtList4_3Art): every pattern, numbered, 16 to a
// row; a table of raw patterns (e.g. ArtAnimFramesB): every pattern, one frame to a
// row; or a sprite's mappings (e.g. RingMappings): every frame drawn around its
// origin (the cross), numbered. Colours come from entry N of the palette table (default
// 3, line 0); pattern art uses palette line L (default: the palette's first line), and
// a sprite's pieces are drawn L lines on from their own, as an object whose art_tile
// names line L draws them (default 0).
// Colour 0 shows as a dark checker, so transparent pixels stand out.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assets/decomp.h"
#include "assets/format/bytes.h"
#include "assets/format/mappings.h"
#include "content/colour.h"
#include "content/command_line.h"
#include "content/output_file.h"
#include "content/png_image.h"
#include "game/palette/palette.h"
#include "sheet/sheet_tables.h"
#include "vdp/vdp.h"

namespace {

constexpr int kScale = 3;

// 3x5 digits, one row of three bits per line, top first.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                  0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgb;

    Canvas(int w, int h) : width(w), height(h), rgb(size_t(w) * size_t(h) * 3, 0) {
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                Put(x, y, tools::Rgb{24, 24, 32});
    }
    void Put(int x, int y, tools::Rgb c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    void Number(int x, int y, int n, tools::Rgb c) {
        std::string text = std::to_string(n);
        for (size_t i = 0; i < text.size(); i++)
            for (int r = 0; r < 5; r++)
                for (int b = 0; b < 3; b++)
                    if ((kDigits[text[i] - '0'] >> ((4 - r) * 3 + (2 - b))) & 1)
                        Put(x + int(i) * 4 + b, y + r, c);
    }
};

struct Colours {
    tools::Rgb cram[64];
};

// Pixel of pattern `number` in VRAM at (x, y), honouring mirror flags.
uint8_t VramPixel(int number, int x, int y) {
    const uint8_t* p = &Vdp.vram[(number & 0x7FF) * 32];
    uint8_t byte = p[y * 4 + x / 2];
    return (x & 1) ? byte & 15 : byte >> 4;
}

void DrawPattern(Canvas& c, const Colours& colours, int number, int line, bool mx, bool my, int ox,
                 int oy) {
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            uint8_t v = VramPixel(number, mx ? 7 - x : x, my ? 7 - y : y);
            if (v == 0) continue;
            for (int sy = 0; sy < kScale; sy++)
                for (int sx = 0; sx < kScale; sx++)
                    c.Put(ox + x * kScale + sx, oy + y * kScale + sy, colours.cram[line * 16 + v]);
        }
}

void Checker(Canvas& c, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            c.Put(x0 + x, y0 + y,
                  ((x / 4 + y / 4) & 1) ? tools::Rgb{44, 44, 56} : tools::Rgb{36, 36, 46});
}

int PatternSheet(const SheetTable& t, const Colours& colours, int line, const std::string& out) {
    int count = 0, columns = 16;
    VDP_SeekVRAM(0);
    if (t.art_raw) {
        count = t.patterns;
        columns = t.per_row > 0 ? t.per_row : 16;
        VDP_WriteVRAM(t.art, uint32_t(count) * 32);
    } else {
        count = Bytes_ReadBE16(t.art) & 0x7FFF;
        Decomp_TileArt(t.art);
    }
    const int cell = 8 * kScale + 4, label = 8;
    int rows = (count + columns - 1) / columns;
    Canvas c(columns * cell + 4, rows * (cell + label) + 4);
    for (int i = 0; i < count; i++) {
        int x = 4 + (i % columns) * cell, y = 4 + (i / columns) * (cell + label);
        c.Number(x, y, i, {200, 200, 200});
        Checker(c, x, y + label, 8 * kScale, 8 * kScale);
        DrawPattern(c, colours, i, line, false, false, x, y + label);
    }
    tools::Png_WriteRgb(out, c.width, c.height, c.rgb);
    std::printf("%s: %d patterns\n", t.name, count);
    return 0;
}

int FrameSheet(const SheetTable& t, const Colours& colours, int line, const std::string& out) {
    std::memset(Vdp.vram, 0, sizeof Vdp.vram);
    VDP_InvalidateCaches();
    VDP_SeekVRAM(0);
    if (t.art_raw) {
        // Raw patterns: as many as VRAM holds below the tables (the mappings say which
        // are used).
        VDP_WriteVRAM(t.art, 0xC000);
    } else {
        Decomp_TileArt(t.art);
    }
    // With cues, each frame's patterns are gathered at pattern 0 before it is drawn, as
    // the game gathers them in its pattern buffer.
    std::vector<uint8_t> art(Vdp.vram, Vdp.vram + 0xC000);
    auto load_frame = [&](int f) {
        if (!t.cues) return;
        const uint8_t* cue = t.cues + Bytes_ReadBE16(t.cues + 2 * f);
        uint32_t to = 0;
        for (int i = 0; i < cue[0]; i++) {
            uint16_t w = Bytes_ReadBE16(cue + 1 + 2 * i);
            uint32_t bytes = ((w >> 12) + 1u) * 32u, from = (w & 0x7FFu) * 32u;
            if (from + bytes <= art.size() && to + bytes <= 0xC000)
                std::memcpy(Vdp.vram + to, &art[from], bytes);
            to += bytes;
        }
        VDP_InvalidateCaches();
    };
    const uint8_t* m = t.mappings;
    int frames = Bytes_ReadBE16(m) / 2;
    auto frame_at = [&](int f) { return Mapping_Frame(m, f); };
    // One box size for all frames: the extent of every piece around the origin.
    int x0 = -8, y0 = -8, x1 = 8, y1 = 8;
    for (int f = 0; f < frames; f++) {
        const uint8_t* frame = frame_at(f);
        for (int p = 0; p < frame[0]; p++) {
            const MappingPiece piece = Mapping_ReadPiece(frame + 1 + p * kMappingPieceBytes);
            x0 = std::min(x0, int(piece.x)), y0 = std::min(y0, int(piece.y));
            x1 = std::max(x1, piece.x + piece.width * 8);
            y1 = std::max(y1, piece.y + piece.height * 8);
        }
    }
    const int box_w = (x1 - x0) * kScale, box_h = (y1 - y0) * kScale, label = 8;
    const int columns = std::max(1, 1200 / (box_w + 4));
    int rows = (frames + columns - 1) / columns;
    Canvas c(std::min(columns, frames) * (box_w + 4) + 4, rows * (box_h + label + 4) + 4);
    for (int f = 0; f < frames; f++) {
        int bx = 4 + (f % columns) * (box_w + 4), by = 4 + (f / columns) * (box_h + label + 4);
        c.Number(bx, by, f, {200, 200, 200});
        Checker(c, bx, by + label, box_w, box_h);
        int cx = bx - x0 * kScale, cy = by + label - y0 * kScale;
        const uint8_t* frame = frame_at(f);
        load_frame(f);
        // Pieces are listed front first: draw them back to front.
        for (int p = frame[0] - 1; p >= 0; p--) {
            const MappingPiece piece = Mapping_ReadPiece(frame + 1 + p * kMappingPieceBytes);
            int top = piece.y, left = piece.x;
            int w = piece.width, h = piece.height;
            uint16_t word = piece.pattern;
            bool mx = word & 0x0800, my = word & 0x1000;
            for (int col = 0; col < w; col++)
                for (int row = 0; row < h; row++) {
                    int dc = mx ? w - 1 - col : col, dr = my ? h - 1 - row : row;
                    DrawPattern(c, colours, (word & 0x7FF) + col * h + row,
                                ((word >> 13) + line) & 3, mx, my, cx + (left + dc * 8) * kScale,
                                cy + (top + dr * 8) * kScale);
                }
        }
        for (int d = -3; d <= 3; d++)
            c.Put(cx + d, cy, {255, 64, 64}), c.Put(cx, cy + d, {255, 64, 64});
    }
    tools::Png_WriteRgb(out, c.width, c.height, c.rgb);
    std::printf("%s: %d frames\n", t.name, frames);
    return 0;
}

int Sheet(const tools::CommandLine& cli) {
    int palette = int(cli.Int("palette", 3));
    int line = int(cli.Int("line", -1));
    const std::string& name = cli.Args()[0];
    const std::string& out = cli.Args()[1];
    std::string error;
    if (!tools::Output_Check(out, error)) throw tools::UsageError(error);
    // The entry as the game's palette table gives it.
    const PaletteEntry& entry = PaletteTable[palette];
    const int first = int(entry.destination - Palette);
    Colours colours{};
    for (int i = 0; i < int(entry.count); i++) {
        const uint8_t* w = entry.source + 2 * i;
        colours.cram[first + i] = tools::Colour_Rgb(Bytes_ReadBE16(w));
    }
    for (const SheetTable* t = kSheetTables; t->name; t++) {
        if (std::string(t->name) != name) continue;
        if (t->mappings) return FrameSheet(*t, colours, line < 0 ? 0 : line, out);
        return PatternSheet(*t, colours, line < 0 ? first / 16 : line, out);
    }
    std::string known;
    for (const SheetTable* t = kSheetTables; t->name; t++)
        known += std::string(" ") + t->name;
    throw tools::UsageError("no compiled art named " + name + "; known:" + known);
}

} // namespace

int main(int argc, char** argv) {
    return tools::Tool_Main("zorvan-sheet", [&] {
        tools::CommandLine cli("zorvan-sheet",
                               "zorvan-sheet NAME OUT.png [--palette N] [--line L]");
        cli.Number("palette", 0, kPaletteCount - 1, "entry of the palette table (default 3)");
        cli.Number("line", 0, 3,
                   "palette line of pattern art (default: the palette's first); for a sprite, "
                   "the art_tile's line (default 0)");
        cli.Positional(2, 2);
        if (!cli.Parse(argc, argv)) return 0;
        return Sheet(cli);
    });
}
