// Fuzz target: the attract-demo script compiler, from the bytes as script text; the
// first byte chooses the stream's entry count.
#include <string>

#include "content/content_error.h"
#include "content/demo_script.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t entries = size_t(data[0]) * 4 + 1;
    try {
        std::vector<tools::DemoEntry> e = tools::Demo_Compile(
            std::string(reinterpret_cast<const char*>(data + 1), size - 1), "demo.txt", entries);
        if (e.size() != entries) __builtin_trap();
        tools::Demo_Frames(e);
    } catch (const tools::ContentError&) {
    }
    return 0;
}
