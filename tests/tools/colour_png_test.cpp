// Colour rounding to the machine's eight levels, and the PNG reader's refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

// PNG files edited byte by byte: chunks are (length, type, data, CRC).
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; k++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data, bool good_crc = true) {
    return BigEndian(uint32_t(data.size())) + type + data +
           BigEndian(Crc32(type + data) ^ (good_crc ? 0u : 1u));
}

std::string ReadBytes(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The file with its header's size replaced (the header chunk starts at byte 8).
std::string WithSize(std::string png, uint32_t width, uint32_t height) {
    std::string data = BigEndian(width) + BigEndian(height) + png.substr(24, 5);
    return png.replace(8, 25, Chunk("IHDR", data));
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

    // 60000 x 60000 pixels claimed by a file of a few hundred bytes: refused before
    // anything is allocated for it.
    std::string huge = Path("huge.png");
    WriteBytes(huge, WithSize(ReadBytes(odd_size), 60000, 60000));
    // Eight rows of pixel data behind a header of four: libpng only warns.
    std::string extra_rows = Path("extra_rows.png");
    WriteBytes(extra_rows, WithSize(ReadBytes(odd_size), 12, 4));

    // A text chunk claiming 2 GB in a file of a hundred bytes: libpng would allocate it.
    std::string claims = Path("claims.png");
    WriteBytes(claims, ReadBytes(odd_size).insert(33, BigEndian(0x7F000012) + "tEXtComment"));

    struct Case {
        std::function<void()> read;
        std::string file, expected;
    };
    const Case cases[] = {
        {[&] { Png_ReadIndexed(claims); }, claims,
         "byte 33: damaged PNG: chunk tEXt claims 2130706450 bytes, past the end of the file"},
        {[&] { Png_ReadIndexed(huge); }, huge, "is larger than 4096 x 4096 pixels"},
        {[&] { Png_ReadIndexed(extra_rows); }, extra_rows,
         "damaged PNG: IDAT: Too much image data"},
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

// Editors write ancillary chunks that libpng may warn about (a damaged text chunk here):
// those warnings do not fail the read.
TEST_F(PngRejection, AncillaryChunkWarningsAreIgnored) {
    std::string file = Path("text_chunk.png");
    IndexedImage img{"", 8, 8, std::vector<uint8_t>(64, 1), std::vector<Rgb>(2, Rgb{9, 9, 9})};
    Png_WriteIndexed(file, img);
    std::string bytes = ReadBytes(file);
    bytes.insert(33, Chunk("tEXt", std::string("Comment\0drawn by hand", 21), false));
    WriteBytes(file, bytes);
    EXPECT_EQ(Png_ReadIndexed(file).pixels, img.pixels);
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
