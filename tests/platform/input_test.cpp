// The pad bytes: which bits the keys set and how pressed edges follow the reads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fake_host.h"
#include "platform/input.h"

namespace {
struct Read {
    uint8_t keys;    // what the keyboard shows at this read
    uint8_t held;    // PadHeld after it
    uint8_t pressed; // PadPressed after it
};

struct PadCase {
    const char* name;
    std::vector<Read> reads;
};
} // namespace

TEST(Input, HeldAndPressedBytesFollowTheKeysReadEachFrame) {
    const PadCase cases[] = {
        {"right held for three frames", {{0x08, 0x08, 0x08}, {0x08, 0x08, 0}, {0x08, 0x08, 0}}},
        {"A and B together", {{kPadA | kPadB, 0x50, 0x50}}},
        {"left and right together", {{kPadLeft | kPadRight, 0x0C, 0x0C}}},
        {"release and press again", {{0x80, 0x80, 0x80}, {0, 0, 0}, {0x80, 0x80, 0x80}}},
        {"a second button joins", {{0x40, 0x40, 0x40}, {0x60, 0x60, 0x20}, {0x20, 0x20, 0}}},
    };
    fake_host::Installed host;
    for (const PadCase& c : cases) {
        PadHeld = PadPressed = 0;
        Pad2Held = Pad2Pressed = 0x55; // the second pad always reads as nothing pressed
        for (const Read& r : c.reads) {
            fake_host::Keys = r.keys;
            Input_UpdatePads();
            EXPECT_EQ(PadHeld, r.held) << c.name;
            EXPECT_EQ(PadPressed, r.pressed) << c.name;
            EXPECT_EQ(Pad2Held, 0) << c.name;
            EXPECT_EQ(Pad2Pressed, 0) << c.name;
        }
    }
}

// The keyboard by scancode: Enter 40, A 4, D 7, S 22, arrows right 79, left 80,
// down 81, up 82. Every other key is ignored, and any non-zero state byte is a held key.
TEST(Input, KeysFoldIntoThePadByteByScancode) {
    struct Case {
        const char* name;
        std::vector<uint16_t> held; // scancodes down
        uint8_t pad;
    } cases[] = {
        {"Enter", {40}, kPadStart},
        {"A", {4}, kPadA},
        {"D", {7}, kPadC},
        {"S", {22}, kPadB},
        {"right", {79}, kPadRight},
        {"left", {80}, kPadLeft},
        {"down", {81}, kPadDown},
        {"up", {82}, kPadUp},
        {"A and S", {4, 22}, 0x50},
        {"left and right", {79, 80}, 0x0C},
        {"unbound keys: B, W, space, keypad Enter, Z, X, C, Escape, P, F11",
         {5, 26, 44, 88, 29, 27, 6, 41, 19, 68},
         0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        uint8_t state[512] = {};
        for (uint16_t scancode : c.held)
            state[scancode] = 1;
        EXPECT_EQ(Input_FoldKeys(state), c.pad) << c.name;
    }
    uint8_t all[512];
    std::memset(all, 0x80, sizeof(all));
    EXPECT_EQ(Input_FoldKeys(all), 0xFF);
}
