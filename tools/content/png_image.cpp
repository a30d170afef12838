// libpng glue: indexed images in, indexed or RGB images out. libpng reports errors by
// longjmp; every call is wrapped so that the failure surfaces as a ContentError.
#include "content/png_image.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "content/content_error.h"
#include "content/output_file.h"
#include "content/table_source.h"

namespace tools {
namespace {

void OnPngError(png_structp png, png_const_charp message) {
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    *text = message;
    png_longjmp(png, 1);
}

// Warnings about ancillary chunks (colour profiles, text, times: what editors write)
// are ignored; libpng names the chunk first, and an ancillary chunk's name begins with
// a lower-case letter. Every other warning is about the image data or the file's
// structure (data that does not match the header, say) and fails the read.
void OnPngReadWarning(png_structp png, png_const_charp message) {
    // (No local with a destructor here: the error handler leaves by longjmp.)
    bool ancillary =
        std::strlen(message) > 5 && message[0] >= 'a' && message[0] <= 'z' && message[4] == ':';
    if (!ancillary) OnPngError(png, message);
}

void OnPngWarning(png_structp, png_const_charp) {}

} // namespace

IndexedImage Png_ReadIndexed(const std::string& file) {
    return Png_ReadIndexedBytes(File_Read(file), file);
}

namespace {

uint32_t BigEndian32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

// libpng allocates a chunk's whole claimed length before reading it (a text chunk
// claiming 2 GB in a file of 100 bytes): every chunk must fit in the file first.
void CheckChunkLengths(const std::string& bytes, const std::string& file) {
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        uint32_t length = BigEndian32(bytes, at);
        std::string type = bytes.substr(at + 4, 4);
        for (char& c : type)
            if (!std::isalpha(static_cast<unsigned char>(c))) c = '?';
        if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4)
            Content_Fail(file, "byte " + std::to_string(at),
                         "damaged PNG: chunk " + type + " claims " + std::to_string(length) +
                             " bytes, past the end of the file");
        at += 12 + size_t(length);
        if (type == "IEND") return;
    }
}

struct MemoryReader {
    const std::string* bytes;
    size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (length > r->bytes->size() - r->at) png_error(png, "the file ends early");
    std::memcpy(out, r->bytes->data() + r->at, length);
    r->at += length;
}

} // namespace

IndexedImage Png_ReadIndexedBytes(const std::string& bytes, const std::string& file) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        Content_Fail(file, "", "is not a PNG image");
    CheckChunkLengths(bytes, file);
    MemoryReader reader{&bytes, 8};

    std::string error;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngReadWarning);
    png_infop info = png_create_info_struct(png);
    // Sizes are checked before anything is allocated for them.
    png_set_user_limits(png, kPngMaxSide, kPngMaxSide);
    png_set_chunk_cache_max(png, 1000);
    png_set_chunk_malloc_max(png, 8u << 20);
    IndexedImage image;
    image.file = file;
    std::vector<png_bytep> rows;
    volatile bool indexed = true; // read after a longjmp
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (error.find("exceeds user limit") != std::string::npos)
            Content_Fail(file, "",
                         "is larger than " + std::to_string(kPngMaxSide) + " x " +
                             std::to_string(kPngMaxSide) + " pixels (" + error + ")");
        Content_Fail(file, "", "damaged PNG: " + error);
    }
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        indexed = false;
    } else {
        png_set_packing(png); // 1, 2 and 4-bit indices become one byte each
        image.width = int(png_get_image_width(png, info));
        image.height = int(png_get_image_height(png, info));
        png_colorp plte = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &plte, &count);
        for (int i = 0; i < count; i++)
            image.palette.push_back({plte[i].red, plte[i].green, plte[i].blue});
        png_read_update_info(png, info);
        image.pixels.resize(size_t(image.width) * size_t(image.height));
        for (int y = 0; y < image.height; y++)
            rows.push_back(&image.pixels[size_t(y) * size_t(image.width)]);
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!indexed)
        Content_Fail(file, "",
                     "is not an indexed (palette) image; truecolour and greyscale art is refused");
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            if (image.At(x, y) >= image.palette.size())
                Content_Fail(file, "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                             "index " + std::to_string(image.At(x, y)) + " is past the palette's " +
                                 std::to_string(image.palette.size()) + " colours");
    return image;
}

namespace {

void WritePng(const std::string& file, int width, int height, int colour_type,
              const IndexedImage* indexed, const uint8_t* data, int bytes_per_pixel) {
    OutputFile out;
    std::string error;
    if (!out.Open(file, error)) throw ContentError(error);
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> plte;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Content_Fail(file, "", "PNG writing failed: " + error);
    }
    png_init_io(png, out.Stream());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colour_type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) {
        for (const Rgb& c : indexed->palette)
            plte.push_back({c.r, c.g, c.b});
        png_set_PLTE(png, info, plte.data(), int(plte.size()));
    }
    png_write_info(png, info);
    for (int y = 0; y < height; y++)
        png_write_row(png, data + size_t(y) * size_t(width) * size_t(bytes_per_pixel));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (!out.Commit(error)) throw ContentError(error);
}

} // namespace

void Png_WriteIndexed(const std::string& file, const IndexedImage& image) {
    WritePng(file, image.width, image.height, PNG_COLOR_TYPE_PALETTE, &image, image.pixels.data(),
             1);
}

void Png_WriteRgb(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb) {
    WritePng(file, width, height, PNG_COLOR_TYPE_RGB, nullptr, rgb.data(), 3);
}

} // namespace tools
