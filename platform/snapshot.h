// A whole-machine snapshot: game RAM and the VDP's state. Taken and restored only
// between two calls of a game loop's per-frame function (Title_Frame now), never
// inside a blocking loop (fades, the logo, the intro, a level's start); a restored run
// then goes on exactly as the original did from that frame, picture for picture.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/game_ram.h"
#include "vdp/state.h"

struct GameSnapshot {
    uint8_t ram[kGameRamCapacity]; // GameRam_Size() bytes used
    VDPSnapshot vdp;
};

void Snapshot_Take(GameSnapshot& out);
void Snapshot_Restore(const GameSnapshot& in);
