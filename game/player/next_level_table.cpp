// The act skip's order of levels: the ZoneAct that follows each zone and act. Acts
// beyond a zone's last one, and zones 6 and 7, lead back to the first zone.
#include "game/player/player.h"

// clang-format off
const uint16_t NextLevelTable[32] = {
    0x0001, 0x0002, 0x0200, 0x0000, // zone 0
    0x0101, 0x0102, 0x0300, 0x0502, // zone 1
    0x0201, 0x0202, 0x0400, 0x0000, // zone 2
    0x0301, 0x0302, 0x0500, 0x0000, // zone 3
    0x0401, 0x0402, 0x0100, 0x0000, // zone 4
    0x0501, 0x0103, 0x0000, 0x0000, // zone 5
    0x0000, 0x0000, 0x0000, 0x0000, // zone 6
    0x0000, 0x0000, 0x0000, 0x0000, // zone 7
};
// clang-format on
