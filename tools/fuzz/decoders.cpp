// Fuzz target: the game's two decoders fed by the content tools' encoders. The bytes
// are packed by the sliding-window encoder and by the tile-art encoder (as patterns,
// plain and XOR), decoded by the game's decoders, and must come back unchanged.
#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/decomp.h"
#include "content/patterns.h"
#include "content/sliding_window.h"
#include "content/tile_art.h"
#include "fuzz/fuzz_target.h"
#include "vdp/vdp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Sliding window: the whole input, at most a chunk table's worth.
    std::vector<uint8_t> bytes(data, data + std::min<size_t>(size, 0xA400));
    std::vector<uint8_t> packed = tools::SlidingWindow_Encode(bytes);
    std::vector<uint8_t> unpacked(bytes.size() + 1, 0);
    Decomp_SlidingWindow(packed.data(), unpacked.data());
    if (!std::equal(bytes.begin(), bytes.end(), unpacked.begin())) __builtin_trap();

    // Tile art: the input as patterns (one byte picks XOR mode), at most VRAM's 2048.
    if (size < 1) return 0;
    bool xor_mode = data[0] & 1;
    std::vector<uint8_t> art(data + 1, data + std::min<size_t>(size, 1 + 0x800 * 32));
    art.resize((art.size() + 31) / 32 * 32, 0);
    std::vector<tools::Pattern> patterns = tools::Patterns_FromBytes(art);
    std::vector<uint8_t> stream = tools::TileArt_Encode(patterns, xor_mode);
    std::memset(Vdp.vram, 0xCC, sizeof Vdp.vram);
    VDP_SeekVRAM(0);
    Decomp_TileArt(stream.data());
    if (!std::equal(art.begin(), art.end(), Vdp.vram)) __builtin_trap();
    return 0;
}
