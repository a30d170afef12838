// Background deformation of the zones: per-line horizontal scroll of both planes and
// the background's vertical scroll, computed after each camera update.
#include "game/level/deform.h"

#include "assets/format/fixed.h"
#include "game/level/camera.h"
#include "game/level/level_draw.h"
#include "platform/frame_interrupt.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"

GAME_RAM int32_t DeformBandScroll1;
GAME_RAM int32_t DeformBandScroll2;
GAME_RAM int32_t DeformBandScroll3;
LEVEL_RAM uint8_t Bg2EdgeMarkX;
LEVEL_RAM uint8_t Bg3EdgeMarkX;

const DeformRoutine DeformRoutineTable[7] = {
    Deform_FirstZone, Deform_Plain, Deform_Plain,     Deform_Plain,
    Deform_Plain,     Deform_Plain, Deform_FirstZone,
};

namespace {
constexpr int kLines = 224;

int32_t WrapAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}

// Moves a background layer's camera by a share of the foreground's movement and
// raises its column flag when it crosses a 16-pixel boundary.
void MoveLayer(int32_t& camera, int32_t share, uint8_t& mark, uint16_t& flags) {
    const int32_t old = camera;
    camera = WrapAdd(camera, int32_t(CameraDeltaX) * share);
    if ((Fixed_Whole(camera) & 0x10) == mark) {
        mark ^= 0x10;
        flags |= camera < old ? 1 : 2;
    }
}
} // namespace

void Deform_Plain() {
    const int16_t a = int16_t(-Fixed_Whole(CameraX));
    const int16_t b = int16_t(-Fixed_Whole(Bg1CameraX));
    for (int line = 0; line < kLines; ++line) {
        HScrollBuffer[line].plane_a = a;
        HScrollBuffer[line].plane_b = b;
    }
}

void Deform_FirstZone() {
    MoveLayer(Bg3CameraX, 96, Bg3EdgeMarkX, Bg3RedrawFlags);  // 3/8 of the camera's movement
    MoveLayer(Bg2CameraX, 128, Bg2EdgeMarkX, Bg2RedrawFlags); // half of it

    // The background sinks by one line for every 32 pixels the camera descends.
    int16_t v = int16_t(32 - ((Fixed_Whole(CameraY) >> 5) & 63));
    if (v < 0) v = 0;
    VScrollB = v;

    // The title screen keeps its emblem on plane A still.
    const int16_t a = GameMode == 1 ? 0 : int16_t(-Fixed_Whole(CameraX));

    // The offsets run freely for as long as the level lasts and wrap like the
    // machine's 32-bit registers (band 1 after about nine minutes).
    DeformBandScroll1 = WrapAdd(DeformBandScroll1, 0x10000);
    DeformBandScroll2 = WrapAdd(DeformBandScroll2, 0xC000);
    DeformBandScroll3 = WrapAdd(DeformBandScroll3, 0x8000);

    const int16_t bg3 = Fixed_Whole(Bg3CameraX);
    const int16_t bg2 = Fixed_Whole(Bg2CameraX);
    struct Band {
        int lines;
        int16_t value;
    };
    // Bands from the top: three drifting cloud bands, the far layer, the near layer.
    // The first band shrinks as v grows so the boundaries stay on the same picture rows.
    const Band bands[5] = {
        {32 - v, int16_t(-(Fixed_Whole(DeformBandScroll1) + bg3))},
        {16, int16_t(-(Fixed_Whole(DeformBandScroll2) + bg3))},
        {16, int16_t(-(Fixed_Whole(DeformBandScroll3) + bg3))},
        {48, int16_t(-bg3)},
        {40, int16_t(-bg2)},
    };
    int line = 0;
    for (const Band& band : bands) {
        for (int i = 0; i < band.lines; ++i, ++line) {
            HScrollBuffer[line].plane_a = a;
            HScrollBuffer[line].plane_b = band.value;
        }
    }
    // The last v + 72 lines speed up from the near layer to the foreground over 104 lines.
    int32_t s = Bg2CameraX;
    const int32_t step = ((int32_t(Fixed_Whole(CameraX)) - bg2) * 256 / 104) * 256;
    for (; line < kLines; ++line) {
        HScrollBuffer[line].plane_a = a;
        HScrollBuffer[line].plane_b = int16_t(-Fixed_Whole(s));
        s = WrapAdd(s, step);
    }
}
