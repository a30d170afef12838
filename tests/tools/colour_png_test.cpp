// Colour rounding to the machine's eight levels, and the PNG reader's refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/colour.h"
#include "content/content_error.h"
#include "content/patterns.h"
#include "content/png_image.h"

#include <png.h>

namespace {

using namespace tools;

TEST(ColourRounding, ComponentsGoToTheNearestLevel) {
    struct Case {
        int component, level;
    };
    // Levels 0 52 87 116 144 172 206 255: the midpoints are where rounding turns, a tie
    // going up (26, 130, 158 and 189 lie exactly between two levels).
    const Case cases[] = {{0, 0},   {25, 0},  {26, 1},  {52, 1},  {69, 1},  {70, 2},
                          {101, 2}, {102, 3}, {129, 3}, {130, 4}, {157, 4}, {158, 5},
                          {188, 5}, {189, 6}, {230, 6}, {231, 7}, {255, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(Colour_NearestLevel(uint8_t(c.component)), c.level) << c.component;
}

TEST(ColourRounding, WordsPackBlueGreenRed) {
    EXPECT_EQ(Colour_Word({255, 255, 255}), 0x0EEE);
    EXPECT_EQ(Colour_Word({52, 52, 52}), 0x0222);
    EXPECT_EQ(Colour_Word({250, 0, 0}), 0x000E);
    EXPECT_EQ(Colour_Word({0, 140, 0}), 0x0080);
    EXPECT_EQ(Colour_Word({0, 0, 90}), 0x0400);
    EXPECT_EQ(Colour_Rgb(0x0C8A), (Rgb{172, 144, 206}));
}

// An 8x8 indexed PNG whose pixel (3, 2) names index 9 of a 3-colour palette: libpng
// refuses to write that unless its index check is switched off.
void WriteBadIndexPng(const std::string& file) {
    FILE* f = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_check_for_invalid_index(png, 0);
    png_set_IHDR(png, info, 8, 8, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color plte[3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}};
    png_set_PLTE(png, info, plte, 3);
    png_write_info(png, info);
    for (int y = 0; y < 8; y++) {
        png_byte row[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        if (y == 2) row[3] = 9;
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

class PngRejection : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() /
                   ("zorvan-tools-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    static std::string MessageOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(PngRejection, MessagesNameTheFileAndThePixel) {
    std::string truecolour = Path("truecolour.png");
    Png_WriteRgb(truecolour, 2, 2, std::vector<uint8_t>(12, 0x80));

    std::string short_palette = Path("short_palette.png");
    WriteBadIndexPng(short_palette);

    std::string other_line = Path("other_line.png");
    IndexedImage four_lines{"", 8, 8, std::vector<uint8_t>(64, 17),
                            std::vector<Rgb>(64, Rgb{1, 2, 3})};
    four_lines.pixels[5 * 8 + 6] = 40; // (6, 5) is on line 2 in art for line 1
    Png_WriteIndexed(other_line, four_lines);

    std::string odd_size = Path("odd_size.png");
    Png_WriteIndexed(odd_size, IndexedImage{"", 12, 8, std::vector<uint8_t>(96, 0), {{0, 0, 0}}});

    struct Case {
        std::function<void()> read;
        std::string file, expected;
    };
    const Case cases[] = {
        {[&] { Png_ReadIndexed(truecolour); }, truecolour, "is not an indexed (palette) image"},
        {[&] { Png_ReadIndexed(short_palette); }, short_palette,
         "pixel (3, 2): index 9 is past the palette's 3 colours"},
        {[&] { Patterns_FromImage(Png_ReadIndexed(other_line), 1); }, other_line,
         "pixel (6, 5): index 40 is outside palette line 1"},
        {[&] { Patterns_FromImage(Png_ReadIndexed(odd_size), 0); }, odd_size,
         "whole number of 8x8 cells"},
        {[&] { Png_ReadIndexed(Path("missing.png")); }, Path("missing.png"), "cannot be opened"},
    };
    for (const Case& c : cases) {
        std::string message = MessageOf(c.read);
        EXPECT_EQ(message.rfind(c.file + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST_F(PngRejection, IndexedImagesOfAnyDepthReadBack) {
    std::string file = Path("line1.png");
    IndexedImage img{"", 8, 8, std::vector<uint8_t>(64, 16), std::vector<Rgb>(32, Rgb{9, 9, 9})};
    img.pixels[1] = 31;
    Png_WriteIndexed(file, img);
    IndexedImage back = Png_ReadIndexed(file);
    EXPECT_EQ(back.pixels, img.pixels);
    Pattern p = Pattern_FromImage(back, 0, 0, 1);
    EXPECT_EQ(p[0], 0x0F); // index 16 is colour 0 of line 1, index 31 colour 15
}

} // namespace
