// zorvan-route ZONE ACT [--out FILE]: searches for pad input that takes the hero from the
// act's start to its end without losing a life.
//
// A beam search over short segments of held buttons. Every round, each kept position is
// restored from its snapshot (game RAM and the VDP, taken between two game-loop frames)
// and played on with each segment of the menu; a segment that loses a life is dropped,
// the others are scored by how far right the hero got, and the best of them are kept, at
// most one for each small square of the act (so the beam holds several ways on, not one
// way many times). The first segment to reach the end gives the route, which is replayed
// from the act's start before it is written, so a stored route is known to replay.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/command_line.h"
#include "content/content_error.h"
#include "content/output_file.h"
#include "game/level/camera.h"
#include "platform/input.h"
#include "platform/snapshot.h"
#include "route/route_play.h"

namespace {
constexpr int kSegmentFrames = 10;

// One segment: `first` held for its first `split` frames, then `then`.
struct Segment {
    uint8_t first, then;
    int split;
};
constexpr uint8_t R = kPadRight, L = kPadLeft, D = kPadDown, A = kPadA;
constexpr Segment kMenu[] = {
    {R, R, kSegmentFrames},         // run
    {R | A, R | A, kSegmentFrames}, // a full jump (A held on stays one press)
    {R | A, R, 3},                  // a short hop
    {R | D, R | D, kSegmentFrames}, // roll
    {0, 0, kSegmentFrames},         // let go
    {L, L, kSegmentFrames},         // back off
    {L | A, L | A, kSegmentFrames}, // jump back
    {A, A, kSegmentFrames},         // jump straight up
};

struct Node {
    std::unique_ptr<GameSnapshot> snapshot;
    std::vector<uint8_t> frames; // keys of every frame so far
    RouteState state;
    int64_t score;
};

int64_t Score(const RouteState& s) {
    const int speed = s.x_vel < 0 ? -s.x_vel : s.x_vel;
    return int64_t{s.x} * 4096 + speed;
}

// The square of the act a node stands in, for keeping the beam varied.
int64_t Square(const RouteState& s) {
    return (int64_t{uint16_t(s.x)} >> 4) << 16 | (uint16_t(s.y) >> 4);
}

void Progress(bool shown, int x, int end, uint64_t searched, double seconds) {
    if (!shown) return;
    constexpr int kWidth = 30;
    const int filled = end > 0 ? std::clamp(x * kWidth / end, 0, kWidth) : 0;
    std::fprintf(stderr, "\r[%s%s] x %5d of %5d, %llu frames searched, %.0f s ",
                 std::string(size_t(filled), '#').c_str(),
                 std::string(size_t(kWidth - filled), '.').c_str(), x, end,
                 static_cast<unsigned long long>(searched), seconds);
}

struct Search {
    uint16_t zone_act;
    size_t beam;
    uint64_t budget;     // frames searched at most
    uint64_t max_frames; // route length at most
    bool progress;
};

struct Found {
    bool found = false;
    std::vector<uint8_t> frames;
    uint64_t searched = 0;
    double seconds = 0;
    RouteState furthest{};
};

Found RunSearch(const Search& search) {
    const auto start = std::chrono::steady_clock::now();
    Found out;
    Route_EnterAct(search.zone_act);
    const int end = Route_EndX();
    std::vector<Node> beam;
    beam.push_back({std::make_unique<GameSnapshot>(), {}, Route_State(), 0});
    Snapshot_Take(*beam[0].snapshot);
    out.furthest = beam[0].state;

    while (!beam.empty() && out.searched < search.budget) {
        std::vector<Node> children;
        for (const Node& node : beam) {
            if (node.frames.size() + kSegmentFrames > search.max_frames) continue;
            for (const Segment& segment : kMenu) {
                Snapshot_Restore(*node.snapshot);
                std::vector<uint8_t> frames = node.frames;
                bool lost = false, reached = false;
                for (int f = 0; f < kSegmentFrames && !lost && !reached; ++f) {
                    const uint8_t keys = f < segment.split ? segment.first : segment.then;
                    frames.push_back(keys);
                    ++out.searched;
                    lost = Route_Lost(Route_Frame(keys));
                    reached = !lost && Route_AtEnd();
                }
                if (lost) continue;
                const RouteState state = Route_State();
                if (reached) {
                    out.found = true;
                    out.frames = std::move(frames);
                    out.furthest = state;
                    out.seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                            .count();
                    return out;
                }
                Node child{std::make_unique<GameSnapshot>(), std::move(frames), state,
                           Score(state)};
                Snapshot_Take(*child.snapshot);
                children.push_back(std::move(child));
            }
        }
        std::sort(children.begin(), children.end(),
                  [](const Node& a, const Node& b) { return a.score > b.score; });
        beam.clear();
        std::map<int64_t, bool> taken;
        for (Node& child : children) {
            if (beam.size() == search.beam) break;
            if (!taken.emplace(Square(child.state), true).second) continue;
            beam.push_back(std::move(child));
        }
        if (!beam.empty() && beam[0].state.x > out.furthest.x) out.furthest = beam[0].state;
        out.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Progress(search.progress, out.furthest.x, end, out.searched, out.seconds);
    }
    return out;
}
} // namespace

int main(int argc, char** argv) {
    return tools::Tool_Main("zorvan-route", [&] {
        tools::CommandLine cli("zorvan-route",
                               "zorvan-route ZONE ACT [--out FILE] [--beam N] [--budget FRAMES] "
                               "[--max-frames N]");
        cli.Value("out", "FILE", "write the route here (default: standard output)");
        cli.Number("beam", 1, 4096, "positions kept each round (default 48)");
        cli.Number("budget", 1, int64_t{1} << 40,
                   "give up after this many game-loop frames searched (default 20000000)");
        cli.Number("max-frames", 1, 1000000, "longest route, in frames (default 36000)");
        cli.Positional(2, 2);
        if (!cli.Parse(argc, argv)) return 0;
        const auto zone = uint16_t(tools::Cli_ParseInt(cli.Args()[0], 0, 5, "ZONE"));
        const auto act = uint16_t(tools::Cli_ParseInt(cli.Args()[1], 0, zone == 1 ? 3 : 2, "ACT"));
        const std::string out_path = cli.Get("out", "");
        std::string error;
        if (!out_path.empty() && !tools::Output_Check(out_path, error))
            throw tools::UsageError("--out: " + error);

        Search search{};
        search.zone_act = uint16_t(zone << 8 | act);
        search.beam = size_t(cli.Int("beam", 48));
        search.budget = uint64_t(cli.Int("budget", 20000000));
        search.max_frames = uint64_t(cli.Int("max-frames", 36000));
        search.progress = isatty(fileno(stderr)) != 0;
        const Found found = RunSearch(search);
        if (search.progress) std::fputc('\n', stderr);
        const double rate = found.seconds > 0 ? double(found.searched) / found.seconds : 0;
        if (!found.found) {
            std::fprintf(stderr,
                         "zorvan-route: no route to the end of zone %u act %u within %llu frames "
                         "searched (%.1f s); the furthest position reached was x %d y %d\n",
                         unsigned(zone), unsigned(act),
                         static_cast<unsigned long long>(found.searched), found.seconds,
                         int(found.furthest.x), int(found.furthest.y));
            return 1;
        }
        // The route must play the same from the act's start as it did from snapshots.
        const std::vector<HeadlessInputStep> steps = Route_Steps(found.frames);
        const RouteReplay replay = Route_Replay(search.zone_act, steps);
        if (!replay.reached || replay.lost)
            throw tools::ContentError("the route found does not replay from the "
                                      "act's start (stopped at frame " +
                                      std::to_string(replay.frames) + ")");
        const std::string text = Route_Format(search.zone_act, steps, replay);
        if (out_path.empty())
            std::fputs(text.c_str(), stdout);
        else
            tools::Output_Write(out_path, text);
        std::fprintf(stderr,
                     "zorvan-route: zone %u act %u: a route of %llu frames, %u rings, found in "
                     "%.1f s after %llu frames searched (%.0f frames/s)\n",
                     unsigned(zone), unsigned(act), static_cast<unsigned long long>(replay.frames),
                     unsigned(replay.last.rings), found.seconds,
                     static_cast<unsigned long long>(found.searched), rate);
        return 0;
    });
}
