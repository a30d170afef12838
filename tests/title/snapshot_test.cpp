// Snapshots of the whole machine taken between two title frames: restored, the run goes
// on picture for picture as it first did, through the phase change and into the demo
// choice; and a run from a second power-on repeats the first.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/screens/title.h"
#include "platform/game_main.h"
#include "platform/input.h"
#include "platform/snapshot.h"
#include "vdp/vdp.h"

#include "support/scripted_host.h"

namespace {

// FNV-1a over the visible picture.
uint64_t PictureHash() {
    uint64_t h = 0xCBF29CE484222325u;
    for (int y = 0; y < vdp::kScreenHeight; ++y) {
        for (int x = vdp::kMargin; x < vdp::kMargin + vdp::kScreenWidth; ++x) {
            h ^= Vdp.frame_buffer[y][x];
            h *= 0x100000001B3u;
        }
    }
    return h;
}

// What a title run showed from some frame on, and how it ended.
struct TitleRun {
    std::vector<uint64_t> pictures; // by frame, counted from the host's frame 1
    uint8_t mode = 0;
    uint16_t zone_act = 0;
    uint8_t demo_counter = 0;

    void Record() {
        ScriptedHost::on_present = [this](int frame) {
            pictures.resize(size_t(frame));
            pictures[size_t(frame) - 1] = PictureHash();
        };
    }
    void Finish() {
        mode = GameMode;
        zone_act = ZoneAct;
        demo_counter = DemoCounter;
    }
};

struct Case {
    const char* name;
    std::vector<int> presses;        // frames that see Start
    std::vector<int> restore_frames; // snapshots after these title frames
};

TEST(Snapshot, RestoredTitleRunsOnPictureForPicture) {
    const Case cases[] = {
        // Through phase 1 (376 frames), phase 2 (30) and the demo choice.
        {"time-out", {}, {1, 37, 200, 375, 376, 377, 400}},
        // Start in phase 2 begins a game.
        {"start in the tail", {88 + 390}, {10, 380, 389}},
    };
    auto snapshot = std::make_unique<GameSnapshot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int restore_at : c.restore_frames) {
            SCOPED_TRACE(restore_at);
            ScriptedHost host;
            ScriptedHost::start_frames = c.presses;
            TitleRun first;
            first.Record();
            Title_Enter();
            int host_frame_at_snapshot = 0;
            for (int n = 1; Title_Frame(); ++n) {
                if (n == restore_at) {
                    Snapshot_Take(*snapshot);
                    host_frame_at_snapshot = ScriptedHost::frame;
                }
            }
            first.Finish();
            ASSERT_NE(host_frame_at_snapshot, 0) << "the run ended before the snapshot";

            Snapshot_Restore(*snapshot);
            ScriptedHost::frame = host_frame_at_snapshot;
            TitleRun again;
            again.pictures.assign(first.pictures.begin(),
                                  first.pictures.begin() + host_frame_at_snapshot);
            again.Record();
            while (Title_Frame()) {
            }
            again.Finish();
            ASSERT_EQ(again.pictures.size(), first.pictures.size());
            for (size_t f = size_t(host_frame_at_snapshot); f < first.pictures.size(); ++f)
                ASSERT_EQ(again.pictures[f], first.pictures[f]) << "frame " << f + 1;
            EXPECT_EQ(again.mode, first.mode);
            EXPECT_EQ(again.zone_act, first.zone_act);
            EXPECT_EQ(again.demo_counter, first.demo_counter);
        }
    }
}

TEST(Snapshot, ASecondPowerOnRepeatsTheFirstRun) {
    TitleRun runs[2];
    for (TitleRun& run : runs) {
        ScriptedHost host; // power-on
        run.Record();
        Title_Main();
        run.Finish();
        ScriptedHost::on_present = nullptr;
    }
    EXPECT_EQ(runs[1].pictures, runs[0].pictures);
    EXPECT_EQ(runs[1].mode, runs[0].mode);
    EXPECT_EQ(runs[1].demo_counter, runs[0].demo_counter);
}

} // namespace
