// Whole-machine snapshots.
#include "platform/snapshot.h"

#include <cassert>

void Snapshot_Take(GameSnapshot& out) {
    // The buffer's capacity is checked before the copy, because GameRam_Snapshot is given no
    // length.
    assert(GameRam_Size() <= sizeof out.ram);
    GameRam_Snapshot(out.ram);
    VDP_SaveState(out.vdp);
}

void Snapshot_Restore(const GameSnapshot& in) {
    GameRam_Restore(in.ram);
    VDP_RestoreState(in.vdp);
}
