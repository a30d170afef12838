// The two viewers as a modder meets them: zorvan-sheet draws a sprite in the colours the
// game shows it in (the palette line its art_tile adds, or the one --line names), and
// zorvan-levelview --objects draws the act's placed objects, expanded as their kinds
// expand them, where the placement list puts them and nowhere else.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/data/zone_tables.h"
#include "assets/format/bytes.h"
#include "content/colour.h"
#include "game/palette/palette.h"
#include "level/levelview_objects.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
const std::string kBinary = ZORVAN_BINARY_DIR;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    tools::Rgb At(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return {p[0], p[1], p[2]};
    }
};

Picture ReadRgb(const fs::path& file) {
    Picture pic;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return pic;
    image.format = PNG_FORMAT_RGB;
    pic.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pic.rgb.data(), 0, nullptr) == 0) return {};
    pic.width = int(image.width), pic.height = int(image.height);
    return pic;
}

fs::path Dir() {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path dir =
        fs::temp_directory_path() / ("zorvan-viewers-" + std::to_string(getpid()) + "-" + test);
    fs::create_directories(dir);
    return dir;
}

int RunTool(const std::string& command) {
    return run_process::Execute(command).status;
}

uint32_t Key(tools::Rgb c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// ---------------------------------------------------------------------------- sheet

// Every drawn pixel of the sheet is one of the line's colours 1..15 (or the sheet's own
// background, checker, numbers and origin crosses), and the sprite shows several of
// them. Drawn in another line, the pixels would be colours outside it.
TEST(SheetViewer, SpritesInTheirGameColours) {
    const struct {
        std::string args;
        std::vector<int> palettes; // loaded in order, as the sprite's screen loads them
        int line;
    } cases[] = {
        {"TitleMascotMappings", {1}, 1},          // art_tile in line 1, title palette
        {"TitleMascotMappings --line 2", {1}, 2}, // another line for the art_tile
        {"TitleMascotMappings --palette 3 --line 0", {3}, 0},
        {"ExplosionMappings", {3, 4}, 0},                // the level's line 0
        {"ExplosionMappings --line 1", {3, 4}, 1},       // the first zone's terrain line
        {"ArtAnimFramesB --palette 4 --line 1", {4}, 1}, // pattern art keeps its options
    };
    const std::set<uint32_t> furniture = {0x181820, 0x2C2C38, 0x24242E, 0xC8C8C8, 0xFF4040};
    fs::path dir = Dir();
    for (const auto& c : cases) {
        uint16_t cram[64] = {};
        for (int number : c.palettes) {
            const PaletteEntry& e = PaletteTable[number];
            for (uint32_t i = 0; i < e.count; i++)
                cram[(e.destination - Palette) + i] = Bytes_ReadBE16(e.source + 2 * i);
        }
        std::set<uint32_t> line;
        for (int i = 1; i < 16; i++)
            line.insert(Key(tools::Colour_Rgb(cram[c.line * 16 + i])));
        fs::path png = dir / "sheet.png";
        const std::string name = c.args.substr(0, c.args.find(' '));
        const std::string options = c.args.size() > name.size() ? c.args.substr(name.size()) : "";
        ASSERT_EQ(RunTool(kBinary + "/tools/zorvan-sheet " + name + " " + png.string() + options),
                  0)
            << c.args;
        Picture pic = ReadRgb(png);
        ASSERT_GT(pic.width, 0) << c.args;
        std::set<uint32_t> used, stray;
        for (int y = 0; y < pic.height; y++)
            for (int x = 0; x < pic.width; x++) {
                uint32_t k = Key(pic.At(x, y));
                if (line.count(k))
                    used.insert(k);
                else if (!furniture.count(k))
                    stray.insert(k);
            }
        EXPECT_TRUE(stray.empty())
            << c.args << ": " << stray.size() << " colours outside line " << c.line;
        EXPECT_GE(used.size(), 4u) << c.args;
    }
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------- placed objects

std::vector<uint8_t> List(std::initializer_list<std::array<int, 4>> entries) {
    std::vector<uint8_t> bytes;
    for (const auto& e : entries)
        for (int b : {e[0] >> 8, e[0], e[1] >> 8, e[1], e[2], e[3]})
            bytes.push_back(uint8_t(b));
    for (int b : {0xFF, 0xFF, 0, 0, 0, 0})
        bytes.push_back(uint8_t(b));
    return bytes;
}

// Each placement as the kind's set-up leaves it: (x, y word, id byte, subtype) → the
// objects, one row per object.
TEST(LevelViewObjects, PlacementsExpandAsTheirKinds) {
    struct Row {
        int x, y, frame;
        uint16_t art_tile;
        bool x_flip, y_flip;
    };
    const struct {
        std::array<int, 4> entry;
        std::vector<Row> objects;
    } cases[] = {
        // A 12-log bridge at 1000: logs at 904 ... 1080, the bridge's own slot the seventh.
        {{1000, 500, 0x11, 12}, {}},
        // Subtype 0x35: six rings one above the other, 16 pixels apart, going down.
        {{100, 200, 0x80 | 37, 0x35},
         {{100, 200, 0, 0x27B2, false, false},
          {100, 216, 0, 0x27B2, false, false},
          {100, 232, 0, 0x27B2, false, false},
          {100, 248, 0, 0x27B2, false, false},
          {100, 264, 0, 0x27B2, false, false},
          {100, 280, 0, 0x27B2, false, false}}},
        // 0x07 is a row of seven, as 0x06; index 10 steps (-24, 24).
        {{300, 50, 37, 0xA7},
         {{300, 50, 0, 0x27B2, false, false},
          {276, 74, 0, 0x27B2, false, false},
          {252, 98, 0, 0x27B2, false, false},
          {228, 122, 0, 0x27B2, false, false},
          {204, 146, 0, 0x27B2, false, false},
          {180, 170, 0, 0x27B2, false, false},
          {156, 194, 0, 0x27B2, false, false}}},
        // Springs: the weaker one in line 1; a sideways one in its own art, frame 3,
        // mirrored by the placement; a downward one upside down.
        {{40, 60, 65, 0x02}, {{40, 60, 0, 0x2523, false, false}}},
        {{40, 0x4000 | 60, 65, 0x10}, {{40, 60, 3, 0x0533, true, false}}},
        {{40, 60, 65, 0x20}, {{40, 60, 0, 0x0523, false, true}}},
        // A wall pillar 0x12: frame 2 (only scenery).
        {{8, 0x8000 | 9, 68, 0x12}, {{8, 9, 2, 0x434C, false, true}}},
        // The paused beetle; a crab as placed.
        {{70, 80, 64, 0}, {{70, 80, 2, 0x04F0, false, false}}},
        {{70, 80, 31, 0}, {{70, 80, 0, 0x0400, false, false}}},
        // A lizard waits in its hidden frame, whichever variant it is.
        {{70, 80, 66, 1}, {{70, 80, 10, 0x049B, false, false}}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = List({c.entry});
        std::vector<ViewObject> got = ViewObjects_Expand(bytes.data());
        std::vector<Row> want = c.objects;
        if (c.entry[2] == 0x11)
            for (int i = 0; i < 12; i++)
                want.push_back({904 + 16 * i, 500, 0, 0x438E, false, false});
        ASSERT_EQ(got.size(), want.size()) << "entry x " << c.entry[0];
        for (size_t i = 0; i < want.size(); i++) {
            const ViewObject& o = got[i];
            const Row& w = want[i];
            EXPECT_EQ(o.id, c.entry[2] & 0x7F);
            EXPECT_EQ((std::array<int, 6>{o.x, o.y, o.frame, o.art_tile, o.x_flip, o.y_flip}),
                      (std::array<int, 6>{w.x, w.y, w.frame, w.art_tile, w.x_flip, w.y_flip}))
                << "entry x " << c.entry[0] << ", object " << i;
        }
    }
    // An id without a kind is still drawn, as a plain box.
    std::vector<uint8_t> unknown = List({{5, 6, 99, 0}});
    std::vector<ViewObject> got = ViewObjects_Expand(unknown.data());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, nullptr);
}

// A kind's frame as the sprite builder lays it out: a 1 x 2-cell piece at (-4, -8) over
// two patterns with one pixel each, drawn at (200, 100) with every flip. A flipped
// piece mirrors about the position (left 200 + 4 - 8 = 196 either way, top 100 + 8 -
// 16 = 92), its cells swap, and its own flip bits are toggled.
TEST(LevelViewObjects, FramesAreLaidOutAsTheSpriteBuilderDoes) {
    const uint8_t mappings[] = {
        0, 6,           0,    12,   0,    18,          // frames 0, 1 and 2
        1, uint8_t(-8), 0x01, 0x00, 0x01, uint8_t(-4), // frame 0: one 1 x 2 piece, pattern 1
        1, uint8_t(-8), 0x01, 0x08, 0x01, uint8_t(-4), // frame 1: the same, mirrored itself
        0};                                            // frame 2: no pieces
    uint8_t vram[0x10000] = {};
    vram[1 * 32] = 0x50;      // pattern 1, pixel (0, 0): index 5
    vram[2 * 32 + 31] = 0x09; // pattern 2, pixel (7, 7): index 9
    const ViewKind kind{kObjIdRock, mappings, 0x2000, 4, -8, -8, 16, 16, 0};
    using Pixels = std::set<std::array<int, 3>>;
    const struct {
        int frame;
        bool x_flip, y_flip;
        Pixels drawn; // x, y, colour (line 1: 16 + index)
    } cases[] = {
        {0, false, false, {{196, 92, 21}, {203, 107, 25}}},
        {0, true, false, {{203, 92, 21}, {196, 107, 25}}},
        {0, false, true, {{196, 107, 21}, {203, 92, 25}}},
        {0, true, true, {{203, 107, 21}, {196, 92, 25}}},
        {1, false, false, {{203, 92, 21}, {196, 107, 25}}},
        {1, true, false, {{196, 92, 21}, {203, 107, 25}}},
    };
    for (const auto& c : cases) {
        ViewObject o{};
        o.kind = &kind, o.x = 200, o.y = 100, o.frame = c.frame, o.art_tile = kind.art_tile;
        o.x_flip = c.x_flip, o.y_flip = c.y_flip;
        Pixels drawn;
        EXPECT_TRUE(ViewObject_DrawFrame(o, vram, [&](int x, int y, uint8_t colour) {
            drawn.insert({x, y, colour});
        }));
        EXPECT_EQ(drawn, c.drawn) << "frame " << c.frame << " flips " << c.x_flip << c.y_flip;
    }
    ViewObject empty{};
    empty.kind = &kind, empty.frame = 2;
    EXPECT_FALSE(ViewObject_DrawFrame(empty, vram, [](int, int, uint8_t) {}));
}

struct Box {
    int x0, y0, x1, y1; // level pixels, inclusive
};

Box BoxOf(const ViewObject& o, int margin) {
    int left = o.x_flip ? o.x - o.box_left - o.box_width : o.x + o.box_left;
    int top = o.y_flip ? o.y - o.box_top - o.box_height : o.y + o.box_top;
    return {left - margin, top - margin, left + o.box_width - 1 + margin,
            top + o.box_height - 1 + margin};
}

bool Inside(const Box& b, int x, int y) {
    return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
}

// The first act drawn with and without --objects: around its first bridge every object
// changes pixels at its place and no pixel changes away from the objects; a stretch
// with no object near it is drawn the same either way.
TEST(LevelViewObjects, ObjectsAreDrawnWhereThePlacementsPutThem) {
    const std::vector<ViewObject> objects = ViewObjects_Expand(ObjPlacementTable[0]);
    const ViewObject* bridge = nullptr;
    for (const ViewObject& o : objects)
        if (o.id == 17 && !bridge) bridge = &o;
    ASSERT_NE(bridge, nullptr) << "the first act has a bridge";
    // A sprite may reach past its kind's box by a cell.
    constexpr int kMargin = 8;
    const Box around{bridge->x - 120, bridge->y - 150, bridge->x + 279, bridge->y + 149};
    Box empty{-1, 0, 0, 0};
    for (int x = 0; x + 256 <= 12288 && empty.x0 < 0; x += 128) {
        Box b{x, 0, x + 255, 255};
        bool clear = true;
        for (const ViewObject& o : objects) {
            Box ob = BoxOf(o, 64);
            clear = clear && (ob.x1 < b.x0 || ob.x0 > b.x1 || ob.y1 < b.y0 || ob.y0 > b.y1);
        }
        if (clear) empty = b;
    }
    ASSERT_GE(empty.x0, 0) << "no stretch of the act without objects";

    fs::path dir = Dir();
    for (const Box& region : {around, empty}) {
        const bool near_bridge = region.x0 == around.x0 && region.y0 == around.y0;
        const std::string r = std::to_string(region.x0) + "," + std::to_string(region.y0) + "," +
                              std::to_string(region.x1 - region.x0 + 1) + "," +
                              std::to_string(region.y1 - region.y0 + 1);
        const std::string tool = kBinary + "/tools/level/zorvan-levelview 0 0 ";
        ASSERT_EQ(RunTool(tool + (dir / "plain.png").string() + " --region " + r), 0);
        ASSERT_EQ(RunTool(tool + (dir / "objects.png").string() + " --region " + r + " --objects"),
                  0);
        Picture plain = ReadRgb(dir / "plain.png"), drawn = ReadRgb(dir / "objects.png");
        ASSERT_EQ(plain.width, drawn.width);
        ASSERT_EQ(plain.height, drawn.height);
        std::vector<const ViewObject*> shown;
        for (const ViewObject& o : objects)
            if (Inside(region, o.x, o.y)) shown.push_back(&o);
        std::vector<int> changed(shown.size(), 0);
        int stray = 0, changes = 0;
        for (int y = 0; y < plain.height; y++)
            for (int x = 0; x < plain.width; x++) {
                if (plain.At(x, y) == drawn.At(x, y)) continue;
                changes++;
                const int lx = region.x0 + x, ly = region.y0 + y;
                bool near = false;
                for (const ViewObject& o : objects)
                    near = near || Inside(BoxOf(o, kMargin), lx, ly);
                stray += !near;
                for (size_t i = 0; i < shown.size(); i++)
                    changed[i] += Inside(BoxOf(*shown[i], 0), lx, ly);
            }
        EXPECT_EQ(stray, 0) << r << ": pixels changed away from every object";
        for (size_t i = 0; i < shown.size(); i++)
            EXPECT_GT(changed[i], 0) << r << ": nothing drawn for id " << int(shown[i]->id)
                                     << " at " << shown[i]->x << "," << shown[i]->y;
        if (near_bridge)
            EXPECT_GE(shown.size(), 12u) << r << ": the bridge's logs";
        else
            EXPECT_EQ(changes, 0) << r << ": drawn where no object is";
    }
    fs::remove_all(dir);
}

// --backdrop leaves the background layout out: where no ground is drawn (the top rows of
// zone 1's first act, over its start) only the backdrop colour shows, while the plain
// picture shows the background there; the ground itself is drawn the same either way.
TEST(LevelViewBackdrop, OnlyTheBackdropColourBehindTheAct) {
    fs::path dir = Dir();
    const std::string tool = kBinary + "/tools/level/zorvan-levelview 1 0 ";
    const std::string region = " --region 0,0,256,256";
    ASSERT_EQ(RunTool(tool + (dir / "plain.png").string() + region), 0);
    ASSERT_EQ(RunTool(tool + (dir / "backdrop.png").string() + region + " --backdrop"), 0);
    Picture plain = ReadRgb(dir / "plain.png"), bare = ReadRgb(dir / "backdrop.png");
    ASSERT_EQ(plain.width, bare.width);
    ASSERT_EQ(plain.height, bare.height);
    const auto backdrop = bare.At(0, 0);
    int background = 0, same_ground = 0, ground = 0;
    for (int y = 0; y < bare.height; y++)
        for (int x = 0; x < bare.width; x++) {
            if (bare.At(x, y) == backdrop) {
                background += plain.At(x, y) != backdrop;
            } else {
                ground++;
                same_ground += plain.At(x, y) == bare.At(x, y);
            }
        }
    EXPECT_GT(background, 1000) << "the plain picture shows its background behind the act";
    EXPECT_GT(ground, 1000) << "the act's ground is drawn";
    EXPECT_EQ(same_ground, ground) << "the ground differs with --backdrop";
    fs::remove_all(dir);
}

} // namespace
