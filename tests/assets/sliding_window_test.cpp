// The sliding-window decoder against hand-assembled streams: literals, short and long
// copies, copies that overlap their own output, descriptors reloaded between a
// command's flags, and the end and no-op commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/decomp.h"

namespace {

struct SlidingCase {
    const char* name;
    std::vector<uint8_t> stream;
    std::string output;
};

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

const SlidingCase kCases[] = {
    {"literals then a long copy of distance 3",
     {0x57, 0x00, 'a', 'b', 'c', 0xFD, 0xFC, 0x00, 0x00, 0x00},
     "abcabcabc"},
    {"short copy of 2 from 2 back", {0x83, 0x00, 'a', 'b', 0xFE, 0x00, 0x00, 0x00}, "abab"},
    // Flags 1, 1, 1, then 0, 0 with a = 1, b = 0: four bytes (a counts twice).
    {"short copy count takes a before b",
     {0x27, 0x01, 'a', 'b', 'c', 0xFD, 0x00, 0x00, 0x00},
     "abcabca"},
    {"long copy of distance 1 and C 255 repeats one byte 256 times",
     {0x15, 0x00, 'x', 0xFF, 0xF8, 0xFF, 0x00, 0x00, 0x00},
     Repeat('x', 257)},
    {"C 1 copies nothing", {0x2D, 0x00, 'a', 0xFF, 0xF8, 0x01, 'b', 0x00, 0x00, 0x00}, "ab"},
    // Fourteen literals use flags 0-13; the short copy's leading 0, 0 are flags 14 and
    // 15, so the next descriptor (a = 1, b = 1, then the end) comes before D.
    {"short copy whose count flags are in the next descriptor",
     {0xFF, 0x3F, 'a', 'b', 'c', 'd',  'e',  'f',  'g',  'h',  'i',
      'j',  'k',  'l', 'm', 'n', 0x0B, 0x00, 0xFE, 0x00, 0x00, 0x00},
     "abcdefghijklmnmnmnm"},
    // The long copy's 0, 1 are flags 14 and 15.
    {"long copy whose bytes follow the next descriptor",
     {0xFF, 0xBF, 'a', 'b', 'c',  'd',  'e',  'f',  'g',  'h',  'i', 'j',
      'k',  'l',  'm', 'n', 0x02, 0x00, 0xFD, 0xFC, 0x00, 0x00, 0x00},
     "abcdefghijklmnlmnlmn"},
    {"sixteenth literal's byte follows the next descriptor",
     {0xFF, 0xFF, 'a', 'b', 'c', 'd',  'e',  'f', 'g',  'h',  'i', 'j',
      'k',  'l',  'm', 'n', 'o', 0x02, 0x00, 'p', 0x00, 0x00, 0x00},
     "abcdefghijklmnop"},
};

TEST(SlidingWindow, DecodesHandAssembledStreams) {
    for (const SlidingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out(c.output.size() + 16, 0xA5);
        Decomp_SlidingWindow(c.stream.data(), out.data());
        EXPECT_EQ(std::string(out.begin(), out.begin() + c.output.size()), c.output);
        // Nothing is written past the output.
        for (size_t i = c.output.size(); i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xA5) << "byte " << i;
    }
}

// Builds streams command by command, placing each descriptor where the decoder reads
// it: at the start, and right after the flag that uses up the one before.
class StreamWriter {
  public:
    StreamWriter() { StartDescriptor(); }
    void Literal(uint8_t byte) {
        Flag(1);
        bytes_.push_back(byte);
        output_.push_back(byte);
    }
    void ShortCopy(uint32_t count, uint32_t distance) {
        Flag(0);
        Flag(0);
        Flag((count - 2) >> 1);
        Flag((count - 2) & 1);
        bytes_.push_back(static_cast<uint8_t>(256 - distance));
        Copy(count, distance);
    }
    // n = count - 2 in the high byte for counts 3 to 9, else the count byte C.
    void LongCopy(uint32_t count, uint32_t distance) {
        Flag(0);
        Flag(1);
        uint32_t v = 0x2000 - distance;
        uint32_t n = count <= 9 ? count - 2 : 0;
        bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes_.push_back(static_cast<uint8_t>(((v >> 8) << 3) | n));
        if (n == 0) bytes_.push_back(static_cast<uint8_t>(count - 1));
        Copy(count, distance);
    }
    std::vector<uint8_t> End() {
        Flag(0);
        Flag(1);
        bytes_.insert(bytes_.end(), {0, 0, 0});
        return bytes_;
    }
    const std::vector<uint8_t>& output() const { return output_; }

  private:
    void StartDescriptor() {
        descriptor_at_ = bytes_.size();
        bytes_.push_back(0);
        bytes_.push_back(0);
        flags_ = 0;
    }
    void Flag(uint32_t bit) {
        if (bit) bytes_[descriptor_at_ + flags_ / 8] |= static_cast<uint8_t>(1 << (flags_ % 8));
        if (++flags_ == 16) StartDescriptor();
    }
    void Copy(uint32_t count, uint32_t distance) {
        for (uint32_t i = 0; i < count; ++i)
            output_.push_back(output_[output_.size() - distance]);
    }
    std::vector<uint8_t> bytes_;
    std::vector<uint8_t> output_;
    size_t descriptor_at_ = 0;
    uint32_t flags_ = 0;
};

TEST(SlidingWindow, CopiesReachTheEdgesOfTheWindow) {
    StreamWriter writer;
    for (uint32_t i = 0; i < 8192; ++i)
        writer.Literal(static_cast<uint8_t>((i * 7) ^ (i >> 8)));
    writer.LongCopy(3, 8192);   // the oldest bytes of the window
    writer.ShortCopy(5, 256);   // the farthest short copy
    writer.LongCopy(256, 8192); // the longest copy
    writer.LongCopy(200, 3);    // a long run repeating its own output
    std::vector<uint8_t> stream = writer.End();

    std::vector<uint8_t> out(writer.output().size() + 16, 0xA5);
    Decomp_SlidingWindow(stream.data(), out.data());
    EXPECT_TRUE(std::equal(writer.output().begin(), writer.output().end(), out.begin()));
    for (size_t i = writer.output().size(); i < out.size(); ++i)
        ASSERT_EQ(out[i], 0xA5) << "byte " << i;
}

} // namespace
