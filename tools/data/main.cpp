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
// A content fault prints "file: place: what" and exits with status 1, a usage error
// exits with status 2; `zorvan-data COMMAND --help` lists a command's options.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/collision_shapes.h"
#include "content/colour.h"
#include "content/command_line.h"
#include "content/content_error.h"
#include "content/demo_script.h"
#include "content/output_file.h"
#include "content/palette_source.h"
#include "content/patterns.h"
#include "content/placeholder_art.h"
#include "content/plane_map.h"
#include "content/png_image.h"
#include "content/sliding_window.h"
#include "content/source_json.h"
#include "content/sprites.h"
#include "content/table_source.h"
#include "content/tile_art.h"

using namespace tools;

namespace {

using Args = CommandLine;

// The options of each command; every command also takes --out FILE (required),
// --depfile FILE and --header FILE.
struct Command {
    // Compared exactly with the first argument to pick the command; it also starts the command's
    // line in the help text, where it must fit the padded column.
    const char* name;
    // Called after the options are parsed and the output paths checked. It returns nothing, so a
    // failure leaves it as an exception.
    void (*run)(const Args&);
    // Called before parsing, since the parser has to know the options first; run then reads the
    // same names back.
    void (*options)(Args&);
    const char* summary;
};

// Shared by the three commands that can emit art. CheckCount reads exact and limit, ArtBytes reads
// art-format and xor. The upper bound 0x800 is the 2048 patterns that VRAM holds.
void DeclareArtOptions(Args& a) {
    a.Number("exact", 0, 0x800, "pad the patterns to exactly N (fail beyond)");
    a.Number("limit", 0, 0x800, "fail beyond N patterns");
    a.Value("art-format", "tile-art|patterns", "stream format of the art (default tile-art)");
    a.Flag("xor", "tile-art XOR mode");
}

// The art comes from either --png or --placeholder; the placeholder takes its number of patterns
// from --exact, as there is no picture to count.
void DeclareTileArtOptions(Args& a) {
    a.Value("png", "FILE", "indexed PNG of the art");
    a.Value("name", "NAME", "name of the table");
    a.Number("line", 0, 3, "palette line the art is drawn in");
    a.Flag("placeholder", "placeholder art of --exact patterns instead of a PNG");
    a.Flag("dedup", "keep one copy of identical patterns");
    a.Flag("blank-first", "the first pattern must be blank");
    DeclareArtOptions(a);
}

// The shared art options matter only when the map brings its own patterns and --art-name asks for
// them to be written.
void DeclarePlaneMapOptions(Args& a) {
    a.Value("png", "FILE", "indexed PNG of the picture");
    a.Value("patterns-png", "FILE", "the art whose patterns the map uses");
    a.Value("map-name", "NAME", "name of the map table");
    a.Value("art-name", "NAME", "name of the art table");
    a.Number("base", 0, 0x7FF, "first pattern number");
    a.Number("line", 0, 3, "palette line");
    a.Flag("priority", "high-priority cells");
    a.Flag("flips", "match mirrored patterns");
    a.Flag("compress", "sliding-window pack the map");
    a.Flag("blank-first", "the first pattern must be blank");
    DeclareArtOptions(a);
}

void DeclarePaletteOptions(Args& a) {
    a.Value("src", "FILE", "palette source (PNG or JSON)");
    a.Value("name", "NAME", "name of the table");
    a.Number("count", 1, kPaletteColours, "exact number of colours");
}

// Each name option also selects its table: a table whose name is not given is left out of the
// generated source.
void DeclareSpriteOptions(Args& a) {
    a.Value("src", "FILE", "sprite source (JSON)");
    a.Value("mappings-name", "NAME", "name of the mappings table");
    a.Value("art-name", "NAME", "name of the art table");
    a.Value("anim-name", "NAME", "name of the animation table");
    a.Value("cues-name", "NAME", "name of the pattern cue table");
    DeclareArtOptions(a);
}

void DeclareIconOptions(Args& a) {
    a.Value("png", "FILE", "16x16 indexed PNG");
    a.Value("name", "NAME", "name of the table");
}

// No name option is needed, because the names of the streams come from the manifest.
void DeclareDemosOptions(Args& a) {
    a.Value("src", "FILE", "demo manifest (JSON)");
}

void DeclareCollisionOptions(Args& a) {
    a.Value("png", "FILE", "the drawn shapes");
    a.Value("angles", "FILE", "angle overrides (JSON)");
}

// Written once the tables are complete, so a failed run leaves no half output.
void Finish(const Args& a, TableSource& source, const std::vector<std::string>& read) {
    // The include lands below the tables, which works because each table carries its own extern
    // declaration. The compiler still sees the header's declaration and the definition together,
    // and rejects a mismatch.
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
        // The target before the colon is spelled just as --out gave it, so that it matches the
        // build's name for the output; the files read are made absolute and do not depend on the
        // working directory.
        dep += ": ";
        // On Linux this link leads to the running program, so rebuilding the tool also makes its
        // generated sources out of date.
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
    // Padding comes before the limit test, so padded patterns count too: 10 patterns with --exact
    // 40 and --limit 32 grow to 40 and then fail.
    if (a.Has("exact")) {
        size_t n = size_t(a.Int("exact"));
        if (patterns.size() > n)
            Content_Fail(file, "",
                         "has " + std::to_string(patterns.size()) +
                             " patterns; the stream holds exactly " + std::to_string(n));
        // This can only grow the list, as a longer one was refused above. The padding goes at the
        // end, so existing pattern numbers stay valid.
        patterns.resize(n, Pattern{});
    }
    if (a.Has("limit") && patterns.size() > size_t(a.Int("limit")))
        Content_Fail(file, "",
                     "has " + std::to_string(patterns.size()) + " patterns; at most " +
                         a.Get("limit") + " are allowed");
}

// Turns the patterns into the bytes of the art table. Callers run CheckCount first, so that the
// pattern count in a tile-art header includes the padding.
std::vector<uint8_t> ArtBytes(const Args& a, const std::vector<Pattern>& patterns,
                              const std::string& file) {
    std::string format = a.Get("art-format", "tile-art");
    if (format != "tile-art" && format != "patterns")
        throw UsageError("--art-format must be tile-art or patterns, got '" + format + "'");
    // Raw patterns leave here, before the VRAM limit and the XOR mode, which concern only the
    // tile-art stream.
    if (format == "patterns") return Patterns_Bytes(patterns);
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
    // The default lets a placeholder run omit --png. The variable then serves as the source's
    // label in error messages and in the generated header comment.
    std::string file = a.Get("png", "");
    if (a.Has("placeholder")) {
        if (!a.Has("exact")) throw UsageError("a placeholder needs --exact");
        patterns = Placeholder_Patterns(size_t(a.Int("exact")), a.Get("name"));
        // No content file is read on this path, so the depfile will list the tool alone.
        file = "placeholder " + a.Get("name");
    } else {
        IndexedImage image = Png_ReadIndexed(file);
        read.push_back(file);
        int line = int(a.Int("line", 0));
        std::vector<Pattern> cells = Patterns_FromImage(image, line);
        // Without --dedup each cell stays a pattern of its own, so pattern numbers follow the
        // cells of the picture. With it, repeated cells no longer take a number.
        if (a.Has("dedup")) {
            PatternSet set;
            for (const Pattern& p : cells)
                set.Add(p, false, nullptr);
            patterns = set.patterns;
        } else {
            patterns = cells;
        }
        // Tested before CheckCount pads the list, so a padded blank can never stand in for a
        // missing first pattern.
        if (a.Has("blank-first")) Patterns_RequireBlankFirst(patterns, file);
    }
    CheckCount(a, patterns, file);
    TableSource source(file);
    source.Bytes(a.Get("name"), ArtBytes(a, patterns, file));
    Finish(a, source, read);
}

// Builds the map from the picture, either against patterns of its own or against the cells of a
// second PNG. The choice decides whether this run may also write an art table.
void PlaneMapCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("png");
    IndexedImage image = Png_ReadIndexed(file);
    read.push_back(file);
    PlaneMapOptions options;
    options.base = uint16_t(a.Int("base", 0));
    options.line = int(a.Int("line", 0));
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
    // A null pointer means there is no outside art; the patterns the map then uses are taken from
    // map.patterns below.
    PlaneMap map = PlaneMap_Build(image, options, a.Has("patterns-png") ? &art : nullptr);
    std::vector<uint8_t> bytes = PlaneMap_Bytes(map);
    TableSource source(file);
    // Packing applies to the map bytes alone; the art has its own format option.
    source.Bytes(a.Get("map-name"), a.Has("compress") ? SlidingWindow_Encode(bytes) : bytes);
    // Borrowed art is not written again here. For the map's own art, the count is checked after
    // the map bytes are made, which is harmless because padding is only appended.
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
    // Without --count this is 0, so the shortage test below passes for a palette of any size.
    size_t count = size_t(a.Int("count", 0));
    if (words.size() < count)
        Content_Fail(file, "",
                     "gives " + std::to_string(words.size()) + " colours; the entry needs " +
                         std::to_string(count));
    // Only a surplus can remain here, and it is cut from the end: 16 colours with --count 4 keep
    // the first four, giving 8 bytes.
    if (a.Has("count")) words.resize(count);
    std::vector<uint8_t> bytes;
    for (uint16_t w : words)
        PutBE16(bytes, w);
    TableSource source(file);
    source.Bytes(a.Get("name"), bytes);
    Finish(a, source, read);
}

// Sprite_Build produces all the tables in one pass and this command writes those that were named.
// An empty vector marks a part the source does not provide, so asking for it by name is an error
// rather than an empty array.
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
        // Padding follows the sprite's own patterns, so the pattern numbers already in the
        // mappings and cues still hold.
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
    // The size test guarantees the byte count declared below: 16 * 16 pixels at 3 bytes each make
    // 768.
    if (image.width != 16 || image.height != 16)
        Content_Fail(file, "", "the window icon must be 16x16 pixels");
    std::vector<uint8_t> rgb;
    for (uint8_t index : image.pixels) {
        Rgb c = image.palette[index];
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
    TableSource source(file);
    // The size goes into the extern declaration as well, so it has to equal the number of bytes
    // collected.
    source.Bytes(a.Get("name"), rgb, 768);
    Finish(a, source, {file});
}

void DemosCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("src");
    // The manifest is recorded here; the same list is then handed to the manifest reader for the
    // scripts.
    read.push_back(file);
    JsonSource json(file);
    DemoManifest m = Demo_ReadManifest(json, &read);
    TableSource source(file);
    // The streams must precede the table, because its initialiser uses their names and C++ needs
    // those declared first.
    for (const DemoStream& s : m.streams)
        source.Bytes(s.name, s.bytes);
    // A const object at namespace scope is private to its source file in C++; the extern line
    // first is what lets the rest of the program link to the table.
    std::string text =
        "\nextern const uint8_t* const DemoTable[16];\nconst uint8_t* const DemoTable[16] = {\n";
    // A name's position in the list is its index in DemoTable, and the entries are pointers, so a
    // repeated name shares one stream.
    for (const std::string& name : m.table)
        text += "    " + name + ",\n";
    source.Text(text + "};\n");
    Finish(a, source, read);
}

void CollisionCommand(const Args& a) {
    std::vector<std::string> read;
    std::string file = a.Get("png");
    read.push_back(file);
    CollisionShapes shapes = Collision_FromImage(Png_ReadIndexed(file));
    // Overrides change the shapes in place, so they have to be applied before the angles are
    // written out.
    if (a.Has("angles")) {
        read.push_back(a.Get("angles"));
        Collision_OverrideAngles(shapes, File_Read(a.Get("angles")), a.Get("angles"));
    }
    std::vector<int8_t> heights, widths;
    // Flattened shape by shape, in the row order SignedGrid expects: entry 5 of shape 3 lands at 3
    // * 16 + 5 = 53.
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

// Both the help text and the dispatch in main walk this table, so a new command needs only a row
// here with its two functions. The row order is the order shown in the help.
const Command kCommands[] = {
    {"tile-art", TileArtCommand, DeclareTileArtOptions,
     "indexed PNG -> tile-art stream or raw patterns"},
    {"plane-map", PlaneMapCommand, DeclarePlaneMapOptions,
     "indexed PNG -> plane map (and its art)"},
    {"palette", PaletteCommand, DeclarePaletteOptions, "PNG palette or JSON -> colour words"},
    {"sprite", SpriteCommand, DeclareSpriteOptions,
     "sprite sheet + JSON -> mappings, art, scripts, cues"},
    {"icon", IconCommand, DeclareIconOptions, "16x16 indexed PNG -> 768 bytes of RGB"},
    {"demos", DemosCommand, DeclareDemosOptions,
     "demo manifest + scripts -> streams and DemoTable"},
    {"collision", CollisionCommand, DeclareCollisionOptions, "drawn shapes -> collision arrays"},
};

std::string Overview() {
    std::string text = "usage: zorvan-data COMMAND --option value ... (zorvan-data COMMAND "
                       "--help lists a command's options)\ncommands:\n";
    for (const Command& c : kCommands) {
        std::string name = std::string("  ") + c.name;
        // Pads the name so the summaries line up: "  icon" gains 8 spaces, "  plane-map" gains 3.
        // A resize also cuts, so a name over 12 characters would lose its end.
        name.resize(14, ' ');
        text += name + c.summary + "\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // The lambda returns 0 on success and throws for everything else; the exception type separates
    // a usage error from a content fault.
    return Tool_Main("zorvan-data", [&] {
        // A missing argument becomes an empty name, which is reported below as a usage error.
        std::string name = argc > 1 ? argv[1] : "";
        if (name == "--help") {
            std::fputs(Overview().c_str(), stdout);
            return 0;
        }
        if (name.empty()) throw UsageError("a COMMAND is required");
        for (const Command& c : kCommands) {
            if (name != c.name) continue;
            // The common options are declared first and the command's own added after, so one
            // parse covers both.
            Args a("zorvan-data", "zorvan-data " + name + " --out FILE [options]");
            a.Value("out", "FILE", "the generated C++ source");
            a.Value("depfile", "FILE", "the files read, for the build");
            a.Value("header", "FILE", "header to include in the source");
            c.options(a);
            // Parsing starts at index 2, past the program and command names. A false result ends
            // the run successfully without doing any work, as for a command's --help.
            if (!a.Parse(argc, argv, 2)) return 0;
            a.Get("out"); // required by every command; outputs checked before any work
            // The header option is absent here because it is only text for an include line; the
            // tool never opens that file.
            for (const char* output : {"out", "depfile"}) {
                std::string error;
                if (a.Has(output) && !Output_Check(a.Get(output), error))
                    throw UsageError(std::string("--") + output + ": " + error);
            }
            c.run(a);
            return 0;
        }
        // Reached only when no row matched, since a matching command returns from inside the loop.
        throw UsageError("unknown command '" + name + "'");
    });
}
