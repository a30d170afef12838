// Fuzz target: the indexed-PNG reader, from memory.
#include <cstdio>

#include "content/content_error.h"
#include "content/png_image.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f) return 0;
    try {
        tools::Png_ReadIndexed(f, "fuzz.png");
    } catch (const tools::ContentError&) {
    }
    std::fclose(f);
    return 0;
}
