// The game allocates nothing once it runs: a whole attract cycle from the video reset
// (logo, intro, credits page and title, up to the demo choice) makes no heap
// allocation. Every allocation of this test program is counted while the cycle runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

TEST(NoAllocation, AttractCycleFromTheVideoResetToTheDemoChoice) {
    ScriptedHost host;
    Counting = true;
    // Returns when the title picks an attract demo, whose mode has no routine yet.
    Game_RunModes(GameModeTable, kGameModeCount);
    Counting = false;
    EXPECT_EQ(ScriptedHost::frame, 1179); // the whole cycle ran
    EXPECT_EQ(Allocations, 0);
}
