// zorvan-data: the build's content compiler. Each command reads one content source and
// writes a C++ source of constant tables into the build tree (and, with --depfile, the
// list of files it read, so the build reruns it when any of them changes):
//   tile-art   indexed PNG (or placeholder) -> tile-art stream or raw patterns
//   plane-map  indexed PNG -> big-endian plane map (optionally sliding-window packed),
//              with the map's own patterns or those of another PNG
//   palette    PNG palette or JSON -> big-endian colour words
//   sprite     sprite sheet + JSON -> mappings, patterns, animation scripts, cues
//   icon       16x16 indexed PNG -> 768 bytes of RGB
//   demos      demo manifest + scripts -> demo streams and DemoTable
//   collision  drawn shapes -> CollisionHeights, CollisionWidths, CollisionAngles
// A content fault prints "file: place: what" and exits with status 1.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/collision_shapes.h"
#include "content/colour.h"
#include "content/content_error.h"
#include "content/demo_script.h"
#include "content/palette_source.h"
#include "content/patterns.h"
#include "content/placeholder_art.h"
#include "content/plane_map.h"
#include "content/png_image.h"
#include "content/sliding_window.h"
#include "content/sprites.h"
#include "content/table_source.h"
#include "content/tile_art.h"

using namespace tools;

namespace {

struct Args {
    std::string command;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    bool Has(const std::string& k) const { return values.count(k) || flags.count(k); }
    std::string Get(const std::string& k) const {
        auto it = values.find(k);
        if (it == values.end())
            throw ContentError("zorvan-data " + command + ": --" + k + " is required");
        return it->second;
    }
    std::string Get(const std::string& k, const std::string& fallback) const {
        auto it = values.find(k);
        return it == values.end() ? fallback : it->second;
    }
    long Number(const std::string& k, long fallback) const {
        if (!values.count(k)) return fallback;
        try {
            return std::stol(values.at(k), nullptr, 0);
        } catch (const std::exception&) {
            throw ContentError("zorvan-data " + command + ": --" + k + " needs a number");
        }
    }
};

const std::set<std::string> kFlags = {"xor",   "dedup",       "priority",   "compress",
                                      "flips", "placeholder", "blank-first"};

Args Parse(int argc, char** argv) {
    Args a;
    if (argc < 2) throw ContentError("usage: zorvan-data COMMAND --option value ...");
    a.command = argv[1];
    for (int i = 2; i < argc; i++) {
        std::string s = argv[i];
        if (s.rfind("--", 0) != 0) throw ContentError("zorvan-data: unexpected argument " + s);
        s = s.substr(2);
        if (kFlags.count(s))
            a.flags.insert(s);
        else if (i + 1 < argc)
            a.values[s] = argv[++i];
        else
            throw ContentError("zorvan-data: --" + s + " needs a value");
    }
    return a;
}

// Written once the tables are complete, so a failed run leaves no half output.
void Finish(const Args& a, TableSource& source, const std::vector<std::string>& read) {
    if (a.Has("header")) source.Include(a.Get("header"));
    std::string out = a.Get("out");
    File_Write(out, source.Str());
    if (a.Has("depfile")) {
        std::string dep;
        auto append = [&](const std::string& path) {
            for (char c : path) {
                if (c == ' ') dep += '\\';
                dep += c;
            }
        };
        // The tool itself is listed too, so the list is never empty (ninja treats an
        // empty depfile as missing and reruns the step every build).
        append(out);
        dep += ": ";
        append(std::filesystem::canonical("/proc/self/exe").string());
        for (const auto& f : read) {
            dep += ' ';
            append(std::filesystem::absolute(f).string());
        }
        File_Write(a.Get("depfile"), dep + '\n');
    }
}

// Applies --exact N (pad with empty patterns to N, fail beyond) and --limit N.
void CheckCount(const Args& a, std::vector<Pattern>& patterns, const std::string& file) {
    if (a.Has("exact")) {
        size_t n = size_t(a.Number("exact", 0));
        if (patterns.size() > n)
            Content_Fail(file, "",
                         "has " + std::to_string(patterns.size()) +
                             " patterns; the stream holds exactly " + std::to_string(n));
        patterns.resize(n, Pattern{});
    }
    if (a.Has("limit") && patterns.size() > size_t(a.Number("limit", 0)))
        Content_Fail(file, "",
                     "has " + std::to_string(patterns.size()) + " patterns; at most " +
                         a.Get("limit") + " are allowed");
}

std::vector<uint8_t> ArtBytes(const Args& a, const std::vector<Pattern>& patterns,
                              const std::string& file) {
    if (a.Get("art-format", "tile-art") == "patterns") return Patterns_Bytes(patterns);
    // The header could count 32767, but the stream is decoded into VRAM, which holds 2048.
    if (patterns.size() > 0x800)
        Content_Fail(file, "",
                     "has " + std::to_string(patterns.size()) +
                         " patterns; a tile-art stream is decoded into VRAM, which holds 2048");
    return TileArt_Encode(patterns, a.Has("xor"));
}

void TileArtCommand(const Args& a) {
    std::vector<std::string> read;
    std::vector<Pattern> patterns;
    std::string file = a.Get("png", "");
    if (a.Has("placeholder")) {
        if (!a.Has("exact"))
            throw ContentError("zorvan-data tile-art: a placeholder needs --exact");
        patterns = Placeholder_Patterns(size_t(a.Number("exact", 0)), a.Get("name"));
        file = "placeholder " + a.Get("name");
    } else {
        IndexedImage image = Png_ReadIndexed(file);
        read.push_back(file);
        int line = int(a.Number("line", 0));
        if (line < 0 || line > 3) Content_Fail(file, "", "palette line must be 0..3");
        std::vector<Pattern> cells = Patterns_FromImage(image, line);
        if (a.Has("dedup")) {
            PatternSet set;
            for (const Pattern& p : cells)
                set.Add(p, false, nullptr);
            patterns = set.patterns;
        } else {
            patterns = cells;
        }
        if (a.Has("blank-first")) Patterns_RequireBlankFirst(patterns, file);
    }
    CheckCount(a, patterns, file);
    TableSource source(file);
    source.Bytes(a.Get("name"), ArtBytes(a, patterns, file));
    Finish(a, source, read);
}

void PlaneMapCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("png");
    IndexedImage image = Png_ReadIndexed(file);
    read.push_back(file);
    PlaneMapOptions options;
    options.base = uint16_t(a.Number("base", 0));
    options.line = int(a.Number("line", 0));
    options.priority = a.Has("priority");
    options.flips = a.Has("flips");
    options.blank_first = a.Has("blank-first");
    std::vector<Pattern> art;
    if (a.Has("patterns-png")) {
        read.push_back(a.Get("patterns-png"));
        // Every cell of the art is one pattern, duplicates included, so numbers match.
        art = Patterns_FromImage(Png_ReadIndexed(a.Get("patterns-png")), options.line);
        if (options.blank_first) Patterns_RequireBlankFirst(art, a.Get("patterns-png"));
    }
    PlaneMap map = PlaneMap_Build(image, options, a.Has("patterns-png") ? &art : nullptr);
    std::vector<uint8_t> bytes = PlaneMap_Bytes(map);
    TableSource source(file);
    source.Bytes(a.Get("map-name"), a.Has("compress") ? SlidingWindow_Encode(bytes) : bytes);
    if (!a.Has("patterns-png") && a.Has("art-name")) {
        CheckCount(a, map.patterns, file);
        source.Bytes(a.Get("art-name"), ArtBytes(a, map.patterns, file));
    }
    Finish(a, source, read);
}

void PaletteCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("src");
    std::vector<uint16_t> words = Palette_Read(file, &read);
    size_t count = size_t(a.Number("count", 0));
    if (words.size() < count)
        Content_Fail(file, "",
                     "gives " + std::to_string(words.size()) + " colours; the entry needs " +
                         std::to_string(count));
    if (a.Has("count")) words.resize(count);
    std::vector<uint8_t> bytes;
    for (uint16_t w : words)
        PutBE16(bytes, w);
    TableSource source(file);
    source.Bytes(a.Get("name"), bytes);
    Finish(a, source, read);
}

void SpriteCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("src");
    SpriteOutput s = Sprite_Build(file, &read);
    TableSource source(file);
    if (a.Has("mappings-name")) {
        if (s.mappings.empty()) Content_Fail(file, "", "has no sheet, so no mappings");
        source.Bytes(a.Get("mappings-name"), s.mappings);
    }
    if (a.Has("art-name")) {
        CheckCount(a, s.patterns, file);
        source.Bytes(a.Get("art-name"), ArtBytes(a, s.patterns, file));
    }
    if (a.Has("anim-name")) {
        if (s.animations.empty()) Content_Fail(file, "", "has no \"animations\"");
        source.Bytes(a.Get("anim-name"), s.animations);
    }
    if (a.Has("cues-name")) {
        if (s.cues.empty()) Content_Fail(file, "", "has no \"frame_cues\": true");
        source.Bytes(a.Get("cues-name"), s.cues);
    }
    Finish(a, source, read);
}

void IconCommand(const Args& a) {
    std::string file = a.Get("png");
    IndexedImage image = Png_ReadIndexed(file);
    if (image.width != 16 || image.height != 16)
        Content_Fail(file, "", "the window icon must be 16x16 pixels");
    std::vector<uint8_t> rgb;
    for (uint8_t index : image.pixels) {
        Rgb c = image.palette[index];
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
    TableSource source(file);
    source.Bytes(a.Get("name"), rgb, 768);
    Finish(a, source, {file});
}

void DemosCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("src");
    read.push_back(file);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(File_Read(file));
    } catch (const nlohmann::json::exception& e) {
        Content_Fail(file, "", std::string("bad JSON: ") + e.what());
    }
    auto dir = std::filesystem::path(file).parent_path();
    TableSource source(file);
    std::set<std::string> names;
    if (!j.is_object()) Content_Fail(file, "", "must be an object of \"streams\" and \"table\"");
    const nlohmann::json& streams = j["streams"];
    if (!streams.is_array()) Content_Fail(file, "streams", "must be a list of streams");
    for (size_t i = 0; i < streams.size(); i++) {
        const auto& s = streams[i];
        std::string place = "streams[" + std::to_string(i) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            !s.contains("source") || !s["source"].is_string() || !s.contains("entries") ||
            !s["entries"].is_number_unsigned() ||
            (s.contains("min_frames") && !s["min_frames"].is_number_unsigned()))
            Content_Fail(file, place,
                         "needs \"name\", \"source\" and a whole number of \"entries\" "
                         "(and may give a whole number of \"min_frames\")");
        std::string script = (dir / s["source"].get<std::string>()).string();
        read.push_back(script);
        std::vector<DemoEntry> entries =
            Demo_Compile(File_Read(script), script, s["entries"].get<size_t>());
        uint32_t frames = Demo_Frames(entries);
        if (s.contains("min_frames") && frames < s["min_frames"].get<uint32_t>())
            Content_Fail(script, "",
                         "plays " + std::to_string(frames) + " frames; the demo needs at least " +
                             std::to_string(s["min_frames"].get<uint32_t>()));
        std::vector<uint8_t> bytes;
        for (const DemoEntry& e : entries)
            bytes.push_back(e.buttons), bytes.push_back(e.duration);
        std::string name = s["name"].get<std::string>();
        names.insert(name);
        source.Bytes(name, bytes);
    }
    const auto& table = j["table"];
    if (!table.is_array() || table.size() != 16)
        Content_Fail(file, "table", "must name exactly 16 streams");
    std::string text =
        "\nextern const uint8_t* const DemoTable[16];\nconst uint8_t* const DemoTable[16] = {\n";
    for (size_t i = 0; i < table.size(); i++) {
        std::string place = "table[" + std::to_string(i) + "]";
        if (!table[i].is_string() || !names.count(table[i].get<std::string>()))
            Content_Fail(file, place, "names no stream: " + table[i].dump());
        text += "    " + table[i].get<std::string>() + ",\n";
    }
    source.Text(text + "};\n");
    Finish(a, source, read);
}

void CollisionCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("png");
    read.push_back(file);
    CollisionShapes shapes = Collision_FromImage(Png_ReadIndexed(file));
    if (a.Has("angles")) {
        read.push_back(a.Get("angles"));
        Collision_OverrideAngles(shapes, File_Read(a.Get("angles")), a.Get("angles"));
    }
    std::vector<int8_t> heights, widths;
    for (int s = 0; s < 256; s++)
        for (int i = 0; i < 16; i++)
            heights.push_back(shapes.heights[size_t(s)][size_t(i)]),
                widths.push_back(shapes.widths[size_t(s)][size_t(i)]);
    TableSource source(file);
    source.SignedGrid("CollisionHeights", heights, 256, 16);
    source.SignedGrid("CollisionWidths", widths, 256, 16);
    source.Bytes("CollisionAngles",
                 std::vector<uint8_t>(shapes.angles.begin(), shapes.angles.end()), 256);
    Finish(a, source, read);
}

} // namespace

int main(int argc, char** argv) {
    try {
        Args a = Parse(argc, argv);
        static const std::map<std::string, void (*)(const Args&)> commands = {
            {"tile-art", TileArtCommand},   {"plane-map", PlaneMapCommand},
            {"palette", PaletteCommand},    {"sprite", SpriteCommand},
            {"icon", IconCommand},          {"demos", DemosCommand},
            {"collision", CollisionCommand}};
        auto it = commands.find(a.command);
        if (it == commands.end()) throw ContentError("zorvan-data: unknown command " + a.command);
        it->second(a);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
