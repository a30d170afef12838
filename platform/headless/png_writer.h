// Writing pictures as PNG files, for the windowless host and the content tools. Lives
// outside the game core: the game itself never writes files.
#pragma once
#include <cstdint>
#include <string>

// Writes width × height pixels of RGBA8888 words (red in the top byte, alpha ignored),
// rows stride pixels apart, as an 8-bit RGB PNG. On failure returns false with the
// reason in error.
bool Png_WriteRgba8888(const std::string& path, const uint32_t* pixels, int width, int height,
                       int stride, std::string& error);
