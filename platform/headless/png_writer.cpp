// PNG output through libpng's simplified writer, into a safely written output file. The files carry
// no time stamp, so the same picture always gives the same bytes.
#include "platform/headless/png_writer.h"

#include <png.h>

#include <vector>

#include "content/output_file.h"

bool Png_WriteRgba8888(const std::string& path, const uint32_t* pixels, int width, int height,
                       int stride, std::string& error) {
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    uint8_t* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + size_t(stride) * y;
        for (int x = 0; x < width; ++x) {
            *out++ = uint8_t(row[x] >> 24);
            *out++ = uint8_t(row[x] >> 16);
            *out++ = uint8_t(row[x] >> 8);
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // Written through a FILE of our own: libpng's own file writer removes the path when
    // it fails, whatever was there.
    tools::OutputFile file;
    if (!file.Open(path, error)) return false;
    if (png_image_write_to_stdio(&image, file.Stream(), 0, rgb.data(), width * 3, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return file.Commit(error);
}
