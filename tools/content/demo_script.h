// Attract-demo input scripts. A script is text, one step per line:
//     BUTTONS FRAMES        e.g. "R 98", "RA 12", "- 74"
// BUTTONS is "-" (nothing held) or letters from U D L R A B C (up, down, left, right and
// the three buttons); FRAMES is how long they are held, 1 or more. '#' starts a
// comment. Start (S) is refused: it would end the demo. A step becomes (button byte,
// duration byte) entries: the stream's first entry counts its frames directly (0 =
// 256), every later entry counts frames - 1, so holds longer than 256 frames are split.
// (0, 0) entries are added until the stream has its exact entry count.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// The playback position is a 16-bit byte offset: a stream holds at most this many
// two-byte entries.
constexpr size_t kDemoMaxEntries = 0x8000;

struct DemoEntry {
    uint8_t buttons;  // pad byte: 7 Start, 6 A, 5 C, 4 B, 3 right, 2 left, 1 down, 0 up
    uint8_t duration; // first entry: frames (0 = 256); later: frames - 1
};

// Compiles the script text (named `file` in messages) into exactly `entry_count`
// entries; fails when the script needs more (without making them) or when
// `entry_count` is past kDemoMaxEntries.
std::vector<DemoEntry> Demo_Compile(const std::string& text, const std::string& file,
                                    size_t entry_count);

// The demo manifest: the streams (each a script compiled to its exact entry count, and
// at least `min_frames` long when that is given) and the 16 entries of DemoTable.
//   { "streams": [ { "name": "DemoStreamA", "source": "zone0.txt", "entries": 64,
//                    "min_frames": 2001 }, ... ],
//     "table": [ "DemoStreamA", ... 16 names ] }
struct DemoStream {
    std::string name;
    std::vector<uint8_t> bytes; // (buttons, duration) pairs
};
struct DemoManifest {
    std::vector<DemoStream> streams;
    std::vector<std::string> table; // 16 stream names
};
class JsonSource;
// Scripts are read relative to the manifest's file; `read` collects them.
DemoManifest Demo_ReadManifest(const JsonSource& source, std::vector<std::string>* read);

// How long entry `index` of a stream lasts as the playback steps through it: the first
// entry its duration byte (0 = 256 frames), every later entry its duration byte + 1.
uint32_t Demo_EntryFrames(size_t index, uint8_t duration);
// The number of frames the entries play for.
uint32_t Demo_Frames(const std::vector<DemoEntry>& entries);

} // namespace tools
