// Tiled JSON reading: see tiled_map.h.
#include "tiled_map.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cmath>
#include <filesystem>

#include "content/content_error.h"
#include "content/table_source.h"

namespace level {
namespace {

using nlohmann::json;
using tools::Content_Fail;

json Parse(const std::string& file) {
    std::string text = tools::File_Read(file);
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        Content_Fail(file, "", std::string("not valid JSON: ") + e.what());
    }
}

std::string Resolve(const std::string& base_file, const std::string& relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return p.lexically_normal().string();
    return (std::filesystem::path(base_file).parent_path() / p).lexically_normal().string();
}

TiledProperties ReadProperties(const json& j) {
    TiledProperties out;
    if (!j.contains("properties")) return out;
    for (const json& p : j["properties"]) {
        TiledProperty v;
        v.type = p.value("type", "string");
        const json& value = p["value"];
        if (value.is_boolean())
            v.number = value.get<bool>() ? 1 : 0;
        else if (value.is_number())
            v.number = value.get<double>();
        else if (value.is_string())
            v.text = value.get<std::string>();
        out[p.value("name", "")] = v;
    }
    return out;
}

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
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        int v = value(c);
        if (v < 0) Content_Fail(file, "layer " + layer, "layer data is not base64");
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((acc >> bits) & 0xFF));
        }
    }
    return out;
}

std::string Inflate(const std::string& in, bool gzip, const std::string& file,
                    const std::string& layer) {
    z_stream z{};
    if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK)
        Content_Fail(file, "layer " + layer, "cannot start decompression");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    std::string out;
    char buffer[65536];
    int status;
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&z);
            Content_Fail(file, "layer " + layer, "compressed layer data is damaged");
        }
        out.append(buffer, sizeof buffer - z.avail_out);
    } while (status != Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

std::vector<uint32_t> ReadTileData(const json& l, const std::string& file,
                                   const std::string& name) {
    std::vector<uint32_t> data;
    const json& d = l["data"];
    if (d.is_array()) {
        for (const json& v : d)
            data.push_back(v.get<uint32_t>());
        return data;
    }
    if (!d.is_string() || l.value("encoding", "csv") != "base64")
        Content_Fail(file, "layer " + name, "layer data must be a CSV array or base64");
    std::string bytes = Base64Decode(d.get<std::string>(), file, name);
    std::string compression = l.value("compression", "");
    if (compression == "zlib" || compression == "gzip")
        bytes = Inflate(bytes, compression == "gzip", file, name);
    else if (!compression.empty())
        Content_Fail(file, "layer " + name,
                     "compression " + compression + " is not supported (use zlib, gzip or none)");
    if (bytes.size() % 4)
        Content_Fail(file, "layer " + name, "layer data is not a whole number of tiles");
    for (size_t i = 0; i < bytes.size(); i += 4) {
        data.push_back(uint32_t(uint8_t(bytes[i])) | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                       uint32_t(uint8_t(bytes[i + 2])) << 16 |
                       uint32_t(uint8_t(bytes[i + 3])) << 24);
    }
    return data;
}

void ReadTilesetBody(const json& j, TiledTileset& ts, const std::string& file) {
    ts.name = j.value("name", "");
    ts.tile_count = j.value("tilecount", 0);
    ts.tile_width = j.value("tilewidth", 0);
    ts.tile_height = j.value("tileheight", 0);
    if (j.contains("image")) ts.image = Resolve(file, j["image"].get<std::string>());
    if (j.contains("tiles")) {
        for (const json& t : j["tiles"])
            ts.tile_properties[t.value("id", 0)] = ReadProperties(t);
    }
}

} // namespace

const TiledLayer* TiledMap::Layer(const std::string& name) const {
    for (const TiledLayer& l : layers)
        if (l.name == name) return &l;
    return nullptr;
}

const TiledLayer& TiledMap::RequireLayer(const std::string& name, const std::string& type) const {
    const TiledLayer* l = Layer(name);
    if (!l) Content_Fail(file, "", "has no " + type + " layer named \"" + name + "\"");
    if (l->type != type) Content_Fail(file, "layer " + name, "must be a " + type);
    return *l;
}

TiledTileset Tiled_ReadTileset(const std::string& file, int first_gid) {
    json j = Parse(file);
    TiledTileset ts;
    ts.file = file;
    ts.first_gid = first_gid;
    try {
        ReadTilesetBody(j, ts, file);
    } catch (const json::exception& e) {
        Content_Fail(file, "", std::string("is not a tileset as Tiled writes it: ") + e.what());
    }
    return ts;
}

namespace {

TiledMap ReadMap(const std::string& file, const json& j) {
    TiledMap m;
    m.file = file;
    if (j.value("infinite", false))
        Content_Fail(file, "", "is an infinite map; level maps must be finite");
    if (j.value("orientation", "orthogonal") != "orthogonal")
        Content_Fail(file, "", "must be an orthogonal map");
    m.width = j.value("width", 0);
    m.height = j.value("height", 0);
    m.tile_width = j.value("tilewidth", 0);
    m.tile_height = j.value("tileheight", 0);
    m.properties = ReadProperties(j);
    for (const json& t : j.value("tilesets", json::array())) {
        int first = t.value("firstgid", 1);
        if (t.contains("source")) {
            m.tilesets.push_back(
                Tiled_ReadTileset(Resolve(file, t["source"].get<std::string>()), first));
        } else {
            TiledTileset ts;
            ts.file = file;
            ts.first_gid = first;
            ReadTilesetBody(t, ts, file);
            m.tilesets.push_back(ts);
        }
    }
    for (const json& l : j.value("layers", json::array())) {
        TiledLayer layer;
        layer.name = l.value("name", "");
        layer.type = l.value("type", "");
        if (layer.type == "tilelayer") {
            layer.width = l.value("width", 0);
            layer.height = l.value("height", 0);
            if (layer.width != m.width || layer.height != m.height)
                Content_Fail(file, "layer " + layer.name, "is not the size of the map");
            layer.data = ReadTileData(l, file, layer.name);
            if (layer.data.size() != size_t(layer.width) * size_t(layer.height))
                Content_Fail(file, "layer " + layer.name,
                             "holds " + std::to_string(layer.data.size()) + " cells, expected " +
                                 std::to_string(layer.width * layer.height));
        } else if (layer.type == "objectgroup") {
            for (const json& o : l.value("objects", json::array())) {
                TiledObject obj;
                obj.id = o.value("id", 0);
                obj.type = o.contains("class") ? o.value("class", "") : o.value("type", "");
                obj.x = o.value("x", 0.0);
                obj.y = o.value("y", 0.0);
                obj.width = o.value("width", 0.0);
                obj.height = o.value("height", 0.0);
                obj.gid = o.value("gid", 0u);
                obj.point = o.value("point", false);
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
    json j = Parse(file);
    // A field of the wrong kind surfaces as a JSON type error: name the map, not the
    // library.
    try {
        return ReadMap(file, j);
    } catch (const json::exception& e) {
        Content_Fail(file, "", std::string("is not a map as Tiled writes it: ") + e.what());
    }
}

std::string Tiled_CellName(int x, int y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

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
    for (int i = int(map.tilesets.size()) - 1; i >= 0; i--) {
        if (gid >= uint32_t(map.tilesets[size_t(i)].first_gid)) {
            c.tileset = i;
            c.local = int(gid) - map.tilesets[size_t(i)].first_gid;
            return c;
        }
    }
    Content_Fail(map.file, place, "tile id " + std::to_string(gid) + " belongs to no tileset");
}

bool Tiled_Bool(const TiledProperties& p, const std::string& name, bool fallback) {
    auto it = p.find(name);
    return it == p.end() ? fallback : it->second.number != 0;
}

long Tiled_Int(const TiledProperties& p, const std::string& name, long fallback,
               const std::string& file, const std::string& place) {
    auto it = p.find(name);
    if (it == p.end()) return fallback;
    const TiledProperty& v = it->second;
    if (v.type == "string" || !v.text.empty()) {
        size_t used = 0;
        long n = 0;
        try {
            n = std::stol(v.text, &used, 0);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != v.text.size())
            Content_Fail(file, place,
                         "property " + name + " \"" + v.text + "\" is not a whole number");
        return n;
    }
    if (v.number != std::floor(v.number))
        Content_Fail(file, place, "property " + name + " is not a whole number");
    return long(v.number);
}

} // namespace level
