// zorvan-level: the level tool.
//   compile       content/level/zones.json -> level_data.h / level_data.cpp (blocks,
//                 chunks, layouts, collision index, level-art streams, placements)
//   tiled-images  the chunk pictures that the act maps show in the Tiled editor
//                 (content/level/zoneN/generated/chunks.png, not committed)
// A content fault prints "file: place: what" and exits with status 1.
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "content/collision_shapes.h"
#include "content/content_error.h"
#include "content/png_image.h"
#include "content/table_source.h"
#include "level_build.h"

using namespace level;

namespace {

std::map<std::string, std::string> ParseOptions(int argc, char** argv) {
    std::map<std::string, std::string> o;
    for (int i = 2; i < argc; i++) {
        std::string s = argv[i];
        if (s.rfind("--", 0) != 0 || i + 1 >= argc)
            throw tools::ContentError("zorvan-level: bad argument " + s);
        o[s.substr(2)] = argv[++i];
    }
    return o;
}

std::string Need(const std::map<std::string, std::string>& o, const std::string& k) {
    auto it = o.find(k);
    if (it == o.end()) throw tools::ContentError("zorvan-level: --" + k + " is required");
    return it->second;
}

tools::CollisionShapes ReadShapes(const std::map<std::string, std::string>& o,
                                  std::vector<std::string>* read) {
    std::string png = Need(o, "shapes");
    tools::CollisionShapes shapes = tools::Collision_FromImage(tools::Png_ReadIndexed(png));
    read->push_back(png);
    return shapes;
}

void Compile(const std::map<std::string, std::string>& o) {
    LevelManifest m = Level_ReadManifest(Need(o, "manifest"));
    std::vector<std::string> read = {m.file};
    tools::CollisionShapes shapes = ReadShapes(o, &read);
    std::vector<CompiledZone> zones = Level_CompileAll(m, shapes);
    Level_WriteSources(zones, Need(o, "header"), Need(o, "out"), "content/level");
    if (o.count("depfile")) {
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
        append(Need(o, "out"));
        dep += ":";
        for (const std::string& f : files) {
            dep += ' ';
            append(std::filesystem::absolute(f).lexically_normal().string());
        }
        dep += '\n';
        tools::File_Write(Need(o, "depfile"), dep);
    }
}

// One picture per zone: its 82 chunks on a 10 x 9 grid of 256-pixel tiles, drawn from
// the block images with each word's mirrors, in the blocks' own palette.
void TiledImages(const std::map<std::string, std::string>& o) {
    LevelManifest m = Level_ReadManifest(Need(o, "manifest"));
    for (const auto& z : m.json.at("zones")) {
        if (z.contains("art_of")) continue;
        std::string dir = (std::filesystem::path(m.root) / z.at("dir").get<std::string>()).string();
        std::vector<std::string> read;
        int count = z.at("blocks").get<int>();
        std::vector<BlockSource> blocks = Level_ReadBlocks(dir, count, &read);
        std::vector<bool> defined;
        std::vector<uint16_t> words = Level_ReadChunkSheet(dir, count, &defined, &read);
        tools::IndexedImage palette_src = tools::Png_ReadIndexed(dir + "/blocks.png");
        tools::IndexedImage out;
        out.width = 2560;
        out.height = 2304;
        out.palette = palette_src.palette;
        out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
        for (int k = 1; k <= kChunkCount; k++) {
            int ox = ((k - 1) % 10) * 256, oy = ((k - 1) / 10) * 256;
            for (int i = 0; i < kChunkWords; i++) {
                uint16_t w = words[size_t(k - 1) * kChunkWords + size_t(i)];
                const BlockSource& b = blocks[w & 0x3FF];
                for (int y = 0; y < 16; y++) {
                    for (int x = 0; x < 16; x++) {
                        int sx = (w & kWordMirrorX) ? 15 - x : x,
                            sy = (w & kWordMirrorY) ? 15 - y : y;
                        uint8_t v = b.art[size_t(sy * 16 + sx)];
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
    try {
        if (argc < 2)
            throw tools::ContentError(
                "usage: zorvan-level compile|tiled-images --option value ...");
        std::string command = argv[1];
        auto o = ParseOptions(argc, argv);
        if (command == "compile")
            Compile(o);
        else if (command == "tiled-images")
            TiledImages(o);
        else
            throw tools::ContentError("zorvan-level: unknown command " + command);
    } catch (const tools::ContentError& e) {
        std::printf("%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        // Not a content fault the tool knows how to name: still one line, not a crash.
        std::printf("zorvan-level: %s\n", e.what());
        return 1;
    }
    return 0;
}
