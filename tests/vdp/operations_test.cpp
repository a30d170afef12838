// The checked VDP operations: each call either takes effect or prints its one line and
// changes nothing. One table of calls, the line each prints and the state it leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vdp/vdp.h"

namespace {
// The two fill values are non-zero and differ from what the cases write, so a byte or colour that
// still holds its old value was never touched, and a stray zero shows up as a change.
constexpr uint8_t kOldByte = 0x5A;      // every VRAM byte before a case
constexpr uint16_t kOldColour = 0x0A5A; // every CRAM word before a case

// The lambdas in the table capture nothing, which is what lets them convert to plain function
// pointers; anything they share has to live in Vdp or at namespace scope.
struct OperationCase {
    const char* what;
    void (*calls)();    // run with standard output captured
    // Compared as a whole string, so an empty one demands silence and a missing, extra or
    // reordered line fails the case.
    const char* output; // everything the calls print
    bool (*holds)();    // the state the calls must leave
};

// The range is half open: to may be 0x10000 to include the last byte, and from equal to to holds
// trivially.
bool VramIs(uint32_t from, uint32_t to, uint8_t value) {
    for (uint32_t a = from; a < to; ++a)
        if (Vdp.vram[a] != value) return false;
    return true;
}

// Only four bytes long, so a call given a huge count has to be refused before it reads its source.
const uint8_t kBytes[4] = {1, 2, 3, 4};
// The other 62 entries are zero, which is how a full 64-colour write can be recognised by its last
// word.
const uint16_t kColours[64] = {0x0111, 0x0222};

const OperationCase kCases[] = {
    {"a write ending at the end of VRAM, then one past it",
     [] {
         // 0xFFFE + 2 is exactly 0x10000, so the first write fits and leaves the cursor one past
         // the last byte; from there a single byte more is refused.
         VDP_SeekVRAM(0xFFFE);
         VDP_WriteVRAM(kBytes, 2);
         VDP_WriteVRAM(kBytes, 1);
     },
     "VDP_WriteVRAM: Out-of-bounds\n",
     [] {
         return Vdp.vram_cursor == 0x10000 && Vdp.vram[0xFFFE] == 1 && Vdp.vram[0xFFFF] == 2 &&
                VramIs(0, 0xFFFE, kOldByte);
     }},
    {"a write crossing the end of VRAM",
     [] {
         // 0xFFFF + 2 passes the end by one. The write is refused whole: even the byte that would
         // have fitted keeps its old value.
         VDP_SeekVRAM(0xFFFF);
         VDP_WriteVRAM(kBytes, 2);
     },
     "VDP_WriteVRAM: Out-of-bounds\n",
     [] { return Vdp.vram_cursor == 0xFFFF && VramIs(0, 0x10000, kOldByte); }},
    {"a fill whose count would wrap the cursor around",
     [] {
         // 1 + 0xFFFFFFFF is 0 in 32 bits, so a bounds check on the wrapped sum would let this
         // through. The line printed carries the write's name although a fill was called.
         VDP_SeekVRAM(1);
         VDP_FillVRAM(0, 0xFFFFFFFF);
     },
     "VDP_WriteVRAM: Out-of-bounds\n",
     [] { return Vdp.vram_cursor == 1 && VramIs(0, 0x10000, kOldByte); }},
    {"a write whose count would wrap the cursor around",
     [] {
         VDP_SeekVRAM(1);
         VDP_WriteVRAM(kBytes, 0xFFFFFFFF);
     },
     "VDP_WriteVRAM: Out-of-bounds\n",
     [] { return Vdp.vram_cursor == 1 && VramIs(0, 0x10000, kOldByte); }},
    {"empty writes and fills: inside VRAM nothing happens, at its end they fail",
     [] {
         // At 0xFFFF both empty calls are silent. The one-byte fill then moves the cursor to
         // 0x10000, where even a count of zero is out of bounds, giving the two expected lines.
         VDP_SeekVRAM(0xFFFF);
         VDP_WriteVRAM(kBytes, 0);
         VDP_FillVRAM(0, 0);
         VDP_FillVRAM(7, 1);
         VDP_WriteVRAM(kBytes, 0);
         VDP_FillVRAM(7, 0);
     },
     "VDP_WriteVRAM: Out-of-bounds\nVDP_WriteVRAM: Out-of-bounds\n",
     [] {
         return Vdp.vram_cursor == 0x10000 && Vdp.vram[0xFFFF] == 7 && VramIs(0, 0xFFFF, kOldByte);
     }},
    {"a fill stores the low byte and moves the cursor",
     [] {
         VDP_SeekVRAM(0x100);
         VDP_FillVRAM(0x1AB, 3);
     },
     "",
     [] {
         return Vdp.vram_cursor == 0x103 && VramIs(0x100, 0x103, 0xAB) &&
                VramIs(0x103, 0x10000, kOldByte) && VramIs(0, 0x100, kOldByte);
     }},
    {"a seek past VRAM",
     [] {
         VDP_SeekVRAM(0x1234);
         // A seek cannot reach 0x10000, although a write or fill ending there leaves the cursor on
         // it. The refused seek keeps the earlier position.
         VDP_SeekVRAM(0x10000);
     },
     "VDP_SeekVRAM: Out-of-bounds\n", [] { return Vdp.vram_cursor == 0x1234; }},
    {"a CRAM write crossing the end of CRAM",
     [] {
         // The CRAM cursor counts colours, not bytes: 63 + 2 is 65, over the 64 there are.
         VDP_SeekCRAM(63);
         VDP_WriteCRAM(kColours, 2);
     },
     "VDP_WriteCRAM: Out-of-bounds\n",
     [] { return Vdp.cram_cursor == 63 && Vdp.cram[63] == kOldColour; }},
    {"a CRAM write of all 64 colours, then an empty fill at the end",
     [] {
         VDP_SeekCRAM(0);
         VDP_WriteCRAM(kColours, 64);
         VDP_FillCRAM(0, 0);
     },
     "VDP_WriteCRAM: Out-of-bounds\n",
     [] { return Vdp.cram_cursor == 64 && Vdp.cram[1] == 0x0222 && Vdp.cram[63] == 0; }},
    {"an empty CRAM fill inside CRAM",
     [] {
         VDP_SeekCRAM(10);
         VDP_FillCRAM(0x0EEE, 0);
     },
     "", [] { return Vdp.cram_cursor == 10 && Vdp.cram[10] == kOldColour; }},
    {"a CRAM fill stores the low 16 bits",
     [] {
         VDP_SeekCRAM(62);
         // The value is cut to 16 bits, 0x12345 to 0x2345, with no further masking of the colour.
         VDP_FillCRAM(0x12345, 2);
     },
     "",
     [] {
         return Vdp.cram_cursor == 64 && Vdp.cram[62] == 0x2345 && Vdp.cram[63] == 0x2345 &&
                Vdp.cram[61] == kOldColour;
     }},
    {"a CRAM write whose count would wrap the cursor around",
     [] {
         VDP_SeekCRAM(1);
         VDP_WriteCRAM(kColours, 0xFFFFFFFF);
     },
     "VDP_WriteCRAM: Out-of-bounds\n",
     [] { return Vdp.cram_cursor == 1 && Vdp.cram[1] == kOldColour; }},
    {"a CRAM fill whose count would wrap the cursor around",
     [] {
         VDP_SeekCRAM(1);
         VDP_FillCRAM(0, 0xFFFFFFFF);
     },
     "VDP_WriteCRAM: Out-of-bounds\n",
     [] { return Vdp.cram_cursor == 1 && Vdp.cram[1] == kOldColour; }},
    {"a seek past CRAM",
     [] {
         VDP_SeekCRAM(63);
         VDP_SeekCRAM(64);
     },
     "VDP_SeekCRAM: Out-of-bounds\n", [] { return Vdp.cram_cursor == 63; }},
    {"plane A location: aligned to 1 KiB, at most 0xE000",
     [] {
         // 0xE3FF rounds down to 0xE000, the highest base allowed, while 0xE400 would round to
         // itself and is refused. The base left by the first call proves that the refusals changed
         // nothing.
         VDP_SetPlaneALocation(0xE3FF);
         VDP_SetPlaneALocation(0xE400);
         VDP_SetPlaneALocation(0xFFFFFFFF);
     },
     "VDP_SetPlaneALocation: Out-of-bounds\nVDP_SetPlaneALocation: Out-of-bounds\n",
     [] { return Vdp.plane_a_base == 0xE000; }},
    {"plane B location: aligned to 8 KiB",
     [] {
         VDP_SetPlaneBLocation(0xC123);
         VDP_SetPlaneBLocation(0x10000);
     },
     "VDP_SetPlaneBLocation: Out-of-bounds\n", [] { return Vdp.plane_b_base == 0xC000; }},
    {"plane B location: the last 8 KiB", [] { VDP_SetPlaneBLocation(0xFFFF); }, "",
     [] { return Vdp.plane_b_base == 0xE000; }},
    {"sprite table location: aligned to 512 bytes, at most 0xFC00",
     [] {
         // 0xFDFF rounds down to 0xFC00; the next 512-byte step, 0xFE00, is already too high.
         VDP_SetSpriteLocation(0xFDFF);
         VDP_SetSpriteLocation(0xFE00);
     },
     "VDP_SetSpriteLocation: Out-of-bounds\n", [] { return Vdp.sprite_base == 0xFC00; }},
    {"scroll table location: aligned to 1 KiB, at most 0xFC00",
     [] {
         VDP_SetHScrollLocation(0xFCFF);
         VDP_SetHScrollLocation(0x10000);
     },
     "VDP_SetHScrollLocation: Out-of-bounds\n", [] { return Vdp.hscroll_base == 0xFC00; }},
    {"scroll table location: a whole KiB below", [] { VDP_SetHScrollLocation(0xFBFF); }, "",
     [] { return Vdp.hscroll_base == 0xF800; }},
    // 64x64 is exactly the 0x1000-cell limit, which the size check accepts.
    {"plane sizes up to 0x1000 cells", [] { VDP_SetPlaneSize(64, 64); }, "",
     [] { return Vdp.plane_width == 64 && Vdp.plane_height == 64; }},
    {"plane sizes over 0x1000 cells, also where the product wraps in 32 bits",
     [] {
         // 128 x 32 is 4096 cells, exactly the limit, and 65 x 64 is 4160, over it. 0x10000 x
         // 0x10000 wraps to 0 in 32 bits, yet must be reported as too large, not as empty.
         VDP_SetPlaneSize(128, 32);
         VDP_SetPlaneSize(65, 64);
         VDP_SetPlaneSize(0x10000, 0x10000);
     },
     "VDP_SetPlaneSize: Requested plane size exceeds 0x2000 bytes\n"
     "VDP_SetPlaneSize: Requested plane size exceeds 0x2000 bytes\n",
     [] { return Vdp.plane_width == 128 && Vdp.plane_height == 32; }},
    {"empty planes",
     [] {
         // The 7 x 9 expected below is the size the test loop sets before each case.
         VDP_SetPlaneSize(0, 32);
         VDP_SetPlaneSize(32, 0);
     },
     "VDP_SetPlaneSize: Empty plane\nVDP_SetPlaneSize: Empty plane\n",
     [] { return Vdp.plane_width == 7 && Vdp.plane_height == 9; }},
    {"backdrop colour indices",
     [] {
         VDP_SetBackgroundColour(63);
         VDP_SetBackgroundColour(64);
         VDP_SetBackgroundColour(255);
     },
     "VDP_SetBackgroundColour: Illegal colour index\n"
     "VDP_SetBackgroundColour: Illegal colour index\n",
     [] { return Vdp.backdrop_colour == 63; }},
    {"vertical scrolls and the raster line are taken as given",
     [] {
         VDP_SetVScroll(-300, 7);
         VDP_SetRasterLine(223);
     },
     "", [] { return Vdp.vscroll_a == -300 && Vdp.vscroll_b == 7 && Vdp.raster_line == 223; }},
    {"pattern addresses",
     [] {
         // A pattern takes 32 bytes, so 0x7FF gives 0xFFE0 and 0x800 would give 0x10000, which
         // prints the line and returns 0. The results are return values, not state in Vdp, so they
         // are checked here and the state check has nothing left to do.
         EXPECT_EQ(VDP_GetPatternAddress(0x7FF), 0xFFE0u);
         EXPECT_EQ(VDP_GetPatternAddress(0x800), 0u);
     },
     "VDP_GetPatternAddress: Out-of-bounds\n", [] { return true; }},
};

TEST(VdpOperations, TakeEffectOrPrintTheirLineAndChangeNothing) {
    for (const OperationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same state, so cases can be added or reordered freely. The
        // clearing has to come first, as it would wipe the fill values set after it.
        std::memset(&Vdp, 0, sizeof Vdp);
        std::memset(Vdp.vram, kOldByte, sizeof Vdp.vram);
        // A loop instead of memset, because the two bytes of kOldColour differ.
        for (auto& colour : Vdp.cram)
            colour = kOldColour;
        // A size no case asks for, so finding it afterwards means that no call stored one.
        Vdp.plane_width = 7;
        Vdp.plane_height = 9;
        testing::internal::CaptureStdout();
        c.calls();
        // Fetching the text also ends the capture, which must happen before the next case starts
        // another.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
        EXPECT_TRUE(c.holds());
    }
}

// The stubs do nothing; the test compares their addresses, and having two shows that the callbacks
// are not swapped.
void RasterStub() {}
void FrameStub() {}

TEST(VdpOperations, ResetRegistersSetsThePowerOnStateAndKeepsMemory) {
    // Filling with 0x77 instead of zero means each zero expected below must have been stored by
    // the reset.
    std::memset(&Vdp, 0x77, sizeof Vdp);
    VDP_ResetRegisters(RasterStub, FrameStub);
    EXPECT_EQ(Vdp.plane_width, 32u);
    EXPECT_EQ(Vdp.plane_height, 32u);
    // The OR is zero only if all four bases are.
    EXPECT_EQ(Vdp.plane_a_base | Vdp.plane_b_base | Vdp.sprite_base | Vdp.hscroll_base, 0u);
    EXPECT_EQ(Vdp.backdrop_colour, 0);
    EXPECT_EQ(Vdp.vscroll_a, 0);
    EXPECT_EQ(Vdp.vscroll_b, 0);
    EXPECT_EQ(Vdp.raster_line, -1);
    EXPECT_EQ(Vdp.raster_callback, RasterStub);
    EXPECT_EQ(Vdp.frame_callback, FrameStub);
    // The VRAM cursor survives a reset along with the memory, so code that writes after one has to
    // seek first.
    EXPECT_EQ(Vdp.vram_cursor, 0x77777777u);
    EXPECT_EQ(Vdp.vram[0x1234], 0x77);
    EXPECT_EQ(Vdp.cram[5], 0x7777);
}
} // namespace
