// The logo screen and the intro scene end to end through zorvan-headless from power-on:
// which game mode each frame belongs to, how Start shortens each screen, that runs
// repeat exactly, that the hand-over frames show what they should, and a few golden
// pictures.
//
// Golden pictures: the hashes live in kGoldens below, the pictures beside them in
// tests/golden/screens/ for people to look at. A mismatch writes the actual picture as
// <name>.actual.png next to the expected one. To rebaseline after a deliberate change,
// run the test with ZORVAN_REBASELINE=1: it rewrites the golden PNGs and prints the new
// table to paste here.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLogoFrames = 22 + 76 + 1 + 30;               // fade-out, animation, one wait, hold
constexpr int kIntroFrames = 22 + 22 + 512;                 // fade-out, fade-in, the scene
constexpr int kIntroFirst = kLogoFrames + 1;                // 130
constexpr int kTitleFirst = kLogoFrames + kIntroFrames + 1; // 686

using headless_run::TraceLine;

class ScreensFlow : public ::testing::Test {
  protected:
    fs::path dir = headless_run::FreshDir("test-screens");

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // Runs the game for `frames` frames with the given input script; returns the trace,
    // index f - 1 for frame f.
    std::vector<TraceLine> Run(int frames, const std::string& script, const std::string& extra = "",
                               const std::string& name = "trace.txt") const {
        std::ofstream(dir / "keys.txt") << script;
        const std::string args = "--frames " + std::to_string(frames) +
                                 " --input keys.txt --trace " + name + " " + extra;
        EXPECT_EQ(headless_run::Run(dir, args), 0) << args;
        std::vector<TraceLine> trace = headless_run::ReadTrace(dir / name);
        EXPECT_EQ(trace.size(), static_cast<size_t>(frames));
        return trace;
    }

    std::string Read(const std::string& name) const { return headless_run::ReadFile(dir / name); }
};

// First frame (1-based) at or after `from` whose mode differs from the mode at `from`.
int ModeChange(const std::vector<TraceLine>& t, int from) {
    for (size_t f = static_cast<size_t>(from); f < t.size(); f++)
        if (t[f].mode != t[static_cast<size_t>(from) - 1].mode) return static_cast<int>(f) + 1;
    return -1;
}

// The hash of a picture in which every pixel is white (RGBA 0xFFFFFFFF), as the trace
// computes it: FNV-1a over the bytes of every pixel word.
std::string WhitePictureHash() {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < 398 * 224 * 4; i++) {
        hash ^= 0xFF;
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct Golden {
    const char* name;
    int frame;
    const char* hash;
};

// Frames from power-on with no input.
const Golden kGoldens[] = {
    {"logo_sweep", 50, "f7d2914dcf031d7d"},    {"logo_settled", 129, "870f704ad7c27d1e"},
    {"intro_leap", 280, "f614716ecca01928"},   {"intro_impact", 373, "d4e1abb015be1460"},
    {"intro_banner", 400, "4e479a7c8a6d4e1c"}, {"intro_runner", 480, "21a9dd3a11dceb04"},
};

} // namespace

TEST_F(ScreensFlow, PowerOnRunsLogoThenIntroThenTitleAndRepeatsExactly) {
    std::vector<TraceLine> t = Run(kTitleFirst + 5, "");
    ASSERT_EQ(t.size(), static_cast<size_t>(kTitleFirst + 5));
    for (int f = 1; f <= kLogoFrames; f++)
        ASSERT_EQ(t[f - 1].mode, 0) << "frame " << f;
    for (int f = kIntroFirst; f < kTitleFirst; f++)
        ASSERT_EQ(t[f - 1].mode, 8) << "frame " << f;
    EXPECT_EQ(t[kTitleFirst - 1].mode, 1);

    std::vector<TraceLine> again = Run(kTitleFirst + 5, "", "", "again.txt");
    EXPECT_EQ(Read("trace.txt"), Read("again.txt"));

    // Palette 0 is all white, so the logo starts as a white picture, and the sweep
    // leaves the strip white again before the settle rows colour the picture.
    const std::string white = WhitePictureHash();
    EXPECT_EQ(t[24 - 1].hash, white);
    EXPECT_NE(t[25 - 1].hash, white); // the band's first colour
    EXPECT_EQ(t[74 - 1].hash, white);
    EXPECT_EQ(t[79 - 1].hash, white);
    EXPECT_NE(t[80 - 1].hash, white); // the first settle row
    // The last settle row shows from frame 95; the hold keeps it to the last logo frame.
    EXPECT_NE(t[94 - 1].hash, t[95 - 1].hash);
    for (int f = 95; f <= kLogoFrames; f++)
        ASSERT_EQ(t[f - 1].hash, t[kLogoFrames - 1].hash) << f;
    // The sweep moves every frame.
    for (int f = 26; f < 74; f++)
        ASSERT_NE(t[f - 1].hash, t[f - 2].hash) << f;
    // The intro's first pictures still show the settled logo (a fade step shows two
    // frames after it is taken); the fade-out reaches black on frame 152, where the
    // intro's fade-in starts from black.
    EXPECT_EQ(t[kIntroFirst - 1].hash, t[kLogoFrames - 1].hash);
    EXPECT_NE(t[kIntroFirst + 1 - 1].hash, t[kIntroFirst + 2 - 1].hash);
    EXPECT_NE(t[151 - 1].hash, t[152 - 1].hash);
    EXPECT_EQ(t[152 - 1].hash, t[153 - 1].hash);
    EXPECT_NE(t[153 - 1].hash, t[154 - 1].hash);
}

TEST_F(ScreensFlow, StartShortensEachScreenOnlyWhenItIsLookedAt) {
    struct Case {
        const char* script;
        int intro_first; // first frame of mode 8
        int title_first; // first frame of mode 1
    } cases[] = {
        // Ignored during the logo's colour animation and during the intro's fades.
        {"50 -\n1 start\n", kIntroFirst, kTitleFirst},
        {"150 -\n1 start\n", kIntroFirst, kTitleFirst},
        // During the logo's hold: the intro starts on the next frame.
        {"109 -\n1 start\n", 111, 111 + kIntroFrames},
        {"99 -\n1 start\n", 101, 101 + kIntroFrames},
        // During the intro's loop: the title starts on the next frame.
        {"299 -\n1 start\n", kIntroFirst, 301},
        // Held from power-on: only its first press counts, and that comes too early.
        {"800 start\n", kIntroFirst, kTitleFirst},
        // Every other button, during the logo's hold and the intro's loop: only Start counts.
        {"109 -\n1 a+b+c+up+down+left+right\n189 -\n1 a+b+c+up+down+left+right\n", kIntroFirst,
         kTitleFirst},
    };
    for (const auto& c : cases) {
        std::vector<TraceLine> t = Run(kTitleFirst + 2, c.script);
        EXPECT_EQ(ModeChange(t, 1), c.intro_first) << c.script;
        EXPECT_EQ(ModeChange(t, c.intro_first), c.title_first) << c.script;
        EXPECT_EQ(t[c.title_first - 1].mode, 1) << c.script;
    }
}

TEST_F(ScreensFlow, GoldenPictures) {
    std::string shots;
    for (const Golden& g : kGoldens)
        shots += " --shot " + std::to_string(g.frame) + ":" + g.name + ".png";
    std::vector<TraceLine> t = Run(kGoldens[std::size(kGoldens) - 1].frame, "", shots);
    const fs::path golden = fs::path(ZORVAN_SOURCE_DIR) / "tests" / "golden" / "screens";
    const bool rebaseline = std::getenv("ZORVAN_REBASELINE") != nullptr;
    fs::create_directories(golden);
    for (const Golden& g : kGoldens) {
        const std::string& actual = t[static_cast<size_t>(g.frame) - 1].hash;
        fs::path shot = dir / (std::string(g.name) + ".png");
        if (rebaseline) {
            fs::copy_file(shot, golden / shot.filename(), fs::copy_options::overwrite_existing);
            std::printf("    {\"%s\", %d, \"%s\"},\n", g.name, g.frame, actual.c_str());
            continue;
        }
        EXPECT_EQ(actual, g.hash) << g.name << " at frame " << g.frame;
        const fs::path actual_png = golden / (std::string(g.name) + ".actual.png");
        if (actual != g.hash)
            fs::copy_file(shot, actual_png, fs::copy_options::overwrite_existing);
        else
            fs::remove(actual_png);
    }
}
