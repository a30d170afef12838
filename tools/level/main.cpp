// zorvan-level: the level tool.
//   compile       content/level/zones.json -> level_data.h / level_data.cpp (blocks,
//                 chunks, layouts, collision index, level-art streams, placements)
//   tiled-images  the chunk pictures that the act maps show in the Tiled editor
//                 (content/level/zoneN/generated/chunks.png, not committed)
// A content fault prints "file: place: what" and exits with status 1, a usage error
// exits with status 2.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/collision_shapes.h"
#include "content/command_line.h"
#include "content/content_error.h"
#include "content/output_file.h"
#include "content/png_image.h"
#include "content/table_source.h"
#include "level_build.h"

using namespace level;

namespace {

using Options = tools::CommandLine;

// Appends the picture's path to `read` once it has been decoded, so that Compile can name it in
// the depfile beside the manifest.
tools::CollisionShapes ReadShapes(const Options& o, std::vector<std::string>* read) {
    std::string png = o.Get("shapes");
    tools::CollisionShapes shapes = tools::Collision_FromImage(tools::Png_ReadIndexed(png));
    read->push_back(png);
    return shapes;
}

// Everything is read and compiled before the first output is written, so an exception from the
// earlier steps leaves the outputs untouched. The depfile comes last, once the sources it
// describes exist.
void Compile(const Options& o) {
    LevelManifest m = Level_ReadManifest(o.Get("manifest"));
    std::vector<std::string> read = {m.file};
    tools::CollisionShapes shapes = ReadShapes(o, &read);
    std::vector<CompiledZone> zones = Level_CompileAll(m, shapes);
    Level_WriteSources(zones, o.Get("header"), o.Get("out"), "content/level");
    if (o.Has("depfile")) {
        // Zones can share input files. The set keeps one entry per path and sorts them, so the
        // depfile's order does not depend on the reading order.
        std::set<std::string> files(read.begin(), read.end());
        for (const CompiledZone& z : zones)
            files.insert(z.read.begin(), z.read.end());
        std::string dep;
        auto append = [&](const std::string& path) {
            for (char c : path) {
                if (c == ' ') dep += '\\';
                dep += c;
            }
        };
        // The target is the --out path exactly as given, while the inputs after the colon are made
        // absolute.
        append(o.Get("out"));
        dep += ":";
        for (const std::string& f : files) {
            dep += ' ';
            append(std::filesystem::absolute(f).lexically_normal().string());
        }
        dep += '\n';
        tools::File_Write(o.Get("depfile"), dep);
    }
}

// One picture per zone: its 82 chunks on a 10 x 9 grid of 256-pixel tiles, drawn from
// the block images with each word's mirrors, in the blocks' own palette.
void TiledImages(const Options& o) {
    LevelManifest m = Level_ReadManifest(o.Get("manifest"));
    for (const ZoneEntry& z : m.zones) {
        // A zone whose art_of is 0 or more gets no picture; only a negative value goes on to be
        // drawn.
        if (z.art_of >= 0) continue;
        std::string dir = (std::filesystem::path(m.root) / z.dir).string();
        std::vector<std::string> read;
        int count = z.blocks;
        std::vector<BlockSource> blocks = Level_ReadBlocks(dir, count, &read);
        std::vector<bool> defined;
        std::vector<uint16_t> words = Level_ReadChunkSheet(dir, count, &defined, &read);
        tools::IndexedImage palette_src = tools::Png_ReadIndexed(dir + "/blocks.png");
        tools::IndexedImage out;
        // 10 x 256 by 9 x 256 pixels. The grid has 90 cells, so the last 8 stay at index 0.
        out.width = 2560;
        out.height = 2304;
        out.palette = palette_src.palette;
        out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
        for (int k = 1; k <= kChunkCount; k++) {
            // Chunks count from 1 but cells from 0: chunk 12 gives 11, so column 1, row 1, at
            // pixel (256, 256).
            int ox = ((k - 1) % 10) * 256, oy = ((k - 1) / 10) * 256;
            for (int i = 0; i < kChunkWords; i++) {
                uint16_t w = words[size_t(k - 1) * kChunkWords + size_t(i)];
                // The low ten bits of the word select the block; the mirror flags are tested apart
                // from them below.
                const BlockSource& b = blocks[w & 0x3FF];
                for (int y = 0; y < 16; y++) {
                    for (int x = 0; x < 16; x++) {
                        // Mirroring changes the pixel read, not the one written: with the X flag,
                        // output column 0 takes source column 15.
                        int sx = (w & kChunkMirrorX) ? 15 - x : x,
                            sy = (w & kChunkMirrorY) ? 15 - y : y;
                        uint8_t v = b.art[size_t(sy * 16 + sx)];
                        // An index whose low four bits are 0 is left as background, whatever its
                        // upper bits: 0x20 is skipped, while 0x21 is stored whole and so keeps its
                        // palette line.
                        if (v & 15)
                            out.pixels[size_t(oy + (i / 16) * 16 + y) * size_t(out.width) +
                                       size_t(ox + (i % 16) * 16 + x)] = v;
                    }
                }
            }
        }
        std::filesystem::create_directories(dir + "/generated");
        tools::Png_WriteIndexed(dir + "/generated/chunks.png", out);
        std::printf("%s/generated/chunks.png\n", dir.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    return tools::Tool_Main("zorvan-level", [&] {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "--help") {
            std::printf("usage: zorvan-level compile|tiled-images --option value ... "
                        "(zorvan-level COMMAND --help lists a command's options)\n");
            return 0;
        }
        // Options are declared per command before parsing, so the four below exist for compile
        // alone.
        Options o("zorvan-level", "zorvan-level " + command + " --manifest FILE [options]");
        o.Value("manifest", "FILE", "the zones' manifest (content/level/zones.json)");
        if (command == "compile") {
            o.Value("shapes", "FILE", "the collision shape picture");
            o.Value("header", "FILE", "the level_data.h to write");
            o.Value("out", "FILE", "the level_data.cpp to write");
            o.Value("depfile", "FILE", "the files read, for the build");
        } else if (command != "tiled-images") {
            throw tools::UsageError(command.empty() ? "a COMMAND is required"
                                                    : "unknown command '" + command + "'");
        }
        // Parsing starts at argument 2, after the command name. A false result ends the run with
        // status 0 and nothing built.
        if (!o.Parse(argc, argv, 2)) return 0;
        o.Get("manifest");
        if (command == "compile") {
            // Output paths are checked before any compiling, so a bad one is reported as a usage
            // error naming its option. The depfile is optional and checked only when given.
            for (const char* output : {"header", "out", "depfile"}) {
                std::string error;
                if ((output == std::string("depfile") ? o.Has(output) : !o.Get(output).empty()) &&
                    !tools::Output_Check(o.Get(output), error))
                    throw tools::UsageError(std::string("--") + output + ": " + error);
            }
            o.Get("shapes");
            Compile(o);
        } else {
            TiledImages(o);
        }
        return 0;
    });
}
