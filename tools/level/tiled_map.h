// Reading the maps and tilesets that the Tiled editor (version 1.8) writes as JSON:
// finite orthogonal maps whose tile layers are CSV arrays or base64 strings (raw, zlib
// or gzip), external tilesets (.tsj) with per-tile custom properties, and object layers.
// Everything the level tool needs is checked here with messages that name the file and
// the cell; a tile id is resolved to (tileset, local id, flips) by its firstgid.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "content/source_json.h"

namespace level {

// One custom property, kept as Tiled wrote it: bool, int, float or string.
struct TiledProperty {
    std::string type;
    std::string place; // its JSON path, for messages
    std::string text;  // string values
    double number = 0; // int, float and bool (1/0) values
};
using TiledProperties = std::map<std::string, TiledProperty>;

struct TiledTileset {
    std::string file; // the .tsj, as named by the map (resolved path)
    std::string name;
    int first_gid = 0;
    int tile_count = 0;
    int tile_width = 0;
    int tile_height = 0;
    std::string image;                              // resolved path of the tileset picture
    std::map<int, TiledProperties> tile_properties; // local id -> properties
};

struct TiledObject {
    int id = 0;
    std::string type; // Tiled 1.8's "type" (later versions call it "class")
    double x = 0, y = 0, width = 0, height = 0;
    uint32_t gid = 0; // tile objects only
    bool point = false;
    TiledProperties properties;
};

struct TiledLayer {
    std::string name;
    std::string type; // "tilelayer" or "objectgroup"
    int width = 0, height = 0;
    std::vector<uint32_t> data; // global tile ids with their flip bits
    std::vector<TiledObject> objects;
};

struct TiledMap {
    std::string file;
    int width = 0, height = 0; // in tiles
    int tile_width = 0, tile_height = 0;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledLayer> layers;
    TiledProperties properties;

    const TiledLayer* Layer(const std::string& name) const;
    // The layer, or a failure naming the map and the missing layer.
    const TiledLayer& RequireLayer(const std::string& name, const std::string& type) const;
};

constexpr uint32_t kTiledFlipX = 0x80000000u;
constexpr uint32_t kTiledFlipY = 0x40000000u;
constexpr uint32_t kTiledFlipDiagonal = 0x20000000u;
constexpr uint32_t kTiledRotateHex = 0x10000000u;
constexpr uint32_t kTiledGidMask = 0x0FFFFFFFu;

// A cell's tile: tileset index (-1 for an empty cell) and its local id.
struct TiledCell {
    int tileset = -1;
    int local = 0;
    bool flip_x = false;
    bool flip_y = false;
};

// Reads a map and the tilesets it names. Fails on infinite maps, non-orthogonal maps,
// unreadable layer data, layers whose size is not the map's, missing keys that Tiled
// always writes (sizes, layers, tilesets, a property's value) and fields of the wrong
// kind (a string where Tiled writes a number, say), naming the file and the JSON path.
// Keys of Tiled's own that the tool does not read are accepted.
TiledMap Tiled_ReadMap(const std::string& file);
// The same from parsed text; tilesets it names are read relative to its file name.
TiledMap Tiled_ReadMap(const tools::JsonSource& source);
TiledTileset Tiled_ReadTileset(const std::string& file, int first_gid);

// Resolves a cell of a tile layer. Fails on the diagonal flip and the hexagonal
// rotation flag (which have no meaning for blocks) and on ids of no tileset, naming the
// map, the layer and the cell.
TiledCell Tiled_Resolve(const TiledMap& map, const TiledLayer& layer, int x, int y);

// "cell (x, y)" for messages.
std::string Tiled_CellName(int x, int y);

// Fails, naming `file`, `place` and the property, on a property whose name is not among
// `known`: the custom properties are ours, and a misspelt one would be ignored.
void Tiled_CheckProperties(const TiledProperties& p, std::initializer_list<const char*> known,
                           const std::string& file, const std::string& place);

// A bool property; one of another type fails naming `file`, `place` and the property.
bool Tiled_Bool(const TiledProperties& p, const std::string& name, bool fallback,
                const std::string& file, const std::string& place);
// A whole-number property (an int, or a string such as "0x12"); a value that is no whole
// number fails naming `file`, `place` and the property.
long Tiled_Int(const TiledProperties& p, const std::string& name, long fallback,
               const std::string& file, const std::string& place);

} // namespace level
