// Attract-demo playback from the compiled-in streams of DemoTable.
#include "game/level/demo.h"

#include "assets/data/demo_streams.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/input.h"

LEVEL_RAM uint16_t DemoPosition;
LEVEL_RAM uint8_t DemoDuration;

namespace {
const uint8_t* ZoneStream() {
    return DemoTable[ZoneAct >> 8];
}
} // namespace

void Demo_Start() {
    DemoPosition = 0;
    DemoDuration = uint8_t(ZoneStream()[1] - 1);
}

void Demo_Step() {
    if (DemoMode == 0) return;
    // PadHeld still holds the real pad as the frame routine read it.
    if (PadHeld & kPadStart) GameMode = 1;
    const uint8_t* stream = ZoneStream();
    const uint8_t buttons = stream[DemoPosition];
    PadHeld = buttons;
    PadPressed = buttons;
    // 8-bit count through 0 to 0xFF: every entry after the first lasts its byte + 1.
    if (DemoDuration-- == 0) {
        DemoDuration = stream[DemoPosition + 3];
        DemoPosition = uint16_t(DemoPosition + 2);
    }
}
