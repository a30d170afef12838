// The level engine's share of a frame, measured on the title screen (the camera follow,
// the first zone's deformation, the background edge strips, the object pass, the
// sprite build, the uploads and the rasterizer), and a whole frame of play in the first
// act. Compare with BM_FrameFloor (bench_vdp.cpp), the cost of only clearing and
// copying one picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "assets/art_queue.h"
#include "game/level/camera.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/screens/title.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/system_config.h"
#include "vdp/vdp.h"

namespace {

// The title as its own set-up leaves it, on a host that neither paces nor shows, with
// the game's own raster and frame routines installed as the hosts install them.
void SetUpTitle() {
    ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {}, [] { return uint8_t(0); },
                  nullptr};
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

namespace {

// Play in the first act with right held: the hero runs through the terrain (probes,
// physics, animation, pattern uploads), the camera follows it, the edge strips are
// drawn, and the picture is rasterized.
uint8_t HoldRight() {
    return kPadRight;
}

// Whether the frames of BM_PlayFrame are drawn (BM_PlayFrameUndrawn passes them over).
bool (*PlayPictures)() = nullptr;

void StartFirstAct() {
    ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {}, HoldRight, PlayPictures};
    // The game's own raster and frame callbacks: the frame routines run after every
    // picture, as in the game.
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    Game_ResetVideo();
    GameMode = 3;
    DemoMode = 0;
    ZoneAct = 0x0000;
    Lives = 3;
    Level_StartSequence();
}

void BM_PlayFrame(benchmark::State& state) {
    StartFirstAct();
    for (auto _ : state) {
        const LevelStep step = Level_GameFrame();
        benchmark::ClobberMemory();
        // Past the loop the act starts again, untimed (further on, right alone would
        // leave the hero pushing against the spring after it).
        if (step != LevelStep::kContinue || ObjectTable[0].x_pos() > 4400) {
            state.PauseTiming();
            StartFirstAct();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayFrame);

// The same frames as nobody looks at them, as the route finder plays them: no pixels.
void BM_PlayFrameUndrawn(benchmark::State& state) {
    PlayPictures = [] { return false; };
    BM_PlayFrame(state);
    PlayPictures = nullptr;
}
BENCHMARK(BM_PlayFrameUndrawn);

} // namespace
