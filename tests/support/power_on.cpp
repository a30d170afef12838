/*
 * The register reset comes last, since the memset would wipe its values.
 */
#include "power_on.h"

#include <cstring>

#include "platform/frame_interrupt.h"
#include "platform/game_ram.h"
#include "vdp/vdp.h"

void PowerOn() {
    GameRam_Clear();
    std::memset(&Vdp, 0, sizeof Vdp);
    VDP_ResetRegisters([] {}, FrameInterrupt);
}
