// The input script reader and the keys it gives each frame.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/headless_options.h"
#include "platform/input.h"

namespace {
// A failed parse is recorded with the reader's message but does not stop the test, since gtest's
// ASSERT macros need a void function.
std::vector<HeadlessInputStep> Parse(const std::string& text) {
    std::istringstream in(text);
    std::vector<HeadlessInputStep> steps;
    std::string error;
    EXPECT_TRUE(Headless_ParseInputScript(in, "s.txt", steps, error)) << error;
    return steps;
}
} // namespace

TEST(InputScript, KeyNamesGiveTheirPadBits) {
    struct Case {
        const char* keys;
        uint8_t bits;
    } cases[] = {
        {"-", 0},           {"up", kPadUp},       {"down", kPadDown},
        {"left", kPadLeft}, {"right", kPadRight}, {"a", 0x40},
        {"b", 0x10},        {"c", 0x20},          {"start", 0x80},
        {"a+start", 0xC0},  {"left+right", 0x0C},
    };
    for (const Case& c : cases) {
        // The case "a+start" becomes the script line "3 a+start", whose keys combine as 0x40 |
        // 0x80 = 0xC0.
        std::vector<HeadlessInputStep> steps = Parse(std::string("3 ") + c.keys + "\n");
        // Ends the test before steps[0] would index an empty vector.
        ASSERT_EQ(steps.size(), 1u) << c.keys;
        EXPECT_EQ(steps[0].count, 3u);
        EXPECT_EQ(steps[0].keys, c.bits) << c.keys;
    }
}

TEST(InputScript, StepsHoldTheirKeysForTheirFramesThenNothing) {
    std::vector<HeadlessInputStep> steps =
        Parse("# a comment\n2 right\n\n  # indented comment\n1 -\r\n3 a+start\n");
    // Indexed by frame number from 1, so entry 0 is never compared. Steps of 2, 1 and 3 frames
    // cover frames 1-2, 3 and 4-6; frames 7 and 8 lie past the end.
    const uint8_t expected[] = {0, 0x08, 0x08, 0, 0xC0, 0xC0, 0xC0, 0, 0};
    HeadlessInputCursor cursor;
    for (uint64_t frame = 1; frame < std::size(expected); ++frame) {
        EXPECT_EQ(Headless_KeysAt(steps, cursor, frame), expected[frame]) << frame;
    }
    // Frames skipped by the reader (no pad read in them) do not shift the script.
    HeadlessInputCursor skipping;
    // The fresh cursor's first request must pass over 2 + 1 frames to land in the third step.
    EXPECT_EQ(Headless_KeysAt(steps, skipping, 5), 0xC0);
    EXPECT_EQ(Headless_KeysAt(steps, skipping, 8), 0);
    HeadlessInputCursor empty;
    EXPECT_EQ(Headless_KeysAt({}, empty, 1), 0);
}
