// Fuzz target: the Tiled map reader, from the bytes as a map's JSON text, and the
// level compiler's readers of what it returns (the chunk sheet's columns, cells and
// their tile ids, object properties).
#include <string>

#include "content/content_error.h"
#include "fuzz/fuzz_target.h"
#include "tiled_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        tools::JsonSource source("fuzz.tmj",
                                 std::string(reinterpret_cast<const char*>(data), size));
        level::TiledMap map = level::Tiled_ReadMap(source);
        level::Tiled_Int(map.properties, "columns", 10, map.file, "map properties");
        for (const level::TiledLayer& layer : map.layers) {
            for (int y = 0; y < layer.height; y++)
                for (int x = 0; x < layer.width; x++)
                    level::Tiled_Resolve(map, layer, x, y);
            for (const level::TiledObject& o : layer.objects) {
                level::Tiled_Int(o.properties, "subtype", 0, map.file, "object");
                level::Tiled_Bool(o.properties, "flip_x", false, map.file, "object");
            }
        }
    } catch (const tools::ContentError&) {
    }
    return 0;
}
