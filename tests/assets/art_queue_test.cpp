// The art load queue: queueing lists by number, beginning and stepping the head
// entry with the frame budgets, removal of finished entries, resumption across
// steps, and the plane map upload.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assets/art_queue.h"
#include "tile_art_writer.h"
#include "vdp/vdp.h"

using namespace tile_art_test;

namespace {

// VRAM is filled with this byte before a decode, so finding it just past a stream's last pattern
// shows that the decoder stopped in time.
constexpr uint8_t kUntouched = 0xA5;

// The last two members are a code's length in bits and the bits themselves. No code is the
// beginning of another: the 3-bit codes start with 0, the 5-bit ones with 10 and the 8-bit ones
// with 110. A code added here has to keep that, or the stream could be read in two ways.
const std::vector<CodeDef> kCodes = {
    {0, 1, 3, 0b000},   {1, 1, 3, 0b001},   {2, 2, 3, 0b010}, {3, 3, 3, 0b011},
    {4, 1, 5, 0b10000}, {4, 4, 5, 0b10011}, {5, 8, 8, 0xC0},  {0, 8, 8, 0xC1},
};

// A test stream of varied XOR art and the bytes it decodes to.
struct TestArt {
    std::vector<uint8_t> stream;
    std::vector<uint8_t> bytes;
};

// The expected bytes come from the plain rows in both modes; XorStored changes just what goes into
// the stream. A decoder that fails to undo the XOR therefore gives the wrong bytes.
TestArt MakeArt(uint32_t patterns, uint32_t seed, bool xor_mode = true) {
    std::vector<uint32_t> rows = VariedRows(patterns, seed);
    return {EncodeTileArt(xor_mode ? XorStored(rows) : rows, xor_mode, kCodes), RowBytes(rows)};
}

void ResetQueue() {
    ArtQueue_Clear();
    // This wipes earlier decodes as well, so a test that compares two runs must copy the first
    // result out before it resets.
    std::memset(Vdp.vram, kUntouched, sizeof(Vdp.vram));
}

// Counts the places in use from the head up to the first null source, then expects null in the
// rest, because the queue has to stay packed when its head is removed. A gap is reported but does
// not stop the test; the count returned is that of the unbroken run at the front.
int OccupiedPlaces() {
    int places = 0;
    while (places < kArtQueuePlaces && ArtQueue[places].source != nullptr)
        ++places;
    for (int p = places; p < kArtQueuePlaces; ++p)
        EXPECT_EQ(ArtQueue[p].source, nullptr) << "gap before place " << p;
    return places;
}

enum class Op { Add, Replace, Clear, Begin, Decode9, Decode3 };

// One queue operation and the state it must leave behind.
struct Step {
    Op op;
    int32_t list;           // for Add and Replace
    int places;             // occupied places afterwards
    // 0 has two meanings: the head has not been begun, or no entry is left. A finished entry also
    // leaves 0, as the next one waits for its own Begin.
    uint16_t patterns_left; // ArtQueuePatternsLeft afterwards
    uint32_t head_vram;     // place 0's vram afterwards, when a place is occupied
};

struct QueueCase {
    const char* name;
    // Stream i goes into place i and decodes to TestVram(i).
    std::vector<uint32_t> queued; // pattern counts of test streams queued at the start
    std::vector<Step> steps;
    // May be shorter than queued or empty; streams without a number here are not compared.
    std::vector<uint32_t> decoded; // patterns of each queued stream in VRAM at the end
};

// Test streams are queued at 0x1000, 0x3000, 0x5000, ...
uint32_t TestVram(size_t i) {
    // The spacing of 0x2000 bytes is room for 256 patterns of 32 bytes. The longest stream in the
    // cases has 12, so one stream cannot run into the next.
    return 0x1000 + 0x2000 * static_cast<uint32_t>(i);
}

TEST(ArtQueue, StepsThroughItsCases) {
    // A step moves the head's address on by its full budget: 9 patterns are 0x120 bytes, so 0x1000
    // becomes 0x1120, and 3 patterns give 0x1060. With 10 patterns the first step of 9 leaves 1.
    // The second step decodes that one, drops the entry and brings 0x3000 to the head with 0
    // patterns left, and further steps do nothing until a Begin.
    const QueueCase cases[] = {
        {"lists by number: 4 fills places 0-11, 1 is empty, 20 has no list",
         {},
         {{Op::Add, 4, 12, 0, 0x0000},
          {Op::Add, 1, 12, 0, 0x0000},
          {Op::Add, 20, 12, 0, 0x0000},
          {Op::Add, 2, 13, 0, 0x0000}},
         {}},
        {"adding does not disturb the entry being decoded",
         {10},
         {{Op::Begin, 0, 1, 10, 0x1000},
          {Op::Decode9, 0, 1, 1, 0x1120},
          {Op::Add, 3, 2, 1, 0x1120},
          {Op::Decode9, 0, 1, 0, 0xABC0}},
         {10}},
        {"replacing by an empty list abandons decoding; by no list changes "
         "nothing",
         {10},
         {{Op::Begin, 0, 1, 10, 0x1000},
          {Op::Decode9, 0, 1, 1, 0x1120},
          {Op::Replace, 16, 1, 1, 0x1120},
          {Op::Replace, 7, 0, 0, 0},
          {Op::Decode9, 0, 0, 0, 0}},
         {9}},
        {"replacing queues the list from place 0",
         {4, 4},
         {{Op::Begin, 0, 2, 4, 0x1000}, {Op::Replace, 5, 6, 0, 0x7000}},
         {0, 0}},
        {"10 patterns at 9 a step: 1 pattern in the second step, the next waits",
         {10, 4},
         {{Op::Begin, 0, 2, 10, 0x1000},
          {Op::Decode9, 0, 2, 1, 0x1120},
          {Op::Decode9, 0, 1, 0, 0x3000},
          {Op::Decode9, 0, 1, 0, 0x3000},
          {Op::Begin, 0, 1, 4, 0x3000}},
         {10, 0}},
        {"4 patterns at 3 a step take two steps",
         {4},
         {{Op::Begin, 0, 1, 4, 0x1000}, {Op::Decode3, 0, 1, 1, 0x1060}, {Op::Decode3, 0, 0, 0, 0}},
         {4}},
        {"stepping before the head is begun does nothing",
         {4},
         {{Op::Decode9, 0, 1, 0, 0x1000}, {Op::Decode3, 0, 1, 0, 0x1000}},
         {0}},
        {"beginning while an entry is in progress changes nothing",
         {12, 4},
         {{Op::Begin, 0, 2, 12, 0x1000},
          {Op::Decode9, 0, 2, 3, 0x1120},
          {Op::Begin, 0, 2, 3, 0x1120},
          {Op::Decode3, 0, 1, 0, 0x3000}},
         {12, 0}},
        {"clearing empties the queue and abandons decoding",
         {10, 4},
         {{Op::Begin, 0, 2, 10, 0x1000}, {Op::Decode3, 0, 2, 7, 0x1060}, {Op::Clear, 0, 0, 0, 0}},
         {3, 0}},
        {"a stream of no patterns is dropped when begun",
         {0, 4},
         {{Op::Begin, 0, 1, 0, 0x3000}, {Op::Begin, 0, 1, 4, 0x3000}},
         {0, 0}},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetQueue();
        // The queue holds pointers into these streams, so the vector has to outlive the steps.
        // Growing it moves the inner vectors without moving their bytes, which keeps the pointers
        // already queued valid.
        std::vector<TestArt> art;
        for (size_t i = 0; i < c.queued.size(); ++i) {
            // Each stream gets its own seed, 11, 12 and so on.
            art.push_back(MakeArt(c.queued[i], 11 + static_cast<uint32_t>(i)));
            // Written straight into the place, without a Begin, so the case starts with nothing in
            // progress.
            ArtQueue[i] = {art[i].stream.data(), TestVram(i)};
        }
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            SCOPED_TRACE("step " + std::to_string(s));
            switch (step.op) {
            case Op::Add: ArtQueue_Add(step.list); break;
            case Op::Replace: ArtQueue_Replace(step.list); break;
            case Op::Clear: ArtQueue_Clear(); break;
            case Op::Begin: ArtQueue_BeginEntry(); break;
            case Op::Decode9: ArtQueue_Decode9(); break;
            case Op::Decode3: ArtQueue_Decode3(); break;
            }
            // Later steps build on this state, so a mismatch ends the whole test, including the
            // cases that follow.
            ASSERT_EQ(OccupiedPlaces(), step.places);
            ASSERT_EQ(ArtQueuePatternsLeft, step.patterns_left);
            // An empty queue has no head address to check; the 0 in such steps is a filler.
            if (step.places > 0) {
                ASSERT_EQ(ArtQueue[0].vram, step.head_vram);
            }
        }
        for (size_t i = 0; i < c.decoded.size(); ++i) {
            // The first patterns are the stream's, the one after them untouched.
            size_t bytes = 32 * c.decoded[i];
            // With 9 patterns decoded, bytes is 288: bytes 0 to 287 must match the stream and byte
            // 288 must still be the fill value. With 0 decoded, the check falls on the very first
            // byte of the destination.
            const uint8_t* at = Vdp.vram + TestVram(i);
            EXPECT_TRUE(std::equal(at, at + bytes, art[i].bytes.begin())) << "stream " << i;
            EXPECT_EQ(at[bytes], kUntouched) << "stream " << i;
        }
    }
}

// Decoding a stream a few patterns per step gives the bytes of a one-shot
// decode: runs, rows and XOR state carry over from step to step.
TEST(ArtQueue, StepwiseDecodingMatchesOneShot) {
    // 40 is a multiple of neither 3 nor 9, so both budgets end in a short step: 13 steps of 3
    // leave 1 pattern, and 4 steps of 9 leave 4.
    const uint32_t patterns = 40;
    for (bool xor_mode : {false, true}) {
        TestArt art = MakeArt(patterns, 99, xor_mode);
        ResetQueue();
        // Decomp_TileArt is given no destination, so the VRAM address has to be set first.
        VDP_SeekVRAM(0x2000);
        Decomp_TileArt(art.stream.data());
        // Copied out now, because the ResetQueue in the loop below overwrites VRAM.
        std::vector<uint8_t> one_shot(Vdp.vram + 0x2000, Vdp.vram + 0x2000 + 32 * patterns);
        ASSERT_EQ(one_shot, art.bytes);

        for (uint16_t budget : {1, 3, 9}) {
            SCOPED_TRACE(std::string(xor_mode ? "XOR, " : "") + "steps of " +
                         std::to_string(budget));
            ResetQueue();
            ArtQueue[0] = {art.stream.data(), 0x2000};
            ArtQueue_BeginEntry();
            int steps = 0;
            // The loop relies on the queue removing the entry once its last pattern is decoded,
            // which makes the source null.
            while (ArtQueue[0].source != nullptr) {
                if (budget == 9) {
                    ArtQueue_Decode9();
                } else if (budget == 3) {
                    ArtQueue_Decode3();
                } else {
                    // A step of one pattern done by hand: the budget is set, the head's address
                    // moves on by 32 bytes and the old address is passed to the decoder. The
                    // address must move before the call, since the call may remove the finished
                    // entry and place 0 would then no longer be this stream.
                    uint32_t vram = ArtQueue[0].vram;
                    ArtQueueBudget = 1;
                    ArtQueue[0].vram = vram + 32;
                    ArtQueue_DecodePatterns(vram);
                }
                ++steps;
            }
            // The division rounds up: 40 patterns take 40 steps of 1, 42 / 3 = 14 steps of 3 and
            // 48 / 9 = 5 steps of 9.
            EXPECT_EQ(steps, static_cast<int>((patterns + budget - 1) / budget));
            std::vector<uint8_t> stepped(Vdp.vram + 0x2000, Vdp.vram + 0x2000 + 32 * patterns);
            EXPECT_EQ(stepped, one_shot);
        }
    }
}

// Every stream of the game's lists, queued at 3 patterns a step, decodes to the bytes
// of a one-shot decode.
TEST(ArtLists, EveryStreamDecodesTheSameThroughTheQueue) {
    for (int list = 0; list < kArtListSlots; ++list) {
        // A slot without a list holds null, unlike an empty list, which exists with a count of 0.
        if (ArtLists[list] == nullptr) continue;
        for (uint32_t e = 0; e < ArtLists[list]->count; ++e) {
            SCOPED_TRACE("list " + std::to_string(list) + " entry " + std::to_string(e));
            const ArtListEntry& entry = ArtLists[list]->entries[e];
            // The header is a big-endian word: the low 15 bits count the patterns and the top bit
            // marks XOR mode. A header of 0x800A means 10 patterns, or 320 bytes.
            uint32_t bytes = 32 * ((entry.source[0] << 8 | entry.source[1]) & 0x7FFF);
            ResetQueue();
            VDP_SeekVRAM(entry.vram);
            Decomp_TileArt(entry.source);
            std::vector<uint8_t> one_shot(Vdp.vram + entry.vram, Vdp.vram + entry.vram + bytes);

            ResetQueue();
            // Each stream is queued alone and VRAM is refilled for it, so lists that use the same
            // addresses do not disturb one another here.
            ArtQueue[0] = entry;
            ArtQueue_BeginEntry();
            while (ArtQueue[0].source != nullptr)
                ArtQueue_Decode3();
            ASSERT_TRUE(std::equal(one_shot.begin(), one_shot.end(), Vdp.vram + entry.vram));
        }
    }
}

// Each list's streams in queueing order: where the first pattern goes, and the pattern
// count and XOR mode of the stream's header.
TEST(ArtLists, HoldTheirStreamsInOrder) {
    struct Stream {
        uint32_t vram;
        uint32_t patterns;
        bool xor_mode;
    };
    // The position in this table is the list number. Empty braces stand for a list that exists but
    // has no entries; a null slot would fail the check below.
    const std::vector<std::vector<Stream>> lists = {
        {{0xF400, 10, true},
         {0xD940, 24, true},
         {0xFA80, 12, true},
         {0xF640, 14, false},
         {0xF2E0, 9, true}},
        {},
        {{0xB400, 96, true}},
        {{0xABC0, 34, true}},
        {{0x0000, 461, true},
         {0x39A0, 369, true},
         {0x6B00, 4, false},
         {0x7A00, 24, true},
         {0x8000, 68, false},
         {0x8880, 55, true},
         {0x8F60, 32, true},
         {0x9360, 85, false},
         {0x9E00, 29, false},
         {0xA360, 8, true},
         {0xA460, 16, false},
         {0xA660, 14, true}},
        {{0x7000, 14, true},
         {0x71C0, 10, false},
         {0x7300, 18, true},
         {0x7540, 38, true},
         {0xA1E0, 12, true},
         {0x6980, 12, true}},
        {{0x0000, 454, true}},
        {},
        {{0x0000, 663, true}},
        {},
        {{0x0000, 874, true}},
        {},
        {{0x0000, 882, true}},
        {},
        {{0x0000, 681, true}},
        {},
    };
    for (size_t list = 0; list < lists.size(); ++list) {
        SCOPED_TRACE("list " + std::to_string(list));
        ASSERT_NE(ArtLists[list], nullptr);
        // Must be fatal: the loop below uses the list's own count to index the expected entries,
        // and a longer list would read past them.
        ASSERT_EQ(ArtLists[list]->count, lists[list].size());
        for (uint32_t e = 0; e < ArtLists[list]->count; ++e) {
            SCOPED_TRACE("entry " + std::to_string(e));
            const ArtListEntry& entry = ArtLists[list]->entries[e];
            const uint32_t header = entry.source[0] << 8 | entry.source[1];
            EXPECT_EQ(entry.vram, lists[list][e].vram);
            EXPECT_EQ(header & 0x7FFF, lists[list][e].patterns);
            EXPECT_EQ((header & 0x8000) != 0, lists[list][e].xor_mode);
        }
    }
}

// The lists that share VRAM (the title screen's; a level's two lists with the title
// card's explosions and the game-over text on top) place their streams, by the pattern
// counts in the stream headers, without overlap and clear of the name tables, the
// sprite and scroll tables and the player's patterns.
TEST(ArtLists, StreamsLoadedTogetherKeepApart) {
    // end is the first address after the range, so two ranges may touch.
    struct Range {
        uint32_t begin, end;
        std::string what;
    };
    // The sizes follow from the contents: a plane has 64 x 32 words, 0x1000 bytes; the player has
    // 23 patterns, 0x2E0 bytes; 80 sprites take 8 bytes each, 0x280; 224 scroll lines take 4 bytes
    // each, 0x380.
    const std::vector<Range> tables = {{0xC000, 0xD000, "plane A"},
                                       {0xE000, 0xF000, "plane B"},
                                       {0xF000, 0xF2E0, "player patterns"},
                                       {0xF800, 0xFA80, "sprite table"},
                                       {0xFC00, 0xFF80, "scroll table"}};
    const std::vector<std::vector<int>> together = {{0},        {4, 5, 2, 3}, {6, 2, 3}, {8, 2, 3},
                                                    {10, 2, 3}, {12, 2, 3},   {14, 2, 3}};
    for (const std::vector<int>& lists : together) {
        // Every group starts again from the tables alone. Lists of different groups may share
        // addresses, as 4 and 6 do at 0x0000, because they are not compared.
        std::vector<Range> used = tables;
        for (int list : lists) {
            ASSERT_NE(ArtLists[list], nullptr) << "list " << list;
            for (uint32_t e = 0; e < ArtLists[list]->count; ++e) {
                const ArtListEntry& entry = ArtLists[list]->entries[e];
                uint32_t patterns = (entry.source[0] << 8 | entry.source[1]) & 0x7FFF;
                Range range = {entry.vram, entry.vram + 32 * patterns,
                               "list " + std::to_string(list) + " entry " + std::to_string(e)};
                // An empty range could slip through the overlap test, so a count of 0 is caught
                // here.
                EXPECT_GT(patterns, 0u) << range.what;
                EXPECT_LE(range.end, 0x10000u) << range.what;
                // Touching is allowed: list 0's 12 patterns at 0xFA80 start where the sprite table
                // ends and stop at 0xFC00, where the scroll table begins.
                for (const Range& other : used)
                    EXPECT_TRUE(range.end <= other.begin || other.end <= range.begin)
                        << range.what << " overlaps " << other.what;
                // Added after the comparison, or the range would be found to overlap itself.
                used.push_back(range);
            }
        }
    }
    // HoldTheirStreamsInOrder covers slots 0 to 15; the slots from 16 on must have no list.
    for (int slot = 16; slot < kArtListSlots; ++slot)
        EXPECT_EQ(ArtLists[slot], nullptr) << "slot " << slot;
}

TEST(PlaneMap, UploadsRowsOneFullPlaneRowApart) {
    // 0xC00A is row 0, column 5 of plane A, at 2 bytes a cell. Columns 5 to 44 fit in the 64-cell
    // row, so no map row wraps.
    const uint32_t width = 40, height = 28, at = 0xC00A;
    std::vector<uint8_t> map;
    for (uint32_t r = 0; r < height; ++r)
        for (uint32_t c = 0; c < width; ++c) {
            // Each cell's word is unique, so a misplaced cell shows: row 3, column 5 is 0x8305.
            map.push_back(static_cast<uint8_t>(0x80 | r)); // big-endian: high byte first
            map.push_back(static_cast<uint8_t>(c));
        }
    std::memset(Vdp.vram, kUntouched, sizeof(Vdp.vram));
    PlaneMap_Upload(map.data(), at, width, height);
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            uint16_t word;
            // The word is read in the host's own byte order, so the upload must have turned the
            // map's high-byte-first pairs into host words.
            std::memcpy(&word, Vdp.vram + at + 128 * r + 2 * c, 2);
            ASSERT_EQ(word, (0x80 | r) << 8 | c) << "row " << r << " column " << c;
        }
        // The rest of each 64-cell plane row is left alone.
        for (uint32_t b = 2 * width; b < 128; ++b)
            ASSERT_EQ(Vdp.vram[at + 128 * r + b], kUntouched) << "row " << r;
    }
    // The cursor stays right after the last cell written and is not moved on to another row:
    // 0xC00A + 128 * 27 + 80 = 0xCDDA.
    EXPECT_EQ(Vdp.vram_cursor, at + 128 * (height - 1) + 2 * width);
}

} // namespace
