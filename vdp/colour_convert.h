// The last step of every line: CRAM indices to RGBA words through the 64-entry colour
// table. One portable path and, on x86, vector paths of three widths; the widest the
// processor has is chosen when the program starts. All give the same words.
#pragma once
#include <cstdint>

namespace vdp {
enum class ConvertPath : uint8_t {
    kScalar, // one table look-up per pixel
    kSse2,   // two pixels per look-up in a table of pairs, 16 pixels per step
    kAvx2,   // eight pixels per gather
    kAvx512, // sixteen pixels per two two-register permutes
};

// True when this processor can run the path.
bool ConvertPath_Available(ConvertPath path);

// The widest available path.
ConvertPath ConvertPath_Best();

// Takes the 64 output colours that later conversions on path use; cheap when they have
// not changed since the last call.
void Convert_SetColours(ConvertPath path, const uint32_t* colours);

// Converts count CRAM indices (each 0..63) into RGBA words with the colours last set for
// path.
void Convert_Indices(ConvertPath path, const uint8_t* in, uint32_t* out, int count);
} // namespace vdp
