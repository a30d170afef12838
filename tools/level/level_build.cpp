// The level compiler's builder: block patterns with flip-aware de-duplication, the
// zones' tables, and the generated sources (see level_build.h).
#include "level_build.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "content/content_error.h"
#include "content/sliding_window.h"
#include "content/table_source.h"
#include "content/tile_art.h"
#include "tiled_map.h"

#include "level_common.h"

namespace level {
namespace {

using tools::Content_Fail;

// The palette line of one 8x8 cell of a block (0 when it is wholly transparent).
int CellLine(const BlockSource& b, int cx, int cy, const std::string& file, int block) {
    int line = -1;
    for (int y = cy * 8; y < cy * 8 + 8; y++) {
        for (int x = cx * 8; x < cx * 8 + 8; x++) {
            uint8_t v = b.art[size_t(y * 16 + x)];
            if ((v & 15) == 0) continue;
            if (line >= 0 && line != v / 16)
                Content_Fail(file,
                             BlockName(block) + ", pixel (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ")",
                             "mixes palette lines " + std::to_string(line) + " and " +
                                 std::to_string(v / 16) + " in one 8x8 cell");
            line = v / 16;
        }
    }
    return line < 0 ? 0 : line;
}

// Keeps only the low four bits of each pixel; the palette line comes from CellLine. Cells alike
// but for their line can therefore share one pattern. For cell (1, 1), pixel (2, 3) is art[11 * 16
// + 10], or 186.
tools::Pattern CellPattern(const BlockSource& b, int cx, int cy) {
    tools::Pattern p{};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            tools::Pattern_SetPixel(p, x, y, b.art[size_t((cy * 8 + y) * 16 + cx * 8 + x)] & 15);
    return p;
}

// The table shape that a drawn collision mask is: the exact one, or the nearest within
// the tolerance.
int MatchShape(const tools::CollisionShapes& shapes, const std::array<bool, 256>& mask,
               const std::string& file, int block) {
    bool any = std::any_of(mask.begin(), mask.end(), [](bool b) { return b; });
    // A mask with nothing drawn is shape 0, which the search below leaves out.
    if (!any) return 0;
    // Two masks differ in at most 256 pixels, so 257 lets shape 1 become the first candidate
    // whatever it looks like.
    int best = -1, best_diff = 257;
    for (int s = 1; s < 256; s++) {
        std::array<bool, 256> m = Level_ShapeMask(shapes, s);
        int diff = 0;
        for (int i = 0; i < 256; i++)
            diff += m[size_t(i)] != mask[size_t(i)];
        // The strict comparison keeps the lowest shape number when several are equally near.
        if (diff < best_diff) {
            best_diff = diff;
            best = s;
        }
        if (diff == 0) break;
    }
    if (best_diff > kShapeTolerance)
        Content_Fail(file, BlockName(block),
                     "its drawn collision is no shape of the collision table (nearest: shape " +
                         std::to_string(best) + ", " + std::to_string(best_diff) +
                         " pixels differ)");
    return best;
}

// Fills in the zone's own art in dependent steps: layouts show which blocks the background uses,
// that fixes the order in which patterns are numbered, and the block words need those numbers. The
// first fault ends the compile through Content_Fail.
void CompileArt(const LevelManifest& m, const ZoneEntry& z, CompiledZone& out,
                const tools::CollisionShapes& shapes) {
    std::string dir = Join(m.root, z.dir);
    out.block_count = z.blocks;
    out.blocks_src = Level_ReadBlocks(dir, out.block_count, &out.read);
    std::vector<uint16_t> words =
        Level_ReadChunkSheet(dir, out.block_count, &out.chunk_defined, &out.read);
    std::string sheet = Join(dir, "chunks.tmj");

    // Layouts (needed first: the background's blocks get the first patterns).
    std::set<int> bg_chunks;
    for (const auto& [name, size] : z.layouts) {
        std::string file = Join(dir, name + ".tmj");
        bool bg = false;
        for (const ActSpec& a : z.acts)
            if (a.bg == name) bg = true;
        out.layouts[name] = Level_ReadLayout(file, bg ? "background" : "foreground", size.width,
                                             size.height, out.chunk_defined, &out.read);
        // The stream's first two bytes are width - 1 and height - 1, so cells start at index 2.
        // The low seven bits of a cell are its chunk number.
        if (bg)
            for (size_t i = 2; i < out.layouts[name].size(); i++)
                bg_chunks.insert(out.layouts[name][i] & 0x7F);
    }
    std::vector<bool> bg_block(size_t(out.block_count), false);
    // Chunk 0 has no words in the table, so chunk c starts at (c - 1) * kChunkWords: word 5 of
    // chunk 2 is words[261]. The mask keeps the block number and drops the word's other bits.
    for (int c : bg_chunks)
        if (c)
            for (int i = 0; i < kChunkWords; i++)
                bg_block[words[size_t(c - 1) * kChunkWords + size_t(i)] & 0x3FF] = true;
    // Block 0 counts as background even if no background chunk uses it, so it comes first in the
    // order below.
    bg_block[0] = true;

    // The sum of all the streams' patterns: the limit for the zone's still art, and the slot from
    // which animated groups may begin.
    size_t capacity = 0;
    std::vector<size_t> counts;
    for (const StreamSpec& s : z.streams) {
        out.stream_names.push_back(s.name);
        counts.push_back(s.patterns);
        capacity += counts.back();
    }

    // Animated art: a block cell drawn like a cell of a group's first frame shows that
    // group's slot (mirrored as drawn), whose pattern the animation rewrites.
    out.animated = Level_ReadAnimated(m.file, m.root, z, capacity, &out.read);
    // The group pointer refers to an element of out.animated, so that vector must not change while
    // the slots are in use.
    struct Slot {
        uint16_t number, flips;
        const AnimGroup* group;
    };
    // The palette line is part of the key, because the same pixels in another line are not the
    // animated cell. Each cell is entered in its four mirrorings, and emplace keeps the first of
    // equal keys, so a symmetrical cell gets the lowest mirror value. With first = 888, k = 3 and
    // mirror = 3, the slot is number 891 with flips 0x1800.
    std::map<std::pair<tools::Pattern, int>, Slot> slots;
    for (const AnimGroup& a : out.animated)
        for (int k = 0; k < a.patterns; k++)
            for (int mirror = 0; mirror < 4; mirror++)
                slots.emplace(
                    std::make_pair(tools::Pattern_Flip(a.cells[size_t(k)], mirror & 1, mirror & 2),
                                   a.lines[size_t(k)]),
                    Slot{uint16_t(a.first + k),
                         uint16_t((mirror & 1 ? 0x0800 : 0) | (mirror & 2 ? 0x1000 : 0)), &a});

    // Patterns: flip-aware de-duplication, the background's blocks first.
    tools::PatternSet set;
    // The blank pattern goes in before any block, so it holds slot 0 and counts towards the limits
    // below.
    set.Add(tools::Pattern{}, true, nullptr);
    // Block numbers in the order their patterns are assigned, ascending within each half: with
    // five blocks and background blocks 0 and 3, it is 0, 3, 1, 2, 4.
    std::vector<int> order;
    for (int n = 0; n < out.block_count; n++)
        if (bg_block[size_t(n)]) order.push_back(n);
    size_t bg_blocks = order.size();
    for (int n = 0; n < out.block_count; n++)
        if (!bg_block[size_t(n)]) order.push_back(n);
    std::string art_file = Join(dir, "blocks.png");
    // Indexed by block number, not by position in the order, so the block table keeps its
    // numbering however the patterns were assigned.
    std::vector<std::array<uint16_t, 4>> cell_words(size_t(out.block_count));
    size_t bg_patterns = 1;
    for (size_t i = 0; i < order.size(); i++) {
        int n = order[i];
        const BlockSource& b = out.blocks_src[size_t(n)];
        for (int c = 0; c < 4; c++) {
            // Cells run left to right, then down: c = 2 gives cx = 0, cy = 1.
            int cx = c & 1, cy = c >> 1;
            int line = CellLine(b, cx, cy, art_file, n);
            uint16_t flips = 0, number = 0;
            tools::Pattern pattern = CellPattern(b, cx, cy);
            // A blank cell is never looked up among the animated slots; it goes through the set
            // like still art.
            auto slot = tools::Pattern_IsEmpty(pattern) ? slots.end()
                                                        : slots.find(std::make_pair(pattern, line));
            if (slot != slots.end()) {
                if (i < bg_blocks)
                    Content_Fail(art_file, BlockName(n),
                                 "shows pattern " + std::to_string(slot->second.number) + " of " +
                                     slot->second.group->name +
                                     "; the background's blocks are also drawn on the title, "
                                     "where nothing animates");
                // An animated cell adds nothing to the set, so it uses none of the streams'
                // capacity.
                number = slot->second.number;
                flips = slot->second.flips;
            } else {
                number = set.Add(pattern, true, &flips);
            }
            cell_words[size_t(n)][size_t(c)] =
                uint16_t((b.priority ? 0x8000 : 0) | (line << 13) | flips | number);
        }
        // Taken right after the last background block, before the other blocks add patterns of
        // their own.
        if (i + 1 == bg_blocks) bg_patterns = set.patterns.size();
    }
    if (set.patterns.size() > capacity)
        Content_Fail(art_file, "",
                     "needs " + std::to_string(set.patterns.size()) +
                         " distinct patterns; the level art holds " + std::to_string(capacity));
    // Background patterns were numbered first, so they fill slots 0 to bg_patterns - 1 and one
    // comparison with the first stream's size is enough. The zone must have at least one stream.
    if (bg_patterns > counts[0])
        Content_Fail(art_file, "",
                     "the background's blocks need " + std::to_string(bg_patterns) +
                         " patterns; they must all lie in the first stream of " +
                         std::to_string(counts[0]));
    // The index runs on from one stream to the next, and blanks fill what the set leaves over.
    // With 500 patterns and streams of 461 and 300, the second holds patterns 461 to 499 and then
    // 261 blanks.
    size_t at = 0;
    for (size_t count : counts) {
        std::vector<tools::Pattern> stream;
        for (size_t i = 0; i < count; i++, at++)
            stream.push_back(at < set.patterns.size() ? set.patterns[at] : tools::Pattern{});
        out.streams.push_back(stream);
    }
    for (int n = 0; n < out.block_count; n++)
        for (uint16_t w : cell_words[size_t(n)])
            PutBE(out.blocks, w);

    // Chunk table.
    for (uint16_t w : words)
        PutBE(out.chunk_table, w);
    out.chunks_packed = tools::SlidingWindow_Encode(out.chunk_table);

    // Collision index of the zone's own entries.
    int entries = z.collision_entries;
    // Stops at whichever runs out first. Blocks beyond the zone's entries are checked in
    // Level_CompileAll, once the later zones are known.
    for (int n = 0; n < entries && n < out.block_count; n++) {
        const BlockSource& b = out.blocks_src[size_t(n)];
        out.collision.push_back(
            uint8_t(MatchShape(shapes, b.solid, Join(dir, "collision.png"), n)));
    }
    // Entries with no block behind them become shape 0, keeping the array at its declared length,
    // on which the later zones' offsets depend.
    out.collision.resize(size_t(entries), 0);
    (void)sheet;
}

} // namespace

// Works in two passes, because the check of blocks past a zone's entries needs the finished
// collision arrays of the zones after it.
std::vector<CompiledZone> Level_CompileAll(const LevelManifest& m,
                                           const tools::CollisionShapes& shapes) {
    std::vector<CompiledZone> zones;
    for (const ZoneEntry& z : m.zones) {
        CompiledZone out;
        out.zone = z.zone;
        if (z.art_of >= 0) {
            // art_of indexes the zones compiled so far, so the zone it names must come earlier.
            // The reference is used only before the push_back below, which may move the elements.
            const CompiledZone& art = zones[size_t(z.art_of)];
            // Blocks and collision stay empty here, so a borrowing zone adds no entries to the
            // shared collision index.
            out.own_art = false;
            out.chunk_defined = art.chunk_defined;
            out.block_count = art.block_count;
            out.layouts = art.layouts;
        } else {
            CompileArt(m, z, out, shapes);
        }
        std::string dir = Join(m.root, z.dir);
        for (const ActSpec& a : z.acts) {
            // Acts may share an object map; it is read once and stored under its name.
            if (!out.placements.count(a.objects)) {
                std::string file = Join(dir, a.objects + ".tmj");
                out.placements[a.objects] = Level_ReadPlacements(file, m.kinds, &out.read);
            }
            // An empty name means the act has no such layer and passes. Borrowed layouts were
            // copied in above, so they satisfy this check too.
            for (const std::string* layer : {&a.fg, &a.bg})
                if (!layer->empty() && !out.layouts.count(*layer))
                    Content_Fail(m.file, z.place,
                                 "act layout " + *layer + " is not among the zone's layouts");
        }
        zones.push_back(std::move(out));
    }

    // Blocks past a zone's own collision entries read the next zone's entries.
    for (size_t i = 0; i < zones.size(); i++) {
        CompiledZone& z = zones[i];
        if (!z.own_art || int(z.collision.size()) >= z.block_count) continue;
        std::string file = Join(m.root, m.zones[i].dir + "/collision.png");
        for (int n = int(z.collision.size()); n < z.block_count; n++) {
            // Position counted from the end of this zone's entries: with 416 of them, block 420
            // has k = 4.
            size_t k = size_t(n) - z.collision.size();
            int shape = -1;
            for (size_t j = i + 1; j < zones.size(); j++) {
                if (k < zones[j].collision.size()) {
                    shape = zones[j].collision[k];
                    break;
                }
                // Carries the rest over to the following zone: k = 500 against 300 entries becomes
                // 200. A zone without entries leaves k unchanged.
                k -= zones[j].collision.size();
            }
            const BlockSource& b = z.blocks_src[size_t(n)];
            // No later zone has an entry for this block, which is accepted only if nothing is
            // drawn in it.
            if (shape < 0) {
                if (b.Drawn()) Content_Fail(file, BlockName(n), "lies past every collision index");
                continue;
            }
            // The shape is already fixed by another zone's entry, so the drawing is compared with
            // that one alone and not with the nearest match.
            std::array<bool, 256> mask = Level_ShapeMask(shapes, shape);
            int diff = 0;
            for (int p = 0; p < 256; p++)
                diff += mask[size_t(p)] != b.solid[size_t(p)];
            if (diff > kShapeTolerance)
                Content_Fail(
                    file, BlockName(n),
                    "collides as shape " + std::to_string(shape) +
                        " through the next zone's collision entries, unlike its drawn collision (" +
                        std::to_string(diff) + " pixels differ)");
        }
    }
    return zones;
}

// Builds the header and source texts side by side, so each size declared in the header comes from
// the same vector as the bytes. Zones with borrowed art contribute only their object lists.
void Level_WriteSources(const std::vector<CompiledZone>& zones, const std::string& header,
                        const std::string& source, const std::string& source_name) {
    std::string h = "// The level data compiled from " + source_name +
                    " by zorvan-level. Generated at build time: edit the sources, not this file.\n"
                    "#pragma once\n#include <cstddef>\n#include <cstdint>\n\n";
    tools::TableSource src(source_name);
    src.Include("level_data.h");
    src.Include("assets/data/art_streams.h");
    for (const CompiledZone& z : zones)
        if (!z.animated.empty()) {
            // One inclusion serves all zones, so the search ends at the first zone with animated
            // art.
            src.Include("assets/data/anim_art.h");
            break;
        }
    std::vector<uint8_t> collision;
    std::string offsets;
    for (const CompiledZone& z : zones) {
        std::string p = "Zone" + std::to_string(z.zone);
        if (z.own_art) {
            // The offset is noted before the zone's entries are appended, so it marks their start:
            // own-art zones of 416 and 300 entries give 0, 416. Zones with borrowed art get no
            // offset.
            offsets += (offsets.empty() ? "" : ", ") + std::to_string(collision.size());
            // Must stay in zone order with no padding: Level_CompileAll checked the blocks that
            // run past their own entries against exactly this sequence.
            collision.insert(collision.end(), z.collision.begin(), z.collision.end());
            h += "extern const uint8_t " + p + "Blocks[" + std::to_string(z.blocks.size()) + "];\n";
            h += "extern const uint8_t " + p + "Chunks[" + std::to_string(z.chunks_packed.size()) +
                 "];\n";
            h += "constexpr uint64_t k" + p + "BlockBytes = " + std::to_string(z.blocks.size()) +
                 ";\n";
            src.Bytes(p + "Blocks", z.blocks, z.blocks.size());
            src.Bytes(p + "Chunks", z.chunks_packed, z.chunks_packed.size());
            // Streams are encoded in XOR mode. They and the animation tables get no declaration in
            // the header text built here.
            for (size_t s = 0; s < z.streams.size(); s++)
                src.Bytes(z.stream_names[s], tools::TileArt_Encode(z.streams[s], true));
            // A pattern takes 32 bytes, and the frames follow one another: 2 frames of 8 patterns
            // make 512 bytes.
            for (const AnimGroup& a : z.animated)
                src.Bytes(a.name, tools::Patterns_Bytes(a.cells), a.cells.size() * 32);
            for (const auto& [name, bytes] : z.layouts) {
                h += "extern const uint8_t " + p + "Layout_" + name + "[" +
                     std::to_string(bytes.size()) + "];\n";
                src.Bytes(p + "Layout_" + name, bytes, bytes.size());
            }
        }
        // Outside the own-art branch, because a zone that borrows its art still places its own
        // objects.
        for (const auto& [name, bytes] : z.placements) {
            h += "extern const uint8_t " + p + "Objects_" + name + "[" +
                 std::to_string(bytes.size()) + "];\n";
            src.Bytes(p + "Objects_" + name, bytes, bytes.size());
        }
        h += "\n";
    }
    h += "// The zones' collision index arrays, one after another in zone order.\n";
    h += "extern const uint8_t CollisionIndexData[" + std::to_string(collision.size()) + "];\n";
    h += "constexpr size_t kCollisionIndexOffsets[] = {" + offsets + "};\n";
    src.Bytes("CollisionIndexData", collision, collision.size());
    // Both texts are complete before either file is written, so a failure while building them
    // leaves existing outputs untouched.
    tools::File_Write(header, h);
    tools::File_Write(source, src.Str());
}

} // namespace level
