// Line composition and index-to-colour conversion paths (line_kernels.h). The vector paths are
// compiled for their instruction sets function by function, so the program itself still runs on any
// x86-64 processor, and are only entered after the processor has said it has them.
#include "vdp/line_kernels.h"

#include <algorithm>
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

constexpr uint8_t kPriority = 0x80; // a plane pixel's priority bit

void ComposeScalar(uint8_t* colours, uint8_t* priority, const uint8_t* plane_b,
                   const uint8_t* plane_a, uint8_t backdrop, int from, int to) {
    for (int x = from; x < to; ++x) {
        const uint8_t b = plane_b[x];
        const uint8_t a = plane_a[x];
        uint8_t colour = b != 0 ? b : backdrop;
        if (a != 0 && !(b & kPriority)) colour = a;
        colours[x] = colour & 0x3F;
        priority[x] = ((a | b) & kPriority) ? 1 : 0;
    }
}

// The composition in vectors of N pixels, compiled for each path's instruction set where it
// is inlined. Transparent plane pixels are 0, so a pixel that is not drawn is cleared to 0
// and ORed in.
template <int N> struct Vectors;
template <> struct Vectors<16> {
    using Pixels = uint8_t __attribute__((vector_size(16)));
    using Signed = int8_t __attribute__((vector_size(16)));
};
template <> struct Vectors<32> {
    using Pixels = uint8_t __attribute__((vector_size(32)));
    using Signed = int8_t __attribute__((vector_size(32)));
};
template <> struct Vectors<64> {
    using Pixels = uint8_t __attribute__((vector_size(64)));
    using Signed = int8_t __attribute__((vector_size(64)));
};

template <int N>
[[gnu::always_inline]] inline void ComposeVectors(uint8_t* colours, uint8_t* priority,
                                                  const uint8_t* plane_b, const uint8_t* plane_a,
                                                  uint8_t backdrop, int from, int to) {
    using Pixels = typename Vectors<N>::Pixels;
    using Signed = typename Vectors<N>::Signed;
    for (int x = from; x < to; x += N) {
        Pixels b, a;
        std::memcpy(&b, plane_b + x, N);
        std::memcpy(&a, plane_a + x, N);
        const auto b_priority = reinterpret_cast<Pixels>(reinterpret_cast<Signed>(b) < 0);
        const Pixels under = b | (backdrop & reinterpret_cast<Pixels>(b == 0));
        const Pixels a_drawn = a & ~b_priority;
        const Pixels colour = (a_drawn | (under & reinterpret_cast<Pixels>(a_drawn == 0))) & 0x3F;
        const Pixels mark = (a | b) >> 7;
        std::memcpy(colours + x, &colour, N);
        std::memcpy(priority + x, &mark, N);
    }
}

// The part of a line that whole wide vectors cover; the rest goes in 16-pixel vectors.
constexpr int kWideEnd = kComposePixels / 64 * 64;
static_assert(kComposePixels % 16 == 0 && kWideEnd % 32 == 0);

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

void ComposeSse2(uint8_t* colours, uint8_t* priority, const uint8_t* plane_b,
                 const uint8_t* plane_a, uint8_t backdrop) {
    ComposeVectors<16>(colours, priority, plane_b, plane_a, backdrop, 0, kComposePixels);
}

__attribute__((target("avx2"))) void ComposeAvx2(uint8_t* colours, uint8_t* priority,
                                                 const uint8_t* plane_b, const uint8_t* plane_a,
                                                 uint8_t backdrop) {
    ComposeVectors<32>(colours, priority, plane_b, plane_a, backdrop, 0, kWideEnd);
    ComposeVectors<16>(colours, priority, plane_b, plane_a, backdrop, kWideEnd, kComposePixels);
}

__attribute__((target("avx512bw"))) void ComposeAvx512(uint8_t* colours, uint8_t* priority,
                                                       const uint8_t* plane_b,
                                                       const uint8_t* plane_a, uint8_t backdrop) {
    ComposeVectors<64>(colours, priority, plane_b, plane_a, backdrop, 0, kWideEnd);
    ComposeVectors<16>(colours, priority, plane_b, plane_a, backdrop, kWideEnd, kComposePixels);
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
// another from 32-63, and bit 5 of the index chooses between them. Frame rows are not
// 64-byte aligned, so the words up to the first boundary and those after the last are
// written with masked stores and every other store is aligned (one cache line each).
#define ZORVAN_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))

// The colours of the indices in the given lanes of in (the other lanes 0).
ZORVAN_AVX512 inline __m512i ConvertLanes(const __m512i (&table)[4], const uint8_t* in,
                                          __mmask16 lanes) {
    const __m512i index = _mm512_maskz_cvtepu8_epi32(lanes, _mm_maskz_loadu_epi8(lanes, in));
    const __m512i low = _mm512_permutex2var_epi32(table[0], index, table[1]);
    const __m512i high = _mm512_permutex2var_epi32(table[2], index, table[3]);
    const __mmask16 upper = _mm512_test_epi32_mask(index, _mm512_set1_epi32(32));
    return _mm512_mask_blend_epi32(upper, low, high);
}

ZORVAN_AVX512 void ConvertAvx512(const uint8_t* in, uint32_t* out, int count) {
    const __m512i table[4] = {_mm512_load_si512(Colours), _mm512_load_si512(Colours + 16),
                              _mm512_load_si512(Colours + 32), _mm512_load_si512(Colours + 48)};
    const auto lanes_of = [](int n) { return static_cast<__mmask16>((1u << n) - 1); };
    const int misaligned = static_cast<int>(reinterpret_cast<uintptr_t>(out) % 64 / 4);
    int x = std::min(count, (16 - misaligned) % 16);
    if (x > 0) _mm512_mask_storeu_epi32(out, lanes_of(x), ConvertLanes(table, in, lanes_of(x)));
    for (; x + 16 <= count; x += 16)
        _mm512_store_si512(out + x, ConvertLanes(table, in + x, 0xFFFF));
    if (x < count) {
        const __mmask16 lanes = lanes_of(count - x);
        _mm512_mask_storeu_epi32(out + x, lanes, ConvertLanes(table, in + x, lanes));
    }
}
#undef ZORVAN_AVX512
#endif
} // namespace

bool KernelPath_Available(KernelPath path) {
    switch (path) {
    case KernelPath::kScalar: return true;
#if ZORVAN_X86
    case KernelPath::kSse2: return __builtin_cpu_supports("sse2");
    case KernelPath::kAvx2: return __builtin_cpu_supports("avx2");
    case KernelPath::kAvx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl");
#else
    default: return false;
#endif
    }
    return false;
}

KernelPath KernelPath_Best() {
    for (const KernelPath path : {KernelPath::kAvx512, KernelPath::kAvx2, KernelPath::kSse2})
        if (KernelPath_Available(path)) return path;
    return KernelPath::kScalar;
}

void Convert_SetColours(KernelPath path, const uint32_t* colours) {
    std::memcpy(Colours, colours, sizeof Colours);
#if ZORVAN_X86
    if (path == KernelPath::kSse2) BuildPairColours();
#else
    (void)path;
#endif
}

void Convert_Indices(KernelPath path, const uint8_t* in, uint32_t* out, int count) {
    switch (path) {
#if ZORVAN_X86
    case KernelPath::kSse2: ConvertSse2(in, out, count); return;
    case KernelPath::kAvx2: ConvertAvx2(in, out, count); return;
    case KernelPath::kAvx512: ConvertAvx512(in, out, count); return;
#endif
    default: ConvertScalar(in, out, count); return;
    }
}

void Compose_Planes(KernelPath path, uint8_t* colours, uint8_t* priority, const uint8_t* plane_b,
                    const uint8_t* plane_a, uint8_t backdrop) {
    switch (path) {
#if ZORVAN_X86
    case KernelPath::kSse2: ComposeSse2(colours, priority, plane_b, plane_a, backdrop); return;
    case KernelPath::kAvx2: ComposeAvx2(colours, priority, plane_b, plane_a, backdrop); return;
    case KernelPath::kAvx512: ComposeAvx512(colours, priority, plane_b, plane_a, backdrop); return;
#endif
    default:
        ComposeScalar(colours, priority, plane_b, plane_a, backdrop, 0, kComposePixels);
        return;
    }
}
} // namespace vdp
