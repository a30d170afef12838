// The sprite tables of the player and the level objects as the game reads them: the
// player's animation scripts, that every frame a script shows is drawn and fits the
// pattern buffer through its cue, the piece layouts the explosion, the game-over words
// and the title card are drawn with, and the first zone's objects: their frame counts
// and piece layouts, scripts, drawn frames and the rings' gold in every zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "assets/data/level_object_data.h"
#include "assets/data/palettes.h"
#include "assets/data/player_data.h"
#include "assets/data/zone_object_data.h"
#include "assets/decomp.h"
#include "assets/format/anim_script.h"
#include "assets/format/mappings.h"
#include "vdp/vdp.h"

namespace {

int Word(const uint8_t* p, int at) {
    return p[at] << 8 | p[at + 1];
}

struct Piece {
    int top, w, h, pattern, left;
};

std::vector<Piece> Pieces(const uint8_t* mappings, int frame) {
    const uint8_t* f = mappings + Word(mappings, 2 * frame);
    std::vector<Piece> pieces;
    for (int i = 0; i < f[0]; i++) {
        const uint8_t* p = f + 1 + 5 * i;
        pieces.push_back(
            {int8_t(p[0]), (p[1] >> 2 & 3) + 1, (p[1] & 3) + 1, Word(p, 2), int8_t(p[4])});
    }
    return pieces;
}

// Script bytes of animation a of a table, from its first byte up to and including its
// closing command and operand.
std::vector<uint8_t> Script(const uint8_t* table, int a) {
    const uint8_t* s = table + Word(table, 2 * a);
    std::vector<uint8_t> out{s[0]};
    for (int i = 1;; i++) {
        out.push_back(s[i]);
        if (s[i] == kAnimBack || s[i] == kAnimSwitch) {
            out.push_back(s[i + 1]);
            break;
        }
        if (s[i] == kAnimLoop || s[i] == kAnimNextRoutine) break;
    }
    return out;
}

std::vector<uint8_t> Script(int a) {
    return Script(PlayerAnimTable, a);
}

TEST(PlayerAnimTable, TheScriptsTheGameStarts) {
    const std::pair<int, std::vector<uint8_t>> scripts[] = {
        {0, {0xFF, 8, 9, 10, 11, 6, 7, 0xFF}},
        {1, {0xFF, 30, 31, 32, 33, 0xFF}},
        {2, {0xFE, 46, 47, 48, 49, 50, 0xFF}},
        {3, {0xFE, 46, 47, 50, 48, 49, 50, 0xFF}},
        {4, {0xFD, 69, 70, 71, 72, 0xFF}},
        {5, {23, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2, 2, 2, 3, 4, 0xFE, 2}},
        {6, {31, 58, 59, 0xFF}},
        {7, {63, 5, 0xFF}},
        {8, {63, 57, 0xFF}},
        {13, {7, 55, 56, 0xFF}},
        {16, {47, 64, 0xFD, 0}},
        {24, {3, 77, 0xFF}},
        {26, {3, 85, 0xFF}},
    };
    for (const auto& [a, bytes] : scripts)
        EXPECT_EQ(Script(a), bytes) << "animation " << a;
    // 31 offsets: the first script starts right behind them.
    int first = 0xFFFF;
    for (int a = 0; a < 31; a++)
        first = std::min(first, Word(PlayerAnimTable, 2 * a));
    EXPECT_EQ(first, 62);
}

// Every frame that an animation can show (the walk and run scripts through all four
// angle sets) has pieces; its cue loads exactly the patterns its pieces draw, at most
// 23, and the pieces' pattern words count through the buffer without a gap.
TEST(PlayerFrames, EveryShownFrameIsDrawnAndFitsTheBuffer) {
    std::set<int> shown;
    for (int a = 0; a < 31; a++) {
        std::vector<uint8_t> s = Script(a);
        for (size_t i = 1; i < s.size(); i++) {
            if (s[i] >= kAnimFirstCommand) break;
            shown.insert(s[i]);
        }
    }
    for (int set = 1; set < 4; set++) {
        for (int f = 6; f <= 11; f++)
            shown.insert(f + 6 * set);
        for (int f = 30; f <= 33; f++)
            shown.insert(f + 4 * set);
    }
    EXPECT_EQ(shown.size(), size_t(1 + 3 + 1 + 24 + 16 + 5 + 2 + 1 + 2 + 1 + 4 + 1 + 1));
    for (int f = 0; f < 88; f++) {
        std::vector<Piece> pieces = Pieces(PlayerMappings, f);
        const uint8_t* cue = PlayerArtCues + Word(PlayerArtCues, 2 * f);
        int loaded = 0;
        for (int i = 0; i < cue[0]; i++)
            loaded += (Word(cue, 1 + 2 * i) >> 12) + 1;
        int drawn = 0;
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.pattern & 0x7FF, drawn) << "frame " << f;
            EXPECT_EQ(p.pattern & 0xE000, 0) << "frame " << f; // line 0, no priority
            drawn += p.w * p.h;
        }
        EXPECT_EQ(loaded, drawn) << "frame " << f;
        EXPECT_LE(loaded, 23) << "frame " << f;
        if (shown.count(f)) {
            EXPECT_GT(drawn, 0) << "frame " << f << " is shown but empty";
        }
    }
    // Offsets of 88 frames, so frame 0's cue lies right behind them.
    EXPECT_EQ(Word(PlayerArtCues, 0), 176);
    EXPECT_EQ(Word(PlayerMappings, 0), 176);
}

// The lowest drawn row of a frame, through its cue's patterns as the game loads them.
int LowestRow(int frame) {
    const uint8_t* cue = PlayerArtCues + Word(PlayerArtCues, 2 * frame);
    std::vector<const uint8_t*> buffer;
    for (int i = 0; i < cue[0]; i++) {
        int w = Word(cue, 1 + 2 * i);
        for (int k = 0; k <= w >> 12; k++)
            buffer.push_back(PlayerArt + ((w & 0x7FF) + k) * 32);
    }
    int lowest = -1000;
    for (const Piece& p : Pieces(PlayerMappings, frame))
        for (int c = 0; c < p.w; c++)
            for (int r = 0; r < p.h; r++) {
                const uint8_t* pattern = buffer[size_t((p.pattern & 0x7FF) + c * p.h + r)];
                for (int y = 0; y < 8; y++)
                    for (int b = 0; b < 4; b++)
                        if (pattern[y * 4 + b]) lowest = std::max(lowest, p.top + 8 * r + y);
            }
    return lowest;
}

// Standing on a floor the player's first solid row is y + 20 (y + 15 rolled): every
// upright pose on the ground ends right above it, whatever its legs do.
TEST(PlayerFrames, UprightPosesStandOnTheFloor) {
    std::vector<int> upright = {1, 2, 3, 4, 5, 55, 56, 57, 58, 59, 69, 70, 71, 72};
    for (int f = 6; f <= 11; f++)
        upright.push_back(f);
    for (int f = 30; f <= 33; f++)
        upright.push_back(f);
    for (int f : upright)
        EXPECT_EQ(LowestRow(f), 19) << "frame " << f;
    for (int f = 46; f <= 50; f++)
        EXPECT_EQ(LowestRow(f), 14) << "frame " << f;
}

// A turned set is the figure posed at another angle, not a copy of the upright one.
TEST(PlayerFrames, TurnedSetsAreDrawnOfTheirOwn) {
    auto patterns_of = [](int f) {
        std::vector<uint8_t> bytes;
        const uint8_t* cue = PlayerArtCues + Word(PlayerArtCues, 2 * f);
        for (int i = 0; i < cue[0]; i++) {
            int w = Word(cue, 1 + 2 * i);
            const uint8_t* p = PlayerArt + (w & 0x7FF) * 32;
            bytes.insert(bytes.end(), p, p + ((w >> 12) + 1) * 32);
        }
        return bytes;
    };
    for (int step = 0; step < 6; step++)
        for (int set = 1; set < 4; set++)
            EXPECT_NE(patterns_of(6 + step), patterns_of(6 + step + 6 * set))
                << "walk step " << step << " set " << set;
}

TEST(LevelObjectMappings, PieceLayouts) {
    // Explosion: a 3x2 puff, two 4x4 clouds, then two clouds of four 4x4 quarters that
    // share one quarter's patterns through the flip bits.
    EXPECT_EQ(Word(ExplosionMappings, 0), 10);
    ASSERT_EQ(Pieces(ExplosionMappings, 0).size(), 1u);
    EXPECT_EQ(Pieces(ExplosionMappings, 0)[0].w, 3);
    EXPECT_EQ(Pieces(ExplosionMappings, 0)[0].h, 2);
    for (int f = 1; f <= 4; f++) {
        std::vector<Piece> pieces = Pieces(ExplosionMappings, f);
        ASSERT_EQ(pieces.size(), f <= 2 ? 1u : 4u) << "frame " << f;
        std::set<int> firsts, flips;
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.w * 10 + p.h, 44) << "frame " << f;
            EXPECT_LT((p.pattern & 0x7FF) + 16, 97) << "frame " << f; // inside list 2's 96
            firsts.insert(p.pattern & 0x7FF);
            flips.insert(p.pattern & 0x1800);
        }
        if (f >= 3) {
            EXPECT_EQ(firsts.size(), 1u) << "frame " << f;
            EXPECT_EQ(flips, (std::set<int>{0, 0x800, 0x1000, 0x1800})) << "frame " << f;
        }
    }
    // Game over: two 4x2 pieces, left of the position in frame 0, right of it in 1.
    EXPECT_EQ(Word(GameOverMappings, 0), 8);
    for (int f = 0; f < 4; f++) {
        std::vector<Piece> pieces = Pieces(GameOverMappings, f);
        ASSERT_EQ(pieces.size(), 2u);
        const int left0 = f % 2 ? 8 : -72;
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(pieces[size_t(i)].left, left0 + 32 * i) << "frame " << f;
            EXPECT_EQ(pieces[size_t(i)].w * 10 + pieces[size_t(i)].h, 42) << "frame " << f;
            EXPECT_LE((pieces[size_t(i)].pattern & 0x7FF) + 8, 34) << "frame " << f;
        }
    }
    // Title card: 12 frames of 2x2 letters over the card's glyphs; frame 10 the 4x4 oval.
    const int card_patterns = Word(TitleCardArt, 0) & 0x7FFF;
    EXPECT_EQ(Word(TitleCardMappings, 0), 24);
    const size_t letters[12] = {10, 11, 9, 11, 10, 11, 4, 1, 1, 1, 1, 11};
    for (int f = 0; f < 12; f++) {
        std::vector<Piece> pieces = Pieces(TitleCardMappings, f);
        ASSERT_EQ(pieces.size(), letters[f]) << "frame " << f;
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.w * 10 + p.h, f == 10 ? 44 : 22) << "frame " << f;
            EXPECT_LE(p.pattern + p.w * p.h, card_patterns) << "frame " << f;
            EXPECT_EQ(p.pattern % 4, 0) << "frame " << f; // a whole glyph
        }
    }
}

// The slide table keeps every piece a whole number of 16-pixel steps from its target.
TEST(TitleCardTable, StartsLieWholeStepsFromTargets) {
    for (int r = 0; r < kTitleCardRows; r++)
        for (int p = 0; p < kTitleCardPieces; p++)
            EXPECT_EQ((TitleCardTable[r][p].target_x - TitleCardTable[r][p].start_x) % 16, 0)
                << "row " << r << " piece " << p;
}

// The first zone's kinds: mappings, the stream their art_tile points at and its
// pattern count, and each frame's piece count (-1: any, but drawn).
struct ZoneKind {
    const char* name;
    const uint8_t* mappings;
    const uint8_t* art;
    int patterns;
    std::vector<int> pieces;
};

const std::vector<ZoneKind>& ZoneKinds() {
    static const std::vector<ZoneKind> kinds = {
        {"ring", RingMappings, ArtList0_3Art, 14, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"crab", CrabMappings, ArtList4_4Art, 68, {4, 4, 4, 4, 6, 1, 1}},
        {"beetle", BeetleMappings, ArtList4_8Art, 29, {-1, -1, -1, 1, 1, 1, 0}},
        {"fish", FishMappings, ArtList4_6Art, 32, {1, 1}},
        {"hornet", BeeMappings, ArtList4_5Art, 55, {-1, -1, -1, -1, -1, -1}},
        {"stinger", MissileMappings, ArtList4_5Art, 55, {1, 1, 1, 1}},
        {"gecko", LizardMappings, ArtList4_7Art, 85, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0}},
        {"bridge", BridgeMappings, ArtList5_1Art, 10, {1}},
        {"rock", RockMappings, ArtList4_3Art, 24, {2}},
        {"vertical spring", SpringMappings, ArtList4_10Art, 16, {2, -1, 3}},
        {"wall pillar", WallPillarMappings, ArtList5_5Art, 12, {4, 4, 4}},
    };
    return kinds;
}

// Every frame has its stated piece count; its pieces name patterns of the kind's own
// stream, in no palette line of their own (the art_tile gives it), and draw something.
TEST(ZoneObjectMappings, FramesPiecesAndPatterns) {
    std::vector<ZoneKind> kinds = ZoneKinds();
    // The horizontal spring's frames 3..5 lie over the horizontal stream.
    kinds.push_back(
        {"horizontal spring", SpringMappings, ArtList4_11Art, 14, {-2, -2, -2, 1, -1, 4}});
    for (const ZoneKind& k : kinds) {
        const bool spring = std::string(k.name).find("spring") != std::string::npos;
        if (!spring) {
            EXPECT_EQ(Word(k.mappings, 0) / 2, int(k.pieces.size())) << k.name;
        }
        std::memset(Vdp.vram, 0, sizeof Vdp.vram);
        VDP_SeekVRAM(0);
        Decomp_TileArt(k.art);
        ASSERT_EQ(Word(k.art, 0) & 0x7FFF, k.patterns) << k.name;
        for (int f = 0; f < int(k.pieces.size()); f++) {
            const int want = k.pieces[size_t(f)];
            if (want == -2) continue; // the other stream's frame
            std::vector<Piece> pieces = Pieces(k.mappings, f);
            if (want >= 0) {
                EXPECT_EQ(int(pieces.size()), want) << k.name << " frame " << f;
            } else {
                EXPECT_FALSE(pieces.empty()) << k.name << " frame " << f;
            }
            int pixels = 0;
            for (const Piece& p : pieces) {
                const int first = p.pattern & 0x7FF;
                EXPECT_LE(first + p.w * p.h, k.patterns) << k.name << " frame " << f;
                EXPECT_EQ(p.pattern & 0xE000, 0) << k.name << " frame " << f;
                for (int b = first * 32; b < (first + p.w * p.h) * 32 && b < 0x10000; b++)
                    pixels += Vdp.vram[b] != 0;
            }
            if (!pieces.empty()) {
                EXPECT_GT(pixels, 0) << k.name << " frame " << f << " is blank";
            }
        }
    }
}

TEST(ZoneObjectMappings, LayoutsTheKindsAreDrawnWith) {
    // Rings: the spin over patterns 0, 4, 8 and 4 mirrored, the sparkle over pattern 10
    // plain and mirrored three ways, each piece centred; frame 8 empty.
    const int ring_words[8] = {0, 4, 8, 0x804, 10, 0x180A, 0x80A, 0x100A};
    for (int f = 0; f < 8; f++) {
        const Piece p = Pieces(RingMappings, f)[0];
        const bool narrow = f == 2;
        EXPECT_EQ(p.pattern, ring_words[f]) << "ring frame " << f;
        EXPECT_EQ(p.w * 10 + p.h, narrow ? 12 : 22) << "ring frame " << f;
        EXPECT_EQ(p.left, narrow ? -4 : -8) << "ring frame " << f;
        EXPECT_EQ(p.top, -8) << "ring frame " << f;
    }
    // One-piece frames of a fixed size: {mappings, frame, width * 10 + height}.
    const struct {
        const uint8_t* mappings;
        int frame, size;
    } sized[] = {{CrabMappings, 5, 22},    {CrabMappings, 6, 22},    {BeetleMappings, 3, 11},
                 {BeetleMappings, 4, 11},  {BeetleMappings, 5, 11},  {FishMappings, 0, 44},
                 {FishMappings, 1, 44},    {MissileMappings, 0, 22}, {MissileMappings, 1, 22},
                 {MissileMappings, 2, 22}, {MissileMappings, 3, 22}, {BridgeMappings, 0, 22},
                 {SpringMappings, 3, 24}};
    for (const auto& s : sized) {
        const Piece p = Pieces(s.mappings, s.frame)[0];
        EXPECT_EQ(p.w * 10 + p.h, s.size) << "frame " << s.frame;
    }
    const Piece log = Pieces(BridgeMappings, 0)[0];
    EXPECT_EQ(log.left * 100 + log.top, -808); // centred
    // The rock: two 3 x 4-cell pieces side by side, 48 x 32 centred.
    const std::vector<Piece> rock = Pieces(RockMappings, 0);
    EXPECT_EQ(rock[0].left * 1000 + rock[0].top, -24016);
    EXPECT_EQ(rock[1].left * 1000 + rock[1].top, -16);
    for (const Piece& p : rock)
        EXPECT_EQ(p.w * 10 + p.h, 34);
    // Springs: the vertical one at rest as two 4 x 1-cell pieces, thrown as three; the
    // horizontal one thrown as four.
    for (const Piece& p : Pieces(SpringMappings, 0))
        EXPECT_EQ(p.w * 10 + p.h, 41);
    EXPECT_EQ(Pieces(SpringMappings, 0).size(), 2u);
    EXPECT_EQ(Pieces(SpringMappings, 2).size(), 3u);
    EXPECT_EQ(Pieces(SpringMappings, 5).size(), 4u);
    EXPECT_EQ(Word(SpringMappings, 0), 12);
    // Wall pillars: four 2 x 2-cell blocks stacked from -32 to +16; a capstone over three
    // plain blocks, four plain blocks, four blocks of the third kind.
    std::vector<int> blocks;
    for (int f = 0; f < 3; f++) {
        const std::vector<Piece> pieces = Pieces(WallPillarMappings, f);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(pieces[size_t(i)].top, -32 + 16 * i) << "pillar frame " << f;
            EXPECT_EQ(pieces[size_t(i)].left, -8) << "pillar frame " << f;
            EXPECT_EQ(pieces[size_t(i)].w * 10 + pieces[size_t(i)].h, 22) << "pillar frame " << f;
            blocks.push_back(pieces[size_t(i)].pattern);
        }
    }
    const std::vector<int> top{blocks[0]}, plain(blocks.begin() + 1, blocks.begin() + 8),
        third(blocks.begin() + 8, blocks.end());
    EXPECT_EQ(std::set<int>(plain.begin(), plain.end()).size(), 1u);
    EXPECT_EQ(std::set<int>(third.begin(), third.end()).size(), 1u);
    EXPECT_EQ((std::set<int>{blocks[0], blocks[1], blocks[8]}).size(), 3u);
}

TEST(ZoneObjectAnims, ScriptsAsTheKindsRunThem) {
    constexpr uint8_t F = kAnimXFlip, Loop = kAnimLoop, Next = kAnimNextRoutine;
    const struct {
        const char* name;
        const uint8_t* table;
        std::vector<std::vector<uint8_t>> scripts;
    } tables[] = {
        {"ring sparkle", RingSparkleAnim, {{5, 4, 5, 6, 7, Next}}},
        {"crab",
         CrabAnim,
         {{15, 0, Loop},
          {15, 2, Loop},
          {15, 2 | F, Loop},
          {15, 1, 1 | F, 0, Loop},
          {15, 1 | F, 3, 2, Loop},
          {15, 1, 3 | F, 2 | F, Loop},
          {15, 4, Loop},
          {1, 5, 6, Loop}}},
        {"beetle",
         BeetleAnim,
         {{15, 2, Loop}, {7, 0, 1, 0, 2, Loop}, {1, 3, 6, 3, 6, 4, 6, 4, 6, 4, 6, 5, Next}}},
        {"fish", FishAnim, {{7, 0, 1, Loop}, {3, 0, 1, Loop}, {7, 0, Loop}}},
        {"hornet", BeeAnim, {{1, 0, 1, Loop}, {1, 2, 3, Loop}, {1, 4, 5, Loop}}},
        {"stinger", MissileAnim, {{7, 0, 1, Next}, {1, 2, 3, Loop}}},
        {"gecko",
         LizardAnim,
         {{15, 10, Loop},
          {19, 0, 1, 3, 4, 5, kAnimBack, 1},
          {2, 6, 7, Loop},
          {2, 8, 9, Loop},
          {19, 0, 1, 1, 2, 1, 1, 0, Next}}},
        {"spring",
         SpringAnim,
         {{0, 1, 0, 0, 2, 2, 2, 2, 2, 2, 0, Next}, {0, 4, 3, 3, 5, 5, 5, 5, 5, 5, 3, Next}}},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(Word(t.table, 0), 2 * int(t.scripts.size())) << t.name; // no other scripts
        for (size_t a = 0; a < t.scripts.size(); a++)
            EXPECT_EQ(Script(t.table, int(a)), t.scripts[a]) << t.name << " animation " << a;
    }
}

// Rings are drawn through palette line 1, the zone's line: every colour index their
// patterns use holds the first zone's colour in line 1 of every zone's palette (and of
// the alternate palettes zone 1 fades to).
TEST(ZoneObjectArt, RingGoldInEveryZonesLine1) {
    std::memset(Vdp.vram, 0, sizeof Vdp.vram);
    VDP_SeekVRAM(0);
    Decomp_TileArt(ArtList0_3Art);
    std::set<int> used;
    for (int b = 0; b < 14 * 32; b++) {
        if (Vdp.vram[b] >> 4) used.insert(Vdp.vram[b] >> 4);
        if (Vdp.vram[b] & 15) used.insert(Vdp.vram[b] & 15);
    }
    EXPECT_GE(used.size(), 3u);
    // Line 1 is the first line of a zone's 48 colours and the second of a full 64.
    const std::pair<const uint8_t*, int> palettes[] = {
        {PaletteColours5, 0},  {PaletteColours6, 0},   {PaletteColours7, 0},
        {PaletteColours8, 0},  {PaletteColours9, 0},   {PaletteColours12, 0},
        {PaletteColours14, 0}, {PaletteColours11, 16}, {PaletteColours13, 16}};
    for (int i : used)
        for (const auto& [colours, line1] : palettes)
            EXPECT_EQ(Word(colours, 2 * (line1 + i)), Word(PaletteColours4, 2 * i))
                << "index " << i;
}

} // namespace
