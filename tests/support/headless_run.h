// Tests that run zorvan-headless as a program: each test gets a fresh folder of its own
// under the build tree, runs the program inside it and reads back what it wrote.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace headless_run {

// <build>/<group>/<name of the running test>, emptied and created.
std::filesystem::path FreshDir(const std::string& group);

// Runs zorvan-headless with args in dir; standard output is dropped, standard error
// goes to dir/stderr.txt. The exit status, or -1 when the program did not exit.
int Run(const std::filesystem::path& dir, const std::string& args);

// The whole of a file (empty when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);

struct TraceLine {
    int frame;
    int mode;
    std::string hash;
};
// A trace file's lines: frame, GameMode (two hex digits) and picture hash.
std::vector<TraceLine> ReadTrace(const std::filesystem::path& file);

// One --watch line: slot 0 and the counters after a frame's game logic.
struct WatchLine {
    int64_t frame, mode, zone_act, routine, x, y, x_sub, y_sub, x_vel, y_vel, ground_vel, angle,
        status, anim, mapping_frame, rings, score, lives;
};
// A watch file's lines after its "#" header; header gets the first line.
std::vector<WatchLine> ReadWatch(const std::filesystem::path& file, std::string* header = nullptr);

} // namespace headless_run
