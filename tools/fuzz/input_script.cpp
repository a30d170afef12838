// Fuzz target: the windowless host's input script reader, from the bytes as a script,
// and the key lookup over the steps it returns.
#include <sstream>
#include <string>

#include "fuzz/fuzz_target.h"
#include "platform/headless/headless_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<HeadlessInputStep> steps;
    std::string error;
    if (!Headless_ParseInputScript(in, "fuzz.txt", steps, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    HeadlessInputCursor cursor;
    for (uint64_t frame = 1; frame <= 64; frame++)
        Headless_KeysAt(steps, cursor, frame);
    return 0;
}
