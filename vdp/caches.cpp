// The rasterizer's decoded copies of VRAM and how they are kept current (caches.h).
//
// Pattern data changes only through the write paths, which mark the 32-byte patterns they
// touch; a marked pattern is decoded again and, if its rows really changed, every plane cell
// that shows it is redrawn, found through the plane's list of the pattern's cells. Name-table words
// are instead compared with the copy each plane keeps, so a cell changes with its word whoever
// wrote it. A plane's picture is redrawn whole when its location or the plane size changes.
#include "vdp/caches.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace vdp {
uint64_t DecodedRows[kPatternCount * 8];

namespace {
// Patterns written since the last synchronisation, one bit each.
uint64_t WrittenPatterns[kPatternCount / 64];
bool AnyWritten;
// Set by VDP_InvalidateCaches, and at start-up: nothing has been decoded yet.
bool Invalid = true;
// The value the last synchronisation gave Vdp.cache_stamp (never 0, which a zeroed state
// holds).
uint32_t Stamp;

// Patterns whose rows changed in the current synchronisation.
uint16_t ChangedList[kPatternCount];
uint32_t ChangedCount;

constexpr uint16_t kNoCell = 0xFFFF; // ends a list of cells

struct PlaneCache {
    bool built;                    // pixels match words and geometry below
    uint32_t base;                 // name table the picture was drawn from
    uint32_t width, height;        // plane size it was drawn for, cells
    uint16_t words[kPlaneCellMax]; // name-table word each cell was drawn from
    // The cells showing each pattern, as a doubly linked list per pattern, so that a
    // changed pattern redraws its cells without a search through the plane.
    uint16_t first_user[kPatternCount];
    uint16_t next_user[kPlaneCellMax];
    uint16_t previous_user[kPlaneCellMax];
    uint8_t pixels[kPlaneCellMax * 64 + 16]; // the picture, 8 * width bytes per plane
                                             // line; 16 more for whole-vector reads
};
PlaneCache Planes[2]; // A, B

constexpr uint64_t kEachByte = 0x0101010101010101;

using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words2 = uint64_t __attribute__((vector_size(16)));

// Sixteen pattern bytes (four rows) as 32 pixel bytes: each byte's high nibble, then its low.
void DecodeRows4(const uint8_t* in, uint8_t* out) {
    Bytes16 bytes;
    std::memcpy(&bytes, in, sizeof bytes);
    const Bytes16 high = reinterpret_cast<Bytes16>(reinterpret_cast<Words2>(bytes) >> 4) & 0x0F;
    const Bytes16 low = bytes & 0x0F;
#if defined(__clang__)
    const Bytes16 first =
        __builtin_shufflevector(high, low, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const Bytes16 second = __builtin_shufflevector(high, low, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28,
                                                   13, 29, 14, 30, 15, 31);
#else
    const Bytes16 first = __builtin_shuffle(
        high, low, Bytes16{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23});
    const Bytes16 second = __builtin_shuffle(
        high, low, Bytes16{8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31});
#endif
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + 16, &second, sizeof second);
}

// Decodes pattern n; true when any of its rows differs from what was decoded before.
bool DecodePattern(uint32_t n) {
    static_assert(std::endian::native == std::endian::little,
                  "a row's leftmost pixel goes in its word's lowest byte");
    uint64_t decoded[8];
    DecodeRows4(&Vdp.vram[n * 32], reinterpret_cast<uint8_t*>(decoded));
    DecodeRows4(&Vdp.vram[n * 32 + 16], reinterpret_cast<uint8_t*>(decoded + 4));
    const bool differs = std::memcmp(decoded, &DecodedRows[n * 8], sizeof decoded) != 0;
    std::memcpy(&DecodedRows[n * 8], decoded, sizeof decoded);
    return differs;
}

uint16_t Read16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Draws the cell in column c, row r of a plane picture from its name-table word.
void DrawCell(PlaneCache& plane, uint32_t c, uint32_t r, uint16_t word) {
    const uint32_t pitch = 8 * plane.width;
    const uint64_t* rows = &DecodedRows[(word & 0x7FF) * 8];
    const uint64_t attributes = ((word >> 9) & 0x30) | ((word >> 8) & kPlanePriorityBit);
    const unsigned flip_rows = (word & 0x1000) ? 7 : 0;
    uint8_t* out = &plane.pixels[(8 * r) * pitch + 8 * c];
    for (unsigned fy = 0; fy < 8; ++fy, out += pitch) {
        uint64_t pixels = rows[fy ^ flip_rows];
        if (word & 0x0800) pixels = __builtin_bswap64(pixels);
        // 1 in each byte whose pixel is opaque (no byte exceeds 15, so nothing carries).
        const uint64_t opaque = ((pixels + 0x7F * kEachByte) & (0x80 * kEachByte)) >> 7;
        pixels |= opaque * attributes;
        std::memcpy(out, &pixels, sizeof pixels);
    }
}

void AddUser(PlaneCache& plane, uint32_t i, uint32_t pattern) {
    const uint16_t first = plane.first_user[pattern];
    plane.next_user[i] = first;
    plane.previous_user[i] = kNoCell;
    if (first != kNoCell) plane.previous_user[first] = static_cast<uint16_t>(i);
    plane.first_user[pattern] = static_cast<uint16_t>(i);
}

void RemoveUser(PlaneCache& plane, uint32_t i, uint32_t pattern) {
    const uint16_t next = plane.next_user[i];
    const uint16_t previous = plane.previous_user[i];
    if (previous != kNoCell) {
        plane.next_user[previous] = next;
    } else {
        plane.first_user[pattern] = next;
    }
    if (next != kNoCell) plane.previous_user[next] = previous;
}

// Takes a cell's new word: its picture and the pattern lists follow.
void ChangeCell(PlaneCache& plane, uint32_t c, uint32_t r, uint32_t i, uint16_t word) {
    if ((plane.words[i] ^ word) & 0x7FF) {
        RemoveUser(plane, i, plane.words[i] & 0x7FF);
        AddUser(plane, i, word & 0x7FF);
    }
    plane.words[i] = word;
    DrawCell(plane, c, r, word);
}

void SyncPlane(PlaneCache& plane, uint32_t base) {
    const uint32_t width = Vdp.plane_width;
    const uint32_t height = Vdp.plane_height;
    if (width == 0 || height == 0 || uint64_t{width} * height > kPlaneCellMax) {
        plane.built = false;
        return;
    }
    const uint8_t* table = &Vdp.vram[base];
    if (!plane.built || plane.base != base || plane.width != width || plane.height != height) {
        plane.built = true;
        plane.base = base;
        plane.width = width;
        plane.height = height;
        std::fill(std::begin(plane.first_user), std::end(plane.first_user), kNoCell);
        for (uint32_t r = 0, i = 0; r < height; ++r)
            for (uint32_t c = 0; c < width; ++c, ++i) {
                const uint16_t word = Read16(table + 2 * i);
                plane.words[i] = word;
                AddUser(plane, i, word & 0x7FF);
                DrawCell(plane, c, r, word);
            }
        return;
    }

    // Cells whose word changed; a row whose words all match is passed over whole.
    for (uint32_t r = 0; r < height; ++r) {
        const uint8_t* row = table + 2 * (r * width);
        const uint16_t* kept = &plane.words[r * width];
        if (std::memcmp(row, kept, 2 * width) == 0) continue;
        for (uint32_t c = 0; c < width; ++c) {
            const uint16_t word = Read16(row + 2 * c);
            if (word != kept[c]) ChangeCell(plane, c, r, r * width + c, word);
        }
    }
    // Cells that show a changed pattern (the ones just redrawn among them, harmlessly).
    // A cell's column and row come from its number without a division when the width is a
    // power of two, as the game's is.
    const bool power_of_two = (width & (width - 1)) == 0;
    const auto width_shift = static_cast<unsigned>(__builtin_ctz(width));
    for (uint32_t k = 0; k < ChangedCount; ++k)
        for (uint16_t i = plane.first_user[ChangedList[k]]; i != kNoCell; i = plane.next_user[i]) {
            const uint32_t r = power_of_two ? i >> width_shift : i / width;
            DrawCell(plane, i - r * width, r, plane.words[i]);
        }
}

PlanePicture Picture(const PlaneCache& plane) {
    if (!plane.built) return {nullptr, 0};
    return {plane.pixels, 8 * plane.width};
}
} // namespace

void Caches_MarkWritten(uint32_t address, uint32_t count) {
    if (count == 0) return;
    const uint32_t last = (address + count - 1) / 32;
    for (uint32_t n = address / 32; n <= last; ++n)
        WrittenPatterns[n / 64] |= uint64_t{1} << (n % 64);
    AnyWritten = true;
}

void Caches_Sync() {
    ChangedCount = 0;
    if (Invalid || Vdp.cache_stamp != Stamp) {
        for (uint32_t n = 0; n < kPatternCount; ++n)
            DecodePattern(n);
        Planes[0].built = false;
        Planes[1].built = false;
        Invalid = false;
    } else if (AnyWritten) {
        for (uint32_t word = 0; word < kPatternCount / 64; ++word)
            for (uint64_t bits = WrittenPatterns[word]; bits != 0; bits &= bits - 1) {
                const uint32_t n = word * 64 + static_cast<uint32_t>(__builtin_ctzll(bits));
                if (DecodePattern(n)) ChangedList[ChangedCount++] = static_cast<uint16_t>(n);
            }
    }
    std::fill(std::begin(WrittenPatterns), std::end(WrittenPatterns), 0);
    AnyWritten = false;

    SyncPlane(Planes[0], Vdp.plane_a_base);
    SyncPlane(Planes[1], Vdp.plane_b_base);

    // A new stamp each time: a copy of Vdp taken before now no longer matches it.
    if (++Stamp == 0) ++Stamp;
    Vdp.cache_stamp = Stamp;
}

PlanePicture Caches_PlaneA() {
    return Picture(Planes[0]);
}

PlanePicture Caches_PlaneB() {
    return Picture(Planes[1]);
}
} // namespace vdp

void VDP_InvalidateCaches() {
    vdp::Invalid = true;
}
