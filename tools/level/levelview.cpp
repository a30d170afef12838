// zorvan-levelview ZONE ACT OUT.png [--collision] [--objects] [--backdrop] [--scale N]
//                  [--zoom N] [--region X,Y,W,H] [--route FILE]
// (--help lists the options; a bad argument exits with status 2 before anything is drawn)
// Renders a whole act to one picture from the compiled tables, the way the game shows
// it: the level is loaded with the game's own loaders (chunks, blocks, layouts), the
// zone's art lists are decoded into VRAM by the game's tile-art decoder (the first
// zone's animated slots get their first frames), the colours are the zone's palette,
// and each pixel is looked up through layout, chunk word, block cell word and pattern
// with every mirror applied. The background is drawn behind the
// foreground from the background layout (not scrolled, repeated; the first zone's
// one-chunk background placed where a camera resting on the ground would show it),
// low-priority cells under high ones; --backdrop leaves it out (only the backdrop colour
// shows behind the act, which reads better in a scaled-down picture of a whole act, since
// in play each act shows one fixed window of its background). --collision tints every solid block
// by its solidity bits (red: all sides, green: floors only, orange: walls and ceilings only) where
// its shape is solid.
// --objects draws the act's placed objects over it (levelview_objects.h): each in the
// frame it rests in, in its palette line, or as a box of its kind's size and colour
// with its id while its kind has no mappings.
// --scale N draws every Nth pixel (a smaller picture for quick looks and tests);
// --region X,Y,W,H draws only that part of the act (it must lie inside the act), --zoom
// N enlarges each pixel.
// --route FILE draws the hero's path along a stored route (content/routes/) over the act
// as a line, from a replay of the route from the act's start.
// VDP range faults print their usual line ("...: Out-of-bounds") on standard output.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/art_queue.h"
#include "assets/data/anim_art.h"
#include "assets/data/art_streams.h"
#include "assets/data/collision_shapes.h"
#include "assets/data/zone_tables.h"
#include "assets/decomp.h"
#include "assets/format/bytes.h"
#include "content/colour.h"
#include "content/command_line.h"
#include "content/content_error.h"
#include "content/output_file.h"
#include "content/png_image.h"
#include "game/level/level_load.h"
#include "game/level/level_tables.h"
#include "game/palette/palette.h"
#include "levelview_objects.h"
#include "platform/game_main.h"
#include "route/route_play.h"
#include "vdp/vdp.h"

namespace {

struct View {
    int zone = 0;
    int act = 0;
    bool collision = false;
    bool objects = false;
    bool backdrop_only = false; // no background layout behind the act
    int scale = 1;
    bool region_given = false;
    int region[4] = {0, 0, 0, 0}; // x, y, width, height in level pixels
    int zoom = 1;
    std::vector<RoutePoint> route; // the hero's position frame by frame, when asked for
};

// The route's path as a line three output pixels wide over the picture.
void DrawRoute(const View& v, int x0, int y0, int64_t w, int64_t h, std::vector<uint8_t>& rgb) {
    auto plot = [&](int64_t ox, int64_t oy) {
        for (int64_t dy = -1; dy <= 1; dy++)
            for (int64_t dx = -1; dx <= 1; dx++) {
                const int64_t px = ox + dx, py = oy + dy;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                uint8_t* p = &rgb[(size_t(py) * size_t(w) + size_t(px)) * 3];
                p[0] = 255, p[1] = 32, p[2] = 200;
            }
    };
    auto out_x = [&](int x) { return int64_t(x - x0) * v.zoom / v.scale; };
    auto out_y = [&](int y) { return int64_t(y - y0) * v.zoom / v.scale; };
    for (size_t i = 1; i < v.route.size(); i++) {
        const int64_t ax = out_x(v.route[i - 1].x), ay = out_y(v.route[i - 1].y);
        const int64_t bx = out_x(v.route[i].x), by = out_y(v.route[i].y);
        const int64_t steps = std::max({std::abs(bx - ax), std::abs(by - ay), int64_t(1)});
        for (int64_t k = 0; k <= steps; k++)
            plot(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps);
    }
}

// The largest picture drawn (three bytes a pixel in memory).
constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;

// The chunk word under level pixel (x, y) of a layout layer (0 = foreground, 64 =
// background), with the engine's wrapping.
uint16_t ChunkWord(int layer, int x, int y) {
    uint8_t cell = LevelLayout[((y >> 8) & 7) * kLayoutRowBytes + layer + ((x >> 8) & 63)] & 0x7F;
    if (cell == 0) return Bytes_ReadBE16(ChunkTable);
    return Bytes_ReadBE16(ChunkTable + (cell - 1) * zones::kChunkBytes +
                          (((y >> 4) & 15) * 16 + ((x >> 4) & 15)) * 2);
}

// The colour index (line * 16 + nibble, 0 = transparent) and priority of a pixel.
struct Pixel {
    uint8_t colour;
    bool priority;
};

Pixel BlockPixel(uint16_t word, int x, int y) {
    const uint8_t* block = BlockTable + (word & kChunkBlockMask) * zones::kBlockBytes;
    // The chunk word's mirrors swap the block's cells and invert each cell's own flips.
    int bx = x & 15, by = y & 15;
    if (word & kChunkMirrorX) bx = 15 - bx;
    if (word & kChunkMirrorY) by = 15 - by;
    uint16_t cell = Bytes_ReadBE16(block + ((by >> 3) * 2 + (bx >> 3)) * 2);
    int px = bx & 7, py = by & 7;
    bool fx = (cell & 0x0800) != 0, fy = (cell & 0x1000) != 0;
    if (word & kChunkMirrorX) fx = !fx, px = 7 - px;
    if (word & kChunkMirrorY) fy = !fy, py = 7 - py;
    // px/py are now the on-screen position inside the cell; undo the cell's flips.
    if (fx) px = 7 - px;
    if (fy) py = 7 - py;
    uint32_t address = (cell & 0x7FF) * 32u + uint32_t(py * 4 + px / 2);
    uint8_t byte = Vdp.vram[address & 0xFFFF];
    uint8_t nibble = (px & 1) ? (byte & 15) : (byte >> 4);
    return {uint8_t(nibble ? ((cell >> 13) & 3) * 16 + nibble : 0), (cell & 0x8000) != 0};
}

bool ShapeSolid(uint16_t word, int x, int y) {
    int block = word & 0x7FF;
    int shape = CollisionIndex[block];
    int c = x & 15, r = y & 15;
    if (word & kChunkMirrorX) c = 15 - c;
    if (word & kChunkMirrorY) r = 15 - r;
    int h = CollisionHeights[shape][c];
    return h > 0 ? r >= 16 - h : (h < 0 && r < -h);
}

void LoadArtList(int list) {
    if (list <= 0 || list >= kArtListSlots || !ArtLists[list]) return;
    const ArtList& l = *ArtLists[list];
    for (uint32_t i = 0; i < l.count; i++) {
        VDP_SeekVRAM(l.entries[i].vram);
        Decomp_TileArt(l.entries[i].source);
    }
}

// The picture being drawn: level pixel (x0 + ox / zoom * scale, y0 + oy / zoom * scale)
// at picture pixel (ox, oy).
struct Picture {
    int x0, y0, scale, zoom;
    int64_t width, height;
    std::vector<uint8_t>& rgb;

    void Put(int64_t ox, int64_t oy, tools::Rgb c) {
        if (ox < 0 || oy < 0 || ox >= width || oy >= height) return;
        uint8_t* p = &rgb[(size_t(oy) * size_t(width) + size_t(ox)) * 3];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
    // A level pixel, where the picture samples it.
    void PutLevel(int x, int y, tools::Rgb c) {
        if ((x - x0) % scale != 0 || (y - y0) % scale != 0 || x < x0 || y < y0) return;
        int64_t ox = int64_t((x - x0) / scale) * zoom, oy = int64_t((y - y0) / scale) * zoom;
        for (int dy = 0; dy < zoom; dy++)
            for (int dx = 0; dx < zoom; dx++)
                Put(ox + dx, oy + dy, c);
    }
    // The picture column or row of a level position (rounded down).
    int64_t Column(int x) const { return FloorDiv(x - x0, scale) * zoom; }
    int64_t Row(int y) const { return FloorDiv(y - y0, scale) * zoom; }
    static int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};

// 3x5 digits, one row of three bits per line, top first.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                  0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// An object whose kind has no mappings (or whose frame draws nothing): a box of the
// kind's size in its colour (white for an id without a kind), with the position dotted
// and the object id in the corner.
void DrawBox(Picture& pic, const ViewObject& o) {
    const uint32_t rgb = o.kind ? o.kind->box_colour : 0xFFFFFF;
    const tools::Rgb colour{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    int left = o.x_flip ? o.x - o.box_left - o.box_width : o.x + o.box_left;
    int top = o.y_flip ? o.y - o.box_top - o.box_height : o.y + o.box_top;
    int64_t c0 = pic.Column(left), c1 = std::max(c0, pic.Column(left + o.box_width) - 1);
    int64_t r0 = pic.Row(top), r1 = std::max(r0, pic.Row(top + o.box_height) - 1);
    for (int64_t c = c0; c <= c1; c++)
        pic.Put(c, r0, colour), pic.Put(c, r1, colour);
    for (int64_t r = r0; r <= r1; r++)
        pic.Put(c0, r, colour), pic.Put(c1, r, colour);
    // The position itself, and the id when the box has room for it.
    pic.Put(pic.Column(o.x), pic.Row(o.y), colour);
    std::string text = std::to_string(o.id);
    const int z = pic.zoom;
    if (c1 - c0 < (int64_t(text.size()) * 4 + 1) * z || r1 - r0 < 7 * z) return;
    for (size_t i = 0; i < text.size(); i++)
        for (int r = 0; r < 5 * z; r++)
            for (int b = 0; b < 3 * z; b++)
                if ((kDigits[text[i] - '0'] >> ((4 - r / z) * 3 + (2 - b / z))) & 1)
                    pic.Put(c0 + z + int64_t(i) * 4 * z + b, r0 + z + r, colour);
}

// The act's placed objects over the picture, back to front: display level 7 first,
// and within a level the later objects first, as the sprite table puts them.
void DrawObjects(Picture& pic, const uint8_t* placements, const tools::Rgb (&colours)[64]) {
    std::vector<ViewObject> objects = ViewObjects_Expand(placements);
    auto level = [](const ViewObject& o) { return o.kind ? o.kind->priority & 7 : 0; };
    for (int priority = 7; priority >= 0; priority--)
        for (auto o = objects.rbegin(); o != objects.rend(); ++o) {
            if (level(*o) != priority) continue;
            auto put = [&](int x, int y, uint8_t colour) { pic.PutLevel(x, y, colours[colour]); };
            if (!o->kind || !o->kind->mappings || !ViewObject_DrawFrame(*o, Vdp.vram, put))
                DrawBox(pic, *o);
        }
}

int Render(const View& v, const std::string& out) {
    ZoneAct = uint16_t(v.zone << 8 | v.act);
    const LayoutPair& layouts = LayoutTable[v.zone * 4 + v.act];
    if (!layouts.foreground)
        throw tools::UsageError("zone " + std::to_string(v.zone) + " act " + std::to_string(v.act) +
                                " has no layout");
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    int art_zone = ZoneHeaderTable[v.zone].first_art_list ? v.zone : 0;
    CollisionIndex = CollisionIndexTable[art_zone];
    // The rings' patterns come with the title's art list and stay for the level.
    if (v.objects) {
        VDP_SeekVRAM(kVramRingArt);
        Decomp_TileArt(ArtList0_3Art);
    }
    LoadArtList(ZoneHeaderTable[art_zone].first_art_list);
    LoadArtList(ZoneHeaderTable[art_zone].second_art_list);
    if (art_zone == 0) {
        // The animated slots hold their groups' first frames, as the first frame of play
        // uploads them.
        const struct {
            const uint8_t* frames;
            uint16_t vram;
            int patterns;
        } groups[] = {{ArtAnimFramesA, anim_art::kVramA, anim_art::kPatternsA},
                      {ArtAnimFramesB, anim_art::kVramB, anim_art::kPatternsB},
                      {ArtAnimFramesC, anim_art::kVramC, anim_art::kPatternsC}};
        for (const auto& g : groups) {
            VDP_SeekVRAM(g.vram);
            VDP_WriteVRAM(g.frames, uint32_t(g.patterns) * anim_art::kPatternBytes);
        }
    }
    int palette = ZoneHeaderTable[v.zone].palette;
    if (ZoneAct == 0x0103) palette = 12;
    if (ZoneAct == 0x0501 || ZoneAct == 0x0502) palette = 14;
    Palette_Load(3);
    Palette_Load(palette);
    bool background = !(v.zone == 2 || ZoneAct == 0x0500 || v.backdrop_only);

    int width = (layouts.foreground[0] + 1) * 256, height = (layouts.foreground[1] + 1) * 256;
    int x0 = 0, y0 = 0;
    if (v.region_given) {
        // Only the act itself: the background's placement is worked out along its width.
        // (The parts are at most 65535 each, so their sums cannot overflow.)
        if (v.region[2] <= 0 || v.region[3] <= 0 || v.region[0] + v.region[2] > width ||
            v.region[1] + v.region[3] > height) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "region %d,%d,%d,%d is not inside zone %d act %d (%d x %d pixels)",
                          v.region[0], v.region[1], v.region[2], v.region[3], v.zone, v.act, width,
                          height);
            throw tools::UsageError(text);
        }
        x0 = v.region[0], y0 = v.region[1];
        width = v.region[2], height = v.region[3];
    }
    int64_t w = width / v.scale * v.zoom, h = height / v.scale * v.zoom;
    if (w < 1 || h < 1 || w * h > kMaxPicturePixels)
        throw tools::UsageError("the picture would be " + std::to_string(w) + " x " +
                                std::to_string(h) + " pixels; at most " +
                                std::to_string(kMaxPicturePixels) + " are drawn");
    // The background layout repeats across and down the picture (in the game its
    // cameras move slower than the foreground's and never reach its end).
    int bg_width = (layouts.background[0] + 1) * 256, bg_height = (layouts.background[1] + 1) * 256;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    tools::Rgb colours[64];
    for (int i = 0; i < 64; i++)
        colours[i] = tools::Colour_Rgb(Palette[i]);
    const tools::Rgb backdrop = colours[32];
    // The first zone's background is one chunk tall and scrolls with the camera. Here
    // it stands as a camera resting on the ground would show it: the top of the view 115
    // pixels above the ground (the player's feet on the focus line), within the act's
    // camera limits, with the band's vertical scroll as the deformation sets it. The
    // ground is the median of the surface heights of each 512-pixel stretch (of the
    // whole region when one is asked for).
    std::vector<int> bg_top;
    if (v.zone == 0 || v.zone == 6) {
        int full_w = (layouts.foreground[0] + 1) * 256, full_h = (layouts.foreground[1] + 1) * 256;
        auto surface = [&](int x) {
            int y = 0;
            while (y < full_h && !BlockPixel(ChunkWord(0, x, y), x, y).colour)
                y++;
            return y;
        };
        const LevelLimits& limits = LevelLimitsTable[v.zone * 4 + v.act];
        auto top_for = [&](int from, int to) {
            std::vector<int> heights;
            for (int x = from; x < to; x += 16)
                heights.push_back(surface(x));
            std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
            int camera =
                std::clamp(heights[heights.size() / 2] - 115, int(limits.top), int(limits.bottom));
            return camera - std::max(0, 32 - ((camera >> 5) & 63));
        };
        int region_top = v.region_given ? top_for(x0, std::min(full_w, x0 + width)) : 0;
        for (int x = 0; x < full_w; x += 16)
            bg_top.push_back(v.region_given
                                 ? region_top
                                 : top_for(x & ~511, std::min(full_w, (x & ~511) + 512)));
    }
    for (int oy = 0; oy < h; oy++) {
        for (int ox = 0; ox < w; ox++) {
            int x = x0 + ox / v.zoom * v.scale, y = y0 + oy / v.zoom * v.scale;
            uint16_t fw = ChunkWord(0, x, y);
            Pixel f = BlockPixel(fw, x, y);
            Pixel b{0, false};
            if (background) {
                int by =
                    bg_top.empty() ? y % bg_height : std::clamp(y - bg_top[size_t(x / 16)], 0, 255);
                int bx = x % bg_width;
                b = BlockPixel(ChunkWord(kLayoutBgColumn, bx, by), bx, by);
            }
            tools::Rgb c = backdrop;
            if (b.colour && !b.priority) c = colours[b.colour];
            if (f.colour && !f.priority) c = colours[f.colour];
            if (b.colour && b.priority) c = colours[b.colour];
            if (f.colour && f.priority) c = colours[f.colour];
            if (v.collision && (fw & 0x6000) && ShapeSolid(fw, x, y)) {
                tools::Rgb t = (fw & 0x6000) == 0x6000 ? tools::Rgb{255, 0, 0}
                               : (fw & 0x2000)         ? tools::Rgb{0, 255, 0}
                                                       : tools::Rgb{255, 160, 0};
                c = {uint8_t((c.r + t.r) / 2), uint8_t((c.g + t.g) / 2), uint8_t((c.b + t.b) / 2)};
            }
            uint8_t* p = &rgb[(size_t(oy) * size_t(w) + size_t(ox)) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    }
    if (v.objects) {
        Picture pic{x0, y0, v.scale, v.zoom, w, h, rgb};
        DrawObjects(pic, ObjPlacementTable[v.zone * 4 + v.act], colours);
    }
    DrawRoute(v, x0, y0, w, h, rgb);
    tools::Png_WriteRgb(out, int(w), int(h), rgb);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return tools::Tool_Main("zorvan-levelview", [&] {
        tools::CommandLine cli("zorvan-levelview", "zorvan-levelview ZONE ACT OUT.png [options]");
        cli.Flag("collision",
                 "tint solid blocks where their shape is solid: red = solid on all sides, "
                 "green = floors only (stood on from above), orange = walls and ceilings only");
        cli.Flag("objects", "draw the act's placed objects (a kind without art as a box)");
        cli.Flag("backdrop", "behind the act only the backdrop colour, no background layout");
        cli.Number("scale", 1, 256, "draw every Nth pixel");
        cli.Number("zoom", 1, 16, "enlarge each pixel N times");
        cli.Value("region", "X,Y,W,H", "draw only this part of the act (level pixels)");
        cli.Value("route", "FILE", "draw the hero's path along this stored route as a line");
        cli.Positional(3, 3);
        if (!cli.Parse(argc, argv)) return 0;
        View v;
        v.zone = int(tools::Cli_ParseInt(cli.Args()[0], 0, zones::kZoneCount - 1, "ZONE"));
        v.act = int(tools::Cli_ParseInt(cli.Args()[1], 0, zones::kActsPerZone - 1, "ACT"));
        v.collision = cli.Has("collision");
        v.objects = cli.Has("objects");
        v.backdrop_only = cli.Has("backdrop");
        v.scale = int(cli.Int("scale", 1));
        v.zoom = int(cli.Int("zoom", 1));
        if (cli.Has("region")) {
            std::string text = cli.Get("region");
            std::vector<std::string> parts{""};
            for (char c : text)
                c == ',' ? parts.push_back("") : void(parts.back() += c);
            if (parts.size() != 4)
                throw tools::UsageError("--region: expected X,Y,W,H, got '" + text + "'");
            for (int i = 0; i < 4; i++)
                v.region[i] = int(tools::Cli_ParseInt(parts[size_t(i)], 0, 0xFFFF, "--region"));
            v.region_given = true;
        }
        std::string error;
        if (!tools::Output_Check(cli.Args()[2], error)) throw tools::UsageError(error);
        if (cli.Has("route")) {
            // Replayed before the act is drawn: the replay runs the whole game from power-on.
            const std::string path = cli.Get("route");
            std::ifstream in(path);
            std::vector<HeadlessInputStep> steps;
            if (!in) throw tools::ContentError(path + ": cannot be read");
            if (!Headless_ParseInputScript(in, path, steps, error))
                throw tools::ContentError(error);
            Route_Replay(uint16_t(v.zone << 8 | v.act), steps, &v.route);
        }
        return Render(v, cli.Args()[2]);
    });
}
