// Compiling attract-demo scripts into (button, duration) entries.
#include <gtest/gtest.h>

#include "content/content_error.h"
#include "content/demo_script.h"

namespace {

using tools::DemoEntry;

// Turns demo scripts, lines of held buttons and a frame count, into fixed-length lists of entries
// and checks the bytes, the total length and the error texts. Compile reduces the entries to plain
// pairs of ints so that whole lists can be compared and printed. The other tests call Demo_Compile
// directly, because they need the entries themselves or the exception.
std::vector<std::pair<int, int>> Compile(const std::string& text, size_t entries) {
    std::vector<std::pair<int, int>> out;
    for (const DemoEntry& e : tools::Demo_Compile(text, "demo.txt", entries))
        out.push_back({e.buttons, e.duration});
    return out;
}

TEST(DemoScript, EntriesCountFramesAsThePlaybackDoes) {
    struct Case {
        std::string text;
        size_t entries;
        std::vector<std::pair<int, int>> expected;
    };
    // Button bits add up: R is 0x08 and A is 0x40, so RA is 0x48. Places the script does not fill
    // become {0, 0}, up to the requested number of entries.
    const Case cases[] = {
        // The first entry counts frames, later ones frames - 1.
        {"- 74\nR 98\n", 3, {{0x00, 0x4A}, {0x08, 0x61}, {0, 0}}},
        // 256 frames first is 0; a 300-frame hold later splits into 256 + 44.
        {"RA 256\nL 300\n", 4, {{0x48, 0x00}, {0x04, 0xFF}, {0x04, 0x2B}, {0, 0}}},
        // A first hold of 300: 256 (byte 0), then 44 (byte 43).
        {"D 300 # comment\n\n", 2, {{0x02, 0x00}, {0x02, 0x2B}}},
        {"UDLRABC 1\n", 1, {{0x7F, 0x01}}},
        {"", 2, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compile(c.text, c.entries), c.expected) << c.text;
}

TEST(DemoScript, FramesAddUpIncludingTheTail) {
    std::vector<DemoEntry> e = tools::Demo_Compile("- 74\nR 98\n", "x", 4);
    // The two unused entries hold duration 0, which after the first entry means one frame each,
    // hence the two added ones.
    EXPECT_EQ(tools::Demo_Frames(e), 74u + 98u + 1u + 1u);
}

TEST(DemoScript, FaultsNameTheLine) {
    struct Case {
        std::string text, expected;
        size_t entries;
    };
    // A fault in a line is reported with its number, but running out of entries concerns the whole
    // script and names only the file.
    const Case cases[] = {
        {"- 10\nRS 5\n", "demo.txt: line 2: Start cannot be held", 4},
        {"R 0\n", "demo.txt: line 1: frame count \"0\"", 4},
        {"R ten\n", "demo.txt: line 1: frame count", 4},
        {"Q 4\n", "demo.txt: line 1: unknown button 'Q'", 4},
        {"R\n", "demo.txt: line 1: expected BUTTONS FRAMES", 4},
        {"R 10\nL 10\nR 10\n", "demo.txt: needs 3 entries; the stream holds 2", 2},
    };
    for (const Case& c : cases) {
        try {
            tools::Demo_Compile(c.text, "demo.txt", c.entries);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const tools::ContentError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

} // namespace
