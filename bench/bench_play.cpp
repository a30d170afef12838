// One game-loop frame of the first act at its busiest: the hero running right through
// the stretch with the most objects in the table, just hurt, so that up to 32 lost
// rings fly as well. Compare with BM_FrameFloor (bench_vdp.cpp).
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/art_queue.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "game/objects/object.h"
#include "game/player/player.h"
#include "platform/game_main.h"
#include "platform/game_ram.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/system_config.h"
#include "vdp/vdp.h"

namespace {

int CountObjects() {
    int n = 0;
    for (int i = kObjectReservedSlots; i < kObjectSlotCount; ++i)
        n += ObjectTable[i].id != 0;
    return n;
}

void BM_PlayFrameBusy(benchmark::State& state) {
    // Right held, with a jump pressed every 40 frames so that the run clears the act's
    // first enemies instead of being hurt by them.
    static int key_frame;
    key_frame = 0;
    ActiveHost = {[](const uint32_t*) {}, [] { return false; }, [] {},
                  [] { return uint8_t(kPadRight | (key_frame++ % 40 < 10 ? kPadA : 0)); }, nullptr};
    VDP_ResetRegisters(SystemConfig.raster_callback, SystemConfig.frame_callback);
    GameRam_Clear();
    Game_ResetVideo();
    // The title leaves its art list 0 (the rings' patterns) decoded.
    ArtQueue_Add(0);
    for (int i = 0; i < 100; i++) {
        ArtQueue_BeginEntry();
        ArtQueue_Decode9();
    }
    GameMode = 3;
    ZoneAct = 0x0000;
    Lives = 3;
    Level_StartSequence();
    // Run right and keep the busiest frame of the run.
    std::vector<uint8_t> busiest(GameRam_Size()), start(GameRam_Size());
    int most = -1;
    for (int frame = 0; frame < 900; frame++) {
        if (Level_GameFrame() != LevelStep::kContinue) break;
        const int n = CountObjects();
        if (n > most && Rings >= 32 && ObjectTable[0].routine == kPlayerRoutineControl) {
            most = n;
            GameRam_Snapshot(busiest.data());
        }
    }
    if (most < 0) {
        state.SkipWithError("the run never held 32 rings in the control state");
        return;
    }
    GameRam_Restore(busiest.data());
    Player_Hurt(&ObjectTable[0], &ObjectTable[0]);
    Level_GameFrame(); // the rings scatter
    GameRam_Snapshot(start.data());
    state.counters["objects"] = CountObjects();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 30) {
            // Back to the first frames of the scatter: the rings fly, nothing has
            // left the screen yet.
            state.PauseTiming();
            GameRam_Restore(start.data());
            frames = 0;
            state.ResumeTiming();
        }
        Level_GameFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlayFrameBusy);

} // namespace
