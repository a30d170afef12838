// Index-to-colour conversion paths (colour_convert.h). The vector paths are compiled for
// their instruction sets function by function, so the program itself still runs on any
// x86-64 processor, and are only entered after the processor has said it has them.
#include "vdp/colour_convert.h"

#include <cstring>
#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZORVAN_X86 1
#endif

namespace vdp {
namespace {
constexpr unsigned kColours = 64;

alignas(64) uint32_t Colours[kColours]; // what the scalar and wide paths read

#if ZORVAN_X86
// Entry a | b << 6 holds a's colour in its low half (the left pixel in memory) and b's in
// its high half. Rebuilt only when the colours change, so the reconversion at an idle
// raster split costs nothing.
uint64_t PairColours[kColours * kColours];
uint32_t PairColoursSource[kColours];
bool PairColoursBuilt;

void BuildPairColours() {
    if (PairColoursBuilt && std::memcmp(PairColoursSource, Colours, sizeof Colours) == 0) return;
    std::memcpy(PairColoursSource, Colours, sizeof Colours);
    for (unsigned b = 0; b < kColours; ++b)
        for (unsigned a = 0; a < kColours; ++a)
            PairColours[b << 6 | a] = uint64_t{Colours[b]} << 32 | Colours[a];
    PairColoursBuilt = true;
}
#endif

void ConvertScalar(const uint8_t* in, uint32_t* out, int count) {
    for (int x = 0; x < count; ++x)
        out[x] = Colours[in[x]];
}

#if ZORVAN_X86
__attribute__((target("sse2"))) void ConvertSse2(const uint8_t* in, uint32_t* out, int count) {
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        // Eight pairs of indices as 16-bit words, folded into pair-table indices.
        const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i index =
            _mm_or_si128(_mm_and_si128(pairs, _mm_set1_epi16(0x3F)),
                         _mm_and_si128(_mm_srli_epi16(pairs, 2), _mm_set1_epi16(0xFC0)));
        alignas(16) uint16_t lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), index);
        for (int j = 0; j < 8; j += 2) {
            const __m128i two = _mm_set_epi64x(static_cast<long long>(PairColours[lanes[j + 1]]),
                                               static_cast<long long>(PairColours[lanes[j]]));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 2 * j), two);
        }
    }
    ConvertScalar(in + x, out + x, count - x);
}

__attribute__((target("avx2"))) void ConvertAvx2(const uint8_t* in, uint32_t* out, int count) {
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i index =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + x)));
        const __m256i words =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(Colours), index, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), words);
    }
    ConvertScalar(in + x, out + x, count - x);
}

// The whole table lies in four registers: one two-register permute picks from colours 0-31,
// another from 32-63, and bit 5 of the index chooses between them.
__attribute__((target("avx512f"))) void ConvertAvx512(const uint8_t* in, uint32_t* out, int count) {
    const __m512i c0 = _mm512_load_si512(Colours);
    const __m512i c1 = _mm512_load_si512(Colours + 16);
    const __m512i c2 = _mm512_load_si512(Colours + 32);
    const __m512i c3 = _mm512_load_si512(Colours + 48);
    const __m512i upper_half = _mm512_set1_epi32(32);
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        // The zero-masked form: GCC 12's plain widening trips -Wmaybe-uninitialized.
        const __m512i index = _mm512_maskz_cvtepu8_epi32(
            0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)));
        const __m512i low = _mm512_permutex2var_epi32(c0, index, c1);
        const __m512i high = _mm512_permutex2var_epi32(c2, index, c3);
        const __mmask16 upper = _mm512_test_epi32_mask(index, upper_half);
        _mm512_storeu_si512(out + x, _mm512_mask_blend_epi32(upper, low, high));
    }
    ConvertScalar(in + x, out + x, count - x);
}
#endif
} // namespace

bool ConvertPath_Available(ConvertPath path) {
    switch (path) {
    case ConvertPath::kScalar: return true;
#if ZORVAN_X86
    case ConvertPath::kSse2: return __builtin_cpu_supports("sse2");
    case ConvertPath::kAvx2: return __builtin_cpu_supports("avx2");
    case ConvertPath::kAvx512: return __builtin_cpu_supports("avx512f");
#else
    default: return false;
#endif
    }
    return false;
}

ConvertPath ConvertPath_Best() {
    for (ConvertPath path : {ConvertPath::kAvx512, ConvertPath::kAvx2, ConvertPath::kSse2})
        if (ConvertPath_Available(path)) return path;
    return ConvertPath::kScalar;
}

void Convert_SetColours(ConvertPath path, const uint32_t* colours) {
    std::memcpy(Colours, colours, sizeof Colours);
#if ZORVAN_X86
    if (path == ConvertPath::kSse2) BuildPairColours();
#else
    (void)path;
#endif
}

void Convert_Indices(ConvertPath path, const uint8_t* in, uint32_t* out, int count) {
    switch (path) {
#if ZORVAN_X86
    case ConvertPath::kSse2: ConvertSse2(in, out, count); return;
    case ConvertPath::kAvx2: ConvertAvx2(in, out, count); return;
    case ConvertPath::kAvx512: ConvertAvx512(in, out, count); return;
#endif
    default: ConvertScalar(in, out, count); return;
    }
}
} // namespace vdp
