// Tiled JSON reading: see tiled_map.h.
#include "tiled_map.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/content_error.h"
#include "content/source_json.h"
#include "content/table_source.h"

namespace level {
namespace {

using tools::Content_Fail;
using tools::JsonAt;

// A path in a Tiled file is relative to the file that holds it, so it is joined to that file's
// directory. With base "maps/a.json", "../tiles/b.tsj" becomes "tiles/b.tsj". The work is on the
// text alone: the path need not exist, and links are not followed.
std::string Resolve(const std::string& base_file, const std::string& relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return p.lexically_normal().string();
    return (std::filesystem::path(base_file).parent_path() / p).lexically_normal().string();
}

// Tiled's limits on sizes are far above ours; these keep every product of them small.
constexpr int64_t kMaxTiles = 0xFFFF;
// 2^24 is 16777216, so whole numbers in this range are exact in a double and fit a long, which
// Tiled_Int needs for its cast.
constexpr double kMaxCoordinate = 1 << 24;

// Shared by maps, tiles and objects. An object without a "properties" list gives an empty map, not
// a failure.
TiledProperties ReadProperties(const JsonAt& j) {
    TiledProperties out;
    auto list = j.Find("properties");
    if (!list) return out;
    for (const JsonAt& p : list->Items()) {
        p.Object();
        TiledProperty v;
        std::string name = p.Key("name").String();
        v.type = p.String("type", "string");
        v.place = p.Path();
        // Every property Tiled writes has its value; one without would read as 0.
        const JsonAt value = p.Key("value");
        // The JSON kind of the value picks the field, while the declared type is only stored;
        // Tiled_Bool and Tiled_Int look at that type later.
        if (value.IsBool())
            v.number = value.Bool() ? 1 : 0;
        else if (value.IsString())
            v.text = value.String();
        else
            v.number = value.Number(-kMaxCoordinate, kMaxCoordinate);
        // Checked before the insertion below, which would silently replace the first value.
        if (out.count(name)) p.Key("name").Fail("property " + name + " is given twice");
        out[name] = v;
    }
    return out;
}

// Each character adds six bits to `acc`, and a byte leaves as soon as eight are waiting. For
// "AQAAAA==": A is 0 and Q is 16, making 12 bits; shifted right by 4 they give byte 1, and the
// remaining characters give three zero bytes. The last 4 bits never fill a byte and are dropped.
std::string Base64Decode(const std::string& in, const std::string& file, const std::string& layer) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        // Padding carries no bits, and the bit count alone decides how many bytes come out, so "="
        // can be skipped like line breaks.
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        int v = value(c);
        if (v < 0) Content_Fail(file, "layer " + layer, "layer data is not base64");
        // Old bits run off the top of the unsigned `acc` without harm, since at most the low 12
        // are still in use here.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((acc >> bits) & 0xFF));
        }
    }
    return out;
}

// Inflates at most `limit` bytes: more than the layer's cells need is refused before it
// is kept.
std::string Inflate(const std::string& in, bool gzip, size_t limit, const std::string& file,
                    const std::string& layer) {
    // Zeroed fields make zlib use its own allocator and start with no input.
    z_stream z{};
    // Adding 16 makes zlib expect a gzip header, and plain MAX_WBITS a zlib one, so data in the
    // other format fails as damaged.
    if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
        Content_Fail(file, "layer " + layer, "cannot start decompression");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    std::string out;
    char buffer[65536];
    int status;
    // zlib moves next_in forward itself, so each pass only supplies a fresh output buffer.
    // Content_Fail does not return, hence inflateEnd before each failure.
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&z);
            Content_Fail(file, "layer " + layer, "compressed layer data is damaged");
        }
        out.append(buffer, sizeof buffer - z.avail_out);
        // Tested after every append, so `out` grows past the limit by at most one 64 KB buffer,
        // however much the input would expand to.
        if (out.size() > limit) {
            inflateEnd(&z);
            Content_Fail(file, "layer " + layer, "compressed layer data holds more than its cells");
        }
        // With the input used up and room left in the buffer, no more output can come. A full
        // buffer proves nothing, as zlib may still hold output, so then the loop goes round again.
        if (status == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            Content_Fail(file, "layer " + layer, "compressed layer data is cut short");
        }
    } while (status != Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

// Returns exactly `cells` raw ids, flip bits included, from either form of "data"; Tiled_Resolve
// indexes the result without checking its size.
std::vector<uint32_t> ReadTileData(const JsonAt& l, size_t cells, const std::string& name) {
    const std::string& file = l.File();
    std::vector<uint32_t> data;
    const JsonAt d = l.Key("data");
    if (d.IsArray()) {
        if (d.Size() != cells)
            d.Fail("holds " + std::to_string(d.Size()) + " cells, expected " +
                   std::to_string(cells));
        data.reserve(cells);
        for (const JsonAt& v : d.Items())
            data.push_back(uint32_t(v.Int(0, 0xFFFFFFFF)));
        return data;
    }
    // A missing "encoding" counts as csv, so string data must state base64 outright.
    if (!d.IsString() || l.String("encoding", "csv") != "base64")
        Content_Fail(file, "layer " + name, "layer data must be a CSV array or base64");
    std::string bytes = Base64Decode(d.String(), file, name);
    std::string compression = l.String("compression", "");
    // Each cell takes four bytes, so a 10 by 10 layer may inflate to 400 bytes at most.
    if (compression == "zlib" || compression == "gzip")
        bytes = Inflate(bytes, compression == "gzip", cells * 4, file, name);
    else if (!compression.empty())
        Content_Fail(file, "layer " + name,
                     "compression " + compression + " is not supported (use zlib, gzip or none)");
    // Keeps the reads up to i + 3 in the loop below inside the string.
    if (bytes.size() % 4)
        Content_Fail(file, "layer " + name, "layer data is not a whole number of tiles");
    // Ids are stored low byte first: bytes 05 00 00 80 give 0x80000005, tile 5 with the X flip.
    // Without the uint8_t casts a byte of 0x80 or above could be sign-extended and spoil the
    // higher bits.
    for (size_t i = 0; i < bytes.size(); i += 4) {
        data.push_back(uint32_t(uint8_t(bytes[i])) | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                       uint32_t(uint8_t(bytes[i + 2])) << 16 |
                       uint32_t(uint8_t(bytes[i + 3])) << 24);
    }
    if (data.size() != cells)
        Content_Fail(file, "layer " + name,
                     "holds " + std::to_string(data.size()) + " cells, expected " +
                         std::to_string(cells));
    return data;
}

// Fills what external and embedded tilesets have in common. The caller sets `file` and
// `first_gid`, and the image path is resolved against the `file` passed in.
void ReadTilesetBody(const JsonAt& j, TiledTileset& ts, const std::string& file) {
    j.Object();
    ts.name = j.String("name", "");
    ts.tile_count = int(j.Key("tilecount").Int(0, kMaxTiles * kMaxTiles));
    ts.tile_width = int(j.Key("tilewidth").Int(1, kMaxTiles));
    ts.tile_height = int(j.Key("tileheight").Int(1, kMaxTiles));
    if (auto image = j.Find("image")) ts.image = Resolve(file, image->String());
    if (auto tiles = j.Find("tiles")) {
        for (const JsonAt& t : tiles->Items()) {
            t.Object();
            // The max keeps the upper bound from becoming -1 when the tileset has no tiles.
            int id = int(t.Key("id").Int(0, std::max(0, ts.tile_count - 1)));
            ts.tile_properties[id] = ReadProperties(t);
        }
    }
}

} // namespace

// The first layer of that name wins. The pointer leads into `layers`, so it lasts only while that
// vector is unchanged.
const TiledLayer* TiledMap::Layer(const std::string& name) const {
    for (const TiledLayer& l : layers)
        if (l.name == name) return &l;
    return nullptr;
}

// The type is compared only on the first layer with the name; a later namesake of the right type
// is not looked for.
const TiledLayer& TiledMap::RequireLayer(const std::string& name, const std::string& type) const {
    const TiledLayer* l = Layer(name);
    if (!l) Content_Fail(file, "", "has no " + type + " layer named \"" + name + "\"");
    if (l->type != type) Content_Fail(file, "layer " + name, "must be a " + type);
    return *l;
}

// The first id comes from the map, because it belongs to the map's use of the tileset and not to
// the tileset file.
TiledTileset Tiled_ReadTileset(const std::string& file, int first_gid) {
    tools::JsonSource source(file);
    TiledTileset ts;
    ts.file = file;
    ts.first_gid = first_gid;
    ReadTilesetBody(source.Root(), ts, file);
    return ts;
}

namespace {

// Both Tiled_ReadMap overloads end here. Header fields come first, since layers are checked
// against the map's size, and file paths are resolved against the name the source carries.
TiledMap ReadMap(const JsonAt& j) {
    const std::string& file = j.File();
    TiledMap m;
    m.file = file;
    j.Object();
    if (j.Bool("infinite", false))
        Content_Fail(file, "", "is an infinite map; level maps must be finite");
    if (j.String("orientation", "orthogonal") != "orthogonal")
        Content_Fail(file, "", "must be an orthogonal map");
    m.width = int(j.Key("width").Int(1, kMaxTiles));
    m.height = int(j.Key("height").Int(1, kMaxTiles));
    m.tile_width = int(j.Key("tilewidth").Int(1, kMaxTiles));
    m.tile_height = int(j.Key("tileheight").Int(1, kMaxTiles));
    m.properties = ReadProperties(j);
    for (const JsonAt& t : j.Key("tilesets").Items()) {
        t.Object();
        // Starts at 1 because id 0 marks an empty cell, and stops at the mask because higher bits
        // are flags.
        int first = int(t.Key("firstgid").Int(1, kTiledGidMask));
        if (auto source = t.Find("source")) {
            m.tilesets.push_back(Tiled_ReadTileset(Resolve(file, source->String()), first));
        } else {
            TiledTileset ts;
            ts.file = file;
            ts.first_gid = first;
            ReadTilesetBody(t, ts, file);
            m.tilesets.push_back(ts);
        }
    }
    // Tiled_Resolve searches from the last tileset back and relies on this strictly rising order.
    for (size_t i = 1; i < m.tilesets.size(); i++)
        if (m.tilesets[i].first_gid <= m.tilesets[i - 1].first_gid)
            Content_Fail(file, "tilesets[" + std::to_string(i) + "]",
                         "firstgid must grow from one tileset to the next");
    // Layers of other types are kept with name and type only, so the order of the file is
    // preserved.
    for (const JsonAt& l : j.Key("layers").Items()) {
        l.Object();
        TiledLayer layer;
        layer.name = l.Key("name").String();
        layer.type = l.Key("type").String();
        if (layer.type == "tilelayer") {
            layer.width = int(l.Key("width").Int(1, kMaxTiles));
            layer.height = int(l.Key("height").Int(1, kMaxTiles));
            if (layer.width != m.width || layer.height != m.height)
                Content_Fail(file, "layer " + layer.name, "is not the size of the map");
            // Widened before multiplying, since 65535 by 65535 does not fit an int.
            layer.data = ReadTileData(l, size_t(layer.width) * size_t(layer.height), layer.name);
        } else if (layer.type == "objectgroup") {
            for (const JsonAt& o : l.Key("objects").Items()) {
                o.Object();
                TiledObject obj;
                obj.id = int(o.Key("id").Int(0, 0x7FFFFFFF));
                obj.type = o.Has("class") ? o.String("class", "") : o.String("type", "");
                auto number = [&](const char* key) {
                    auto v = o.Find(key);
                    return v ? v->Number(-kMaxCoordinate, kMaxCoordinate) : 0.0;
                };
                obj.x = number("x");
                obj.y = number("y");
                obj.width = number("width");
                obj.height = number("height");
                // The full 32-bit range lets flip flags through, so the id must be masked before
                // use.
                obj.gid = uint32_t(o.Int("gid", 0, 0xFFFFFFFF, 0));
                obj.point = o.Bool("point", false);
                obj.properties = ReadProperties(o);
                layer.objects.push_back(obj);
            }
        }
        m.layers.push_back(layer);
    }
    return m;
}

} // namespace

TiledMap Tiled_ReadMap(const std::string& file) {
    tools::JsonSource source(file);
    return ReadMap(source.Root());
}

TiledMap Tiled_ReadMap(const tools::JsonSource& source) {
    return ReadMap(source.Root());
}

std::string Tiled_CellName(int x, int y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The caller must pass a tile layer and a cell inside it, as neither is checked. Rows follow one
// another: in a layer 10 wide, cell (3, 2) is entry 23.
TiledCell Tiled_Resolve(const TiledMap& map, const TiledLayer& layer, int x, int y) {
    uint32_t raw = layer.data[size_t(y) * size_t(layer.width) + size_t(x)];
    TiledCell c;
    std::string place = "layer " + layer.name + ", " + Tiled_CellName(x, y);
    if (raw & (kTiledFlipDiagonal | kTiledRotateHex))
        Content_Fail(map.file, place, "is rotated (diagonal flip); blocks can only be mirrored");
    c.flip_x = raw & kTiledFlipX;
    c.flip_y = raw & kTiledFlipY;
    uint32_t gid = raw & kTiledGidMask;
    if (gid == 0) return c;
    // The last tileset starting at or below the id owns it. With first ids 1 and 101, id 150 gives
    // tileset 1, local id 49.
    for (int i = int(map.tilesets.size()) - 1; i >= 0; i--) {
        if (gid >= uint32_t(map.tilesets[size_t(i)].first_gid)) {
            c.tileset = i;
            c.local = int(gid) - map.tilesets[size_t(i)].first_gid;
            return c;
        }
    }
    // Reached only when the map has no tilesets or the id lies below the first one's firstgid.
    Content_Fail(map.file, place, "tile id " + std::to_string(gid) + " belongs to no tileset");
}

void Tiled_CheckProperties(const TiledProperties& p, std::initializer_list<const char*> known,
                           const std::string& file, const std::string& place) {
    for (const auto& [name, value] : p) {
        bool ok = false;
        std::string list;
        for (const char* k : known) {
            // The loop runs on after a match so that `list` is complete for the message.
            ok = ok || name == k;
            list += std::string(list.empty() ? "" : ", ") + k;
        }
        if (!ok)
            Content_Fail(file, place + ", " + value.place,
                         "unknown property \"" + name + "\" (known: " + list + ")");
    }
}

// The fallback serves only an absent property; a present one of another type fails, even if its
// number is 0 or 1.
bool Tiled_Bool(const TiledProperties& p, const std::string& name, bool fallback,
                const std::string& file, const std::string& place) {
    auto it = p.find(name);
    if (it == p.end()) return fallback;
    if (it->second.type != "bool")
        Content_Fail(file, place, "property " + name + " must be a bool property");
    return it->second.number != 0;
}

long Tiled_Int(const TiledProperties& p, const std::string& name, long fallback,
               const std::string& file, const std::string& place) {
    auto it = p.find(name);
    if (it == p.end()) return fallback;
    const TiledProperty& v = it->second;
    // The type test sends an empty string to the parser, where it fails instead of reading as 0.
    if (v.type == "string" || !v.text.empty()) {
        size_t used = 0;
        long n = 0;
        try {
            // Base 0 takes the base from the prefix: "0x12" is 18, and "012" is octal 10.
            n = std::stol(v.text, &used, 0);
        } catch (const std::exception&) {
            used = 0;
        }
        // `used` is 0 after a failed or overflowing parse, and short of the size when text follows
        // the digits, as in "12px" (2 of 4).
        if (used == 0 || used != v.text.size())
            Content_Fail(file, place,
                         "property " + name + " \"" + v.text + "\" is not a whole number");
        return n;
    }
    // A float such as 3.0 passes and 3.5 fails; a bool reads as 1 or 0.
    if (v.number != std::floor(v.number))
        Content_Fail(file, place, "property " + name + " is not a whole number");
    return long(v.number); // read within +-2^24
}

} // namespace level
