/*
 * Turns a text picture into level tables in two passes: the first checks the characters and counts
 * the chunks needed, the second writes layout cells and chunk words. No global is touched until
 * the first pass succeeds, so a refused picture leaves the loaded level as it was.
 */
#include "text_level.h"

#include <cstring>
#include <vector>

#include "assets/format/level_format.h"
#include "game/level/level_load.h"

namespace {
constexpr uint16_t kSolidAll = kChunkSolidTop | kChunkSolidSides;

constexpr TextBlockKind kKinds[] = {
    {'#', kTextBlockFull, kSolidAll, 255},
    {'=', kTextBlockFull, kChunkSolidTop, 255},
    {'/', kTextBlockSlope, kSolidAll, 1},
    {'\\', kTextBlockSlope, kSolidAll | kChunkMirrorX, 1},
    {'(', kTextBlockGentleLow, kSolidAll, 28},
    {')', kTextBlockGentleHigh, kSolidAll, 29},
    {'_', kTextBlockHalf, kSolidAll, 8},
};

// Block number -> collision shape; CollisionIndex points here after a load.
uint8_t TextCollisionIndex[8];

constexpr int kBlocksPerChunk = 16;

// The rows are views into the picture, so its text must outlive them. A final newline adds no row,
// but a blank line between rows counts as one.
std::vector<std::string_view> Rows(std::string_view picture) {
    if (!picture.empty() && picture.front() == '\n') picture.remove_prefix(1);
    std::vector<std::string_view> rows;
    while (!picture.empty()) {
        const size_t end = picture.find('\n');
        rows.push_back(picture.substr(0, end));
        if (end == std::string_view::npos) break;
        picture.remove_prefix(end + 1);
    }
    return rows;
}
} // namespace

const TextBlockKind* TextLevel_Kind(char c) {
    for (const TextBlockKind& k : kKinds)
        if (k.symbol == c) return &k;
    return nullptr;
}

bool TextLevel_Load(std::string_view picture) {
    const std::vector<std::string_view> rows = Rows(picture);
    if (rows.size() > size_t(zones::kLayoutMaxHeight * kBlocksPerChunk)) return false;
    bool used[zones::kLayoutMaxHeight][zones::kLayoutMaxWidth] = {};
    int chunks = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() > size_t(zones::kLayoutMaxWidth * kBlocksPerChunk)) return false;
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c == ' ' || c == '.') continue;
            if (TextLevel_Kind(c) == nullptr) return false;
            bool& u = used[y / kBlocksPerChunk][x / kBlocksPerChunk];
            // Only the first block in a square counts: columns 0 and 15 share a chunk, column 16
            // starts another.
            chunks += !u;
            u = true;
        }
    }
    // Chunk 1 stays empty (an empty layout cell reads its first word): 81 are left.
    if (chunks > zones::kChunkCount - 1) return false;

    std::memset(LevelLayout, 0, sizeof LevelLayout);
    std::memset(ChunkTable, 0, sizeof ChunkTable);
    std::memset(BlockTable, 0, sizeof BlockTable);
    std::memset(TextCollisionIndex, 0, sizeof TextCollisionIndex);
    // Characters with the same block number must agree on its shape, as the later entry wins: '#'
    // and '=' both give block 1 shape 255.
    for (const TextBlockKind& k : kKinds)
        TextCollisionIndex[k.block] = k.shape;
    CollisionIndex = TextCollisionIndex;

    int next_chunk = 2;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const TextBlockKind* kind = TextLevel_Kind(rows[y][x]);
            if (kind == nullptr) continue;
            uint8_t& cell =
                LevelLayout[(y / kBlocksPerChunk) * kLayoutRowBytes + x / kBlocksPerChunk];
            // A zero cell has no chunk yet; numbers are handed out in reading order from 2.
            if (cell == 0) cell = uint8_t(next_chunk++);
            const uint16_t word = uint16_t(kind->block | kind->bits);
            // Cell numbers count from 1, hence the - 1. A block at column 17, row 1 is word 1 * 16
            // + 1 = 17 of its chunk, at byte 34.
            uint8_t* at = ChunkTable + (cell - 1) * zones::kChunkBytes +
                          ((y % kBlocksPerChunk) * kBlocksPerChunk + x % kBlocksPerChunk) * 2;
            // High byte first, whatever the byte order of the machine running the test.
            at[0] = uint8_t(word >> 8);
            at[1] = uint8_t(word);
        }
    }
    return true;
}
