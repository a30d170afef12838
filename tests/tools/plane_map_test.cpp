// Plane maps from pictures, and the content compiler's behaviour as the build sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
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
    // The 32 colours make two palette lines of 16, so that index 19 is within the palette. Pixels
    // not drawn below stay at index 0.
    IndexedImage img{"strip.png", 24, 8, std::vector<uint8_t>(24 * 8, 0),
                     std::vector<Rgb>(32, Rgb{1, 1, 1})};
    // Row y gets y + 1 pixels in each cell. In row 2 they are columns 0 to 2, then 15 back to 13
    // for the mirrored cell, then 16 to 18, which gives a shape that differs from its own mirror
    // image.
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
        // An ASSERT, because the next line reads patterns[0] and must not run on an empty list.
        ASSERT_EQ(map.patterns.size(), c.patterns);
        EXPECT_EQ(Pattern_IsEmpty(map.patterns[0]), c.options.blank_first);
    }
}

TEST(PlaneMaps, CellsMustBeFoundInGivenArtAndNumbersStayInRange) {
    IndexedImage img = ArrowStrip();
    std::vector<Pattern> art = {Pattern{}, Pattern_FromImage(img, 0, 0, 1)};
    // With art given, the numbers are places in that art: the arrow is entry 1, so the words hold
    // 1 and the mirrored cell adds 0x0800 to the same number.
    PlaneMap map = PlaneMap_Build(img, {0, 1, false, true}, &art);
    EXPECT_EQ(map.words, (std::vector<uint16_t>{0x2001, 0x2801, 0x2001}));
    EXPECT_THROW(PlaneMap_Build(img, {0, 1, false, false}, &art),
                 ContentError); // cell 1 needs the mirror
    // Without mirrors the strip needs two patterns. The second would be number 0x800, which no
    // longer fits the eleven bits below the mirror flag and would be read as a mirrored pattern 0.
    EXPECT_THROW(PlaneMap_Build(img, {0x7FF, 1, false, false}, nullptr), ContentError);
    // Checks only the wording. That the same call throws at all is established by the first
    // EXPECT_THROW above.
    try {
        PlaneMap_Build(img, {0, 1, false, false}, &art);
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "strip.png: cell (1, 0): shows none of the given patterns");
    }
}

TEST(PlaneMaps, PackedMapsUnpackToTheBigEndianWords) {
    // A 40x28 map of mostly one word, as a title or intro plane is.
    PlaneMap map;
    // Of the 1120 words, the 12 at multiples of 97 differ from each other and the rest are 0x0001,
    // so long repeats are broken up now and then.
    for (int i = 0; i < 40 * 28; i++)
        map.words.push_back(uint16_t(i % 97 == 0 ? 0x8000 | i : 0x0001));
    std::vector<uint8_t> bytes = PlaneMap_Bytes(map);
    // Word 0 is 0x8000 and word 1 is 0x0001, so bytes 0 and 3 show that the high byte comes first
    // whatever the byte order of the machine running the test.
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[3], 0x01);
    // The decoder is given two pointers and no lengths, so the output must already have the full
    // unpacked size of 2240 bytes.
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
    // A const object at namespace scope is private to its source file in C++. The extern
    // declaration in front gives the table a name that other files can link to.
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
    // Named after the process, so test programs running at the same time do not share files. Tests
    // within one process do share the folder, which is why the tables below delete x.cpp before
    // each run.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorvan-data-test-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    int Run(const std::string& args, std::string* output) {
        std::string log = (dir / "log.txt").string();
        // Standard output goes to the log first and standard error is then pointed at the same
        // place; in the other order the error messages would miss the log.
        int status = std::system(
            (std::string(ZORVAN_BINARY_DIR) + "/tools/zorvan-data " + args + " > " + log + " 2>&1")
                .c_str());
        std::ifstream f(log);
        std::stringstream s;
        s << f.rdbuf();
        *output = s.str();
        // This is the raw status from std::system, not the exit code. Zero means success, and any
        // other value has to go through WIFEXITED and WEXITSTATUS.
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
    // Naming the same file twice is allowed, unlike a file that includes itself: two parts of 16
    // colours fill the 32 asked for. The part is named without a folder, so it has to be found
    // next to both.json.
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
    // The 32 colours take two bytes each, high byte first: #FFFFFF is the word 0x0EEE and becomes
    // 0x0E, 0xEE.
    EXPECT_NE(c.str().find("const uint8_t TestColours[64] = {\n    0x0E, 0xEE, 0x00, 0x00"),
              std::string::npos)
        << c.str();
    EXPECT_NE(p.str().find("both.json"), std::string::npos) << p.str();
    // The included file must be listed as well as the one on the command line, or a build using
    // the dependency file would not rerun this step after a change to a.json alone.
    EXPECT_NE(p.str().find("a.json"), std::string::npos) << p.str();
}

TEST_F(ContentCompiler, BadContentFailsTheStepWithItsPlace) {
    std::string d = dir.string();
    Write("bad.json", R"({"colours": ["#FFFFFF", "#12345"]})");
    // The run starts from loop2.json, which leads to loop.json and back, so the fault is reported
    // in loop.json, where the circle closes.
    Write("loop.json", R"({"parts": ["loop2.json"]})");
    Write("loop2.json", R"({"parts": ["loop.json"]})");
    Write("run.txt", "R 10\n");
    Write("count.json", R"({"streams": [{"name": "A", "source": "run.txt", "entries": "4"}]})");
    // Fifteen valid names put the bad entry at index 15, so the message must give the place of the
    // wrong item and not just the start of the table.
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
    // 64 x 33 cells: more patterns than VRAM holds.
    Png_WriteIndexed(
        d + "/tall.png",
        IndexedImage{"", 8 * 64, 8 * 33, std::vector<uint8_t>(64 * 2112, 0), {{0, 0, 0}}});
    struct Case {
        std::string args, expected;
        // 1 stands for bad content, the usual case in this table, and 2 for a bad command line.
        int status = 1;
    };
    const Case cases[] = {
        {"tile-art --name X --png " + d + "/tall.png",
         d + "/tall.png: has 2112 patterns; a tile-art stream is decoded into VRAM, which holds "
             "2048\n"},
        {"tile-art --name X --blank-first --png " + d + "/drawn.png",
         d + "/drawn.png: cell (0, 0): pattern 0 must be blank: every empty cell of a cleared "
             "plane shows it\n"},
        {"plane-map --map-name X --blank-first --png " + d + "/drawn.png --patterns-png " + d +
             "/drawn.png",
         d + "/drawn.png: cell (0, 0): pattern 0 must be blank: every empty cell of a cleared "
             "plane shows it\n"},
        {"tile-art --name X --line 4 --png " + d + "/tall.png",
         "zorvan-data: --line: expected a whole number 0..3, got '4' (see zorvan-data --help)\n",
         2},
        {"palette --name X --count 2 --src " + d + "/bad.json",
         d + "/bad.json: colours[1]: \"#12345\" is not a colour of the form #RRGGBB\n"},
        {"palette --name X --count 2 --src " + d + "/loop2.json",
         d + "/loop.json: parts[0]: \"loop2.json\" includes this palette again\n"},
        {"demos --src " + d + "/count.json",
         d + "/count.json: streams[0].entries: expected a whole number 1..32768, found a "
             "string\n"},
        {"demos --src " + d + "/table.json", d + "/table.json: table[15]: names no stream: 7\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "x.cpp");
        std::string out;
        int status = Run(c.args + " --out " + d + "/x.cpp", &out);
        // WIFEXITED comes first because WEXITSTATUS means something only after a normal exit; a
        // compiler killed by a signal fails the row.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.args << ": " << out;
        // Compares the entire output, so an extra warning or a second message fails the row too.
        EXPECT_EQ(out, c.expected);
        EXPECT_FALSE(std::filesystem::exists(dir / "x.cpp")) << c.args;
    }
}

// Command lines and sources that once crashed the compiler, exhausted memory or passed
// with wrong output: each now ends with its status and one line saying why.
TEST_F(ContentCompiler, RefusesBadCommandLinesAndOversizedCounts) {
    std::string d = dir.string();
    Write("run.txt", "R 10\n");
    Write("huge_run.txt", "R 9223372036854775807\n");
    Write("huge_run.json", R"({"streams": [{"name": "A", "source": "huge_run.txt", "entries": 4}],
                              "table": []})");
    Write("many.json", R"({"streams": [{"name": "A", "source": "run.txt", "entries": 100000000}],
                          "table": []})");
    // 100000 brackets deep, so a parser that calls itself for every level without a limit could
    // run out of stack; the expected answer is a refusal past level 64.
    Write("deep.json", std::string(100000, '[') + std::string(100000, ']'));
    Write("fill.json", R"({"fill": "#FFFFFF", "count": 4294967360})");
    Write("misspelt.json", R"({"fill": "#FFFFFF", "cuont": 4})");
    Write("no_sheet.json", R"({"animations": [{"duration": 1, "steps": [0, "loop"]}]})");
    IndexedImage sheet{"", 8, 8, std::vector<uint8_t>(64, 1), {{0, 0, 0}, {9, 9, 9}}};
    // A real sheet has to exist for the sprite files below, so that a missing picture cannot be
    // the reason they are refused.
    Png_WriteIndexed(d + "/sheet.png", sheet);
    Write("wrapped.json", R"({"sheet": "sheet.png", "grid": {"cell": [8, 8], "origin": [0, 0],
                             "count": 1}, "animations": [{"duration": 4294967297, "steps": [0,
                             "loop"]}]})");
    Write("negative.json", R"({"sheet": "sheet.png", "grid": {"cell": [8, 8], "origin": [0, 0],
                              "count": 1}, "animations": [{"duration": -9223372036854775808,
                              "steps": [0, "loop"]}]})");
    Write("line.json", R"({"sheet": "sheet.png", "line": 4294967296, "grid": {"cell": [8, 8],
                          "origin": [0, 0], "count": 1}})");
    struct Case {
        std::string args;
        int status;
        std::string fragment;
    };
    // Already contains --name X, so the row that adds --name Y gives the name twice. It ends with
    // the folder, which lets each row append its file, and text after the file name becomes the
    // end of the command line, as with the --count that has no value.
    const std::string src = " --name X --out " + d + "/x.cpp --src " + d;
    const Case cases[] = {
        {"--help", 0, "usage: zorvan-data COMMAND"},
        {"palette --help", 0, "--count 1..64"},
        {"", 2, "zorvan-data: a COMMAND is required"},
        {"paint --out x.cpp", 2, "zorvan-data: unknown command 'paint'"},
        {"palette --count -5" + src + "/fill.json", 2,
         "--count: expected a whole number 1..64, got '-5'"},
        {"palette --count 4294967360" + src + "/fill.json", 2,
         "--count: expected a whole number 1..64, got '4294967360'"},
        {"palette --count 12abc" + src + "/fill.json", 2, "got '12abc'"},
        {"palette --bogus 1" + src + "/fill.json", 2, "unknown option --bogus"},
        {"palette --name Y" + src + "/fill.json", 2, "--name is given twice"},
        {"palette" + src + "/fill.json --count", 2, "--count needs a value"},
        {"palette --count=4" + src + "/misspelt.json", 1, "misspelt.json: unknown key \"cuont\""},
        {"palette --count=4" + src + "/fill.json", 1,
         "fill.json: count: expected a whole number 1..64, found 4294967360"},
        {"palette --count 4 --out " + d + "/nofolder/x.cpp --name X --src " + d + "/fill.json", 2,
         "--out: cannot write"},
        {"demos --out " + d + "/x.cpp --src " + d + "/huge_run.json", 1,
         "huge_run.txt: needs 4503599627370496 entries; the stream holds 4"},
        {"demos --out " + d + "/x.cpp --src " + d + "/many.json", 1,
         "many.json: streams[0].entries: expected a whole number 1..32768, found 100000000"},
        {"demos --out " + d + "/x.cpp --src " + d + "/deep.json", 1,
         "deep.json: line 1: nested deeper than 64 levels"},
        {"sprite --art-name X --out " + d + "/x.cpp --src " + d + "/no_sheet.json", 1,
         "no_sheet.json: missing key \"sheet\""},
        {"sprite --anim-name X --out " + d + "/x.cpp --src " + d + "/wrapped.json", 1,
         "wrapped.json: animations[0].duration: expected a whole number 0..127, found 4294967297"},
        {"sprite --anim-name X --out " + d + "/x.cpp --src " + d + "/negative.json", 1,
         "animations[0].duration: expected a whole number 0..127, found -9223372036854775808"},
        {"sprite --art-name X --out " + d + "/x.cpp --src " + d + "/line.json", 1,
         "line.json: line: expected a whole number 0..3, found 4294967296"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "x.cpp");
        std::string out;
        int status = Run(c.args, &out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.args << ": " << out;
        EXPECT_NE(out.find(c.fragment), std::string::npos) << c.args << ": " << out;
        // Help is allowed to run over many lines, so only refusals are held to exactly one.
        if (c.status != 0) {
            EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << c.args << ": " << out;
        }
        // Applies to the help rows too: asking for help must not write a table.
        EXPECT_FALSE(std::filesystem::exists(dir / "x.cpp")) << c.args;
    }
}

} // namespace
