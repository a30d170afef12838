// The rings' patterns come from the title's art list 0 and nothing a level writes
// reaches them: they hold through a start and a restart of every zone's first act.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/art_queue.h"
#include "game/level/level_mode.h"
#include "game/level_objects/counters.h"
#include "platform/game_main.h"
#include "platform/vram_map.h"
#include "vdp/vdp.h"

#include "support/scripted_host.h"

namespace {

constexpr uint32_t kRingArtEnd = 0xF800; // 14 patterns from 0xF640, up to the sprite table

// What entering a level through the title leaves: list 0 decoded in full.
void DecodeTitleList0() {
    ArtQueue_Clear();
    ArtQueue_Add(0);
    for (int i = 0; i < 100 && (ArtQueue[0].source || ArtQueuePatternsLeft); i++) {
        ArtQueue_BeginEntry();
        ArtQueue_Decode9();
    }
}

std::vector<uint8_t> RingArt() {
    return {Vdp.vram + kVramRingArt, Vdp.vram + kRingArtEnd};
}

TEST(RingArt, StaysThroughStartAndRestartInZones1To5) {
    for (uint16_t zone = 1; zone <= 5; zone++) {
        ScriptedHost host;
        DecodeTitleList0();
        const std::vector<uint8_t> rings = RingArt();
        ASSERT_NE(rings, std::vector<uint8_t>(rings.size(), 0)) << "list 0 holds the rings";
        GameMode = 3;
        DemoMode = 0;
        ZoneAct = uint16_t(zone << 8);
        Lives = 3;
        int loop_frames = 0, checks = 0;
        ScriptedHost::on_present = [&](int) {
            if (GameMode != 3) return; // loading: bit 7 set
            if (++loop_frames % 120 != 0) return;
            EXPECT_EQ(RingArt(), rings) << "zone " << zone << " after " << loop_frames;
            checks++;
            if (loop_frames == 120)
                LevelRestartRequest = 1;
            else
                GameMode = 0; // leave the level mode
        };
        Level_Main();
        EXPECT_EQ(checks, 2) << "zone " << zone;
    }
}

} // namespace
