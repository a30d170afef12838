// Sliding-window encoding: at each position the longest earlier match within the
// 8192-byte window (found through hash chains of three-byte prefixes) or, for short
// runs, the best match within 256 bytes; otherwise a literal.
#include "content/sliding_window.h"

#include <algorithm>

namespace tools {
namespace {

constexpr int kWindow = 8192;
constexpr int kMaxCopy = 256;
constexpr int kShortWindow = 256;
constexpr int kShortMax = 5;
constexpr int kChainLimit = 4096;

// Writes flag bits into descriptor words and data bytes between them, keeping the
// order in which the decoder reads them.
class StreamWriter {
  public:
    StreamWriter() { Reserve(); }

    void Flag(int bit) {
        if (bit) out_[descriptor_ + bits_ / 8] |= uint8_t(1 << (bits_ % 8));
        if (++bits_ == 16) Reserve(); // the decoder loads the next descriptor at once
    }
    void Byte(uint8_t b) { out_.push_back(b); }
    std::vector<uint8_t> Take() { return std::move(out_); }

  private:
    void Reserve() {
        descriptor_ = out_.size();
        out_.push_back(0);
        out_.push_back(0);
        bits_ = 0;
    }
    std::vector<uint8_t> out_;
    size_t descriptor_ = 0;
    int bits_ = 0;
};

size_t MatchLength(const std::vector<uint8_t>& data, size_t pos, size_t from, size_t limit) {
    size_t n = 0;
    while (n < limit && data[from + n] == data[pos + n])
        n++;
    return n;
}

} // namespace

std::vector<uint8_t> SlidingWindow_Encode(const std::vector<uint8_t>& data) {
    StreamWriter w;
    const size_t size = data.size();
    std::vector<int> head(1 << 16, -1), prev(size, -1);
    auto hash = [&](size_t p) { return (data[p] << 8 ^ data[p + 1] << 4 ^ data[p + 2]) & 0xFFFF; };
    size_t hashed = 0; // positions below this are in the chains
    auto insert_up_to = [&](size_t end) {
        for (; hashed < end && hashed + 2 < size; hashed++) {
            int h = hash(hashed);
            prev[hashed] = head[size_t(h)];
            head[size_t(h)] = int(hashed);
        }
        hashed = std::max(hashed, end);
    };

    size_t pos = 0;
    while (pos < size) {
        insert_up_to(pos);
        size_t limit = std::min<size_t>(kMaxCopy, size - pos);
        // Short copies: every distance up to 256 for runs of 2..5.
        size_t short_len = 0, short_dist = 0;
        for (size_t d = 1;
             d <= kShortWindow && d <= pos && short_len < std::min<size_t>(kShortMax, limit); d++) {
            size_t n = MatchLength(data, pos, pos - d, std::min<size_t>(kShortMax, limit));
            if (n > short_len) short_len = n, short_dist = d;
        }
        // Long copies: the chain of earlier positions with the same three bytes.
        size_t long_len = 0, long_dist = 0;
        if (limit >= 3) {
            int chain = 0;
            for (int cand = head[size_t(hash(pos))];
                 cand >= 0 && pos - size_t(cand) <= kWindow && chain < kChainLimit;
                 cand = prev[size_t(cand)], chain++) {
                size_t n = MatchLength(data, pos, size_t(cand), limit);
                if (n > long_len) long_len = n, long_dist = pos - size_t(cand);
                if (n == limit) break;
            }
        }
        if (long_len >= 3 && long_len > short_len) {
            uint32_t v = uint32_t(kWindow - long_dist); // 0..0x1FFF
            w.Flag(0);
            w.Flag(1);
            w.Byte(uint8_t(v & 0xFF));
            if (long_len <= 9) {
                w.Byte(uint8_t((v >> 8) << 3 | (long_len - 2)));
            } else {
                w.Byte(uint8_t((v >> 8) << 3));
                w.Byte(uint8_t(long_len - 1));
            }
            pos += long_len;
        } else if (short_len >= 2) {
            size_t code = short_len - 2;
            w.Flag(0);
            w.Flag(0);
            w.Flag(int(code >> 1));
            w.Flag(int(code & 1));
            w.Byte(uint8_t(kShortWindow - short_dist));
            pos += short_len;
        } else {
            w.Flag(1);
            w.Byte(data[pos]);
            pos++;
        }
    }
    w.Flag(0);
    w.Flag(1);
    w.Byte(0);
    w.Byte(0);
    w.Byte(0);
    return w.Take();
}

} // namespace tools
