// Plane maps from pictures, and the content compiler's behaviour as the build sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/decomp.h"
#include "content/content_error.h"
#include "content/plane_map.h"
#include "content/sliding_window.h"
#include "content/table_source.h"

namespace {

using namespace tools;

// Three cells: an arrow, the arrow mirrored left-right, and the arrow again.
IndexedImage ArrowStrip() {
    IndexedImage img{"strip.png", 24, 8, std::vector<uint8_t>(24 * 8, 0),
                     std::vector<Rgb>(32, Rgb{1, 1, 1})};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x <= y; x++) {
            img.pixels[size_t(y * 24 + x)] = 3;
            img.pixels[size_t(y * 24 + 15 - x)] = 3;
            img.pixels[size_t(y * 24 + 16 + x)] = 19; // index 19 = colour 3 of line 1
        }
    return img;
}

TEST(PlaneMaps, WordsCarryBaseLinePriorityAndMirrors) {
    struct Case {
        PlaneMapOptions options;
        std::vector<uint16_t> words;
        size_t patterns;
    };
    const Case cases[] = {
        {{0x100, 1, true, true}, {0xA100, 0xA900, 0xA100}, 1},
        {{0x100, 1, false, false}, {0x2100, 0x2101, 0x2100}, 2},
        {{0x7FE, 0, false, true}, {0x07FE, 0x0FFE, 0x07FE}, 1},
        // Pattern 0 is the blank one even though the picture starts with a drawn cell.
        {{0x100, 1, false, false, true}, {0x2101, 0x2102, 0x2101}, 3},
    };
    for (const Case& c : cases) {
        IndexedImage img = ArrowStrip();
        if (c.options.line == 0)
            for (auto& p : img.pixels)
                p &= 15;
        PlaneMap map = PlaneMap_Build(img, c.options, nullptr);
        EXPECT_EQ(map.words, c.words);
        ASSERT_EQ(map.patterns.size(), c.patterns);
        EXPECT_EQ(Pattern_IsEmpty(map.patterns[0]), c.options.blank_first);
    }
}

TEST(PlaneMaps, CellsMustBeFoundInGivenArtAndNumbersStayInRange) {
    IndexedImage img = ArrowStrip();
    std::vector<Pattern> art = {Pattern{}, Pattern_FromImage(img, 0, 0, 1)};
    PlaneMap map = PlaneMap_Build(img, {0, 1, false, true}, &art);
    EXPECT_EQ(map.words, (std::vector<uint16_t>{0x2001, 0x2801, 0x2001}));
    EXPECT_THROW(PlaneMap_Build(img, {0, 1, false, false}, &art),
                 ContentError); // cell 1 needs the mirror
    EXPECT_THROW(PlaneMap_Build(img, {0x7FF, 1, false, false}, nullptr), ContentError);
    try {
        PlaneMap_Build(img, {0, 1, false, false}, &art);
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "strip.png: cell (1, 0): shows none of the given patterns");
    }
}

TEST(PlaneMaps, PackedMapsUnpackToTheBigEndianWords) {
    // A 40x28 map of mostly one word, as a title or intro plane is.
    PlaneMap map;
    for (int i = 0; i < 40 * 28; i++)
        map.words.push_back(uint16_t(i % 97 == 0 ? 0x8000 | i : 0x0001));
    std::vector<uint8_t> bytes = PlaneMap_Bytes(map);
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[3], 0x01);
    std::vector<uint8_t> packed = SlidingWindow_Encode(bytes), out(bytes.size());
    EXPECT_LT(packed.size(), bytes.size() / 4);
    Decomp_SlidingWindow(packed.data(), out.data());
    EXPECT_EQ(out, bytes);
}

TEST(TableSources, TablesKeepTheirByteOrderAndNames) {
    tools::TableSource source("test");
    source.Bytes("MapBytes", {0x12, 0x34});
    source.NativeWords("LimitTable", "int16_t", {0, -256, 9407});
    std::string text = source.Str();
    EXPECT_NE(text.find("extern const uint8_t MapBytes[];\nalignas(2) const uint8_t MapBytes[2] = "
                        "{\n    0x12, 0x34,\n};"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("const int16_t LimitTable[3] = {\n    0, -256, 9407,\n};"),
              std::string::npos)
        << text;
}

// The compiler run the way the build runs it.
class ContentCompiler : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorvan-data-test-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    int Run(const std::string& args, std::string* output) {
        std::string log = (dir / "log.txt").string();
        int status = std::system(
            (std::string(ZORVAN_BINARY_DIR) + "/tools/zorvan-data " + args + " > " + log + " 2>&1")
                .c_str());
        std::ifstream f(log);
        std::stringstream s;
        s << f.rdbuf();
        *output = s.str();
        return status;
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }
};

TEST_F(ContentCompiler, WritesTablesAndTheFilesTheyCameFrom) {
    Write(
        "a.json",
        R"({"lines": [["#FFFFFF", "#000000", "#000000", "#000000", "#000000", "#000000", "#000000",
                                   "#000000", "#000000", "#000000", "#000000", "#000000", "#000000", "#000000",
                                   "#000000", "#FF0000"]]})");
    Write("both.json", R"({"parts": ["a.json", "a.json"]})");
    std::string out;
    std::string d = dir.string();
    ASSERT_EQ(Run("palette --name TestColours --count 32 --src " + d + "/both.json --out " + d +
                      "/t.cpp --depfile " + d + "/t.d",
                  &out),
              0)
        << out;
    std::ifstream cpp(dir / "t.cpp"), dep(dir / "t.d");
    std::stringstream c, p;
    c << cpp.rdbuf();
    p << dep.rdbuf();
    EXPECT_NE(c.str().find("const uint8_t TestColours[64] = {\n    0x0E, 0xEE, 0x00, 0x00"),
              std::string::npos)
        << c.str();
    EXPECT_NE(p.str().find("both.json"), std::string::npos) << p.str();
    EXPECT_NE(p.str().find("a.json"), std::string::npos) << p.str();
}

TEST_F(ContentCompiler, BadContentFailsTheStepWithItsPlace) {
    std::string d = dir.string();
    Write("bad.json", R"({"colours": ["#FFFFFF", "#12345"]})");
    Write("loop.json", R"({"parts": ["loop2.json"]})");
    Write("loop2.json", R"({"parts": ["loop.json"]})");
    Write("run.txt", "R 10\n");
    Write("count.json", R"({"streams": [{"name": "A", "source": "run.txt", "entries": "4"}]})");
    std::string fifteen;
    for (int i = 0; i < 15; i++)
        fifteen += "\"A\", ";
    Write("table.json", R"({"streams": [{"name": "A", "source": "run.txt", "entries": 4}],
                            "table": [)" +
                            fifteen + "7]}");
    // A sheet whose first cell is drawn, for art that must keep pattern 0 blank.
    IndexedImage drawn{"", 16, 8, std::vector<uint8_t>(16 * 8, 0), {{0, 0, 0}, {9, 9, 9}}};
    drawn.pixels[3] = 1;
    Png_WriteIndexed(d + "/drawn.png", drawn);
    // 2049 cells: one pattern more than VRAM holds.
    Png_WriteIndexed(
        d + "/tall.png",
        IndexedImage{"", 8, 8 * 2049, std::vector<uint8_t>(64 * 2049, 0), {{0, 0, 0}}});
    struct Case {
        std::string args, expected;
    };
    const Case cases[] = {
        {"tile-art --name X --png " + d + "/tall.png",
         d + "/tall.png: has 2049 patterns; a tile-art stream is decoded into VRAM, which holds "
             "2048\n"},
        {"tile-art --name X --blank-first --png " + d + "/drawn.png",
         d + "/drawn.png: cell (0, 0): pattern 0 must be blank: every empty cell of a cleared "
             "plane shows it\n"},
        {"plane-map --map-name X --blank-first --png " + d + "/drawn.png --patterns-png " + d +
             "/drawn.png",
         d + "/drawn.png: cell (0, 0): pattern 0 must be blank: every empty cell of a cleared "
             "plane shows it\n"},
        {"tile-art --name X --line 4 --png " + d + "/tall.png",
         d + "/tall.png: palette line must be 0..3\n"},
        {"palette --name X --count 2 --src " + d + "/bad.json",
         d + "/bad.json: colours[1]: \"#12345\" is not a colour of the form #RRGGBB\n"},
        {"palette --name X --count 2 --src " + d + "/loop2.json",
         d + "/loop.json: parts[0]: \"loop2.json\" includes this palette again\n"},
        {"demos --src " + d + "/count.json",
         d + "/count.json: streams[0]: needs \"name\", \"source\" and a whole number of "
             "\"entries\" (and may give a whole number of \"min_frames\")\n"},
        {"demos --src " + d + "/table.json", d + "/table.json: table[15]: names no stream: 7\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "x.cpp");
        std::string out;
        EXPECT_NE(Run(c.args + " --out " + d + "/x.cpp", &out), 0) << c.args;
        EXPECT_EQ(out, c.expected);
        EXPECT_FALSE(std::filesystem::exists(dir / "x.cpp")) << c.args;
    }
}

} // namespace
