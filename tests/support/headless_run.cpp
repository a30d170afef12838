/*
 * Gives a test its own folder, runs the headless program there through the shell and parses the
 * text files it leaves. FreshDir comes first, since Run changes into that folder and relative
 * names in args resolve there. A file that cannot be opened yields empty results rather than an
 * error, so callers should check the sizes.
 */
#include "headless_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace headless_run {

std::filesystem::path FreshDir(const std::string& group) {
    // Valid only while a test is running. The suite name is not part of the path, so tests sharing
    // group and name share a folder.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    for (char& c : name)
        if (c == '/') c = '_'; // parameterised tests
    const std::filesystem::path dir = std::filesystem::path(ZORVAN_BINARY_DIR) / group / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

int Run(const std::filesystem::path& dir, const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" ZORVAN_HEADLESS "' " + args + " > /dev/null 2> stderr.txt";
    // The result is a wait status, so exit code 3 arrives as 768 on Linux and must be unpacked.
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<TraceLine> ReadTrace(const std::filesystem::path& file) {
    std::vector<TraceLine> trace;
    std::ifstream in(file);
    int frame;
    std::string mode, hash;
    while (in >> frame >> mode >> hash)
        trace.push_back({frame, std::stoi(mode, nullptr, 16), hash});
    return trace;
}

std::vector<WatchLine> ReadWatch(const std::filesystem::path& file, std::string* header) {
    std::vector<WatchLine> watch;
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    if (header != nullptr) *header = first;
    for (std::string text; std::getline(in, text);) {
        std::istringstream line(text);
        WatchLine w{};
        line >> w.frame >> w.mode >> w.zone_act >> w.routine >> w.x >> w.y >> w.x_sub >> w.y_sub >>
            w.x_vel >> w.y_vel >> w.ground_vel >> w.angle >> w.status >> w.anim >>
            w.mapping_frame >> w.rings >> w.score >> w.lives;
        // Reading one more word must fail, so both short and overlong lines fail the test.
        std::string rest;
        EXPECT_TRUE(line && !(line >> rest)) << file << ": not 18 numbers: " << text;
        watch.push_back(w);
    }
    return watch;
}

} // namespace headless_run
