// The level tools as a level designer meets them. Every act a game path can select
// renders through zorvan-levelview, with its objects, without a VDP range fault.
// zorvan-level compiles a small zone made from a copy of a real one, gives block cells
// drawn like animated art the animation's slots, and refuses each break of the
// formats' limits with a message naming the file and the place; a layer stored as
// base64 and zlib compiles to the same tables as the CSV one.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the built level tools by command line and judges them by exit status, printed text and the
// files they write. The view tests use the real content; the compile tests work in a temporary
// tree that the fixture builds afresh for each test from copies, with a manifest of one zone.
// There a test edits the JSON or the indexed PNG files, calls Compile, and then either reads bytes
// back out of the generated C++ source or looks for the expected refusal. An edit must come before
// the compile it is meant to affect, since the two meet only in the files on disk.
const std::string kSource = ZORVAN_SOURCE_DIR;
const std::string kBinary = ZORVAN_BINARY_DIR;

using RunResult = run_process::Result;
using run_process::Execute;

TEST(LevelView, EverySelectableActRendersWithoutRangeFaults) {
    const int acts[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
                           {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {4, 0},
                           {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}};
    // The process id keeps test processes running at the same time out of each other's pictures.
    fs::path dir =
        fs::temp_directory_path() / ("zorvan-levelview-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& a : acts) {
        std::string png =
            (dir / ("act" + std::to_string(a[0]) + std::to_string(a[1]) + ".png")).string();
        RunResult r =
            Execute(kBinary + "/tools/level/zorvan-levelview " + std::to_string(a[0]) + " " +
                    std::to_string(a[1]) + " " + png + " --collision --objects --scale 8");
        EXPECT_EQ(r.status, 0) << "zone " << a[0] << " act " << a[1] << ": " << r.out;
        // Looked for in the text as well, so a fault that is only printed, with exit status 0,
        // still fails the act.
        EXPECT_EQ(r.out.find("Out-of-bounds"), std::string::npos)
            << "zone " << a[0] << " act " << a[1] << ": " << r.out;
        // file_size throws for a missing file; counting it as 0 bytes makes a missing picture an
        // ordinary failure that names the path.
        EXPECT_GT(fs::exists(png) ? fs::file_size(png) : 0, 1000u) << png;
    }
    fs::remove_all(dir);
}

// A region reaching past the act is refused with a message, not drawn from past the
// end of the act's tables.
TEST(LevelView, RegionOutsideTheActIsRefused) {
    fs::path png = fs::temp_directory_path() /
                   ("zorvan-levelview-region-" + std::to_string(getpid()) + ".png");
    // Zone 0 act 0 is 48 x 5 chunks: 12,288 x 1,280 pixels.
    const char* regions[] = {"12200,760,280,140", "0,1200,100,100", "100,100,50,0"};
    // Each region breaks one bound: 12200 + 280 = 12480 is past the width of 12288, 1200 + 100 =
    // 1300 is past the height of 1280, and the last one has no height.
    for (const char* region : regions) {
        RunResult r = Execute(kBinary + "/tools/level/zorvan-levelview 0 0 " + png.string() +
                              " --region " + region);
        EXPECT_EQ(r.status, 2) << region << ": " << r.out;
        EXPECT_NE(r.out.find("is not inside zone 0 act 0 (12288 x 1280 pixels)"), std::string::npos)
            << region << ": " << r.out;
    }
    // 12188 + 100 = 12288 and 1180 + 100 = 1280, so this region ends exactly on both far edges,
    // which must still count as inside.
    RunResult inside = Execute(kBinary + "/tools/level/zorvan-levelview 0 0 " + png.string() +
                               " --region 12188,1180,100,100");
    EXPECT_EQ(inside.status, 0) << inside.out;
    fs::remove(png);
}

// ------------------------------------------------------------------ the fixture zone

json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

void WriteJson(const fs::path& p, const json& j) {
    std::ofstream out(p);
    out << j.dump(1);
}

struct Indexed {
    png_uint_32 width = 0, height = 0;
    std::vector<png_color> palette;
    std::vector<png_byte> trans;
    std::vector<uint8_t> pixels;
};

// The picture must hold 8-bit palette indices: no conversion is asked of libpng, and each row is
// given exactly width bytes.
Indexed ReadPng(const fs::path& p) {
    Indexed img;
    FILE* f = std::fopen(p.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    img.width = png_get_image_width(png, info);
    img.height = png_get_image_height(png, info);
    png_colorp pal;
    int count = 0;
    png_get_PLTE(png, info, &pal, &count);
    // libpng returns a pointer into its own info structure, so the palette is copied before that
    // structure is destroyed below; the same goes for the transparency table.
    img.palette.assign(pal, pal + count);
    png_bytep trans;
    int tcount = 0;
    if (png_get_tRNS(png, info, &trans, &tcount, nullptr)) img.trans.assign(trans, trans + tcount);
    img.pixels.resize(size_t(img.width) * img.height);
    std::vector<png_bytep> rows(img.height);
    for (png_uint_32 y = 0; y < img.height; y++)
        rows[y] = &img.pixels[size_t(y) * img.width];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return img;
}

// Palette and transparency go back as they were read, so a test that changes pixels leaves the
// colours of the picture alone.
void WritePng(const fs::path& p, const Indexed& img) {
    FILE* f = std::fopen(p.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, img.width, img.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, img.palette.data(), int(img.palette.size()));
    if (!img.trans.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(img.trans.data()), int(img.trans.size()),
                     nullptr);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < img.height; y++)
        png_write_row(png, &img.pixels[size_t(y) * img.width]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// A one-zone level tree: a copy of zone 3's sources (and the shared tilesets) under a
// manifest of its own.
class FixtureZone : public ::testing::Test {
  public:
    fs::path root, zone;

    void SetUp() override {
        // A parameterized test's name contains a slash, so root can lie two directories deep;
        // create_directories makes both levels.
        root = fs::temp_directory_path() /
               ("zorvan-level-test-" + std::to_string(getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers under the same name would make the copies below fail, since fs::copy does not
        // overwrite files unless told to.
        fs::remove_all(root);
        zone = root / "zone3";
        fs::create_directories(root);
        fs::copy(kSource + "/content/level/zone3", zone, fs::copy_options::recursive);
        fs::copy(kSource + "/content/level/common", root / "common", fs::copy_options::recursive);
        json m = ReadJson(kSource + "/content/level/zones.json");
        // The entry of zone 3 is renumbered 0, so the generated tables are named Zone0 while the
        // directory is still called zone3. It is also the only entry left, which is why the
        // expected messages speak of zones[0].
        json z = m["zones"][3];
        z["zone"] = 0;
        // 874 is the bound the animated-art tests work against: slot 900 lies above the level art,
        // slot 870 inside it.
        z["streams"] = json::array({{{"name", "FixtureArt"}, {"patterns", 874}}});
        // These sizes must match the copied maps; a case below changes only the manifest's width
        // and expects a refusal.
        z["layouts"] = {{"act0", {{"width", 34}, {"height", 8}}},
                        {"bg", {{"width", 24}, {"height", 5}}}};
        z["acts"] = json::array({{{"act", 0}, {"fg", "act0"}, {"bg", "bg"}, {"objects", "act0"}}});
        m["zones"] = json::array({z});
        WriteJson(root / "zones.json", m);
    }
    void TearDown() override { fs::remove_all(root); }

    // Everything written goes under root and vanishes in TearDown. The source name can be chosen
    // so that two compiles of one test stay side by side; the header is written to the same path
    // each time.
    RunResult Compile(const std::string& out = "level_data.cpp") {
        return Execute(kBinary + "/tools/level/zorvan-level compile --manifest " +
                       (root / "zones.json").string() + " --shapes " + kSource +
                       "/content/collision/shapes.png --header " +
                       (root / "level_data.h").string() + " --out " + (root / out).string());
    }

    // Reads, changes and rewrites a file of the zone's directory. The manifest lies one level up
    // in root, so tests that change it use ReadJson and WriteJson themselves.
    void EditJson(const std::string& file, const std::function<void(json&)>& edit) {
        json j = ReadJson(zone / file);
        edit(j);
        WriteJson(zone / file, j);
    }

    // Returns a reference into map, so assigning through it changes the document. It is good only
    // as long as the layers array is not rebuilt or resized.
    static json& Layer(json& map, const std::string& name) {
        for (json& l : map["layers"])
            if (l["name"] == name) return l;
        // A missing layer stops the test here; going on would let an edit silently change nothing.
        throw std::runtime_error("no layer " + name);
    }
};

// The ground for the refusal cases: as the untouched fixture compiles, a refusal there comes from
// the one edit made.
TEST_F(FixtureZone, CompilesAsItIs) {
    RunResult r = Compile();
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(root / "level_data.cpp"));
}

// The bytes of one generated table, read back from the generated source.
std::vector<uint8_t> GeneratedBytes(const fs::path& file, const std::string& name) {
    // Returns an empty vector when the table is not found twice, so callers check the size before
    // they index it. If even the first search fails, npos + 1 wraps to 0 and the second search
    // fails in the same way.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string src = text.str();
    size_t at = src.find("uint8_t " + name + "[");
    at = src.find("uint8_t " + name + "[", at + 1); // the definition follows the declaration
    std::vector<uint8_t> bytes;
    if (at == std::string::npos) return bytes;
    size_t end = src.find("};", at);
    // Relies on each byte being written as 0x and two hex digits: at "0x0A" the two characters
    // after the prefix give 10. Spaces, commas and line breaks are passed over.
    for (size_t i = src.find('{', at); i < end; i++)
        if (src.compare(i, 2, "0x") == 0)
            bytes.push_back(uint8_t(std::stoi(src.substr(i + 2, 2), nullptr, 16)));
    return bytes;
}

// A block's cell words take their palette line from the cell's colours and the
// priority bit from the block's mark in the tileset.
TEST_F(FixtureZone, CellWordsCarryLineAndPriority) {
    Indexed img = ReadPng(zone / "blocks.png");
    int block = 0, line = 0;
    // Looks for the first block whose top left cell has a drawn pixel. Block 0 is left out because
    // 0 also means nothing found yet and keeps both loops going.
    for (int n = 1; n < 52 && !block; n++)
        for (int i = 0; i < 64 && !block; i++) {
            // Blocks are 16 x 16 pixels, 16 to a row. Block 17 with i = 9 reads pixel (17, 17): 16
            // for the block and 1 for the pixel within the cell, in both directions.
            uint8_t v =
                img.pixels[size_t(n / 16 * 16 + i / 8) * img.width + size_t(n % 16 * 16 + i % 8)];
            if (v & 15) block = n, line = v / 16;
        }
    ASSERT_GT(block, 0);
    EditJson("blocks.tsj", [block](json& t) {
        t["tiles"].push_back(
            {{"id", block},
             {"properties",
              json::array({{{"name", "priority"}, {"type", "bool"}, {"value", true}}})}});
    });
    ASSERT_EQ(Compile().status, 0);
    std::vector<uint8_t> blocks = GeneratedBytes(root / "level_data.cpp", "Zone0Blocks");
    // A block is four cells of one 16-bit word each, high byte first, which makes 8 bytes.
    ASSERT_EQ(blocks.size(), 414u * 8);
    uint16_t top_left = uint16_t(blocks[size_t(block) * 8] << 8 | blocks[size_t(block) * 8 + 1]);
    EXPECT_EQ(top_left >> 15, 1) << "block " << block;
    EXPECT_EQ((top_left >> 13) & 3, line) << "block " << block;
    // The unmarked neighbour shows that the bit belongs to the one block, not to the whole table
    // or to a block number off by one.
    uint16_t other =
        uint16_t(blocks[size_t(block + 1) * 8] << 8 | blocks[size_t(block + 1) * 8 + 1]);
    EXPECT_EQ(other >> 15, 0) << "block " << block + 1 << " has no priority mark";
}

// Objects at the same x keep the order they have in the map: that order gives the
// tracked ones their respawn indices.
TEST_F(FixtureZone, PlacementsAtOneXKeepTheirMapOrder) {
    EditJson("act0.tmj", [](json& m) {
        json& objs = Layer(m, "objects")["objects"];
        // Built apart from objs, which is still being read, and put in its place only after the
        // loop.
        json mixed = json::array();
        // Runs until both the original objects and all 40 added ones are in, whichever list is
        // longer. Added object i goes in just before original object i, so the equal ones are
        // spread among others.
        for (size_t i = 0; i < objs.size() || mixed.size() < objs.size() + 40; i++) {
            // All share x 1000, and the subtype carries the place in the map: 100 for the first,
            // 139 for the last. A few equal keys may survive an unstable sort in order by chance;
            // with 40 that is unlikely.
            if (i < 40)
                mixed.push_back(
                    {{"id", 2000 + i},
                     {"type", i % 2 ? "ring" : "nothing"},
                     {"x", 1000},
                     {"y", 300},
                     {"point", true},
                     {"properties",
                      json::array({{{"name", "subtype"}, {"type", "int"}, {"value", 100 + i}}})}});
            if (i < objs.size()) mixed.push_back(objs[i]);
        }
        objs = mixed;
    });
    ASSERT_EQ(Compile().status, 0);
    std::vector<uint8_t> list = GeneratedBytes(root / "level_data.cpp", "Zone0Objects_act0");
    std::vector<int> order;
    // An entry is 6 bytes: x in the first two, high byte first, and the subtype in the last. x
    // 1000 is 0x03, 0xE8. The subtype range picks out the added objects, and taking off 100 gives
    // back their number.
    for (size_t e = 0; e + 6 <= list.size(); e += 6)
        if ((list[e] << 8 | list[e + 1]) == 1000 && list[e + 5] >= 100 && list[e + 5] < 140)
            order.push_back(list[e + 5] - 100);
    std::vector<int> expected(40);
    for (int i = 0; i < 40; i++)
        expected[size_t(i)] = i;
    // Comparing whole lists also catches an object lost or written twice.
    EXPECT_EQ(order, expected);
}

// ------------------------------------------------------------------ animated art

// An 8x8 cell with every pixel drawn, unlike itself mirrored either way.
uint8_t TestCell(int x, int y) {
    // Values run from 1 to 15, so no pixel is blank, and adding 16 times a line number gives an
    // index in that line. Pixel (0, 0) is 1, but (7, 0) is 7 and (0, 7) is 6, so neither mirror
    // image looks the same.
    return uint8_t(1 + (x * 3 + y * 5 + x * y) % 15);
}

// Cell (cx, cy) of block n of an image 16 blocks wide.
uint8_t& BlockCellPixel(Indexed& img, int n, int cx, int cy, int x, int y) {
    // Hands out a reference, so the same function serves for reading and painting. Block 413 is in
    // row 25, column 13, so its cell (0, 0) starts at pixel (208, 400).
    return img
        .pixels[size_t(n / 16 * 16 + cy * 8 + y) * img.width + size_t(n % 16 * 16 + cx * 8 + x)];
}

// Gives the fixture zone one animated group "FixtureFrames" of `patterns` patterns a
// frame at slot `first`, its cells (8x8, stacked: frame f's cell k is cell
// f * patterns + k) drawn by pixel(cell, x, y) -> index.
void AddAnimated(FixtureZone& f, int frames, int first,
                 const std::function<uint8_t(int, int, int)>& pixel, int patterns = 1) {
    // Only the palette and transparency of the block picture are kept; size and pixels are
    // replaced, giving a strip one cell wide. With one pattern a frame, the cell number passed to
    // pixel is the frame number.
    Indexed img = ReadPng(f.zone / "blocks.png");
    const int cells = frames * patterns;
    img.width = 8;
    img.height = png_uint_32(8 * cells);
    img.pixels.assign(size_t(8 * 8 * cells), 0);
    for (int c = 0; c < cells; c++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                img.pixels[size_t(c * 8 + y) * 8 + size_t(x)] = pixel(c, x, y);
    WritePng(f.root / "frames.png", img);
    json m = ReadJson(f.root / "zones.json");
    // Replaces whatever animated groups the copied zone had, so this group is the only one. The
    // picture lies beside the manifest and is named without a directory.
    m["zones"][0]["animated"] = json::array({{{"name", "FixtureFrames"},
                                              {"png", "frames.png"},
                                              {"frames", frames},
                                              {"patterns", patterns},
                                              {"first_pattern", first}}});
    WriteJson(f.root / "zones.json", m);
}

// Cells are numbered left to right, then down: 0 and 1 on top, 2 and 3 below.
uint16_t BlockWord(const std::vector<uint8_t>& blocks, int block, int cell) {
    return uint16_t(blocks[size_t(block * 8 + cell * 2)] << 8 |
                    blocks[size_t(block * 8 + cell * 2 + 1)]);
}

// A block cell drawn like a cell of an animated group's first frame shows the group's
// slot, in its own line and with the mirror it is drawn with; the same shape in another
// line is ordinary art. The frames are written one after another as raw patterns.
TEST_F(FixtureZone, AnimatedCellsShowTheirSlots) {
    Indexed img = ReadPng(zone / "blocks.png");
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            BlockCellPixel(img, 413, 0, 0, x, y) = uint8_t(16 + TestCell(x, y));     // as drawn
            BlockCellPixel(img, 412, 1, 0, x, y) = uint8_t(16 + TestCell(7 - x, y)); // mirrored
            BlockCellPixel(img, 411, 0, 1, x, y) = uint8_t(32 + TestCell(x, y));     // line 2
        }
    WritePng(zone / "blocks.png", img);
    // The second frame is the first with x and y exchanged. It differs everywhere off the
    // diagonal, so frames written in the wrong order would show.
    AddAnimated(*this, 2, 900, [](int f, int x, int y) {
        return uint8_t(16 + (f ? TestCell(y, x) : TestCell(x, y)));
    });
    RunResult r = Compile();
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<uint8_t> blocks = GeneratedBytes(root / "level_data.cpp", "Zone0Blocks");
    ASSERT_EQ(blocks.size(), 414u * 8);
    EXPECT_EQ(BlockWord(blocks, 413, 0), 0x2000 | 900);
    EXPECT_EQ(BlockWord(blocks, 412, 1), 0x2000 | 0x0800 | 900);
    uint16_t other = BlockWord(blocks, 411, 2);
    EXPECT_EQ(other & 0x6000, 0x4000);
    EXPECT_LT(other & 0x7FF, 874);
    std::vector<uint8_t> frames = GeneratedBytes(root / "level_data.cpp", "FixtureFrames");
    // Two frames of one pattern, 32 bytes each: 8 rows of 4 bytes.
    ASSERT_EQ(frames.size(), 64u);
    for (int f = 0; f < 2; f++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                // Two pixels share a byte, the left one in the high half. Only the colour is
                // stored there; the line that the picture's index carried is gone, so the bytes
                // are compared with the bare TestCell value.
                uint8_t byte = frames[size_t(f * 32 + y * 4 + x / 2)];
                EXPECT_EQ((x & 1) ? byte & 15 : byte >> 4, f ? TestCell(y, x) : TestCell(x, y))
                    << "frame " << f << " pixel " << x << "," << y;
            }
}

// The first drawn cell of a block of the fixture's background layout, as image indices.
std::vector<uint8_t> BackgroundCell(FixtureZone& f) {
    // Follows the layout down to pixels: layout cell to chunk, chunk to block, block to cell. The
    // result is 64 indices row by row, or empty if nothing drawn is found.
    json bg = ReadJson(f.zone / "bg.tmj");
    json sheet = ReadJson(f.zone / "chunks.tmj");
    const json& layout = FixtureZone::Layer(bg, "background")["data"];
    const json& cells = FixtureZone::Layer(sheet, "blocks");
    int width = cells["width"].get<int>();
    Indexed img = ReadPng(f.zone / "blocks.png");
    for (const json& g : layout) {
        // Tiled keeps flip flags in the top four bits of a tile number; the mask leaves the number
        // itself.
        int chunk = g.get<int>() & 0xFFFFFFF;
        if (!chunk) continue;
        for (int i = 0; i < 256; i++) {
            // Chunks are 16 x 16 blocks, ten to a row of the sheet, numbered from 1. Chunk 12
            // starts at block position (16, 16): 11 % 10 = 1 and 11 / 10 = 1.
            int x = (chunk - 1) % 10 * 16 + i % 16, y = (chunk - 1) / 10 * 16 + i / 16;
            // Tile numbers start at 1, so the block is one less. An empty cell becomes -1, and it
            // is skipped together with block 0.
            int block = int(cells["data"][size_t(y * width + x)].get<uint32_t>() & 0xFFFFFFF) - 1;
            if (block <= 0) continue;
            for (int c = 0; c < 4; c++) {
                std::vector<uint8_t> cell;
                bool drawn = false;
                for (int py = 0; py < 8; py++)
                    for (int px = 0; px < 8; px++) {
                        cell.push_back(BlockCellPixel(img, block, c & 1, c >> 1, px, py));
                        drawn |= (cell.back() & 15) != 0;
                    }
                if (drawn) return cell;
            }
        }
    }
    return {};
}

// One way to break the fixture and the answer expected. The edit is made on a fresh tree, so a row
// need not undo it and cannot rely on another row. The name also becomes part of the test's name.
struct Rejection {
    const char* name;
    std::function<void(FixtureZone&)> edit;
    // Searched for as plain text apart from message, so it may go on past the file name to the
    // place, as the alternate layer rows do.
    const char* file;    // named in the message
    const char* message; // part of the message (place and fault)
};

// Takes the number as Tiled stores it, with 0 for an empty cell and the first tile as 1. The layer
// must still hold its cells as a plain array, row by row.
void SetCell(json& layer, int x, int y, uint32_t gid) {
    layer["data"][size_t(y * layer["width"].get<int>() + x)] = gid;
}

const Rejection kRejections[] = {
    {"layout wider than 64",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             m["width"] = 65;
             for (json& l : m["layers"])
                 if (l["type"] == "tilelayer") {
                     // The rows are laid out anew, 34 old cells and then 31 empty ones, so that
                     // each layer really holds 65 x 8 cells. Changing only the width would shift
                     // the rows and leave the array too short.
                     json data = json::array();
                     for (int y = 0; y < 8; y++)
                         for (int x = 0; x < 65; x++)
                             data.push_back(x < 34 ? l["data"][size_t(y * 34 + x)].get<uint32_t>()
                                                   : 0u);
                     l["data"] = data;
                     l["width"] = 65;
                 }
         });
     },
     "act0.tmj", "a layout is at most 64 x 8"},
    {"layout not the act's size",
     [](FixtureZone& f) {
         // Only the manifest changes, yet the message is expected to name the map, with the size
         // the manifest demands.
         json m = ReadJson(f.root / "zones.json");
         m["zones"][0]["layouts"]["act0"]["width"] = 33;
         WriteJson(f.root / "zones.json", m);
     },
     "act0.tmj", "this layout is 33 x 8"},
    {"chunk id over 82",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "foreground"), 3, 2, 83); });
     },
     "act0.tmj", "cell (3, 2): chunk id 83 is over 82"},
    {"empty chunk in a layout",
     [](FixtureZone& f) {
         // Chunk 70 (sheet column 9, row 6) rubbed out, whatever the zone drew in it.
         f.EditJson("chunks.tmj", [](json& m) {
             for (int y = 6 * 16; y < 7 * 16; ++y)
                 for (int x = 9 * 16; x < 10 * 16; ++x) {
                     // Both layers are cleared, so neither a block nor a solidity mark is left in
                     // the chunk.
                     SetCell(FixtureZone::Layer(m, "blocks"), x, y, 0);
                     SetCell(FixtureZone::Layer(m, "solidity"), x, y, 0);
                 }
         });
         f.EditJson("act0.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "foreground"), 0, 0, 70); });
     },
     "act0.tmj", "cell (0, 0): chunk 70 is empty"},
    {"chunk 81 placed directly",
     [](FixtureZone& f) {
         // One block drawn at column 0, row 8 of the sheet, which is chunk 81, makes it a chunk
         // with content. The refusal then has to come from its reserved use and not from its being
         // empty.
         f.EditJson("chunks.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "blocks"), 0, 8 * 16, 5); });
         f.EditJson("act0.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "foreground"), 0, 0, 81); });
     },
     "act0.tmj", "chunk 81 is kept for the alternate path of chunk 40"},
    {"alternate path onto the chunk kept for chunk 40",
     [](FixtureZone& f) {
         // Chunks 80 and 81 drawn: chunk 80's next chunk exists, but it is chunk 40's.
         f.EditJson("chunks.tmj", [](json& m) {
             SetCell(FixtureZone::Layer(m, "blocks"), 9 * 16, 7 * 16, 5);
             SetCell(FixtureZone::Layer(m, "blocks"), 0, 8 * 16, 5);
         });
         f.EditJson("act0.tmj", [](json& m) {
             SetCell(FixtureZone::Layer(m, "foreground"), 2, 1, 80);
             SetCell(FixtureZone::Layer(m, "alternate"), 2, 1, 91);
         });
     },
     "act0.tmj: layer alternate, cell (2, 1)", "chunk 81 is kept for chunk 40's"},
    {"chunk painted into the alternate layer",
     [](FixtureZone& f) {
         // In the foreground layer 5 would be a chunk; the alternate layer takes nothing but its
         // own mark.
         f.EditJson("act0.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "alternate"), 2, 1, 5); });
     },
     "act0.tmj: layer alternate, cell (2, 1)", "holds a tile that is not the alternate mark"},
    {"alternate layer of objects",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             // The name is kept, so the layer is still found and has to be refused for its type.
             json& l = FixtureZone::Layer(m, "alternate");
             l = {{"name", "alternate"}, {"type", "objectgroup"}, {"objects", json::array()}};
         });
     },
     "act0.tmj: layer alternate", "must be a tilelayer"},
    {"alternate path without a second chunk",
     [](FixtureZone& f) {
         // the last drawn chunk of the sheet: the one after it is empty
         json sheet = ReadJson(f.zone / "chunks.tmj");
         json& blocks = FixtureZone::Layer(sheet, "blocks");
         int width = blocks["width"], last = 0;
         for (size_t i = 0; i < blocks["data"].size(); i++)
             if (blocks["data"][i].get<uint32_t>()) {
                 int x = int(i) % width, y = int(i) / width;
                 // The scan goes along rows of blocks, which cross ten chunks each, so the last
                 // cell found need not be in the highest chunk; hence the maximum. With a sheet
                 // 160 blocks wide, cell (150, 100) lies in chunk 6 * 10 + 9 + 1 = 70.
                 last = std::max(last, (y / 16) * 10 + x / 16 + 1);
             }
         f.EditJson("act0.tmj", [last](json& m) {
             SetCell(FixtureZone::Layer(m, "foreground"), 2, 1, uint32_t(last));
             SetCell(FixtureZone::Layer(m, "alternate"), 2, 1, 91);
         });
     },
     "act0.tmj: layer alternate, cell (2, 1)", "has no alternate path"},
    {"block past the zone's count",
     [](FixtureZone& f) {
         // Tile number 415 is block 414, the first one past 0 to 413.
         f.EditJson("chunks.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "blocks"), 5, 5, 1 + 414); });
     },
     "chunks.tmj", "cell (5, 5): block 414 is past the zone's 414 blocks"},
    {"rotated block",
     [](FixtureZone& f) {
         f.EditJson("chunks.tmj", [](json& m) {
             // This is Tiled's diagonal flip flag, which it uses for rotated tiles; the tile below
             // it, number 3, is an ordinary one.
             SetCell(FixtureZone::Layer(m, "blocks"), 5, 5, 0x20000000u | 3);
         });
     },
     "chunks.tmj", "cell (5, 5): is rotated"},
    {"infinite map",
     [](FixtureZone& f) { f.EditJson("act0.tmj", [](json& m) { m["infinite"] = true; }); },
     "act0.tmj", "is an infinite map"},
    {"first word of chunk 1",
     [](FixtureZone& f) {
         f.EditJson("chunks.tmj",
                    [](json& m) { SetCell(FixtureZone::Layer(m, "blocks"), 0, 0, 3); });
     },
     "chunks.tmj", "the first word of chunk 1 must be 0"},
    {"placement below y 4095",
     [](FixtureZone& f) {
         // 4095.6 has to be rounded before the range check: cut off instead, it would become 4095
         // and pass.
         f.EditJson("act0.tmj",
                    [](json& m) { FixtureZone::Layer(m, "objects")["objects"][0]["y"] = 4095.6; });
     },
     "act0.tmj", "y 4096 is not 0..4095"},
    {"too many tracked objects",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             json& objs = FixtureZone::Layer(m, "objects")["objects"];
             // 256 rings are one more than the table holds by themselves, whatever the map already
             // contains. Each has its own id and x.
             for (int i = 0; i < 256; i++)
                 objs.push_back({{"id", 1000 + i},
                                 {"type", "ring"},
                                 {"x", 100 + i},
                                 {"y", 100},
                                 {"point", true}});
         });
     },
     "act0.tmj", "tracked objects; the respawn table holds 255"},
    {"object property that is no number",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             json& o = FixtureZone::Layer(m, "objects")["objects"][0];
             o["properties"] =
                 json::array({{{"name", "subtype"}, {"type", "string"}, {"value", "abc"}}});
         });
     },
     "act0.tmj", "property subtype \"abc\" is not a whole number"},
    {"map field of the wrong kind",
     [](FixtureZone& f) {
         // The text is a valid number, but a string must not be converted quietly.
         f.EditJson("act0.tmj",
                    [](json& m) { FixtureZone::Layer(m, "objects")["objects"][0]["x"] = "12"; });
     },
     "act0.tmj", "layers[2].objects[0].x: expected a number, found a string"},
    // A property Tiled writes always has its value: one without once divided by zero (the
    // chunk sheet's columns) or read as 0.
    {"map property without its value",
     [](FixtureZone& f) {
         f.EditJson("chunks.tmj", [](json& m) { m["properties"][0].erase("value"); });
     },
     "chunks.tmj", "properties[0]: missing key \"value\""},
    {"chunk sheet of no columns",
     [](FixtureZone& f) {
         f.EditJson("chunks.tmj", [](json& m) { m["properties"][0]["value"] = 0; });
     },
     "chunks.tmj", "map properties: columns 0 is not 1..82"},
    {"tile layer without its data",
     [](FixtureZone& f) {
         f.EditJson("chunks.tmj", [](json& m) { FixtureZone::Layer(m, "blocks").erase("data"); });
     },
     "chunks.tmj", "layers[0]: missing key \"data\""},
    {"object property without its value",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             FixtureZone::Layer(m, "objects")["objects"][0]["properties"] =
                 json::array({{{"name", "subtype"}, {"type", "int"}}});
         });
     },
     "act0.tmj", "objects[0].properties[0]: missing key \"value\""},
    {"tile property without its value",
     [](FixtureZone& f) {
         f.EditJson("blocks.tsj", [](json& t) { t["tiles"][0]["properties"][0].erase("value"); });
     },
     "blocks.tsj", "tiles[0].properties[0]: missing key \"value\""},
    {"misspelt object property",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             // The value is a proper integer, so the name is the only thing that can be refused.
             FixtureZone::Layer(m, "objects")["objects"][0]["properties"] =
                 json::array({{{"name", "subtpye"}, {"type", "int"}, {"value", 2}}});
         });
     },
     "act0.tmj", "unknown property \"subtpye\""},
    {"act map emptied",
     [](FixtureZone& f) { f.EditJson("act0.tmj", [](json& m) { m = json::object(); }); },
     "act0.tmj", "missing key \"width\""},
    {"act map without its object layer",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             json kept = json::array();
             for (json& l : m["layers"])
                 if (l["name"] != "objects") kept.push_back(l);
             m["layers"] = kept;
         });
     },
     "act0.tmj", "has no object layer named \"objects\""},
    // Numbers past 32 bits were once read modulo 2^32.
    {"manifest block count past 32 bits",
     [](FixtureZone& f) {
         // The sum is 4294967710. Cut to 32 bits it would be 414, the right count, and the mistake
         // would go unseen.
         json m = ReadJson(f.root / "zones.json");
         m["zones"][0]["blocks"] = (uint64_t(1) << 32) + 414;
         WriteJson(f.root / "zones.json", m);
     },
     "zones.json", "zones[0].blocks: expected a whole number 1..1024, found 4294967710"},
    {"manifest layout width past 32 bits",
     [](FixtureZone& f) {
         json m = ReadJson(f.root / "zones.json");
         // Cut to 32 bits this would be 34, the true width of the act.
         m["zones"][0]["layouts"]["act0"]["width"] = (uint64_t(1) << 32) + 34;
         WriteJson(f.root / "zones.json", m);
     },
     "zones.json", "zones[0].layouts.act0.width: expected a whole number 1..64"},
    {"manifest zone id past 32 bits",
     [](FixtureZone& f) {
         json m = ReadJson(f.root / "zones.json");
         // The low 32 bits are 0, which is the zone number the fixture already has.
         m["zones"][0]["zone"] = uint64_t(1) << 32;
         WriteJson(f.root / "zones.json", m);
     },
     "zones.json", "zones[0].zone: expected a whole number 0..6, found 4294967296"},
    {"misspelt manifest key",
     [](FixtureZone& f) {
         json m = ReadJson(f.root / "zones.json");
         m["zones"][0]["colision_entries"] = 3;
         WriteJson(f.root / "zones.json", m);
     },
     "zones.json", "zones[0]: unknown key \"colision_entries\""},
    {"unknown object type",
     [](FixtureZone& f) {
         f.EditJson("act0.tmj", [](json& m) {
             FixtureZone::Layer(m, "objects")["objects"][0]["type"] = "dragon";
         });
     },
     "act0.tmj", "has no known object type"},
    {"block drawn past the count",
     [](FixtureZone& f) {
         json m = ReadJson(f.root / "zones.json");
         // Both counts go down together, so they still agree; what is left over is the art of the
         // blocks from 40 on.
         m["zones"][0]["blocks"] = 40;
         m["zones"][0]["collision_entries"] = 40;
         WriteJson(f.root / "zones.json", m);
     },
     "blocks.png", "is drawn, but the zone has only 40 blocks"},
    {"two palette lines in one cell",
     [](FixtureZone& f) {
         Indexed img = ReadPng(f.zone / "blocks.png");
         for (int y = 0; y < 8; y++)
             for (int x = 0; x < 8; x++)
                 img.pixels[size_t(y) * img.width + 16 + size_t(x)] = 16 + 3;
         // Here 16 + 3 is a position, x 19 in the top row; in the loop above the same sum was a
         // colour.
         img.pixels[size_t(16 + 3)] = 48 + 3; // block 1, pixel (3, 0): line 3 among line 1
         WritePng(f.zone / "blocks.png", img);
     },
     "blocks.png", "block 1, pixel (3, 0): mixes palette lines 1 and 3"},
    {"collision drawn as no table shape",
     [](FixtureZone& f) {
         Indexed img = ReadPng(f.zone / "collision.png");
         // A checkerboard of 4-pixel squares gives each column two separate solid runs. A shape of
         // the table has one height per column and so one run, reaching from the top or the bottom
         // edge.
         for (int y = 0; y < 16; y++)
             for (int x = 0; x < 16; x++)
                 img.pixels[size_t(y) * img.width + 16 + size_t(x)] = ((x / 4 + y / 4) % 2);
         WritePng(f.zone / "collision.png", img);
     },
     "collision.png", "block 1: its drawn collision is no shape of the collision table"},
    {"animated slots inside the level art",
     [](FixtureZone& f) {
         AddAnimated(f, 2, 870, [](int, int x, int y) { return uint8_t(16 + TestCell(x, y)); });
     },
     "zones.json", "animated art FixtureFrames: patterns 870..870 lie inside the level art's 874"},
    {"animated first frame with a blank cell",
     [](FixtureZone& f) {
         // Frame 0 is all zeros, while frame 1 is drawn, so the refusal concerns the first frame
         // alone.
         AddAnimated(f, 2, 900,
                     [](int fr, int x, int y) { return uint8_t(fr ? 16 + TestCell(x, y) : 0); });
     },
     "frames.png", "frame 0, cell 0: is blank"},
    {"animated cell in another line in a later frame",
     [](FixtureZone& f) {
         // Both frames have the same shape, and only the line differs: 1 in frame 0, 2 in frame 1.
         AddAnimated(f, 2, 900,
                     [](int fr, int x, int y) { return uint8_t((fr ? 32 : 16) + TestCell(x, y)); });
     },
     "frames.png", "frame 1, cell 0: is drawn in palette line 2, frame 0 in line 1"},
    {"animated first-frame cells alike when mirrored",
     [](FixtureZone& f) {
         // One frame of two patterns, so c is the cell within the frame. Cell 1 is cell 0
         // mirrored, and a block cell drawn like either would fit both slots.
         AddAnimated(
             f, 1, 900,
             [](int c, int x, int y) { return uint8_t(16 + TestCell(c ? 7 - x : x, y)); }, 2);
     },
     "frames.png", "frame 0, cell 1: looks like cell 0 of FixtureFrames mirrored"},
    {"background block showing animated art",
     [](FixtureZone& f) {
         std::vector<uint8_t> cell = BackgroundCell(f);
         // An ASSERT leaves only this lambda. The test then still compiles the unchanged fixture
         // and fails on the status too.
         ASSERT_EQ(cell.size(), 64u);
         // Both frames show a cell that the background really uses, so a background block is bound
         // to match the animated group.
         AddAnimated(f, 2, 900, [cell](int, int x, int y) { return cell[size_t(y * 8 + x)]; });
     },
     "blocks.png", "of FixtureFrames; the background's blocks are also drawn on the title"},
};

// The parameter is an index into the table of refusals. Deriving from the fixture gives each row
// its own SetUp and TearDown.
class Rejections : public FixtureZone, public ::testing::WithParamInterface<size_t> {};

TEST_P(Rejections, NamesFileAndPlace) {
    const Rejection& c = kRejections[GetParam()];
    // Runs after SetUp has built the tree and before the compile reads it.
    c.edit(*this);
    RunResult r = Compile();
    // The compiler's refusals exit with exactly 1, where the viewer's refused regions give 2.
    EXPECT_EQ(r.status, 1) << c.name << ": " << r.out;
    EXPECT_NE(r.out.find(c.file), std::string::npos) << c.name << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.name << ": " << r.out;
}

// The range takes its end from the table, so a new row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Limits, Rejections, ::testing::Range<size_t>(0, std::size(kRejections)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string n = kRejections[info.param].name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and they must be unique: "chunk id over 82" becomes
                             // chunk_id_over_82. Two rows whose names differ only in punctuation
                             // would clash.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The depfile names every file the compile read, the act maps' tilesets and the
// animated art included, so editing any of them reruns the compile.
TEST_F(FixtureZone, DepfileListsMapsAndTheirTilesets) {
    // Frame 1 is the same pattern moved by one column, which stays within colours 1 to 15 and so
    // draws each pixel.
    AddAnimated(*this, 2, 900,
                [](int f, int x, int y) { return uint8_t(16 + TestCell(x + f, y)); });
    // Written out in full because Compile has no way to pass the depfile option.
    RunResult r = Execute(
        kBinary + "/tools/level/zorvan-level compile --manifest " + (root / "zones.json").string() +
        " --shapes " + kSource + "/content/collision/shapes.png --header " +
        (root / "level_data.h").string() + " --out " + (root / "level_data.cpp").string() +
        " --depfile " + (root / "level_data.d").string());
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(root / "level_data.d");
    std::stringstream text;
    text << in.rdbuf();
    for (const fs::path& p :
         {zone / "act0.tmj", zone / "bg.tmj", zone / "chunks.tsj",
          root / "common" / "alternate.tsj", zone / "blocks.png", zone / "blocks.tsj",
          root / "common" / "solidity.tsj", root / "frames.png"})
        EXPECT_NE(text.str().find(p.lexically_normal().string()), std::string::npos)
            << p << " missing from " << text.str();
}

std::string Base64(const std::string& bytes) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Three bytes become four characters of 6 bits each. The loop stops with 0, 1 or 2 bytes left
    // over for the padding below.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter: a plain char may be negative, and its sign bits would spill into the
        // other bytes.
        uint32_t v = uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8 | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6)
            out += k[(v >> s) & 63];
    }
    // One byte left gives two characters and two equals signs, two bytes give three and one: "M"
    // becomes "TQ==" and "Ma" becomes "TWE=".
    if (i < bytes.size()) {
        uint32_t v =
            uint8_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) << 8 : 0);
        out += k[(v >> 18) & 63];
        out += k[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? k[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

TEST_F(FixtureZone, Base64ZlibLayersCompileLikeCsv) {
    // The reference compile has to come before the edit, while the layer is still a plain array.
    ASSERT_EQ(Compile("csv.cpp").status, 0);
    EditJson("chunks.tmj", [](json& m) {
        json& l = Layer(m, "blocks");
        std::string raw;
        for (const json& v : l["data"]) {
            uint32_t g = v.get<uint32_t>();
            // Tiled packs each tile number as four bytes, low byte first: 0x0103 is written 03 01
            // 00 00.
            for (int b = 0; b < 4; b++)
                raw += char((g >> (8 * b)) & 0xFF);
        }
        // compressBound gives the worst case. compress then sets size to the length really used,
        // and only that much is encoded.
        std::vector<Bytef> packed(compressBound(uLong(raw.size())));
        uLongf size = uLongf(packed.size());
        compress(packed.data(), &size, reinterpret_cast<const Bytef*>(raw.data()),
                 uLong(raw.size()));
        // Replaces the array that raw was built from, so it can come only after the loop. The two
        // keys below tell the reader how to undo the packing.
        l["data"] = Base64(std::string(reinterpret_cast<char*>(packed.data()), size));
        l["encoding"] = "base64";
        l["compression"] = "zlib";
    });
    RunResult r = Compile("base64.cpp");
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream a(root / "csv.cpp"), b(root / "base64.cpp");
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    // The whole text is compared, so the generated source must not mention its own file name,
    // which differs between the two.
    EXPECT_EQ(sa.str(), sb.str());
}

} // namespace
