// The sliding-window encoder against the game's decoder: whatever goes in must come out
// of Decomp_SlidingWindow unchanged, without the decoder writing past the output.
#include <gtest/gtest.h>

#include <random>

#include "assets/decomp.h"
#include "content/sliding_window.h"

namespace {

using tools::SlidingWindow_Encode;

// Decodes into a buffer with a guard area behind the expected output.
std::vector<uint8_t> RoundTrip(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> stream = SlidingWindow_Encode(data);
    std::vector<uint8_t> out(data.size() + 512, 0xA5);
    Decomp_SlidingWindow(stream.data(), out.data());
    for (size_t i = data.size(); i < out.size(); i++)
        if (out[i] != 0xA5) ADD_FAILURE() << "decoder wrote past the end at " << i;
    out.resize(data.size());
    return out;
}

std::vector<uint8_t> Random(std::mt19937& rng, size_t size, int alphabet) {
    std::uniform_int_distribution<int> byte(0, alphabet - 1);
    std::vector<uint8_t> v(size);
    for (auto& b : v)
        b = uint8_t(byte(rng));
    return v;
}

TEST(SlidingWindowEncoder, WorstAndEdgeCasesRoundTrip) {
    std::mt19937 rng(7);
    std::vector<uint8_t> distinct(256 * 40);
    for (size_t i = 0; i < distinct.size(); i++)
        distinct[i] = uint8_t(i * 7 + i / 256);
    std::vector<uint8_t> far_repeat = Random(rng, 8192, 256); // a copy exactly 8192 back
    far_repeat.insert(far_repeat.end(), far_repeat.begin(), far_repeat.begin() + 300);
    std::vector<uint8_t> beyond_window = Random(rng, 8193, 256); // 8193 back is out of reach
    beyond_window.insert(beyond_window.end(), beyond_window.begin(), beyond_window.begin() + 300);
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        {0x42},
        {1, 2},
        std::vector<uint8_t>(41984, 0),   // a zone's chunk table, all empty
        std::vector<uint8_t>(1000, 0xFF), // long runs: counts 256 and the remainder
        distinct,                         // no repeats within reach
        Random(rng, 41984, 256),          // incompressible
        far_repeat,
        beyond_window,
    };
    for (size_t i = 0; i < cases.size(); i++)
        EXPECT_EQ(RoundTrip(cases[i]), cases[i]) << "case " << i;
}

TEST(SlidingWindowEncoder, ThousandsOfSeededInputsRoundTrip) {
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> size(0, 700), alphabet(1, 256);
    for (int n = 0; n < 2000; n++) {
        std::vector<uint8_t> data = Random(rng, size_t(size(rng)), n % 3 == 0 ? 2 : alphabet(rng));
        ASSERT_EQ(RoundTrip(data), data) << "seeded case " << n;
    }
}

TEST(SlidingWindowEncoder, DescriptorsStayLittleEndianAndEndTheStream) {
    // "abcabcabc": three literals, one long copy, the end command = five commands,
    // flags 1 1 1 0 1 0 1 in the first descriptor, low byte first.
    std::vector<uint8_t> stream =
        SlidingWindow_Encode({'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c'});
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], 0x57);
    EXPECT_EQ(stream[1], 0x00);
    EXPECT_EQ(std::vector<uint8_t>(stream.end() - 3, stream.end()),
              (std::vector<uint8_t>{0, 0, 0}));
}

} // namespace
