// The windowless host's command line and input script:
//   zorvan-headless [--frames N] [--quit-at F] [--input FILE] [--shot F:FILE.png]...
//                   [--trace FILE] [--watch FILE] [--stats]   (--help prints this synopsis)
// An input script holds one step per line, "COUNT KEYS": KEYS is "-" or a "+"-joined
// list of up down left right a b c start, held for COUNT frames; lines starting with
// "#" and blank lines are skipped. After the last step no key is held.
// --frames N stops after frame N; --quit-at F delivers a quit event at frame F's
// presentation, so the game leaves through its own quit path. --shot F:FILE writes frame
// F's picture as a 398×224 RGB PNG. --trace FILE writes "F MODE HASH" per frame: the
// frame number, GameMode at the frame's presentation as two hex digits, and the
// picture's Headless_HashPicture as 16 hex digits. --watch FILE writes, after a "#" line
// naming the columns, one line per frame F with object slot 0 and the counters as the
// game logic that followed frame F's picture left them (written when frame F + 1 is
// presented, so the last frame of a run has none). --stats reports the speed on stderr.
// Without --frames or --quit-at the game runs until the process is ended. Only frames
// that are traced or shot are drawn; the others skip the pixel work (VDP_PassOverFrame).
#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// One --shot: the picture of frame `frame` goes to `path`.
struct HeadlessShot {
    uint64_t frame;
    std::string path;
};

// One script line: keys (pad bits) held for count frames.
struct HeadlessInputStep {
    uint64_t count;
    uint8_t keys;
};

struct HeadlessOptions {
    uint64_t frames = 0;  // stop after this frame; 0 = no limit
    uint64_t quit_at = 0; // deliver a quit event at this frame's presentation; 0 = never
    std::vector<HeadlessInputStep> input;
    std::vector<HeadlessShot> shots; // in frame order
    std::string trace_path;          // empty = no trace
    std::string watch_path;          // empty = no watch
    bool stats = false;
};

// Where a run stands in its input script.
struct HeadlessInputCursor {
    size_t step = 0;       // current step
    uint64_t step_end = 0; // last frame of the current step; 0 = not started
};

// The keys the script holds in frame (1 = the first frame); frames must not go back.
uint8_t Headless_KeysAt(const std::vector<HeadlessInputStep>& steps, HeadlessInputCursor& cursor,
                        uint64_t frame);

// Parses argv[1..argc-1] and reads the input script it names. On failure returns false
// with one line in error naming the argument, or the script file and line.
bool Headless_ParseArguments(int argc, const char* const* argv, HeadlessOptions& options,
                             std::string& error);
// The KEYS field of a script line for pad bits: "-" or the key names joined by "+".
std::string Headless_KeysText(uint8_t keys);
// Reads an input script; name is used in messages ("NAME:LINE: ...").
bool Headless_ParseInputScript(std::istream& in, const std::string& name,
                               std::vector<HeadlessInputStep>& steps, std::string& error);
