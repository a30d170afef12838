// The level engine's share of a frame, measured on the title screen: the camera follow,
// the first zone's deformation, the background edge strips, the object pass, the
// sprite build, the uploads and the rasterizer. Compare with BM_FrameFloor
// (bench_vdp.cpp), the cost of only clearing and copying one picture.
#include <benchmark/benchmark.h>

#include "assets/art_queue.h"
#include "assets/decomp.h"
#include "content/title/title_assets.h"
#include "game/level/camera.h"
#include "game/level/draw_changes.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "game/objects/object_kinds.h"
#include "game/objects/sprite_build.h"
#include "game/palette/palette.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "vdp/rasterizer.h"

namespace {

// The title as it stands once the mascot has risen: art, planes, objects and camera.
void SetUpTitle() {
    ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {}, [] { return uint8_t(0); }};
    Game_ResetVideo();
    GameMode = 1;
    ZoneAct = 0;
    Obj_ClearAll();
    ArtQueue_Clear();
    VDP_SeekVRAM(0x4000);
    Decomp_TileArt(TitleArt);
    VDP_SeekVRAM(0x6000);
    Decomp_TileArt(TitleMascotArt);
    VDP_SeekVRAM(0xA200);
    Decomp_TileArt(TitleMarkArt);
    VDP_SeekVRAM(0x0000);
    Decomp_TileArt(ArtLists[4]->entries[0].source);
    Camera_Reset();
    Level_InitStart();
    Camera_Update();
    Level_LoadChunksBlocks();
    Level_LoadLayout();
    ObjectTable[0].set_x_pos(int16_t(ObjectTable[0].x_pos() + 39));
    Game_ClearScreen();
    Level_DrawPlane(int16_t(Bg1CameraX >> 16), int16_t(Bg1CameraY >> 16),
                    LevelLayout + kLayoutBgColumn, kPlaneBBase);
    PlaneMap_Upload(TitleEmblemMap, 0xC210, 34, 22);
    Palette_Load(1);
    ObjectTable[1].id = kObjIdTitleMascot;
    ObjectTable[2].id = kObjIdPressStart;
    ObjectTable[3].id = kObjIdPressStart;
    ObjectTable[3].frame = 3;
    ObjectTable[4].id = kObjIdPressStart;
    ObjectTable[4].frame = 2;
}

// One title frame without the presentation: the game loop's work, then the frame
// routine's uploads and edge strips, then the picture.
void TitleFrame() {
    Obj_RunAll();
    Camera_Update();
    Sprite_BuildTable();
    ObjectSlot& focus = ObjectTable[0];
    focus.set_x_pos(int16_t(focus.x_pos() + 2));
    if ((CameraX >> 16) > 8000) {
        // Keep scrolling: jump back a multiple of the plane width.
        CameraX -= int32_t(4096) << 16;
        focus.set_x_pos(int16_t(focus.x_pos() - 4096));
    }
    VDP_SetVScroll(VScrollA, VScrollB);
    FrameInterrupt_Basic();
    Level_DrawBgChanges();
    VDP_RasterizeFrame();
}

void BM_LevelFrame(benchmark::State& state) {
    SetUpTitle();
    for (int i = 0; i < 120; ++i)
        TitleFrame();
    for (auto _ : state) {
        TitleFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LevelFrame);

} // namespace
