// Tile-art encoding. The pixel rows (XORed in XOR mode) are read as one sequence of
// nibbles and cut into runs of at most 8 equal pixels. The runs that are frequent
// enough get codes: a Huffman code over the most frequent symbols, limited to 8 bits
// and to the 252 of the 256 eight-bit prefixes that are not escapes (0xFC..0xFF); codes
// are then handed out canonically, shortest first, from 0 upward, so the last code ends
// below the escape prefixes. The number of coded symbols is chosen by trying each.
#include "content/tile_art.h"

#include <algorithm>
#include <array>
#include <queue>

#include "content/content_error.h"

namespace tools {
namespace {

constexpr int kSymbols = 128;     // (run length - 1) << 4 | colour
constexpr int kPrefixSpace = 252; // eight-bit table entries open to codes
constexpr int kEscapeBits = 13;   // six 1-bits, then seven bits of run and colour

std::vector<uint8_t> Runs(const std::vector<Pattern>& patterns, bool xor_mode) {
    std::vector<uint8_t> symbols;
    uint32_t prev = 0;
    int colour = -1, length = 0;
    auto flush = [&] {
        if (length) symbols.push_back(uint8_t((length - 1) << 4 | colour));
        length = 0;
    };
    for (const Pattern& p : patterns)
        for (int y = 0; y < 8; y++) {
            uint32_t row = uint32_t(p[size_t(y * 4)]) << 24 | uint32_t(p[size_t(y * 4 + 1)]) << 16 |
                           uint32_t(p[size_t(y * 4 + 2)]) << 8 | p[size_t(y * 4 + 3)];
            uint32_t stored = xor_mode ? row ^ prev : row;
            prev = row;
            for (int x = 0; x < 8; x++) {
                int nibble = int(stored >> (28 - 4 * x)) & 15;
                if (nibble != colour || length == 8) {
                    flush();
                    colour = nibble;
                }
                length++;
            }
        }
    flush();
    return symbols;
}

// Huffman code lengths for the given weights (all > 0), then fitted into 1..8 bits and
// the open prefix space by lengthening the cheapest codes, and improved by shortening
// the most frequent ones where space is left.
std::vector<int> FittedLengths(const std::vector<uint64_t>& weights) {
    size_t n = weights.size();
    std::vector<int> lengths(n, 1);
    if (n > 1) {
        // Nodes: leaves 0..n-1, internal nodes after; parent links give the depths.
        std::vector<int> parent(2 * n, -1);
        using Item = std::pair<uint64_t, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        for (size_t i = 0; i < n; i++)
            queue.push({weights[i], int(i)});
        int next = int(n);
        while (queue.size() > 1) {
            Item a = queue.top();
            queue.pop();
            Item b = queue.top();
            queue.pop();
            parent[size_t(a.second)] = parent[size_t(b.second)] = next;
            queue.push({a.first + b.first, next++});
        }
        for (size_t i = 0; i < n; i++) {
            int depth = 0;
            for (int node = int(i); parent[size_t(node)] >= 0; node = parent[size_t(node)])
                depth++;
            lengths[i] = std::clamp(depth, 1, 8);
        }
    }
    int used = 0;
    for (int l : lengths)
        used += 1 << (8 - l);
    while (used > kPrefixSpace) {
        size_t best = n;
        for (size_t i = 0; i < n; i++)
            if (lengths[i] < 8 && (best == n || weights[i] < weights[best])) best = i;
        used -= 1 << (8 - lengths[best] - 1);
        lengths[best]++;
    }
    for (;;) {
        size_t best = n;
        for (size_t i = 0; i < n; i++)
            if (lengths[i] > 1 && used + (1 << (8 - lengths[i])) <= kPrefixSpace &&
                (best == n || weights[i] > weights[best]))
                best = i;
        if (best == n) break;
        used += 1 << (8 - lengths[best]);
        lengths[best]--;
    }
    return lengths;
}

uint64_t Cost(const std::vector<uint64_t>& weights, const std::vector<int>& lengths,
              uint64_t escaped) {
    uint64_t bits = escaped * kEscapeBits;
    for (size_t i = 0; i < weights.size(); i++)
        bits += weights[i] * uint64_t(lengths[i]);
    // Each code costs two bytes of definition (plus colour bytes, ignored here).
    return bits + 16 * weights.size();
}

std::vector<TileArtCode> ChooseFromRuns(const std::vector<uint8_t>& runs) {
    std::array<uint64_t, kSymbols> counts{};
    for (uint8_t s : runs)
        counts[s]++;
    std::vector<int> order;
    for (int s = 0; s < kSymbols; s++)
        if (counts[size_t(s)]) order.push_back(s);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return counts[size_t(a)] > counts[size_t(b)]; });

    uint64_t total = runs.size();
    uint64_t best_cost = total * kEscapeBits;
    std::vector<int> best_lengths;
    size_t best_k = 0;
    uint64_t coded = 0;
    for (size_t k = 1; k <= order.size(); k++) {
        coded += counts[size_t(order[k - 1])];
        std::vector<uint64_t> weights;
        for (size_t i = 0; i < k; i++)
            weights.push_back(counts[size_t(order[i])]);
        std::vector<int> lengths = FittedLengths(weights);
        uint64_t cost = Cost(weights, lengths, total - coded);
        if (cost < best_cost) best_cost = cost, best_lengths = lengths, best_k = k;
    }

    // Canonical codes: shorter first, each code the next free aligned block of entries.
    std::vector<size_t> by_length(best_k);
    for (size_t i = 0; i < best_k; i++)
        by_length[i] = i;
    std::stable_sort(by_length.begin(), by_length.end(),
                     [&](size_t a, size_t b) { return best_lengths[a] < best_lengths[b]; });
    std::vector<TileArtCode> codes;
    int entry = 0;
    for (size_t i : by_length) {
        int length = best_lengths[i];
        int symbol = order[i];
        codes.push_back({uint8_t((symbol >> 4) + 1), uint8_t(symbol & 15), uint8_t(length),
                         uint8_t(entry >> (8 - length))});
        entry += 1 << (8 - length);
    }
    return codes;
}

class BitWriter {
  public:
    std::vector<uint8_t> bytes;
    void Put(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; i--) {
            if (bits_ % 8 == 0) bytes.push_back(0);
            if ((value >> i) & 1) bytes.back() |= uint8_t(0x80 >> (bits_ % 8));
            bits_++;
        }
    }

  private:
    size_t bits_ = 0;
};

} // namespace

std::vector<TileArtCode> TileArt_ChooseCodes(const std::vector<Pattern>& patterns, bool xor_mode) {
    return ChooseFromRuns(Runs(patterns, xor_mode));
}

std::vector<uint8_t> TileArt_Encode(const std::vector<Pattern>& patterns, bool xor_mode) {
    if (patterns.size() > 0x7FFF)
        throw ContentError("tile art: more than 32767 patterns in one stream");
    std::vector<uint8_t> runs = Runs(patterns, xor_mode);
    std::vector<TileArtCode> codes = ChooseFromRuns(runs);

    std::vector<uint8_t> out;
    uint16_t header = uint16_t((xor_mode ? 0x8000 : 0) | patterns.size());
    out.push_back(uint8_t(header >> 8));
    out.push_back(uint8_t(header));

    // Definitions grouped by colour, each group opened by its colour byte.
    std::vector<TileArtCode> sorted = codes;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.colour < b.colour; });
    int colour = -1;
    for (const TileArtCode& c : sorted) {
        if (c.colour != colour) out.push_back(uint8_t(0x80 | c.colour)), colour = c.colour;
        out.push_back(uint8_t((c.run_length - 1) << 4 | c.length));
        out.push_back(c.code);
    }
    out.push_back(0xFF);

    std::array<const TileArtCode*, kSymbols> by_symbol{};
    for (const TileArtCode& c : codes)
        by_symbol[size_t((c.run_length - 1) << 4 | c.colour)] = &c;

    // The decoder starts with 16 bits and reads a byte whenever fewer than 9 remain after
    // a code; the stream must hold every byte it reads.
    BitWriter bits;
    int bit_count = 16;
    size_t bytes_read = 2;
    auto consume = [&](int n) {
        bit_count -= n;
        if (bit_count < 9) bit_count += 8, bytes_read++;
    };
    for (uint8_t s : runs) {
        if (const TileArtCode* c = by_symbol[s]) {
            bits.Put(c->code, c->length);
            consume(c->length);
        } else {
            bits.Put(0x3F, 6);
            consume(6);
            bits.Put(s, 7);
            consume(7);
        }
    }
    bits.bytes.resize(std::max(bits.bytes.size(), bytes_read), 0);
    out.insert(out.end(), bits.bytes.begin(), bits.bytes.end());
    return out;
}

} // namespace tools
