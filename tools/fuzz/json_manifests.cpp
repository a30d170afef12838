// Fuzz target: the JSON manifests and small JSON sources, from the bytes as JSON text:
// the zones' manifest, the demo manifest (its scripts named relative to a folder that
// does not exist), the collision angle overrides and an animation list.
#include <string>

#include "content/collision_shapes.h"
#include "content/content_error.h"
#include "content/demo_script.h"
#include "content/source_json.h"
#include "content/sprites.h"
#include "fuzz/fuzz_target.h"
#include "level_build.h"

namespace {

template <typename F> void Try(F read) {
    try {
        read();
    } catch (const tools::ContentError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Try([&] {
        tools::JsonSource source("no-such-folder/zones.json", text);
        level::Level_ReadManifest(source);
    });
    Try([&] {
        tools::JsonSource source("no-such-folder/demos.json", text);
        tools::Demo_ReadManifest(source, nullptr);
    });
    Try([&] {
        tools::CollisionShapes shapes{};
        tools::Collision_OverrideAngles(shapes, text, "angles.json");
    });
    Try([&] {
        tools::JsonSource source("sprite.json", text);
        if (source.Root().IsObject() && source.Root().Has("animations"))
            tools::Anim_Build(source.Root().Key("animations"), 32, false);
    });
    return 0;
}
