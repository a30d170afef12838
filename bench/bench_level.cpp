// The level engine's share of a frame, measured on the title screen: the camera follow,
// the first zone's deformation, the background edge strips, the object pass, the
// sprite build, the uploads and the rasterizer. Compare with BM_FrameFloor
// (bench_vdp.cpp), the cost of only clearing and copying one picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "assets/art_queue.h"
#include "game/level/camera.h"
#include "game/objects/object.h"
#include "game/screens/title.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "platform/system_config.h"
#include "vdp/vdp.h"

namespace {

// The title as its own set-up leaves it, on a host that neither paces nor shows, with
// the game's own raster and frame routines installed as the hosts install them.
void SetUpTitle() {
    ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {}, [] { return uint8_t(0); }};
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    Game_ResetVideo();
    GameMode = 1;
    Obj_ClearAll();
    ArtQueue_Clear();
    Title_Prepare();
}

// One frame of the title's first phase: the frame routine's uploads and edge strips,
// the picture, then the game loop's work.
void TitleFrame() {
    Title_RunFrame(true);
    if ((CameraX >> 16) > 8000) {
        // Keep scrolling: jump back a multiple of the plane width.
        CameraX -= int32_t(4096) << 16;
        ObjectSlot& focus = ObjectTable[0];
        focus.set_x_pos(int16_t(focus.x_pos() - 4096));
    }
}

// Distinct colours of the last picture, and the number of its lines that had sprites.
size_t PictureColours() {
    std::unordered_set<uint32_t> colours;
    for (const auto& row : Vdp.frame_buffer)
        colours.insert(row + vdp::kMargin, row + vdp::kMargin + vdp::kScreenWidth);
    return colours.size();
}

long LinesWithSprites() {
    return std::count_if(std::begin(Vdp.line_sprites), std::end(Vdp.line_sprites),
                         [](const SpriteLineList& list) { return list.count != 0; });
}

void BM_LevelFrame(benchmark::State& state) {
    SetUpTitle();
    // Past the mascot's rise and the decoding of the title's art list.
    for (int i = 0; i < 120; ++i)
        TitleFrame();
    // The frame measured must be the real picture: the art, palette and sprites the frame
    // routine uploads, not a cleared screen.
    if (PictureColours() < 16 || LinesWithSprites() == 0) {
        state.SkipWithError("the title picture is not drawn: too few colours or no sprites");
        return;
    }
    state.counters["colours"] = static_cast<double>(PictureColours());
    state.counters["sprite_lines"] = static_cast<double>(LinesWithSprites());
    for (auto _ : state) {
        TitleFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelFrame);

} // namespace
