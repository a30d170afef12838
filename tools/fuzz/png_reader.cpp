// Fuzz target: the indexed-PNG reader, from memory.
#include <string>

#include "content/content_error.h"
#include "content/png_image.h"
#include "fuzz/fuzz_target.h"

// Wraps the raw input bytes in a string, hands it to the PNG reader and absorbs ContentError
// alone, so another exception type escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        tools::Png_ReadIndexedBytes(std::string(reinterpret_cast<const char*>(data), size),
                                    "fuzz.png");
    } catch (const tools::ContentError&) {
    }
    return 0;
}
