// The attract cycle through zorvan-headless, three times round from power-on with no
// input: logo, intro, title, then the demo level of zones 0, 2 and 4 in turn, each
// loading behind its title card, playing 1,796 frames and fading out for 60, with the
// pictures of chosen frames held to their golden hashes. After a deliberate change to
// what these frames show, rebaseline with
//   ZORVAN_REBASELINE=1 build/tests/test-endtoend --gtest_filter='Attract.*'
// which prints the new kGoldens lines to paste in here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace {

struct ModeRun {
    int mode, first, last;
};

std::vector<ModeRun> Runs(const std::vector<headless_run::TraceLine>& trace) {
    std::vector<ModeRun> runs;
    for (const headless_run::TraceLine& line : trace) {
        if (runs.empty() || runs.back().mode != line.mode)
            runs.push_back({line.mode, line.frame, line.frame});
        runs.back().last = line.frame;
    }
    return runs;
}

struct Golden {
    const char* name;
    int frame;
    const char* hash;
};
// Frames of the three demo levels: the card sliding in, play, and the fade. One entry
// per line, as the rebaselining switch prints them.
// clang-format off
constexpr Golden kGoldens[] = {
    {"zone0_card", 1260, "bd57e8e1298f1be2"},
    {"zone0_play", 1700, "ff3c0ef6d7c57251"},
    {"zone0_late", 3000, "f528934000ccfc26"},
    {"zone0_fade", 3180, "66c41d58bea62dff"},
    {"zone2_card", 4460, "bcb36df629b91016"},
    {"zone2_play", 5000, "e20283ba534b9f72"},
    {"zone2_late", 6200, "f615636adfb39d3c"},
    {"zone4_card", 7650, "68fcfbc92900fbaa"},
    {"zone4_play", 8300, "78c1d492a761ab7d"},
    {"zone4_late", 9400, "57105e73c240886c"},
};
// clang-format on
constexpr int kFrames = 10760;

TEST(Attract, ThreeCyclesFromPowerOn) {
    const auto dir = headless_run::FreshDir("test-endtoend");
    ASSERT_EQ(headless_run::Run(dir, "--frames " + std::to_string(kFrames) +
                                         " --trace trace.txt --watch watch.txt"),
              0);
    const std::vector<headless_run::TraceLine> trace = headless_run::ReadTrace(dir / "trace.txt");
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");
    ASSERT_EQ(trace.size(), size_t(kFrames));

    // Logo, intro, title, level loading, demo, fade (traced as the logo's mode 0).
    const std::vector<ModeRun> runs = Runs(trace);
    const uint16_t zones[3] = {0x0000, 0x0200, 0x0400};
    size_t r = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        ASSERT_GE(runs.size(), r + 5);
        EXPECT_EQ(runs[r].mode, 0x00);
        EXPECT_EQ(runs[r + 1].mode, 0x08);
        EXPECT_EQ(runs[r + 2].mode, 0x01);
        EXPECT_EQ(runs[r + 3].mode, 0x82);
        const ModeRun& demo = runs[r + 4];
        EXPECT_EQ(demo.mode, 0x02);
        EXPECT_EQ(demo.last - demo.first + 1, 1796);
        // The watch line of a frame shows the state its logic left, the level's act.
        EXPECT_EQ(watch[size_t(demo.first)].zone_act, zones[cycle]);
        // The next run is the fade followed by the logo: 60 + 129 frames of mode 0.
        ASSERT_GT(runs.size(), r + 5);
        EXPECT_EQ(runs[r + 5].mode, 0x00);
        r += 5;
    }
    // The fourth time-out restarts from the logo.
    ASSERT_GE(runs.size(), r + 4);
    EXPECT_EQ(runs[r + 3].mode, 0x00);

    const bool rebaseline = std::getenv("ZORVAN_REBASELINE") != nullptr;
    for (const Golden& g : kGoldens) {
        const std::string& actual = trace[size_t(g.frame) - 1].hash;
        if (rebaseline)
            std::printf("    {\"%s\", %d, \"%s\"},\n", g.name, g.frame, actual.c_str());
        else
            EXPECT_EQ(actual, g.hash) << g.name << " at frame " << g.frame;
    }
}

} // namespace
