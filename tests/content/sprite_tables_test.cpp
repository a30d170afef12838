// The sprite tables of the player and the common level objects as the game reads them:
// the player's animation scripts, that every frame a script shows is drawn and fits the
// pattern buffer through its cue, and the piece layouts the explosion, the game-over
// words and the title card are drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "assets/data/level_object_data.h"
#include "assets/data/player_data.h"
#include "assets/format/anim_script.h"
#include "assets/format/mappings.h"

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

// Script bytes of animation a, from its first byte up to and including its closing
// command and operand.
std::vector<uint8_t> Script(int a) {
    const uint8_t* s = PlayerAnimTable + Word(PlayerAnimTable, 2 * a);
    std::vector<uint8_t> out{s[0]};
    for (int i = 1;; i++) {
        out.push_back(s[i]);
        if (s[i] == kAnimBack || s[i] == kAnimSwitch) {
            out.push_back(s[i + 1]);
            break;
        }
        if (s[i] == kAnimLoop) break;
    }
    return out;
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

} // namespace
