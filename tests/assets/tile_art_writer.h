// A small tile-art stream writer for building test streams: explicit code definitions,
// runs taken greedily from the rows, a defined code where one exists and an inline
// escape run otherwise. Rows hold 8 pixels, the first in bits 31-28.
#pragma once
#include <cstdint>
#include <vector>

namespace tile_art_test {

struct CodeDef {
    uint8_t colour; // 0..15
    uint8_t run;    // 1..8 pixels
    uint8_t length; // code length in bits, 1..8
    uint8_t code;   // right-aligned
};

class BitWriter {
  public:
    void Put(uint32_t value, uint32_t bits) {
        for (uint32_t i = bits; i-- > 0;) {
            acc_ = (acc_ << 1) | ((value >> i) & 1);
            if (++count_ == 8) Flush();
        }
    }
    // Pads the last byte and adds the two bytes the reader fetches ahead.
    std::vector<uint8_t> Finish() {
        while (count_ != 0)
            Put(0, 1);
        bytes_.push_back(0);
        bytes_.push_back(0);
        return bytes_;
    }

  private:
    void Flush() {
        bytes_.push_back(static_cast<uint8_t>(acc_));
        acc_ = 0;
        count_ = 0;
    }
    std::vector<uint8_t> bytes_;
    uint32_t acc_ = 0;
    uint32_t count_ = 0;
};

// The code definitions as stream bytes, a colour byte before each change of colour.
inline void WriteDefinitions(std::vector<uint8_t>& out, const std::vector<CodeDef>& defs) {
    if (defs.empty()) {
        out.push_back(0xFF);
        return;
    }
    int colour = -1;
    for (const CodeDef& def : defs) {
        if (def.colour != colour) {
            out.push_back(static_cast<uint8_t>(0x80 | def.colour));
            colour = def.colour;
        }
        out.push_back(static_cast<uint8_t>(((def.run - 1) << 4) | def.length));
        out.push_back(def.code);
    }
    out.push_back(0xFF);
}

// Writes pixel runs of the rows as codes: runs of at most 8 that may cross rows.
inline void WriteRuns(BitWriter& bits, const std::vector<uint32_t>& rows,
                      const std::vector<CodeDef>& defs) {
    std::vector<uint8_t> pixels;
    for (uint32_t row : rows)
        for (int p = 7; p >= 0; --p)
            pixels.push_back(static_cast<uint8_t>((row >> (4 * p)) & 0xF));
    for (size_t i = 0; i < pixels.size();) {
        uint8_t colour = pixels[i];
        size_t run = 1;
        while (run < 8 && i + run < pixels.size() && pixels[i + run] == colour)
            ++run;
        const CodeDef* found = nullptr;
        for (const CodeDef& def : defs)
            if (def.colour == colour && def.run == run) found = &def;
        if (found != nullptr) {
            bits.Put(found->code, found->length);
        } else {
            bits.Put(0x3F, 6);
            bits.Put(static_cast<uint32_t>(((run - 1) << 4) | colour), 7);
        }
        i += run;
    }
}

// Rows as an XOR-mode stream stores them: each one as its difference to the one before.
inline std::vector<uint32_t> XorStored(const std::vector<uint32_t>& rows) {
    std::vector<uint32_t> stored = rows;
    for (size_t i = 1; i < rows.size(); ++i)
        stored[i] = rows[i] ^ rows[i - 1];
    return stored;
}

// A whole stream of stored.size() / 8 patterns holding the given stored rows.
inline std::vector<uint8_t> EncodeTileArt(const std::vector<uint32_t>& stored, bool xor_mode,
                                          const std::vector<CodeDef>& defs) {
    uint32_t patterns = static_cast<uint32_t>(stored.size() / 8);
    std::vector<uint8_t> out = {static_cast<uint8_t>((xor_mode ? 0x80 : 0) | (patterns >> 8)),
                                static_cast<uint8_t>(patterns)};
    WriteDefinitions(out, defs);
    BitWriter bits;
    WriteRuns(bits, stored, defs);
    std::vector<uint8_t> tail = bits.Finish();
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Rows as the 4 bytes per row that the decoder writes to VRAM.
inline std::vector<uint8_t> RowBytes(const std::vector<uint32_t>& rows) {
    std::vector<uint8_t> bytes;
    for (uint32_t row : rows)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(row >> shift));
    return bytes;
}

// Varied art: runs of 1 to 8 pixels of a few colours, from a fixed seed.
inline std::vector<uint32_t> VariedRows(uint32_t patterns, uint32_t seed) {
    std::vector<uint32_t> rows(patterns * 8);
    uint32_t state = seed;
    auto next = [&]() {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    uint32_t colour = 0;
    uint32_t run = 0;
    for (uint32_t& row : rows) {
        for (int p = 0; p < 8; ++p) {
            if (run == 0) {
                colour = next() % 6;
                run = 1 + next() % 12;
            }
            row = (row << 4) | colour;
            --run;
        }
    }
    return rows;
}

} // namespace tile_art_test
