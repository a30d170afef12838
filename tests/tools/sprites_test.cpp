// Sprite sheets into mappings, patterns, cues and animation scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/content_error.h"
#include "content/sprites.h"

namespace {

using namespace tools;

class SpriteSheet : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zorvan-sprite-test-" + std::to_string(getpid()));

    void SetUp() override {
        std::filesystem::create_directories(dir);
        // Two 40x16 frames: frame 0 fills x 0..39, y 0..15 (a 5x2-cell block: pieces of
        // 4x2 and 1x2 cells); frame 1 holds only the cell at (8, 8). Beyond them, at
        // (80, 0), one pixel of palette line 1.
        const int w = 88;
        IndexedImage sheet{"", w, 16, std::vector<uint8_t>(w * 16, 0),
                           std::vector<Rgb>(32, Rgb{0, 0, 0})};
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 40; x++)
                sheet.pixels[size_t(y * w + x)] = uint8_t(1 + (x / 8 + y / 8) % 3);
        for (int y = 8; y < 16; y++)
            for (int x = 48; x < 56; x++)
                sheet.pixels[size_t(y * w + x)] = 5;
        sheet.pixels[80] = 21;
        Png_WriteIndexed((dir / "sheet.png").string(), sheet);
    }

    SpriteOutput Build(const std::string& json) {
        std::ofstream((dir / "sprite.json").string()) << json;
        return Sprite_Build((dir / "sprite.json").string(), nullptr);
    }
};

TEST_F(SpriteSheet, FramesBecomePiecesRelativeToTheOrigin) {
    SpriteOutput s = Build(R"({"sheet": "sheet.png", "line": 1, "priority": true,
                               "grid": {"cell": [40, 16], "origin": [20, 8], "count": 2}})");
    const std::vector<uint8_t> expected = {
        0x00, 0x04, 0x00, 0x0F,       // frame offsets
        2,                            // frame 0: two pieces
        0xF8, 0x0D, 0xA0, 0x00, 0xEC, // top -8, 4x2 cells, patterns 0.., left -20
        0xF8, 0x01, 0xA0, 0x08, 0x0C, // top -8, 1x2 cells, patterns 8.., left 12
        1,                            // frame 1: one piece
        0x00, 0x00, 0xA0, 0x0A, 0xF4, // top 0, 1x1, pattern 10, left 8 - 20
    };
    EXPECT_EQ(s.mappings, expected);
    ASSERT_EQ(s.patterns.size(), 11u);
    EXPECT_EQ(s.patterns[0][0], 0x11); // column by column: cell (0, 0) then (0, 1)
    EXPECT_EQ(s.patterns[1][0], 0x22);
    EXPECT_EQ(s.patterns[3][0], 0x33); // cell (1, 1): the second column's lower cell
}

TEST_F(SpriteSheet, CuesLoadEachFramesPatternsIntoTheBuffer) {
    SpriteOutput s = Build(R"({"sheet": "sheet.png", "frame_cues": true,
                               "grid": {"cell": [40, 16], "origin": [20, 8], "count": 2}})");
    // Frame 0: patterns 0..9 as one cue word (count 10); frame 1: pattern 10.
    const std::vector<uint8_t> cues = {0x00, 0x04, 0x00, 0x07, 1, 0x90, 0x00, 1, 0x00, 0x0A};
    EXPECT_EQ(s.cues, cues);
    EXPECT_EQ(s.mappings[18], 0x00); // frame 1's piece starts at buffer pattern 0
    EXPECT_EQ(s.mappings[19], 0x00);
}

// A frame loaded into the 23-pattern buffer is cut into pieces that cover only the cells
// it draws: 6x4 cells with one corner empty fit (a bounding-box cut would load 24), the
// full 6x4 block is refused naming the frame.
TEST_F(SpriteSheet, CueFramesLoadOnlyTheirDrawnCellsAndAtMost23) {
    IndexedImage block{"", 96, 32, std::vector<uint8_t>(96 * 32, 0),
                       std::vector<Rgb>(16, Rgb{0, 0, 0})};
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 96; x++)
            if (x < 48 || !(x >= 88 && y < 8))
                block.pixels[size_t(y * 96 + x)] = uint8_t(1 + x / 8);
    Png_WriteIndexed((dir / "block.png").string(), block);
    SpriteOutput s = Build(R"({"sheet": "block.png", "frame_cues": true,
                               "frames": [{"rect": [48, 0, 48, 32], "origin": [0, 0]}]})");
    int loaded = 0;
    for (int i = 0; i < s.cues[2]; i++)
        loaded += (s.cues[3 + 2 * i] >> 4) + 1;
    EXPECT_EQ(loaded, 23);
    int drawn = 0;
    for (int i = 0; i < s.mappings[2]; i++) {
        uint8_t size = s.mappings[3 + 5 * i + 1];
        drawn += ((size >> 2) + 1) * ((size & 3) + 1);
    }
    EXPECT_EQ(drawn, 23);
    try {
        Build(R"({"sheet": "block.png", "frame_cues": true,
                  "frames": [{"empty": true}, {"rect": [0, 0, 48, 32], "origin": [0, 0]}]})");
        ADD_FAILURE() << "a 24-pattern frame was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "sprite.json").string() +
                                             ": frame 1: needs 24 patterns; at most 23 fit "
                                             "the buffer");
    }
}

// With "mirrors", a piece that is an earlier one mirrored reuses its patterns through
// the flip bits; without it, each is stored.
TEST_F(SpriteSheet, MirroredPiecesSharePatterns) {
    // Four cells: a corner mark, and the same mirrored left-right, top-bottom and both.
    IndexedImage marks{"", 32, 8, std::vector<uint8_t>(32 * 8, 0),
                       std::vector<Rgb>(16, Rgb{0, 0, 0})};
    for (int c = 0; c < 4; c++) {
        int x = (c & 1) ? 7 : 0, y = (c & 2) ? 7 : 0;
        marks.pixels[size_t(y * 32 + c * 8 + x)] = 3;
        marks.pixels[size_t(y * 32 + c * 8 + ((c & 1) ? 6 : 1))] = 4;
    }
    Png_WriteIndexed((dir / "marks.png").string(), marks);
    const char* frames = R"("grid": {"cell": [8, 8], "origin": [0, 0], "count": 4})";
    SpriteOutput mirrored =
        Build(std::string(R"({"sheet": "marks.png", "mirrors": true, )") + frames + "}");
    ASSERT_EQ(mirrored.patterns.size(), 1u);
    for (int f = 0; f < 4; f++) {
        const uint8_t* piece = mirrored.mappings.data() + 8 + 6 * f + 1;
        EXPECT_EQ(piece[2] << 8 | piece[3], (f & 1 ? 0x0800 : 0) | (f & 2 ? 0x1000 : 0)) << f;
    }
    EXPECT_EQ(Build(std::string(R"({"sheet": "marks.png", )") + frames + "}").patterns.size(), 4u);
}

// Frames laid out from given pieces over art made elsewhere need no sheet.
TEST_F(SpriteSheet, GivenPiecesNeedNoSheet) {
    SpriteOutput s = Build(R"({"frames": [{"pieces": [[-16, -8, 2, 2, 12], [0, -8, 2, 2, 4]]}]})");
    const std::vector<uint8_t> expected = {0x00, 0x02, 2,    0xF8, 0x05, 0x00, 0x0C,
                                           0xF0, 0xF8, 0x05, 0x00, 0x04, 0x00};
    EXPECT_EQ(s.mappings, expected);
    EXPECT_TRUE(s.patterns.empty());
    const std::pair<const char*, const char*> cases[] = {
        {R"({"frames": [{"pieces": [[0, 0, 5, 1, 0]]}]})",
         "frames[0].pieces[0]: a piece is 1 to 4 cells wide and high"},
        {R"({"frames": [{"pieces": [[0, 0, 4, 4, 2040]]}]})",
         "frames[0].pieces[0]: names patterns outside 0..2047"},
        {R"({"frames": [{"rect": [0, 0, 8, 8], "origin": [0, 0]}]})",
         "frames[0]: needs a \"sheet\""},
    };
    for (const auto& [json, expected_message] : cases) {
        try {
            Build(json);
            ADD_FAILURE() << json;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()),
                      (dir / "sprite.json").string() + ": " + expected_message);
        }
    }
}

TEST_F(SpriteSheet, BadSourcesNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sheet": 5})", "sheet: must be the file name"},
        {R"({"sheet": "sheet.png", "frame_cues": 1})", "frame_cues: must be true or false"},
        {R"({"sheet": "sheet.png", "grid": {"origin": [0, 0], "count": 1}})",
         "grid.cell: must be a list of 2 numbers"},
        {R"({"sheet": "sheet.png", "grid": {"cell": [8, 0], "origin": [0, 0], "count": 1}})",
         "grid: does not fit the sheet"},
        {R"({"sheet": "sheet.png", "frames": [{"origin": [0, 0]}]})",
         "frames[0].rect: must be a list of 4 numbers"},
        // Index 21 belongs to palette line 1, not to the sprite's line 0.
        {R"({"sheet": "sheet.png", "frames": [{"rect": [80, 0, 8, 8], "origin": [0, 0]}]})",
         "pixel (80, 0): index 21 is outside palette line 0"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Build(json);
            ADD_FAILURE() << json;
        } catch (const ContentError& e) {
            std::string message = e.what(), file = (dir / "sprite.json").string();
            if (std::string(expected).rfind("pixel", 0) == 0) file = (dir / "sheet.png").string();
            EXPECT_EQ(message.rfind(file + ": " + expected, 0), 0u) << message;
        }
    }
}

// Frame offsets are 16-bit (and the player's cues are found through 128 of them): a
// sheet whose frames reach past either fails naming the frame.
TEST_F(SpriteSheet, FrameTablesStayWithinTheirOffsets) {
    // One 256x256 frame, solid: 64 pieces of 4x4 cells, 321 bytes of mappings.
    IndexedImage solid{"", 256, 256, std::vector<uint8_t>(256 * 256, 1),
                       std::vector<Rgb>(16, Rgb{0, 0, 0})};
    Png_WriteIndexed((dir / "solid.png").string(), solid);
    auto frames = [](int n) {
        std::string list;
        for (int i = 0; i < n; i++)
            list +=
                std::string(i ? ", " : "") + R"({"rect": [0, 0, 256, 256], "origin": [128, 128]})";
        return list;
    };
    const std::pair<std::string, const char*> cases[] = {
        // Behind 420 bytes of offsets, frame 203 would start at 65,583.
        {R"({"sheet": "solid.png", "frames": [)" + frames(210) + "]}",
         "frame 203: starts past the 64 KiB that the mappings' 16-bit offsets reach"},
        {R"({"sheet": "solid.png", "frame_cues": true,
             "grid": {"cell": [8, 8], "origin": [0, 0], "count": 129}})",
         "frames: a sprite with frame cues has at most 128 frames (129 given)"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            Build(json);
            ADD_FAILURE() << expected;
        } catch (const ContentError& e) {
            std::string message = e.what(), file = (dir / "sprite.json").string();
            EXPECT_EQ(message.rfind(file + ": " + expected, 0), 0u) << message;
        }
    }
}

TEST(AnimationScripts, StepsAndCommandsCompile) {
    JsonSource list("anim.json", R"({"animations": [
        {"duration": 3, "steps": [0, 1, "loop"]},
        {"duration": 0, "steps": [5, 6, 7, "back 2"]},
        null,
        {"duration": 7, "steps": ["2x", "5xy", "goto 2", "routine", "routine2 reset", "routine2 next"]}
    ]})");
    const std::vector<uint8_t> expected = {0x00, 0x08, 0x00, 0x0C, 0x00, 0x08, 0x00, 0x12, //
                                           3,    0,    1,    0xFF,                         //
                                           0,    5,    6,    7,    0xFE, 2,                //
                                           7,    0x22, 0x65, 0xFD, 2,    0xFC, 0xFB, 0xFA};
    EXPECT_EQ(Anim_Build(list.Root().Key("animations"), 8, false), expected);

    JsonSource player(
        "anim.json",
        R"({"animations": [{"duration": "walk", "steps": [8, 9, 10, 11, 6, 7, "loop"]}]})");
    EXPECT_EQ(Anim_Build(player.Root().Key("animations"), 88, true),
              (std::vector<uint8_t>{0x00, 0x02, 0xFF, 8, 9, 10, 11, 6, 7, 0xFF}));
}

TEST(AnimationScripts, BadStepsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"duration": 1, "steps": [40]}])",
         "anim.json: animations[0].steps[0]: frame 40 is outside 0..31"},
        {R"([{"duration": 1, "steps": [0, "jump"]}])",
         "anim.json: animations[0].steps[1]: unknown step"},
        {R"([{"duration": 1, "steps": ["9"]}])",
         "anim.json: animations[0].steps[0]: frame 9 does not exist"},
        {R"([{"duration": 1, "steps": [0, "loop"]}, {"steps": [0]}])",
         "anim.json: animations[1]: needs"},
        // A script must close with a command, or the object runs on into the next one.
        {R"([{"duration": 1, "steps": [0, 1]}])", "anim.json: animations[0].steps: must end"},
        {R"([{"duration": 1, "steps": []}])", "anim.json: animations[0].steps: must end"},
        // "back N" must land on a frame step of the same script.
        {R"([{"duration": 1, "steps": [0, 1, "back 3"]}])",
         "anim.json: animations[0].steps[2]: goes back to no frame step"},
        {R"([{"duration": 1, "steps": [0, "back 0"]}])",
         "anim.json: animations[0].steps[1]: goes back to no frame step"},
        {R"([{"duration": 1, "steps": [0, "goto 0", 1, "back 2"]}])",
         "anim.json: animations[0].steps[3]: goes back to no frame step"},
        {R"([{"duration": 1, "steps": [0, "goto 1"]}])",
         "anim.json: animations[0].steps[1]: names no animation"},
        // "loop" shows the first step as a frame: it must be one.
        {R"([{"duration": 1, "steps": ["goto 0", 1, "loop"]}])",
         "anim.json: animations[0].steps[2]: loops to a first step that is no frame step"},
    };
    for (const auto& [json, expected] : cases) {
        JsonSource list("anim.json", std::string(R"({"animations": )") + json + "}");
        try {
            Anim_Build(list.Root().Key("animations"), 8, false);
            ADD_FAILURE() << json;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
}

} // namespace
