// The entry point every fuzz target defines, as libFuzzer calls it. A target feeds the
// bytes to one reader or decoder: a content fault (ContentError, the one way our
// readers refuse input) is an expected outcome; a crash, a sanitizer report, any other
// exception (an allocation failure included), a leak or a hang is a finding.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
