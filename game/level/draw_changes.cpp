// The per-frame edge drawing run by the frame routines: the block columns and rows
// that the cameras exposed since the last drawn frame.
#include "game/level/draw_changes.h"

#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "game/level/level_load.h"
#include "platform/frame_interrupt.h"

namespace {
// Background layer 3: the band 64..111 pixels below its camera.
void DrawBg3Edges() {
    Level_DrawBandEdges(int16_t(Bg3CameraX >> 16), int16_t(Bg3CameraY >> 16), 64, Bg3RedrawFlags,
                        LevelLayout + kLayoutBgColumn, kVramPlaneB);
}

// The foreground strips, one block outside the view on each side.
void DrawFgEdges() {
    if (FgRedrawFlags == 0) return;
    const int16_t x = int16_t(DrawCameraX >> 16);
    const int16_t y = int16_t(DrawCameraY >> 16);
    struct Strip {
        uint16_t bit;
        int16_t dx, dy;
        bool column;
        int count;
    };
    // 27 blocks span the 398-pixel view plus a block each side; 16 span the 224 lines.
    static constexpr Strip kStrips[4] = {
        {1, -16, -16, false, 27},
        {2, -16, 224, false, 27},
        {4, -16, -16, true, 16},
        {8, 400, -16, true, 16},
    };
    for (const Strip& s : kStrips) {
        if (!(FgRedrawFlags & s.bit)) continue;
        const uint32_t offset = Level_PlaneOffset(int16_t(x + s.dx), int16_t(y + s.dy));
        if (s.column) {
            Level_DrawBlockColumn(kVramPlaneA, offset, x, y, s.dx, s.dy, LevelLayout, s.count);
        } else {
            Level_DrawBlockRow(kVramPlaneA, offset, x, y, s.dx, s.dy, LevelLayout, s.count);
        }
        FgRedrawFlags &= uint16_t(~s.bit);
    }
}
} // namespace

void Level_DrawChanges() {
    Level_DrawBgChanges();
    DrawBg3Edges();
    DrawFgEdges();
}

void Level_DrawBgChanges() {
    Level_DrawBg2Edges(int16_t(Bg2CameraX >> 16), int16_t(Bg2CameraY >> 16), Bg2RedrawFlags,
                       LevelLayout + kLayoutBgColumn, kVramPlaneB);
}
