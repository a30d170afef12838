// Every act played with random pad input (Start never pressed) for 5,000 game-loop
// frames: the game keeps running, the level mode restarts the act after each death and
// after a game over, and no VDP operation reports a range fault. Under the sanitizer
// build any memory or undefined-behaviour fault ends the run. ZORVAN_SOAK_FRAMES sets a
// longer run per act (scripts/soak-levels.sh, outside make test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/level/level_mode.h"
#include "game/objects/object.h"
#include "game/level_objects/counters.h"
#include "platform/game_main.h"
#include "platform/host.h"
#include "platform/input.h"

#include "support/scripted_host.h"

namespace {

// A new random pad state every few frames, without Start.
struct RandomPad {
    static inline uint32_t state;
    static inline uint8_t keys;
    static inline int hold;
    static uint8_t Read() {
        if (--hold <= 0) {
            state = state * 1664525u + 1013904223u;
            keys = uint8_t((state >> 24) & ~kPadStart);
            hold = 1 + int((state >> 8) & 31);
        }
        return keys;
    }
};

void StartAct(uint16_t zone_act) {
    ZoneAct = zone_act;
    GameMode = 3;
    DemoMode = 0;
    Lives = 3;
    Score = 0;
    NextLifeScore = 5000;
    Level_StartSequence();
}

int FramesPerAct() {
    const char* soak = std::getenv("ZORVAN_SOAK_FRAMES");
    return soak != nullptr ? std::atoi(soak) : 5000;
}

TEST(Robustness, RandomInputInEveryAct) {
    const uint16_t acts[] = {0x0000, 0x0001, 0x0002, 0x0200, 0x0201, 0x0202, 0x0400,
                             0x0401, 0x0402, 0x0100, 0x0101, 0x0102, 0x0300, 0x0301,
                             0x0302, 0x0500, 0x0501, 0x0103, 0x0502};
    const int frames = FramesPerAct();
    ScriptedHost host;
    const Host scripted = ActiveHost;
    ActiveHost.read_keys = RandomPad::Read;
    testing::internal::CaptureStdout();
    for (uint16_t act : acts) {
        RandomPad::state = act * 2654435761u + 1;
        RandomPad::hold = 0;
        StartAct(act);
        int restarts = 0;
        for (int f = 0; f < frames; ++f) {
            const LevelStep step = Level_GameFrame();
            if (step == LevelStep::kContinue) continue;
            // A death restarts the act; a game over (or anything leaving it) starts it
            // afresh.
            ++restarts;
            if (step == LevelStep::kRestart && ZoneAct == act && GameMode == 3)
                Level_StartSequence();
            else
                StartAct(act);
        }
        EXPECT_EQ(ZoneAct, act);
        RecordProperty("act_" + std::to_string(act) + "_restarts", restarts);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    ActiveHost = scripted;
    EXPECT_EQ(out.find("VDP_"), std::string::npos) << out.substr(0, 2000);
}

} // namespace
