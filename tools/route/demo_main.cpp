// zorvan-demo ZONE ENTRIES [--opening FILE] [--out FILE]: searches an attract demo's
// input for the first act of a zone: a stream of exactly ENTRIES entries whose playback
// runs the demo's 1,796 game-loop frames and 60 fade frames without a death, taking the
// hero as far right as it can (and, with --kill-bonus, through enemies on the way).
//
// The demo is entered as the attract cycle starts it and played as its playback plays
// it (route_play.h): every button of an entry is pressed anew in every frame of it. The
// search is a beam over entries in time: positions are kept in buckets of eight frames
// of the demo, at most --beam of them in each (the best by how far right the hero
// stands, at most one for each small square of the act). The buckets are taken in time
// order; each kept position is restored from its snapshot and played on with every
// entry of a small menu of buttons and durations, and the entries that do not lose a
// life are put into the buckets where they end. From the last 256 frames of play on, a
// position is also finished: one last entry held to the end of the fade. The best
// finished demo is written, after it has been compiled as the content build compiles
// it and replayed from the attract cycle.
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
#include "content/demo_script.h"
#include "content/output_file.h"
#include "content/table_source.h"
#include "game/player/player.h"
#include "platform/input.h"
#include "platform/snapshot.h"
#include "route/route_play.h"

namespace {
constexpr uint32_t kBucketFrames = 8;
constexpr uint32_t kEntryFramesMax = 256;
// The demo streams of the attract cycle play longer than their demos.
constexpr uint32_t kStreamFramesMin = 2001;
// Entries of a stream that the search leaves for its end (see RunSearch).
constexpr size_t kKeptBack = 2;

// One entry of the demo: buttons pressed for a number of frames (1 to 256).
struct Step {
    uint8_t buttons;
    uint32_t frames;
};

// The menu: each button set with the durations tried for it. A held A presses again
// every frame, so the hero jumps again as soon as he lands while it lasts.
constexpr uint8_t R = kPadRight, L = kPadLeft, D = kPadDown, A = kPadA;
struct Move {
    uint8_t buttons;
    uint32_t frames[5];
};
constexpr Move kMenu[] = {
    {R, {8, 16, 32, 64, 128}},   // run
    {R | A, {2, 6, 12, 20, 32}}, // a hop, a jump, a high jump, jumps on landing
    {R | D, {4, 16, 48}},        // roll
    {0, {8, 24}},                // let go
    {L, {8, 24}},                // brake, back off
    {D, {8}},                    // duck, or roll on
    {L | A, {12}},               // jump back
    {A, {12}},                   // jump straight up
};

struct Node {
    std::unique_ptr<GameSnapshot> snapshot;
    std::vector<Step> steps;
    uint32_t frame = 0; // demo frames played
    RouteState state{};
    uint32_t hurts = 0; // times the hero was hit
    int64_t score = 0;
};

struct Search {
    uint8_t zone;
    size_t entries;
    std::vector<Step> opening;
    size_t beam;
    uint64_t budget; // frames searched at most
    int kill_bonus;  // pixels of progress that 10 points of score are worth
    int hurt_cost;   // pixels of progress that a hit costs
    bool progress;
};

struct Found {
    bool found = false;
    std::vector<Step> steps;
    RouteState last{};
    uint64_t searched = 0;
    double seconds = 0;
    RouteState furthest{};
};

// How good a position is: how far right the hero stands, with the bonus for the score
// and the cost of the hits; between equals, the faster; between those, the one that used
// fewer entries (at the act's end, one long hold rather than fidgeting).
int64_t Score(const Search& search, const RouteState& s, uint32_t hurts, size_t entries,
              uint32_t start_score) {
    const int64_t points = int64_t(s.score) - start_score;
    const int64_t px =
        int64_t{s.x} + search.kill_bonus * points / 10 - int64_t{search.hurt_cost} * hurts;
    const int speed = s.ground_vel < 0 ? -s.ground_vel : s.ground_vel;
    return (px * 4096 + speed) * 4096 - int64_t(entries);
}

// The square of the act a position stands in, for keeping a bucket varied.
int64_t Square(const RouteState& s) {
    return (int64_t{uint16_t(s.x)} >> 4) << 16 | (uint16_t(s.y) >> 4);
}

// A bucket of positions ending in the same eight frames: at most `beam`, one per square.
struct Bucket {
    std::vector<Node> nodes;

    void Offer(Node&& node, size_t beam) {
        const int64_t square = Square(node.state);
        auto same = std::find_if(nodes.begin(), nodes.end(),
                                 [&](const Node& n) { return Square(n.state) == square; });
        if (same != nodes.end()) {
            if (node.score > same->score) *same = std::move(node);
            return;
        }
        if (nodes.size() < beam) {
            nodes.push_back(std::move(node));
            return;
        }
        auto worst = std::min_element(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
            return a.score < b.score;
        });
        if (node.score > worst->score) *worst = std::move(node);
    }
};

bool Hit(const RouteState& before, const RouteState& after) {
    return after.routine == kPlayerRoutineHurt && before.routine != kPlayerRoutineHurt;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Progress(bool shown, uint32_t frame, int x, uint64_t searched, double seconds) {
    if (!shown) return;
    constexpr uint32_t kWidth = 30;
    const uint32_t filled = std::min(frame * kWidth / kDemoFrames, kWidth);
    std::fprintf(stderr, "\r[%s%s] frame %4u, x %5d, %llu frames searched, %.0f s ",
                 std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
                 unsigned(frame), x, static_cast<unsigned long long>(searched), seconds);
}

// Plays `step` on from the position just restored, `node` being where it started. False
// when a life is lost; the frames played are counted in `searched`.
bool PlayLoopFrames(const Step& step, Node& node, uint64_t& searched) {
    for (uint32_t f = 0; f < step.frames; ++f) {
        const LevelStep next = Route_DemoFrame(step.buttons);
        ++searched;
        ++node.frame;
        const LevelStep expected =
            node.frame < kDemoLoopFrames ? LevelStep::kContinue : LevelStep::kDemoEnd;
        const RouteState state = Route_State();
        if (next != expected || state.routine >= kPlayerRoutineDying) return false;
        node.hurts += Hit(node.state, state);
        node.state = state;
    }
    return true;
}

Found RunSearch(const Search& search) {
    const auto start = std::chrono::steady_clock::now();
    Found out;
    Route_EnterDemo(search.zone);
    const uint32_t start_score = Route_State().score;

    Node root{std::make_unique<GameSnapshot>(), {}, 0, Route_State(), 0, 0};
    for (const Step& step : search.opening)
        if (root.frame + step.frames >= kDemoLoopFrames ||
            !PlayLoopFrames(step, root, out.searched))
            throw tools::ContentError("the opening loses a life or lasts to the demo's end (at "
                                      "frame " +
                                      std::to_string(root.frame) + ")");
    root.steps = search.opening;
    Snapshot_Take(*root.snapshot);
    out.furthest = root.state;

    // Entries the search may use: two of the stream's are kept back, one so that the
    // stream can always be made to play past its minimum length after the demo's end, and
    // one for the (0, 0) entry the stream ends with.
    const size_t open = search.opening.size();
    const size_t free_entries = search.entries - open - kKeptBack;
    const uint32_t first_frame = root.frame;
    // A position may not have used more entries than its share of the demo's time, with
    // a little room: a run of short entries early would leave none for later.
    const size_t slack = std::max<size_t>(2, free_entries / 10);
    auto paced = [&](size_t used, uint32_t frame) {
        const uint64_t share =
            uint64_t(free_entries) * (frame - first_frame) / (kDemoFrames - first_frame);
        return used <= free_entries && used <= share + slack;
    };

    std::vector<Bucket> buckets(kDemoLoopFrames / kBucketFrames + 1);
    const size_t root_bucket = root.frame / kBucketFrames;
    buckets[root_bucket].nodes.push_back(std::move(root));
    int64_t best_final = INT64_MIN;

    for (size_t b = root_bucket; b < buckets.size() && out.searched < search.budget; ++b) {
        std::vector<Node> nodes = std::move(buckets[b].nodes);
        std::sort(nodes.begin(), nodes.end(),
                  [](const Node& x, const Node& y) { return x.score > y.score; });
        for (const Node& node : nodes) {
            if (out.searched >= search.budget) break;
            if (node.state.x > out.furthest.x) out.furthest = node.state;
            const size_t used = node.steps.size() - open;
            // Finishing: one entry to the end of the fade.
            const uint32_t left = kDemoFrames - node.frame;
            if (left <= kEntryFramesMax && used + 1 <= free_entries)
                for (const Move& move : kMenu) {
                    Snapshot_Restore(*node.snapshot);
                    Node end{nullptr, {}, node.frame, node.state, node.hurts, 0};
                    const Step loop{move.buttons, kDemoLoopFrames - node.frame};
                    if (!PlayLoopFrames(loop, end, out.searched)) continue;
                    const std::vector<uint8_t> fade(kDemoFadeFrames, move.buttons);
                    out.searched += kDemoFadeFrames;
                    if (!Route_DemoFade(fade.data())) continue;
                    const RouteState last = Route_State();
                    const int64_t score = Score(search, last, end.hurts, used + 1, start_score);
                    if (score > best_final) {
                        best_final = score;
                        out.found = true;
                        out.steps = node.steps;
                        out.steps.push_back({move.buttons, left});
                        out.last = last;
                    }
                }
            for (const Move& move : kMenu) {
                uint32_t tried = 0;
                for (uint32_t frames : move.frames) {
                    if (frames == 0) break;
                    // Entries of the game loop end before its last frame.
                    frames = std::min(frames, kDemoLoopFrames - 1 - node.frame);
                    if (frames <= tried) break;
                    tried = frames;
                    if (!paced(used + 1, node.frame + frames)) continue;
                    Snapshot_Restore(*node.snapshot);
                    Node child{nullptr, {}, node.frame, node.state, node.hurts, 0};
                    const Step step{move.buttons, frames};
                    if (!PlayLoopFrames(step, child, out.searched)) continue;
                    child.steps = node.steps;
                    child.steps.push_back(step);
                    child.score = Score(search, child.state, child.hurts, used + 1, start_score);
                    child.snapshot = std::make_unique<GameSnapshot>();
                    Snapshot_Take(*child.snapshot);
                    buckets[child.frame / kBucketFrames].Offer(std::move(child), search.beam);
                }
            }
        }
        out.seconds = Since(start);
        Progress(search.progress, uint32_t(b * kBucketFrames), out.furthest.x, out.searched,
                 out.seconds);
    }
    out.seconds = Since(start);
    return out;
}

// The fixed first entries: a demo script, compiled as the content build compiles it. A
// step of one entry's buttons is added behind it and found again, so that every entry of
// the opening is known, also one that looks like the padding of (0, 0) entries.
std::vector<Step> ReadOpening(const std::string& path, size_t entries) {
    constexpr uint8_t kMarkButtons = kPadUp;
    const std::vector<tools::DemoEntry> compiled =
        tools::Demo_Compile(tools::File_Read(path) + "\nU 1\n", path, tools::kDemoMaxEntries);
    size_t count = compiled.size();
    while (count > 0 && compiled[count - 1].buttons != kMarkButtons)
        --count;
    --count; // the mark
    if (count + kKeptBack + 1 > entries)
        tools::Content_Fail(path, "",
                            "an opening of " + std::to_string(count) +
                                " entries leaves no room in a stream of " +
                                std::to_string(entries));
    std::vector<Step> steps;
    for (size_t i = 0; i < count; ++i)
        steps.push_back({compiled[i].buttons, tools::Demo_EntryFrames(i, compiled[i].duration)});
    return steps;
}

std::string ButtonsText(uint8_t buttons) {
    static constexpr struct {
        uint8_t bit;
        char letter;
    } kLetters[] = {{kPadUp, 'U'}, {kPadDown, 'D'}, {kPadLeft, 'L'}, {kPadRight, 'R'},
                    {kPadA, 'A'},  {kPadB, 'B'},    {kPadC, 'C'}};
    std::string text;
    for (const auto& l : kLetters)
        if (buttons & l.bit) text += l.letter;
    return text.empty() ? "-" : text;
}

// The steps with each run of entries of the same buttons after the opening's made one
// entry where it fits into one (256 frames): the same frames, fewer lines.
std::vector<Step> Merged(const std::vector<Step>& steps, size_t opening) {
    std::vector<Step> merged;
    for (const Step& s : steps) {
        if (merged.size() > opening && merged.back().buttons == s.buttons &&
            merged.back().frames + s.frames <= kEntryFramesMax)
            merged.back().frames += s.frames;
        else
            merged.push_back(s);
    }
    return merged;
}

// The steps made to play past the stream's minimum length with its exact entry count:
// when the padding of (0, 0) entries, a frame each, does not reach it, an entry kept
// back holds nothing for as long as it takes. The other keeps a (0, 0) entry at the end.
std::vector<Step> Lengthened(std::vector<Step> steps, size_t entries) {
    uint32_t frames = uint32_t(entries - steps.size());
    for (const Step& s : steps)
        frames += s.frames;
    if (frames < kStreamFramesMin) steps.push_back({0, kStreamFramesMin - frames + 1});
    return steps;
}

std::string DemoText(uint8_t zone, size_t entries, const std::vector<Step>& steps,
                     const DemoReplay& replay, uint32_t stream_frames) {
    char header[640];
    std::snprintf(header, sizeof header,
                  "# Attract demo of zone %u act 0, found by zorvan-demo. One step per line: "
                  "BUTTONS FRAMES.\n"
                  "# U D L R = directions, A B C = buttons, - = nothing held.\n"
                  "# The demo's %u frames (%u of play, %u of fade) end at x %d y %d with %u "
                  "rings and %u points,\n"
                  "# no life lost; the %zu entries play %u frames.\n",
                  unsigned(zone), unsigned(kDemoFrames), unsigned(kDemoLoopFrames),
                  unsigned(kDemoFadeFrames), int(replay.last.x), int(replay.last.y),
                  unsigned(replay.last.rings), unsigned(replay.last.score), entries,
                  unsigned(stream_frames));
    std::string text = header;
    for (const Step& s : steps)
        text += ButtonsText(s.buttons) + " " + std::to_string(s.frames) + "\n";
    return text;
}
} // namespace

int main(int argc, char** argv) {
    return tools::Tool_Main("zorvan-demo", [&] {
        tools::CommandLine cli("zorvan-demo",
                               "zorvan-demo ZONE ENTRIES [--opening FILE] [--out FILE] [--beam N] "
                               "[--budget FRAMES] [--kill-bonus PX] [--hurt-cost PX]");
        cli.Value("opening", "FILE", "a demo script of fixed first entries");
        cli.Value("out", "FILE", "write the demo script here (default: standard output)");
        cli.Number("beam", 1, 4096, "positions kept for every eight frames (default 12)");
        cli.Number("budget", 1, int64_t{1} << 40,
                   "give up after this many frames searched (default 20000000)");
        cli.Number("kill-bonus", 0, 10000,
                   "pixels of progress that 10 points of score (an enemy) are worth (default 100)");
        cli.Number("hurt-cost", 0, 10000, "pixels of progress that a hit costs (default 256)");
        cli.Positional(2, 2);
        if (!cli.Parse(argc, argv)) return 0;
        const auto zone = uint8_t(tools::Cli_ParseInt(cli.Args()[0], 0, 4, "ZONE"));
        if (std::find(std::begin(kDemoZones), std::end(kDemoZones), zone) == std::end(kDemoZones))
            throw tools::UsageError("ZONE: the attract cycle plays demos of zones 0, 2 and 4");
        const auto entries = size_t(tools::Cli_ParseInt(
            cli.Args()[1], int64_t(kKeptBack) + 1, int64_t(tools::kDemoMaxEntries), "ENTRIES"));
        const std::string out_path = cli.Get("out", "");
        std::string error;
        if (!out_path.empty() && !tools::Output_Check(out_path, error))
            throw tools::UsageError("--out: " + error);

        Search search{};
        search.zone = zone;
        search.entries = entries;
        if (cli.Has("opening")) search.opening = ReadOpening(cli.Get("opening"), entries);
        search.beam = size_t(cli.Int("beam", 12));
        search.budget = uint64_t(cli.Int("budget", 20000000));
        search.kill_bonus = int(cli.Int("kill-bonus", 100));
        search.hurt_cost = int(cli.Int("hurt-cost", 256));
        search.progress = isatty(fileno(stderr)) != 0;
        const Found found = RunSearch(search);
        if (search.progress) std::fputc('\n', stderr);
        const double rate = found.seconds > 0 ? double(found.searched) / found.seconds : 0;
        if (!found.found) {
            std::fprintf(stderr,
                         "zorvan-demo: no demo of zone %u lives to its end within %llu frames "
                         "searched (%.1f s); the furthest position reached was x %d y %d\n",
                         unsigned(zone), static_cast<unsigned long long>(found.searched),
                         found.seconds, int(found.furthest.x), int(found.furthest.y));
            return 1;
        }

        // The script as the content build compiles it, replayed from the attract cycle.
        const std::vector<Step> steps =
            Lengthened(Merged(found.steps, search.opening.size()), entries);
        DemoReplay draft{};
        draft.last = found.last;
        std::string text = DemoText(zone, entries, steps, draft, 0);
        const std::vector<tools::DemoEntry> compiled =
            tools::Demo_Compile(text, "the demo found", entries);
        std::vector<uint8_t> stream;
        for (const tools::DemoEntry& e : compiled)
            stream.insert(stream.end(), {e.buttons, e.duration});
        const uint32_t stream_frames = tools::Demo_Frames(compiled);
        const DemoReplay replay =
            Route_ReplayDemo(zone, Route_DemoButtons(stream.data(), kDemoFrames));
        const tools::DemoEntry tail = compiled.back();
        if (tail.buttons != 0 || tail.duration != 0)
            throw tools::ContentError("the demo found does not end in a (0, 0) entry");
        if (replay.lost || stream_frames < kStreamFramesMin || replay.last.x != found.last.x ||
            replay.last.y != found.last.y)
            throw tools::ContentError("the demo found does not replay from the attract cycle "
                                      "(stopped at frame " +
                                      std::to_string(replay.frames) + ")");
        text = DemoText(zone, entries, steps, replay, stream_frames);
        if (out_path.empty())
            std::fputs(text.c_str(), stdout);
        else
            tools::Output_Write(out_path, text);
        std::fprintf(stderr,
                     "zorvan-demo: zone %u: a demo of %zu steps ending at x %d, %u rings, %u "
                     "points, found in %.1f s after %llu frames searched (%.0f frames/s)\n",
                     unsigned(zone), steps.size(), int(replay.last.x), unsigned(replay.last.rings),
                     unsigned(replay.last.score), found.seconds,
                     static_cast<unsigned long long>(found.searched), rate);
        return 0;
    });
}
