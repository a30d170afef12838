// The game allocates nothing once it runs: the attract cycle from the video reset (logo,
// intro, credits page and title, three times with the demo levels of zones 0, 2 and 4
// loaded, played and faded out between them, up to the fourth time-out) makes no heap
// allocation. Every allocation of this test program is counted while the cycle runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/screens/title.h"
#include "platform/game_main.h"
#include "platform/mode_table.h"

#include "support/scripted_host.h"

namespace {
std::atomic<bool> Counting{false};
std::atomic<int> Allocations{0};
} // namespace

void* operator new(std::size_t size) {
    if (Counting) ++Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(NoAllocation, AttractCycleWithItsThreeDemoLevels) {
    ScriptedHost host;
    DemoCounter = 0;
    int demo_frames = 0;
    ScriptedHost::on_present = [&](int) { demo_frames += GameMode == 2; };
    Counting = true;
    // Returns at the fourth time-out, whose mode 4 has no routine.
    Game_RunModes(GameModeTable, kGameModeCount);
    Counting = false;
    EXPECT_EQ(demo_frames, 3 * 1796); // three demo levels played to their end
    EXPECT_EQ(Allocations, 0);
}
