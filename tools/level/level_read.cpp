// The level compiler's readers: the manifest, block pictures and collision, chunk
// sheets, act and background layouts, placements and the animated art (see
// level_build.h).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "content/content_error.h"
#include "content/table_source.h"
#include "level_build.h"
#include "level_common.h"
#include "tiled_map.h"

namespace level {
namespace {

using tools::Content_Fail;
using tools::JsonAt;

// The index returned is the one Tiled_Resolve's cells carry in their tileset field, which is how
// the readers below tell a block from a solidity mark. If two tilesets share a name the first
// wins. A missing name ends in Content_Fail, so callers have no -1 to check for.
int FindTileset(const TiledMap& map, const std::string& name) {
    for (size_t i = 0; i < map.tilesets.size(); i++)
        if (map.tilesets[i].name == name) return int(i);
    Content_Fail(map.file, "", "uses no tileset named \"" + name + "\"");
}

// A map and the tileset files it names (their names and first ids shape what the map's
// cells mean), for the depfile.
void NoteRead(const TiledMap& map, std::vector<std::string>* read) {
    // A null list means the caller keeps no depfile. The tileset files are noted along with the
    // map because a change to their names or first ids changes the result without touching the
    // map.
    if (!read) return;
    read->push_back(map.file);
    for (const TiledTileset& t : map.tilesets)
        read->push_back(t.file);
}

} // namespace

bool BlockSource::Drawn() const {
    return std::any_of(art.begin(), art.end(), [](uint8_t v) { return (v & 15) != 0; }) ||
           std::any_of(solid.begin(), solid.end(), [](bool s) { return s; });
}

// Turns a shape's sixteen column heights into a 16x16 mask, row by row from the top. A positive
// height fills up from the bottom and a negative one down from the top: 4 gives rows 12 to 15, -4
// gives rows 0 to 3, and 0 leaves the column open. The caller must pass a shape that exists in the
// table, as the index is used unchecked. ShapeSolid in levelview applies the same rule.
std::array<bool, 256> Level_ShapeMask(const tools::CollisionShapes& shapes, int shape) {
    std::array<bool, 256> m{};
    for (int x = 0; x < 16; x++) {
        int h = shapes.heights[size_t(shape)][size_t(x)];
        for (int y = 0; y < 16; y++)
            m[size_t(y * 16 + x)] = h > 0 ? (y >= 16 - h) : (h < 0 && y < -h);
    }
    return m;
}

LevelManifest Level_ReadManifest(const std::string& file) {
    tools::JsonSource source(file);
    return Level_ReadManifest(source);
}

// Reads each zone in one pass, checking as it goes, so a later zone may refer to an earlier one
// but not the reverse. Bad input stops at the first fault found, with no partial manifest
// returned.
LevelManifest Level_ReadManifest(const tools::JsonSource& source) {
    LevelManifest m;
    m.file = source.File();
    // Paths in the manifest are relative to the manifest's own directory; Level_ReadAnimated joins
    // its picture names to such a root.
    m.root = std::filesystem::path(m.file).parent_path().string();
    const JsonAt j = source.Root();
    j.Object({"comment", "objects", "zones"});
    for (const auto& [name, k] : j.Key("objects").Members()) {
        k.Object({"id", "tracked"});
        m.kinds[name] = ObjectKind{int(k.Key("id").Int(1, 127)), k.Bool("tracked", false)};
    }
    for (const JsonAt& z : j.Key("zones").Items()) {
        ZoneEntry entry;
        entry.place = "zone " + std::to_string(m.zones.size());
        entry.zone = int(z.Key("zone").Int(0, kMaxZones - 1));
        // Zone numbers double as indexes into m.zones. The art_of lookup below relies on this, so
        // gaps, repeats and reordering are refused here.
        if (entry.zone != int(m.zones.size()))
            Content_Fail(m.file, entry.place, "zones must be listed in order");
        entry.dir = z.Key("dir").String();
        if (auto art_of = z.Find("art_of")) {
            z.Object({"zone", "dir", "art_of", "acts"});
            entry.art_of = int(art_of->Int(0, kMaxZones - 1));
            // An earlier zone is already in m.zones, so the index on the next check is in range.
            // Zone 0 can't borrow at all, since no number from 0 up is less than its own.
            if (entry.art_of >= entry.zone)
                Content_Fail(m.file, entry.place, "art_of must name an earlier zone");
            // Borrowing goes one step only: if zone 3 uses the art of zone 1, then zone 1 must own
            // its art. Users of art_of can look there once and need not follow a chain.
            if (m.zones[size_t(entry.art_of)].art_of >= 0)
                Content_Fail(m.file, entry.place, "art_of must name a zone with art of its own");
        } else {
            z.Object({"zone", "dir", "blocks", "collision_entries", "streams", "animated",
                      "layouts", "acts"});
            // This is a count, not a number, hence the + 1: blocks are numbered from 0, so a zone
            // that uses the highest number has kMaxBlockNumber + 1 of them.
            entry.blocks = int(z.Key("blocks").Int(1, kMaxBlockNumber + 1));
            entry.collision_entries = int(z.Key("collision_entries").Int(0, kMaxBlockNumber + 1));
            for (const JsonAt& st : z.Key("streams").Items()) {
                st.Object({"name", "patterns"});
                entry.streams.push_back({st.Key("name").Identifier(),
                                         size_t(st.Key("patterns").Int(1, kVramPatterns))});
            }
            if (entry.streams.empty()) z.Key("streams").Fail("must list at least one stream");
            if (auto animated = z.Find("animated"))
                for (const JsonAt& g : animated->Items()) {
                    g.Object({"name", "png", "frames", "patterns", "first_pattern"});
                    entry.animated.push_back(
                        {g.Key("name").Identifier(), g.Key("png").String(),
                         int(g.Key("frames").Int(1, 256)),
                         int(g.Key("patterns").Int(1, kVramPatterns)),
                         int(g.Key("first_pattern").Int(0, kVramPatterns - 1))});
                }
            for (const auto& [name, size] : z.Key("layouts").Members()) {
                size.Object({"width", "height"});
                // The name is a key here and not a value, so Identifier() can't check it as it
                // does for streams and groups.
                if (!tools::Is_Identifier(name)) size.Fail("a layout name must be a C++ name");
                entry.layouts[name] = {int(size.Key("width").Int(1, kLayoutMaxWidth)),
                                       int(size.Key("height").Int(1, kLayoutMaxHeight))};
            }
        }
        const JsonAt acts = z.Key("acts");
        acts.Size(1, kActsPerZone);
        for (const JsonAt& a : acts.Items()) {
            a.Object({"act", "fg", "bg", "objects"});
            ActSpec act{int(a.Key("act").Int(0, kActsPerZone - 1)), a.String("fg", ""),
                        a.String("bg", ""), a.Key("objects").Identifier()};
            // Either layer may be left out, which leaves an empty name. Only a name that was given
            // has to be a C++ identifier.
            for (const std::string* layer : {&act.fg, &act.bg})
                if (!layer->empty() && !tools::Is_Identifier(*layer))
                    a.Fail("layout name \"" + *layer + "\" is not a C++ name");
            entry.acts.push_back(act);
        }
        m.zones.push_back(std::move(entry));
    }
    if (m.zones.empty()) j.Key("zones").Fail("must list at least one zone");
    return m;
}

// Cuts blocks.png and collision.png into 16x16 blocks numbered left to right, then down, and adds
// the flags set on the same tile number in blocks.tsj. The result has exactly count entries,
// whatever the size of the picture. The read list must not be null here, unlike in NoteRead.
std::vector<BlockSource> Level_ReadBlocks(const std::string& dir, int count,
                                          std::vector<std::string>* read) {
    std::string art_file = Join(dir, "blocks.png"), col_file = Join(dir, "collision.png");
    std::string tsj = Join(dir, "blocks.tsj");
    tools::IndexedImage art = tools::Png_ReadIndexed(art_file);
    tools::IndexedImage col = tools::Png_ReadIndexed(col_file);
    read->insert(read->end(), {art_file, col_file, tsj});
    if (art.width % 16 || art.height % 16 || art.width == 0)
        Content_Fail(art_file, "", "must be a whole number of 16x16 blocks wide and tall");
    // Both pictures are sampled with the same offsets below, so they must match cell for cell.
    if (col.width != art.width || col.height != art.height)
        Content_Fail(col_file, "", "must be the size of blocks.png");
    TiledTileset ts = Tiled_ReadTileset(tsj, 1);
    int per_row = art.width / 16;
    int in_image = per_row * (art.height / 16);
    // Sized by the manifest's count and not by the picture: blocks past the end of a short picture
    // keep their default contents.
    std::vector<BlockSource> blocks{size_t(count)};
    for (int n = 0; n < in_image; n++) {
        BlockSource b;
        // With 20 blocks to a row, block 23 starts at pixel (48, 16): 23 % 20 is 3 and 23 / 20 is
        // 1.
        int ox = (n % per_row) * 16, oy = (n / per_row) * 16;
        for (int y = 0; y < 16; y++) {
            for (int x = 0; x < 16; x++) {
                uint8_t v = art.At(ox + x, oy + y);
                if (v >= 64)
                    Content_Fail(art_file,
                                 BlockName(n) + ", pixel (" + std::to_string(x) + ", " +
                                     std::to_string(y) + ")",
                                 "colour index " + std::to_string(v) +
                                     " is past the four palette lines");
                b.art[size_t(y * 16 + x)] = v;
                b.solid[size_t(y * 16 + x)] = col.At(ox + x, oy + y) != 0;
            }
        }
        auto p = ts.tile_properties.find(n);
        if (p != ts.tile_properties.end()) {
            std::string place = "tile " + std::to_string(n);
            Tiled_CheckProperties(p->second, {"priority", "scenery", "art_differs"}, tsj, place);
            b.priority = Tiled_Bool(p->second, "priority", false, tsj, place);
            b.scenery = Tiled_Bool(p->second, "scenery", false, tsj, place);
            b.art_differs = Tiled_Bool(p->second, "art_differs", false, tsj, place);
        }
        // The picture's last row is often only partly used. With 50 blocks at 20 to a row it has
        // 60 cells, and 50 to 59 are accepted as padding while they stay blank and not solid. Art
        // drawn there would otherwise be dropped without a word.
        if (n >= count) {
            if (b.Drawn())
                Content_Fail(art_file, BlockName(n),
                             "is drawn, but the zone has only " + std::to_string(count) +
                                 " blocks");
            continue;
        }
        if (n == 0 && b.Drawn())
            Content_Fail(art_file, BlockName(0), "must be blank: empty layout cells show it");
        blocks[size_t(n)] = b;
    }
    return blocks;
}

// Returns one word for each cell of each chunk, chunk 1 first, built from two tile layers laid
// over each other: the block with its mirrors, and the solidity mark. It also fills defined, which
// Level_ReadLayout needs to refuse empty chunks. Both output pointers must be valid.
std::vector<uint16_t> Level_ReadChunkSheet(const std::string& dir, int block_count,
                                           std::vector<bool>* defined,
                                           std::vector<std::string>* read) {
    std::string file = Join(dir, "chunks.tmj");
    TiledMap map = Tiled_ReadMap(file);
    read->push_back(file);
    for (const TiledTileset& t : map.tilesets)
        read->push_back(t.file);
    int blocks_ts = FindTileset(map, "blocks");
    int solid_ts = FindTileset(map, "solidity");
    const TiledLayer& blocks = map.RequireLayer("blocks", "tilelayer");
    const TiledLayer& solidity = map.RequireLayer("solidity", "tilelayer");
    Tiled_CheckProperties(map.properties, {"columns"}, file, "map properties");
    long columns = Tiled_Int(map.properties, "columns", 10, file, "map properties");
    if (columns < 1 || columns > kChunkCount)
        Content_Fail(file, "map properties",
                     "columns " + std::to_string(columns) + " is not 1.." +
                         std::to_string(kChunkCount));
    int cols = int(columns);
    // Rounds up so a part-filled last row still counts: 82 chunks in 10 columns need 9 rows, so
    // the map is 160 cells wide and at least 144 tall.
    int rows = (kChunkCount + cols - 1) / cols;
    if (map.width != cols * 16 || map.height < rows * 16)
        Content_Fail(file, "",
                     "must be " + std::to_string(cols * 16) + " blocks wide and at least " +
                         std::to_string(rows * 16) + " tall (" + std::to_string(cols) +
                         " chunks across)");
    std::vector<uint16_t> words(size_t(kChunkCount) * kChunkWords, 0);
    // Chunks are numbered from 1, so entry 0 stays false and the extra entry lets a chunk number
    // be used directly as the index.
    defined->assign(kChunkCount + 1, false);
    for (int y = 0; y < map.height; y++) {
        for (int x = 0; x < map.width; x++) {
            // Cell (37, 20) of a sheet 10 chunks across lies in row 1, column 2 of the chunks, so
            // it belongs to chunk 1 * 10 + 2 + 1 = 13.
            int chunk = (y / 16) * cols + (x / 16) + 1;
            TiledCell b = Tiled_Resolve(map, blocks, x, y);
            TiledCell s = Tiled_Resolve(map, solidity, x, y);
            std::string place = Tiled_CellName(x, y);
            // The grid usually has more places than chunks, such as 90 for 82, and the map may be
            // taller still. Those spare cells must be empty in both layers, and the skip keeps
            // them from being written past the end of words.
            if (chunk > kChunkCount) {
                if (b.tileset >= 0 || s.tileset >= 0)
                    Content_Fail(file, place,
                                 "lies in chunk " + std::to_string(chunk) +
                                     "; a zone has 82 chunks");
                continue;
            }
            uint16_t w = 0;
            if (b.tileset >= 0) {
                if (b.tileset != blocks_ts)
                    Content_Fail(file, "layer blocks, " + place,
                                 "holds a tile that is not a block");
                // Two limits apply: the block must exist in this zone, and its number must fit the
                // word's block field without running into the mirror and solidity bits set below.
                if (b.local >= block_count || b.local > kMaxBlockNumber)
                    Content_Fail(file, "layer blocks, " + place,
                                 "block " + std::to_string(b.local) + " is past the zone's " +
                                     std::to_string(block_count) + " blocks");
                w = uint16_t(b.local);
            }
            if (b.flip_x) w |= kChunkMirrorX;
            if (b.flip_y) w |= kChunkMirrorY;
            if (s.tileset >= 0) {
                if (s.tileset != solid_ts)
                    Content_Fail(file, "layer solidity, " + place,
                                 "holds a tile that is not a solidity mark");
                if (s.local > 3 || s.flip_x || s.flip_y)
                    Content_Fail(file, "layer solidity, " + place, "is no solidity mark");
                // The mark's tile number is itself a pair of bits: 0 sets neither, 1 the top, 2
                // the sides and 3 both. Mirroring a mark would mean nothing, so it was refused
                // above.
                if (s.local & 1) w |= kChunkSolidTop;
                if (s.local & 2) w |= kChunkSolidSides;
            }
            // The chunk's block of words comes first, then the cell within it by rows. Cell (37,
            // 20) is row 4, column 5 of chunk 13, so its word is at 12 * kChunkWords + 69.
            words[size_t(chunk - 1) * kChunkWords + size_t((y % 16) * 16 + x % 16)] = w;
            // One word other than 0 is enough to define a chunk. A chunk filled with plain block 0
            // and no solidity looks the same as an untouched one and counts as empty.
            if (w) (*defined)[size_t(chunk)] = true;
        }
    }
    if (words[0] != 0)
        Content_Fail(
            file, Tiled_CellName(0, 0),
            "the first word of chunk 1 must be 0: empty layout cells collide and draw as it");
    return words;
}

// Writes a two-byte header and then one byte a cell, row by row, so the result is 2 + width *
// height bytes long. A cell byte is the chunk number, 0 for empty, with a flag added where the
// alternate layer marks it.
std::vector<uint8_t> Level_ReadLayout(const std::string& file, const std::string& layer_name,
                                      int width, int height, const std::vector<bool>& chunk_defined,
                                      std::vector<std::string>* read) {
    TiledMap map = Tiled_ReadMap(file);
    NoteRead(map, read);
    if (map.width > kLayoutMaxWidth || map.height > kLayoutMaxHeight)
        Content_Fail(file, "",
                     "is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                         " chunks; a layout is at most 64 x 8");
    if (map.width != width || map.height != height)
        Content_Fail(file, "",
                     "is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                         " chunks; this layout is " + std::to_string(width) + " x " +
                         std::to_string(height));
    int chunks_ts = FindTileset(map, "chunks");
    const TiledLayer& layer = map.RequireLayer(layer_name, "tilelayer");
    // The alternate-path marks: a tile layer holding only the alternate tileset's mark.
    const TiledLayer* alternate = map.Layer("alternate");
    int alternate_ts = -1;
    if (alternate) {
        if (layer_name != "foreground")
            Content_Fail(file, "layer alternate", "only the foreground has paths");
        if (alternate->type != "tilelayer")
            Content_Fail(file, "layer alternate", "must be a tilelayer");
        alternate_ts = FindTileset(map, "alternate");
    }
    // Sizes are stored less one, so a 64 x 8 layout starts with 63 and 7. Readers add the one
    // back, as levelview's Render does.
    std::vector<uint8_t> out = {uint8_t(width - 1), uint8_t(height - 1)};
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            TiledCell c = Tiled_Resolve(map, layer, x, y);
            std::string place = "layer " + layer_name + ", " + Tiled_CellName(x, y);
            int chunk = 0;
            if (c.tileset >= 0) {
                if (c.tileset != chunks_ts)
                    Content_Fail(file, place, "holds a tile that is not a chunk");
                if (c.flip_x || c.flip_y)
                    Content_Fail(file, place, "is mirrored; layout cells cannot be");
                chunk = c.local + 1;
                // Must come before the lookup in chunk_defined, which has no entry past
                // kChunkCount.
                if (chunk > kChunkCount)
                    Content_Fail(file, place, "chunk id " + std::to_string(chunk) + " is over 82");
                if (!chunk_defined[size_t(chunk)])
                    Content_Fail(file, place, "chunk " + std::to_string(chunk) + " is empty");
                if (chunk == kAlternateOf40)
                    Content_Fail(file, place,
                                 "chunk 81 is kept for the alternate path of chunk 40");
            }
            uint8_t cell = uint8_t(chunk);
            // Without an alternate layer a default cell stands in, which the test below takes as
            // unmarked.
            TiledCell mark = alternate ? Tiled_Resolve(map, *alternate, x, y) : TiledCell{};
            if (mark.tileset >= 0) {
                std::string aplace = "layer alternate, " + Tiled_CellName(x, y);
                if (mark.tileset != alternate_ts)
                    Content_Fail(file, aplace, "holds a tile that is not the alternate mark");
                if (chunk == 0) Content_Fail(file, aplace, "marks an empty cell");
                // A chunk's alternate path is the chunk after it, so 12 pairs with 13; chunk 40
                // alone pairs with 81. That leaves chunk 80 without one, since its next number is
                // taken, and chunk 82 too, since 83 does not exist.
                int other = chunk == 40 ? kAlternateOf40 : chunk + 1;
                if (other == kAlternateOf40 && chunk != 40)
                    Content_Fail(file, aplace,
                                 "chunk " + std::to_string(chunk) +
                                     " has no alternate path: chunk 81 is kept for chunk 40's");
                if (other > kChunkCount || !chunk_defined[size_t(other)])
                    Content_Fail(file, aplace,
                                 "chunk " + std::to_string(chunk) +
                                     " has no alternate path: chunk " + std::to_string(other) +
                                     (other > kChunkCount ? " does not exist" : " is empty"));
                // The cell keeps the number of the chunk that was placed, not of its alternate;
                // the flag only says that the other one exists.
                cell |= kLayoutAlternatePath;
            }
            out.push_back(cell);
        }
    }
    return out;
}

// Turns the map's objects into six-byte entries sorted by x: x, y with the mirror flags, id with
// the tracked flag, and subtype. An object's own properties override what its kind says, and an
// object of unknown type is accepted if it gives an id.
std::vector<uint8_t> Level_ReadPlacements(const std::string& file,
                                          const std::map<std::string, ObjectKind>& kinds,
                                          std::vector<std::string>* read) {
    TiledMap map = Tiled_ReadMap(file);
    NoteRead(map, read);
    struct Entry {
        long x, y;
        int id, subtype;
        bool tracked, flip_x, flip_y;
    };
    std::vector<Entry> entries;
    // A map named for an act's objects must have its object layer (which may be empty).
    const TiledLayer* layer = map.Layer("objects");
    if (!layer) Content_Fail(file, "", "has no object layer named \"objects\"");
    if (layer->type != "objectgroup")
        Content_Fail(file, "layer objects", "must be an object layer");
    {
        for (const TiledObject& o : layer->objects) {
            std::string place =
                "object " + std::to_string(o.id) + (o.type.empty() ? "" : " (" + o.type + ")");
            Entry e{};
            auto kind = kinds.find(o.type);
            long id = Tiled_Int(o.properties, "id", kind == kinds.end() ? -1 : kind->second.id,
                                file, place);
            if (id < 0) Content_Fail(file, place, "has no known object type and no id property");
            if (id < 1 || id > 127)
                Content_Fail(file, place, "object id " + std::to_string(id) + " is not 1..127");
            e.id = int(id);
            bool tracked = kind == kinds.end() ? false : kind->second.tracked;
            Tiled_CheckProperties(o.properties,
                                  {"id", "subtype", "tracked", "untracked", "flip_x", "flip_y"},
                                  file, place);
            // The order settles conflicts: the kind gives the default, untracked clears it, and an
            // explicit tracked property has the last word, even when both are set.
            if (Tiled_Bool(o.properties, "untracked", false, file, place)) tracked = false;
            e.tracked = Tiled_Bool(o.properties, "tracked", tracked, file, place);
            long subtype = Tiled_Int(o.properties, "subtype", 0, file, place);
            if (subtype < 0 || subtype > 255) Content_Fail(file, place, "subtype must be 0..255");
            e.subtype = int(subtype);
            e.flip_x = Tiled_Bool(o.properties, "flip_x", false, file, place);
            e.flip_y = Tiled_Bool(o.properties, "flip_y", false, file, place);
            double x = o.x, y = o.y;
            // Placements are stored by centre. A 32x16 object at (100, 200) becomes (116, 192) if
            // it is a tile and (116, 208) if it is a rectangle; a point is used as it stands.
            if (o.gid) {
                x += o.width / 2; // tile objects are anchored at their bottom-left corner
                y -= o.height / 2;
            } else if (!o.point) {
                x += o.width / 2;
                y += o.height / 2;
            }
            e.x = std::lround(x);
            e.y = std::lround(y);
            // Checked after rounding, so -0.4 passes as 0. 0xFFFF is left out because that x ends
            // the list.
            if (e.x < 0 || e.x >= 0xFFFF)
                Content_Fail(file, place, "x " + std::to_string(e.x) + " is not 0..65534");
            if (e.y < 0 || e.y > kMaxPlacementY)
                Content_Fail(file, place, "y " + std::to_string(e.y) + " is not 0..4095");
            entries.push_back(e);
        }
    }
    // A stable sort, so objects at the same x keep their order in the map and the output is the
    // same on every build.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.x < b.x; });
    long tracked =
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.tracked; });
    if (tracked > kMaxTracked)
        Content_Fail(file, "layer objects",
                     std::to_string(tracked) + " tracked objects; the respawn table holds " +
                         std::to_string(kMaxTracked));
    std::vector<uint8_t> out;
    for (const Entry& e : entries) {
        PutBE(out, uint16_t(e.x));
        // The mirror flags share the word with y, which is why y had to be held to kMaxPlacementY
        // before it got here.
        PutBE(out, uint16_t(e.y | (e.flip_x ? kPlacementMirrorX : 0) |
                            (e.flip_y ? kPlacementMirrorY : 0)));
        out.push_back(uint8_t(e.id | (e.tracked ? kPlacementTracked : 0)));
        out.push_back(uint8_t(e.subtype));
    }
    // The end mark is a whole entry long, and its x of 0xFFFF is above any x allowed above, so the
    // list stays in order up to and including it.
    out.insert(out.end(), {0xFF, 0xFF, 0, 0, 0, 0});
    return out;
}

// Loads each group's frames as 8x8 patterns and checks that the group can be shown: its slots must
// be free in VRAM, its cells must each keep to one palette line, and no two slots may look alike
// in frame 0.
std::vector<AnimGroup> Level_ReadAnimated(const std::string& manifest, const std::string& root,
                                          const ZoneEntry& zone, size_t capacity,
                                          std::vector<std::string>* read) {
    std::vector<AnimGroup> groups;
    for (const AnimSpec& g : zone.animated) {
        AnimGroup a;
        a.name = g.name;
        a.file = Join(root, g.png);
        a.frames = g.frames;
        a.patterns = g.patterns;
        a.first = g.first;
        std::string place = "animated art " + a.name;
        std::string range =
            "patterns " + std::to_string(a.first) + ".." + std::to_string(a.first + a.patterns - 1);
        if (a.frames < 1 || a.patterns < 1)
            Content_Fail(manifest, place, "needs at least one frame of one pattern");
        if (a.first < int(capacity))
            Content_Fail(manifest, place,
                         range + " lie inside the level art's " + std::to_string(capacity) +
                             " patterns, which would be drawn over them");
        if (a.first + a.patterns > 0x800)
            Content_Fail(manifest, place, range + " run past VRAM's 2048 patterns");
        // Ranges are half open, so neighbours may touch: 1000 to 1007 and a group starting at 1008
        // pass, while one starting at 1007 clashes.
        for (const AnimGroup& o : groups)
            if (a.first < o.first + o.patterns && o.first < a.first + a.patterns)
                Content_Fail(manifest, place, range + " overlap the slots of " + o.name);
        read->push_back(a.file);
        tools::IndexedImage img = tools::Png_ReadIndexed(a.file);
        if (img.width % 8 || img.height % 8 || img.width == 0)
            Content_Fail(a.file, "", "must be a whole number of 8x8 cells wide and tall");
        int per_row = img.width / 8;
        int cells = per_row * (img.height / 8);
        if (cells != a.frames * a.patterns)
            Content_Fail(a.file, "",
                         "holds " + std::to_string(cells) + " cells; " + std::to_string(a.frames) +
                             " frames of " + std::to_string(a.patterns) + " patterns need " +
                             std::to_string(a.frames * a.patterns));
        for (int i = 0; i < cells; i++) {
            int x0 = (i % per_row) * 8, y0 = (i / per_row) * 8;
            // Cells run on through the picture whatever its width, a frame at a time. With 4
            // patterns a frame, cell 9 is frame 2, cell 1.
            int f = i / a.patterns, k = i % a.patterns;
            std::string cell = "frame " + std::to_string(f) + ", cell " + std::to_string(k);
            int line = -1;
            tools::Pattern p{};
            for (int y = 0; y < 8; y++) {
                for (int x = 0; x < 8; x++) {
                    uint8_t v = img.At(x0 + x, y0 + y);
                    auto pixel = [&] {
                        return cell + ", pixel (" + std::to_string(x0 + x) + ", " +
                               std::to_string(y0 + y) + ")";
                    };
                    if (v >= 64)
                        Content_Fail(a.file, pixel(),
                                     "colour index " + std::to_string(v) +
                                         " is past the four palette lines");
                    // Transparent pixels are skipped before the palette check, so colour 0 of any
                    // line may be mixed into a cell.
                    if ((v & 15) == 0) continue;
                    if (line >= 0 && line != v / 16)
                        Content_Fail(a.file, pixel(),
                                     "mixes palette lines " + std::to_string(line) + " and " +
                                         std::to_string(v / 16) + " in one 8x8 cell");
                    line = v / 16;
                    tools::Pattern_SetPixel(p, x, y, v & 15);
                }
            }
            // Frame 0's cells come first, so a.lines holds one entry for each slot before a later
            // frame looks its own up. Later frames may be blank; frame 0 may not.
            if (f == 0) {
                if (line < 0)
                    Content_Fail(a.file, cell,
                                 "is blank: a block cell showing it could not be told from an "
                                 "empty one");
                a.lines.push_back(line);
            } else if (line >= 0 && line != a.lines[size_t(k)]) {
                Content_Fail(a.file, cell,
                             "is drawn in palette line " + std::to_string(line) +
                                 ", frame 0 in line " + std::to_string(a.lines[size_t(k)]) +
                                 "; a block cell shows every frame in one line");
            }
            a.cells.push_back(p);
        }
        groups.push_back(std::move(a));
    }
    // A block cell names its slot by looking like a cell of frame 0, mirrored or not: no
    // two slots may look alike.
    struct Seen {
        size_t group;
        int cell, mirror;
    };
    // The palette line is part of the key, so the same pixels in two different lines count as two
    // distinct looks.
    std::map<std::pair<tools::Pattern, int>, Seen> seen;
    for (size_t g = 0; g < groups.size(); g++)
        for (int k = 0; k < groups[g].patterns; k++)
            for (int m = 0; m < 4; m++) {
                // Entry k of cells is frame 0's cell k, because cells were added in frame order.
                // All four mirrorings are entered, so a later cell that matches an earlier one in
                // any of them finds it.
                auto key =
                    std::make_pair(tools::Pattern_Flip(groups[g].cells[size_t(k)], m & 1, m & 2),
                                   groups[g].lines[size_t(k)]);
                auto [it, fresh] = seen.emplace(key, Seen{g, k, m});
                const Seen& o = it->second;
                // Cell k mirrored by m equals the earlier cell mirrored by o.mirror.
                if (!fresh && (o.group != g || o.cell != k))
                    Content_Fail(groups[g].file, "frame 0, cell " + std::to_string(k),
                                 "looks like cell " + std::to_string(o.cell) + " of " +
                                     groups[o.group].name + ((m ^ o.mirror) ? " mirrored" : "") +
                                     ": a block cell drawn so could show either slot");
            }
    return groups;
}

} // namespace level
