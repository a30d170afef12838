// The attract cycle from power-on, through zorvan-headless and its trace: the logo, the
// intro, the credits page and the title with their exact lengths, the demo choice when
// the title times out, and Start on the title ending it at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

// GameMode of every traced frame, index 0 = frame 1.
std::vector<int> RunTrace(int frames, const std::string& script) {
    const fs::path dir = headless_run::FreshDir("test-title");
    std::string input;
    if (!script.empty()) {
        std::ofstream(dir / "input.txt") << script;
        input = " --input input.txt";
    }
    EXPECT_EQ(
        headless_run::Run(dir, "--frames " + std::to_string(frames) + " --trace trace.txt" + input),
        0);
    std::vector<int> modes;
    for (const headless_run::TraceLine& line : headless_run::ReadTrace(dir / "trace.txt")) {
        modes.push_back(line.mode);
        EXPECT_EQ(line.frame, int(modes.size()));
    }
    return modes;
}

// The frames (first, last; 1-based) of each run of one mode.
struct ModeRun {
    int mode, first, last;
    bool operator==(const ModeRun&) const = default;
};
std::vector<ModeRun> Runs(const std::vector<int>& modes) {
    std::vector<ModeRun> runs;
    for (int f = 1; f <= int(modes.size()); ++f) {
        if (runs.empty() || runs.back().mode != modes[f - 1]) runs.push_back({modes[f - 1], f, f});
        runs.back().last = f;
    }
    return runs;
}

std::ostream& operator<<(std::ostream& out, const ModeRun& r) {
    return out << "mode " << r.mode << " frames " << r.first << ".." << r.last;
}

TEST(AttractCycle, FromPowerOnWithoutInput) {
    const std::vector<ModeRun> runs = Runs(RunTrace(1181, ""));
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0], (ModeRun{0x00, 1, 129}));
    EXPECT_EQ(runs[1], (ModeRun{0x08, 130, 685}));
    // Credits fade in and out, title fade in (4 x 22 frames), 376 and 30 frames of title.
    EXPECT_EQ(runs[2], (ModeRun{0x01, 686, 1179}));
    // Frame 1180 belongs to the demo chosen, its level still loading.
    EXPECT_EQ(runs[3].first, 1180);
    EXPECT_EQ(runs[3].mode, 0x82);
}

TEST(AttractCycle, StartOnTheTitleEndsItAtOnce) {
    // Start held for one frame, 100 frames into the title proper.
    const int press = 686 + 88 + 100;
    const std::vector<ModeRun> runs =
        Runs(RunTrace(press + 2, std::to_string(press - 1) + " -\n1 start\n"));
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[2], (ModeRun{0x01, 686, press}));
    EXPECT_EQ(runs[3].mode, 0x83) << runs[3]; // the first zone begins to load
}

} // namespace
