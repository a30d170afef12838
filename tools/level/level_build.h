// The level compiler: turns one zone's editable sources (block images with their drawn
// collision, the block tileset's properties, the chunk sheet, act and background maps
// with their object layers) into the game's formats: block definitions, the chunk
// table, layout streams, the collision index, the level-art pattern streams and the
// object placement lists. Every limit of those formats is checked here, and a fault
// names the file and the block, cell or object.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/format/level_format.h"
#include "content/collision_shapes.h"
#include "content/patterns.h"
#include "content/png_image.h"
#include "content/source_json.h"

namespace level {

// The formats' sizes and chunk word bits, shared with the game.
using zones::kChunkBytes;
using zones::kChunkCount;
using zones::kChunkWords;
using zones::kLayoutMaxHeight;
using zones::kLayoutMaxWidth;
constexpr int kMaxBlockNumber = kChunkBlockMask; // chunk words hold 10 bits of block number
constexpr int kVramPatterns = 0x800;             // pattern slots of VRAM
constexpr int kAlternateOf40 = 81;               // the alternate path of chunk 40 is chunk 81
constexpr int kMaxTracked = 255;                 // respawn indices 1..255
constexpr int kMaxPlacementY = kPlacementYMask;  // 12 bits of y
constexpr int kShapeTolerance = 8;               // drawn shape vs nearest table shape, pixels

// A block as drawn: 256 palette indices (line * 16 + colour), its drawn collision and
// the marks of the block tileset.
struct BlockSource {
    std::array<uint8_t, 256> art{};
    std::array<bool, 256> solid{};
    bool priority = false;
    bool scenery = false;     // art that is not ground: must have no collision shape
    bool art_differs = false; // deliberately drawn unlike its shape: exempt from the check
    bool Drawn() const;
};

struct ObjectKind {
    int id = 0;
    bool tracked = false;
};

// A group of animated level art: `frames` frames of `patterns` patterns each, written
// over the pattern slots `first` .. `first` + `patterns` - 1 while the zone is played.
// The picture's 8x8 cells are read left to right, top to bottom: frame f is cells
// f * patterns onwards. Each cell keeps one palette line in every frame.
struct AnimGroup {
    std::string name; // the C++ table of the frames
    std::string file;
    int frames = 0;
    int patterns = 0;
    int first = 0;
    std::vector<tools::Pattern> cells; // frames * patterns
    std::vector<int> lines;            // frame 0's palette line of each slot
};

struct CompiledZone {
    int zone = 0;
    bool own_art = true; // false: uses another zone's blocks and chunks
    int block_count = 0;
    std::vector<BlockSource> blocks_src;
    std::vector<uint8_t> blocks;        // 8 bytes per block
    std::vector<uint8_t> chunk_table;   // 41,984 bytes
    std::vector<uint8_t> chunks_packed; // sliding-window stream
    std::vector<bool> chunk_defined;    // [1..82]
    std::vector<std::string> stream_names;
    std::vector<std::vector<tools::Pattern>> streams;
    std::vector<uint8_t> collision;                         // the zone's own entries
    std::vector<AnimGroup> animated;                        // the zone's animated art
    std::map<std::string, std::vector<uint8_t>> layouts;    // map name -> stream
    std::map<std::string, std::vector<uint8_t>> placements; // map name -> list
    std::vector<std::string> read;                          // source files, for the depfile
};

// The manifest (zones.json), read and checked as a whole before anything else:
//   { "objects": { "ring": {"id": 37, "tracked": true}, ... },
//     "zones": [ { "zone": 0, "dir": "zone0", "blocks": 439, "collision_entries": 416,
//                  "streams": [{"name": ..., "patterns": 461}, ...],
//                  "animated": [{"name": ..., "png": ..., "frames": 2, "patterns": 8,
//                                "first_pattern": 888}, ...],
//                  "layouts": {"act0": {"width": 48, "height": 5}, ...},
//                  "acts": [{"act": 0, "fg": "act0", "bg": "bg", "objects": "act0"}, ...] },
//                { "zone": 6, "dir": "zone0", "art_of": 0, "acts": [...] } ] }
// A zone with "art_of" uses an earlier zone's blocks, chunks and layouts and gives only
// its acts.
constexpr int kMaxZones = 7;
constexpr int kActsPerZone = 4;

struct StreamSpec {
    std::string name; // the C++ table
    size_t patterns = 0;
};
struct AnimSpec {
    std::string name; // the C++ table of the frames
    std::string png;  // relative to the manifest's folder
    int frames = 0, patterns = 0, first = 0;
};
struct LayoutSpec {
    int width = 0, height = 0; // in chunks
};
struct ActSpec {
    int act = 0;
    std::string fg, bg, objects; // map names; fg and bg may be empty
};
struct ZoneEntry {
    int zone = 0;
    std::string place; // "zone N", for messages
    std::string dir;
    int art_of = -1; // the zone whose art it uses, or -1
    int blocks = 0, collision_entries = 0;
    std::vector<StreamSpec> streams;
    std::vector<AnimSpec> animated;
    std::map<std::string, LayoutSpec> layouts;
    std::vector<ActSpec> acts;
};

struct LevelManifest {
    std::string file;
    std::string root;
    std::vector<ZoneEntry> zones;
    std::map<std::string, ObjectKind> kinds;
};

LevelManifest Level_ReadManifest(const std::string& file);
LevelManifest Level_ReadManifest(const tools::JsonSource& source);

// Compiles every zone of the manifest, in zone order. `shapes` is the shared collision
// shape table that drawn collision is matched against.
std::vector<CompiledZone> Level_CompileAll(const LevelManifest& manifest,
                                           const tools::CollisionShapes& shapes);

// A shape's solid pixels as [y * 16 + x].
std::array<bool, 256> Level_ShapeMask(const tools::CollisionShapes& shapes, int shape);

// Reads a zone's blocks (art, drawn collision, marks) without compiling the rest.
std::vector<BlockSource> Level_ReadBlocks(const std::string& dir, int count,
                                          std::vector<std::string>* read);

// The chunk table of a zone as 82 x 256 words (host order) and which chunks are drawn.
std::vector<uint16_t> Level_ReadChunkSheet(const std::string& dir, int block_count,
                                           std::vector<bool>* defined,
                                           std::vector<std::string>* read);

// One layout map's stream (width - 1, height - 1, rows). `layer` is "foreground" or
// "background"; the size must be exactly width x height. `read` (optional) collects the
// map and the tilesets it names, for the depfile.
std::vector<uint8_t> Level_ReadLayout(const std::string& file, const std::string& layer, int width,
                                      int height, const std::vector<bool>& chunk_defined,
                                      std::vector<std::string>* read = nullptr);

// One map's object layer as a placement list (sorted by x, ended by x 0xFFFF).
std::vector<uint8_t> Level_ReadPlacements(const std::string& file,
                                          const std::map<std::string, ObjectKind>& kinds,
                                          std::vector<std::string>* read = nullptr);

// Reads a zone's animated art groups (the manifest's "animated" list; paths relative to
// `root`) and checks them: whole frames, non-blank cells in frame 0 that no two slots
// share (mirrors included), one palette line per cell in every frame, slots past the
// level art's `capacity` patterns that do not overlap.
std::vector<AnimGroup> Level_ReadAnimated(const std::string& manifest, const std::string& root,
                                          const ZoneEntry& zone, size_t capacity,
                                          std::vector<std::string>* read);

// Writes level_data.h and level_data.cpp.
void Level_WriteSources(const std::vector<CompiledZone>& zones, const std::string& header,
                        const std::string& source, const std::string& source_name);

} // namespace level
