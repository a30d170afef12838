// The differential check of edge drawing: after a level start, while the camera wanders
// up to 16 pixels a frame in every direction, the plane cells under the view (plus the
// block beyond its right edge and the rows above and below it) must always equal those
// of a plane drawn afresh at the new camera position. The same holds for the first
// zone's two column-drawn background bands at their own cameras, and for the first
// moves of the camera after every act's own start placement.
#include <gtest/gtest.h>

#include <string>

#include "game/level/camera.h"
#include "game/level/draw_changes.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "game/objects/object.h"
#include "level_fixture.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"

using level_test::PlaneCell;

namespace {

constexpr uint32_t kFreshBase = 0x8000; // a spare name table for the fresh draws

// Places the focus object so that the camera follow moves the camera by (mx, my),
// |mx|, |my| <= 16, from (cx, cy): in the air, the vertical window is 64 lines tall.
void AimCamera(int16_t cx, int16_t cy, int mx, int my) {
    ObjectSlot& focus = ObjectTable[0];
    focus.status = kStatusAirborne;
    focus.set_x_pos(int16_t(cx + 183 + (mx > 0 ? 16 + mx : mx)));
    focus.set_y_pos(int16_t(cy + 96 + (my > 0 ? 32 + my : my < 0 ? -32 + my : 0)));
}

// Differing cells of blocks columns bx..bx+25, block rows rows0..rows1 (plane rows).
int CompareBlocks(uint32_t base, int bx, int row0, int row1) {
    int differing = 0;
    for (int row = row0; row <= row1; ++row) {
        for (int col = bx; col <= bx + 25; ++col) {
            for (int c = 0; c < 4; ++c) {
                const int cell_col = col * 2 + (c & 1), cell_row = row * 2 + (c >> 1);
                differing += PlaneCell(base, cell_col, cell_row) !=
                             PlaneCell(kFreshBase, cell_col, cell_row);
            }
        }
    }
    return differing;
}

// The foreground: the view's blocks, the row above and below it, the column right of it.
int CompareForeground() {
    const int16_t x = int16_t(CameraX >> 16), y = int16_t(CameraY >> 16);
    Level_DrawPlane(x, y, LevelLayout, kFreshBase);
    const int by = uint16_t(y) >> 4;
    return CompareBlocks(kVramPlaneA, uint16_t(x) >> 4, by - 1, by + 14);
}

// The background bands: plane B block rows 4..6 follow Bg3CameraX, rows 7..9 Bg2CameraX.
int CompareBackgroundBands() {
    std::memset(Vdp.vram + kFreshBase, 0, 4096);
    Level_DrawFirstZoneBg(int16_t(Bg1CameraY >> 16), LevelLayout + kLayoutBgColumn, kFreshBase);
    return CompareBlocks(kVramPlaneB, uint16_t(Bg3CameraX >> 16) >> 4, 4, 6) +
           CompareBlocks(kVramPlaneB, uint16_t(Bg2CameraX >> 16) >> 4, 7, 9);
}

// A level start at (3000, 700) in a first-zone level with wide limits, then 600 frames
// of a walk that runs 40 frames in one diagonal direction and turns, with random speeds
// of 0 to 16 pixels; the level buffers hold whatever the caller loaded.
void WalkAndCompare(uint32_t seed, const std::string& what) {
    std::memset(Vdp.vram, 0, sizeof Vdp.vram);
    // The first zone's background, without a moving bottom limit.
    level_test::SetUpCamera(0x0600, 3000, 700);
    Camera_InitBackground(3000, 700);
    Level_DrawInitial();

    level_test::Lcg rng{seed * 77};
    int crossing_frames = 0, bg_crossings = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const int phase = (frame / 40) % 4;
        int mx = int(rng.Next() % 17), my = int(rng.Next() % 17);
        if (phase & 1) mx = -mx;
        if (phase & 2) my = -my;
        AimCamera(int16_t(CameraX >> 16), int16_t(CameraY >> 16), mx, my);
        Camera_Update();
        DrawCameraX = CameraX;
        DrawCameraY = CameraY;
        crossing_frames += FgRedrawFlags != 0;
        bg_crossings += (Bg2RedrawFlags | Bg3RedrawFlags) != 0;
        Level_DrawChanges();
        ASSERT_EQ(FgRedrawFlags | Bg2RedrawFlags | Bg3RedrawFlags, 0);
        ASSERT_EQ(CompareForeground(), 0) << what << " frame " << frame << " camera "
                                          << (CameraX >> 16) << "," << (CameraY >> 16);
        ASSERT_EQ(CompareBackgroundBands(), 0) << what << " frame " << frame << " layers "
                                               << (Bg3CameraX >> 16) << ", " << (Bg2CameraX >> 16);
    }
    // The walk crossed blocks in most frames, the slower layers in many.
    EXPECT_GT(crossing_frames, 300) << what;
    EXPECT_GT(bg_crossings, 100) << what;
}

TEST(LevelScroll, EdgeStripsMatchAFreshDraw) {
    // Noise levels: every block, chunk word and cell different, mirrors everywhere.
    for (uint32_t seed : {1u, 2u, 3u}) {
        level_test::FillRandomLevel(seed);
        WalkAndCompare(seed, "noise level " + std::to_string(seed));
    }
    // The zones' own data.
    for (uint16_t zone_act : {0x0000, 0x0100, 0x0201, 0x0300, 0x0402, 0x0501}) {
        ZoneAct = zone_act;
        Level_LoadChunksBlocks();
        Level_LoadLayout();
        WalkAndCompare(zone_act + 5u, "ZoneAct " + std::to_string(zone_act >> 8) + "." +
                                          std::to_string(zone_act & 0xFF));
    }
}

// Every act a game path can load, started as the level mode starts it: the camera
// placed by Level_InitStart, one camera update, the level loaded and drawn whole. The
// camera's first moves up or down, in steps of 4 lines, must keep the rows above and
// below the view current from the very first block boundary they cross.
TEST(LevelScroll, FirstVerticalMovesAfterALevelStart) {
    const uint16_t kActs[] = {0x0000, 0x0001, 0x0002, 0x0100, 0x0101, 0x0102, 0x0103,
                              0x0200, 0x0201, 0x0202, 0x0300, 0x0301, 0x0302, 0x0400,
                              0x0401, 0x0402, 0x0500, 0x0501, 0x0502};
    int crossings = 0;
    for (uint16_t zone_act : kActs) {
        for (int my : {4, -4}) {
            std::memset(Vdp.vram, 0, sizeof Vdp.vram);
            Obj_ClearAll();
            Camera_Reset();
            ZoneAct = zone_act;
            GameMode = 3;
            Level_InitStart();
            Camera_Update();
            Level_LoadChunksBlocks();
            Level_LoadLayout();
            Level_DrawInitial();
            for (int frame = 0; frame < 12; ++frame) {
                AimCamera(int16_t(CameraX >> 16), int16_t(CameraY >> 16), 0, my);
                Camera_Update();
                DrawCameraX = CameraX;
                DrawCameraY = CameraY;
                crossings += (FgRedrawFlags & 3) != 0;
                Level_DrawChanges();
                ASSERT_EQ(CompareForeground(), 0)
                    << "ZoneAct " << std::hex << zone_act << std::dec << " moving " << my
                    << " frame " << frame << " camera y " << (CameraY >> 16);
            }
        }
    }
    // Most acts have room to move both ways and cross a boundary within 48 lines.
    EXPECT_GT(crossings, 20);
}

} // namespace
