// zorvan-headless as a program: exit status, trace format, determinism, shots that
// match the trace, the scripted quit, and argument and script errors.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {
struct Result {
    int status;
    std::string err;
};

class HeadlessRun : public ::testing::Test {
  protected:
    fs::path dir = headless_run::FreshDir("test-headless");

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
    }

    Result Run(const std::string& args) const {
        const int status = headless_run::Run(dir, args);
        return {status, Read("stderr.txt")};
    }

    std::string Read(const std::string& name) const { return headless_run::ReadFile(dir / name); }

    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

// The trace's hash, computed again from a shot: RGB back to RGBA8888 words (alpha 0xFF),
// FNV-1a over each word's bytes in host order.
uint64_t HashOfPng(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return 0;
    width = int(image.width);
    height = int(image.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return 0;
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        uint32_t word =
            uint32_t(rgb[i]) << 24 | uint32_t(rgb[i + 1]) << 16 | uint32_t(rgb[i + 2]) << 8 | 0xFF;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&word);
        for (int b = 0; b < 4; ++b) {
            hash ^= bytes[b];
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}
} // namespace

TEST_F(HeadlessRun, TraceHasOneLinePerFrameAndRunsRepeatExactly) {
    Write("keys.txt", "# walk right, then jump\n20 right\n\n5 right+c\n3 -\n");
    const std::string args = "--frames 40 --input keys.txt --shot 7:a.png --shot 40:b.png";
    ASSERT_EQ(Run(args + " --trace first.txt").status, 0);
    ASSERT_EQ(Run(args + " --trace second.txt").status, 0);

    std::vector<std::string> trace = Lines("first.txt");
    ASSERT_EQ(trace.size(), 40u);
    const std::regex line("([0-9]+) ([0-9a-f]{2}) ([0-9a-f]{16})");
    for (size_t i = 0; i < trace.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(trace[i], m, line)) << trace[i];
        EXPECT_EQ(std::stoul(m[1]), i + 1);
    }
    EXPECT_EQ(Read("first.txt"), Read("second.txt"));

    for (auto [frame, shot] : {std::pair{7, "a.png"}, std::pair{40, "b.png"}}) {
        int width = 0, height = 0;
        uint64_t hash = HashOfPng(Path(shot), width, height);
        EXPECT_EQ(width, 398);
        EXPECT_EQ(height, 224);
        char expected[17];
        std::snprintf(expected, sizeof(expected), "%016llx", (unsigned long long)hash);
        EXPECT_EQ(trace[frame - 1].substr(trace[frame - 1].size() - 16), expected) << shot;
    }
}

// The logo screen without input lasts 129 frames: a 22-frame fade, 76 animation frames,
// one frame without pad read, then a 30-frame hold that a new Start press ends at once.
// Start given by the script to frame 110 alone is read inside frame 110, so the logo
// leaves after that frame and frame 111 is the first one of the intro (mode 8).
TEST_F(HeadlessRun, ScriptKeysOfAFrameAreWhatThatFramesPadReadSees) {
    Write("start.txt", "109 -\n1 start\n");
    ASSERT_EQ(Run("--frames 140 --trace quiet.txt").status, 0);
    ASSERT_EQ(Run("--frames 140 --input start.txt --trace start.txt.trace").status, 0);
    auto first_intro_frame = [&](const std::string& trace) {
        for (const std::string& line : Lines(trace)) {
            if (line.find(" 08 ") != std::string::npos) return std::stoi(line);
        }
        return 0;
    };
    EXPECT_EQ(first_intro_frame("quiet.txt"), 130);
    EXPECT_EQ(first_intro_frame("start.txt.trace"), 111);
}

TEST_F(HeadlessRun, QuitEventEndsTheGameThroughItsOwnQuitPath) {
    Result r = Run("--quit-at 12 --frames 100 --trace t.txt --stats");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines("t.txt").size(), 12u);
    EXPECT_NE(r.err.find("12 frames"), std::string::npos) << r.err;
}

// An output is replaced only by a complete, checked write: a full device fails the run,
// a device is written in place and never removed, a failed run keeps the old trace and
// leaves no temporary file behind.
TEST_F(HeadlessRun, OutputsAreWrittenWholeOrNotAtAll) {
    Write("t.txt", "old trace\n");
    struct Case {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"--frames 30 --trace /dev/full", 1, "zorvan-headless: --trace: cannot write '/dev/full'"},
        {"--frames 5 --shot 5:/dev/full", 1, "zorvan-headless: --shot /dev/full: cannot write"},
        {"--frames 5 --shot 5:/dev/null --trace /dev/null", 0, ""},
        {"--frames 5 --shot 5:/dev/null --shot 4:no/x.png --trace t.txt", 2, "no/x.png"},
        {"--frames 5 --trace no/t.txt", 2, "--trace: cannot write 'no/t.txt': no folder"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << " -> " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << " -> " << r.err;
        EXPECT_TRUE(fs::is_character_file("/dev/full") && fs::is_character_file("/dev/null"));
        EXPECT_EQ(Read("t.txt"), "old trace\n") << c.args;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"stderr.txt", "t.txt"})) << c.args;
    }
    ASSERT_EQ(Run("--frames 5 --trace t.txt --shot 5:a.png").status, 0);
    EXPECT_EQ(Lines("t.txt").size(), 5u);
    EXPECT_TRUE(fs::exists(dir / "a.png"));
}

TEST_F(HeadlessRun, MalformedArgumentsAndScriptsAreRefusedBeforeRunning) {
    Write("bad_key.txt", "# fine so far\n4 right\n3 right+jump\n");
    Write("bad_count.txt", "0 a\n");
    Write("bad_fields.txt", "\n\n5 a b\n");
    Write("bad_join.txt", "2 a++b\n");
    Write("no_keys.txt", "12\n");
    fs::create_directory(dir / "folder"); // opens like a file, but cannot be read
    struct Case {
        std::string args;
        std::string message; // must appear in the one line on stderr
    } cases[] = {
        {"--frames 0", "--frames"},
        {"--frames 12x", "--frames"},
        {"--frames", "--frames: missing value"},
        {"--quit-at -3", "--quit-at"},
        {"--frames 5 --frames 6", "--frames: given twice"},
        {"--speed 2", "'--speed'"},
        {"--shot 5", "--shot"},
        {"--shot 0:a.png", "--shot"},
        {"--shot 9:", "--shot"},
        {"--frames 10 --shot 11:a.png", "--shot: frame 11"},
        {"--input missing.txt", "missing.txt"},
        {"--frames 3 --input folder", "--input: cannot read 'folder'"},
        {"--input bad_key.txt", "bad_key.txt:3:"},
        {"--input bad_count.txt", "bad_count.txt:1:"},
        {"--input bad_fields.txt", "bad_fields.txt:3:"},
        {"--input bad_join.txt", "bad_join.txt:1:"},
        {"--input no_keys.txt", "no_keys.txt:1:"},
        // Shot paths are checked before the first frame, not when the shot is due.
        {"--frames 3000 --shot 2900:no/such/x.png",
         "--shot: cannot write 'no/such/x.png': no folder"},
        {"--frames 5 --shot 5:folder", "--shot: 'folder' is a directory"},
    };
    for (const Case& c : cases) {
        Result r = Run("--trace t.txt " + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << " -> " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(fs::exists(dir / "t.txt")) << c.args;
    }
}
