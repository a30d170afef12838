// The attract demos as the game plays them (zorvan-headless from power-on, left alone,
// through its attract cycle) and as the demo finder plays them (route_play.h): the same
// hero frame by frame over each demo's 1,796 game-loop frames and 60 fade frames, with
// no life lost; and the demo finder's refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/data/demo_streams.h"
#include "content/demo_script.h"
#include "game/player/player.h"
#include "platform/input.h"
#include "route/route_play.h"
#include "support/headless_run.h"
#include "support/run_process.h"

namespace {

constexpr int kDemoLevelMode = 2;
// Past the end of the third demo's fade.
constexpr int kAttractFrames = 9600;

TEST(DemoReplay, TheFindersPlaybackIsTheAttractCyclesAndLivesToTheEnd) {
    const auto dir = headless_run::FreshDir("test-route");
    ASSERT_EQ(
        headless_run::Run(dir, "--frames " + std::to_string(kAttractFrames) + " --watch watch.txt"),
        0);
    const std::vector<headless_run::WatchLine> watch = headless_run::ReadWatch(dir / "watch.txt");

    size_t line = 0;
    for (uint8_t zone : kDemoZones) {
        SCOPED_TRACE(testing::Message() << "zone " << int(zone));
        // The game's own run: the start sequence's last frame leaves the demo's game
        // mode; the game-loop frames follow it.
        while (line < watch.size() && watch[line].mode != kDemoLevelMode)
            ++line;
        ++line;
        ASSERT_LE(line + kDemoFrames, watch.size());
        ASSERT_EQ(watch[line].zone_act, zone << 8);

        std::vector<RoutePoint> path;
        const DemoReplay replay =
            Route_ReplayDemo(zone, Route_DemoButtons(DemoTable[zone], kDemoFrames), &path);
        EXPECT_FALSE(replay.lost) << "frame " << replay.frames;
        EXPECT_EQ(replay.frames, kDemoFrames);
        ASSERT_EQ(path.size(), size_t(replay.frames));
        const int64_t lives = watch[line].lives;
        for (uint32_t f = 0; f < kDemoFrames; ++f) {
            const headless_run::WatchLine& game = watch[line + f];
            ASSERT_LT(game.routine, kPlayerRoutineDying) << "frame " << f + 1;
            ASSERT_EQ(game.lives, lives) << "frame " << f + 1;
            ASSERT_EQ(game.zone_act, zone << 8) << "frame " << f + 1;
            if (f >= path.size()) continue;
            ASSERT_EQ(path[f].x, game.x) << "frame " << f + 1;
            ASSERT_EQ(path[f].y, game.y) << "frame " << f + 1;
        }
        // The last game-loop frame hands over to the fade, which is the logo's mode.
        EXPECT_EQ(watch[line + kDemoLoopFrames - 2].mode, kDemoLevelMode);
        EXPECT_EQ(watch[line + kDemoLoopFrames - 1].mode, 0);
        EXPECT_EQ(replay.last.rings, watch[line + kDemoFrames - 1].rings);
        EXPECT_EQ(replay.last.score, watch[line + kDemoFrames - 1].score);
        line += kDemoFrames;
    }
}

// A demo pressed anew in every frame is not the same run as the keyboard holding the
// same keys: held A jumps again on every landing.
TEST(DemoReplay, DemoInputPressesItsButtonsEveryFrame) {
    std::vector<uint8_t> jumping(kDemoFrames, kPadA);
    std::vector<RoutePoint> demo;
    Route_ReplayDemo(0, jumping, &demo);
    int takeoffs = 0;
    for (size_t f = 2; f < 400; ++f)
        takeoffs += demo[f].y < demo[f - 1].y && demo[f - 1].y >= demo[f - 2].y;
    EXPECT_GE(takeoffs, 3);
}

// A narrow search of the first zone's demo: its script compiles, as the build compiles
// it, to exactly the stream's 64 entries with the fixed opening first, a (0, 0) entry
// last and more than 2,000 frames; and it lives through the demo to where its header
// says it ends.
TEST(DemoFinder, AFoundDemoKeepsItsOpeningFillsItsStreamAndLivesToTheEnd) {
    const std::string out = std::string(ZORVAN_BINARY_DIR) + "/tests/demo_found.txt";
    std::remove(out.c_str());
    const run_process::Result run =
        run_process::Execute(std::string(ZORVAN_DEMO) + " 0 64 --beam 1 --opening " +
                             ZORVAN_SOURCE_DIR + "/content/demos/openings/zone0.txt --out " + out);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string text = headless_run::ReadFile(out);
    const std::vector<tools::DemoEntry> entries = tools::Demo_Compile(text, out, 64);
    ASSERT_EQ(entries.size(), 64u);
    EXPECT_EQ(entries[0].buttons, 0x00);
    EXPECT_EQ(entries[0].duration, 0x4A);
    EXPECT_EQ(entries[1].buttons, 0x08);
    EXPECT_EQ(entries[1].duration, 0x61);
    EXPECT_EQ(entries.back().buttons, 0);
    EXPECT_EQ(entries.back().duration, 0);
    EXPECT_GT(tools::Demo_Frames(entries), 2000u);

    std::vector<uint8_t> stream;
    for (const tools::DemoEntry& e : entries)
        stream.insert(stream.end(), {e.buttons, e.duration});
    const DemoReplay replay = Route_ReplayDemo(0, Route_DemoButtons(stream.data(), kDemoFrames));
    EXPECT_FALSE(replay.lost) << "frame " << replay.frames;
    const size_t at = text.find("end at x ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(std::stoi(text.substr(at + 9)), replay.last.x);
    EXPECT_GT(replay.last.x, 1000); // well past the start, at 80
}

TEST(DemoFinder, ReportsNoDemoWithinItsBudgetAndRefusesBadArguments) {
    const run_process::Result none = run_process::Execute(ZORVAN_DEMO " 2 152 --budget 500");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("zorvan-demo: no demo of zone 2 lives to its end within"),
              std::string::npos)
        << none.out;
    for (const char* args : {" 1 64", " 6 64", " 0", " 0 1", " 0 64 --beam 0",
                             " 0 64 --out /nonexistent/d.txt", " 0 64 --opening"}) {
        const run_process::Result bad = run_process::Execute(std::string(ZORVAN_DEMO) + args);
        EXPECT_EQ(bad.status, 2) << args << ": " << bad.out;
    }
    // An opening that does not fit the stream names its file.
    const std::string opening = std::string(ZORVAN_BINARY_DIR) + "/tests/long_opening.txt";
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "R 10\n";
    FILE* file = std::fopen(opening.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    std::fclose(file);
    const run_process::Result full =
        run_process::Execute(std::string(ZORVAN_DEMO) + " 0 8 --opening " + opening);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.out.find(opening + ": an opening of 8 entries"), std::string::npos) << full.out;
}

} // namespace
