// The rasterizer's two whole-line steps: composing the backdrop and both planes' decoded
// pixels into a line of CRAM indices and priority marks, and converting the finished line
// to RGBA words through the 64-entry colour table. One portable path and, on x86, vector
// paths of three widths; the widest the processor has is chosen when the program starts.
// All give the same bytes and words.
#pragma once
#include <cstdint>

namespace vdp {
enum class KernelPath : uint8_t {
    kScalar, // one pixel at a time
    kSse2,   // 16-pixel composition; two pixels per look-up in a table of pairs
    kAvx2,   // 32-pixel composition; eight pixels per gather
    kAvx512, // 64-pixel composition; sixteen pixels per two two-register permutes
};

// True when this processor can run the path.
bool KernelPath_Available(KernelPath path);

// The widest available path.
KernelPath KernelPath_Best();

// Takes the 64 output colours that later conversions on path use; cheap when they have
// not changed since the last call.
void Convert_SetColours(KernelPath path, const uint32_t* colours);

// Converts count CRAM indices (each 0..63) into RGBA words with the colours last set for
// path.
void Convert_Indices(KernelPath path, const uint8_t* in, uint32_t* out, int count);
// Pixels composed per line: the visible ones rounded up to whole 16-byte vectors.
constexpr int kComposePixels = 400;

// Composes kComposePixels pixels of plane B's and plane A's decoded spans (pixel bytes as
// the plane caches keep them) into CRAM indices and priority marks: plane B's opaque
// pixels over the backdrop, then plane A's where plane B has no priority; each opaque
// prioritised pixel leaves mark 1, every other pixel 0.
void Compose_Planes(KernelPath path, uint8_t* colours, uint8_t* priority, const uint8_t* plane_b,
                    const uint8_t* plane_a, uint8_t backdrop);
} // namespace vdp
