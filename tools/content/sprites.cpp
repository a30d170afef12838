// Cutting sprite frames into mapping pieces and compiling animation scripts.
#include "content/sprites.h"
#include "assets/format/anim_script.h"
#include "assets/format/mappings.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "content/content_error.h"
#include "content/table_source.h"

namespace tools {
namespace {

// Turns a sprite's JSON description and its sheet into patterns, a mapping table, optional load
// cues per frame and animation scripts. Sprite_Build gathers the frames, cuts each into pieces,
// stores or reuses their patterns through SharedPiece and encodes the pieces behind a table of
// offsets. The resulting frame count then goes to Anim_Build, which has StepByte encode each step
// and checks the commands against the bytes written so far. The "frame_cues" key steers both
// halves: it selects the cutting method and the buffer numbering, and it applies the player's
// rules to the scripts.
constexpr int kPieceCells = kMappingPieceMaxCells;
// Enforced only for sprites with frame cues. The message in Sprite_Build spells the number out, so
// the two must change together.
constexpr size_t kMaxFramePatterns = 23; // room in the player's pattern buffer

// With cues, first is rewritten to the piece's place in the frame's buffer, while art_first goes
// on naming where its patterns are loaded from. Without cues only first reaches the output. left
// and top must fit a signed byte.
struct Piece {
    int left, top;      // relative to the origin
    int w, h;           // cells
    uint16_t first;     // first pattern (in the art, or in the frame's buffer with cues)
    uint16_t art_first; // first pattern in the art
    uint16_t flips;     // 0x0800, 0x1000: the stored patterns drawn mirrored
};

// x, y, w and h are the rectangle in sheet pixels; ox and oy are the origin counted from the
// rectangle's top-left corner. A non-empty given list takes the place of cutting, so the sheet is
// not looked at for that frame.
struct Frame {
    int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
    bool empty = false;
    std::vector<Piece> given; // a frame laid out from patterns of art made elsewhere
};

// A missing key means false, but a key given as null fails.
bool Bool(const JsonAt& obj, const char* key) {
    auto v = obj.Find(key);
    if (!v) return false;
    if (!v->IsBool()) v->Fail("must be true or false");
    return v->Bool();
}

// A whole number; the range is the format's (or, for sizes and offsets, what keeps the
// arithmetic on them far from overflowing).
int Int(const JsonAt& v, int min, int max) {
    // Stricter than JsonAt::Int, which would accept 12.0: a value written as a float is refused
    // here.
    if (!v.IsInteger()) v.Fail("must be a whole number");
    return int(v.Int(min, max));
}

std::vector<int> IntList(const JsonAt& obj, const char* key, size_t n, int min, int max) {
    auto v = obj.Find(key);
    // Built by hand because a missing member has no JsonAt, and so no path, of its own.
    std::string place = obj.Path().empty() ? key : obj.Path() + "." + key;
    if (!v || !v->IsArray() || v->Size() != n)
        Content_Fail(obj.File(), place, "must be a list of " + std::to_string(n) + " numbers");
    std::vector<int> out;
    for (const JsonAt& item : v->Items())
        out.push_back(Int(item, min, max));
    return out;
}

// A frame of pieces given as [left, top, width, height, first pattern]: offsets from the
// origin in pixels, the size in cells, the first of the piece's patterns (column by
// column) in art that another source makes, such as the glyphs of a font.
Frame GivenPieces(const JsonAt& list) {
    Frame f;
    if (!list.IsArray() || list.Size() == 0)
        list.Fail("must be a list of [left, top, width, height, pattern]");
    for (const JsonAt& item : list.Items()) {
        if (!item.IsArray() || item.Size() != 5) item.Fail("must be a list of 5 numbers");
        std::vector<int> v;
        // Read with a wide range first, so that the narrower limits below can fail with messages
        // of their own and the sums cannot overflow.
        for (const JsonAt& n : item.Items())
            v.push_back(Int(n, -kPngMaxSide, kPngMaxSide));
        // Offsets are written as signed bytes, hence -128..127.
        if (v[0] < -128 || v[0] > 127 || v[1] < -128 || v[1] > 127)
            item.Fail("lies more than 128 pixels from the origin");
        if (v[2] < 1 || v[2] > kPieceCells || v[3] < 1 || v[3] > kPieceCells)
            item.Fail("a piece is 1 to 4 cells wide and high");
        // The end may equal 0x800: a 2 x 2 piece starting at 2044 uses 2044..2047 and passes.
        if (v[4] < 0 || v[4] + v[2] * v[3] > 0x800) item.Fail("names patterns outside 0..2047");
        f.given.push_back({v[0], v[1], v[2], v[3], uint16_t(v[4]), uint16_t(v[4]), 0});
    }
    return f;
}

// Whether the cell of the frame at (cx, cy) cells from the frame's top-left has pixels
// (a pixel of another palette line fails, naming it).
bool CellUsed(const IndexedImage& sheet, const Frame& f, int cx, int cy, int line) {
    // The loops stop at the frame's edge, so a neighbour on the sheet does not count. In a frame
    // 12 pixels wide, cell column 1 looks at x = 8..11 only.
    for (int y = cy * 8; y < cy * 8 + 8 && y < f.h; y++)
        for (int x = cx * 8; x < cx * 8 + 8 && x < f.w; x++)
            if (Image_Nibble(sheet, f.x + x, f.y + y, line) != 0) return true;
    return false;
}

// Pixels of a cell that lie beyond the frame's right or bottom edge keep the 0 that p starts with,
// even where the sheet has something drawn there.
Pattern FramePattern(const IndexedImage& sheet, const Frame& f, int cx, int cy, int line) {
    Pattern p{};
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            int fx = cx * 8 + x, fy = cy * 8 + y;
            if (fx < f.w && fy < f.h)
                Pattern_SetPixel(p, x, y, Image_Nibble(sheet, f.x + fx, f.y + fy, line));
        }
    return p;
}

// The patterns an earlier piece stored for `cells` (a w x h piece, column by column):
// the same cells, or with `mirrors` the piece mirrored left-right, top-bottom or both,
// drawn through the sprite's flip bits (a mirrored piece reads its columns, or rows, in
// reverse and mirrors each cell).
bool SharedPiece(const std::map<std::vector<Pattern>, uint16_t>& shared,
                 const std::vector<Pattern>& cells, int w, int h, bool mirrors, uint16_t* first,
                 uint16_t* flips) {
    // Bit 0 of m mirrors left-right and bit 1 top-bottom. The unmirrored form comes first, so a
    // plain match wins over a mirrored one.
    for (int m = 0; m < (mirrors ? 4 : 1); m++) {
        bool mx = m & 1, my = m & 2;
        std::vector<Pattern> seen;
        // Builds what the stored piece would have to look like. For a 2 x 1 piece with cells A, B
        // and mx set, that is B mirrored followed by A mirrored; drawing those with the flip bit
        // gives A, B again.
        for (int c = 0; c < w; c++)
            for (int r = 0; r < h; r++)
                seen.push_back(Pattern_Flip(
                    cells[size_t((mx ? w - 1 - c : c) * h + (my ? h - 1 - r : r))], mx, my));
        // The key is the pattern list without its shape, so a 1 x 4 and a 2 x 2 piece with the
        // same list share patterns. Only whole lists match; a piece that is part of a larger one
        // is not found.
        auto it = shared.find(seen);
        if (it != shared.end()) {
            *first = it->second;
            *flips = uint16_t((mx ? 0x0800 : 0) | (my ? 0x1000 : 0));
            return true;
        }
    }
    return false;
}

// Appends one step to out: a single byte for a frame or a plain command, two bytes for "back" and
// "goto". Whether a command's target exists is checked by Anim_Build, which knows the positions
// and the number of animations.
void StepByte(const JsonAt& step, size_t frame_count, bool player, std::vector<uint8_t>& out) {
    const std::string& file = step.File();
    const std::string& place = step.Path();
    auto frame_byte = [&](long frame, int flips) {
        // An object's frame number has 5 bits, since bits 5 and 6 of the byte hold the mirror
        // flags; the player has no such flags and uses 7 bits. Either way a frame byte stays below
        // 0x80.
        long limit = player ? 0x80 : 0x20;
        if (frame < 0 || frame >= limit)
            Content_Fail(file, place,
                         "frame " + std::to_string(frame) + " is outside 0.." +
                             std::to_string(limit - 1));
        // A frame_count of 0 turns this check off.
        if (frame_count && size_t(frame) >= frame_count)
            Content_Fail(file, place,
                         "frame " + std::to_string(frame) + " does not exist (" +
                             std::to_string(frame_count) + " frames)");
        // Frame 3 with both mirrors (flips = 3) becomes 3 | 0x60 = 0x63.
        out.push_back(uint8_t(frame | flips << 5));
    };
    if (step.IsInteger()) return frame_byte(long(step.Int(-0x8000, 0x7FFF)), 0);
    if (!step.IsString()) Content_Fail(file, place, "must be a frame number or a command");
    std::istringstream words(step.String());
    std::string word;
    words >> word;
    long operand = -1;
    auto need_operand = [&] {
        if (!(words >> operand) || operand < 0 || operand > 255)
            Content_Fail(file, place, "\"" + word + "\" needs a number 0..255");
    };
    // The routine commands are for objects only. In a player script they fall through to the last
    // branch, where they fail to parse as a number and are reported as an unknown step.
    if (word == "loop")
        out.push_back(kAnimLoop);
    else if (word == "back")
        need_operand(), out.push_back(kAnimBack), out.push_back(uint8_t(operand));
    else if (word == "goto")
        need_operand(), out.push_back(kAnimSwitch), out.push_back(uint8_t(operand));
    else if (word == "routine" && !player)
        out.push_back(kAnimNextRoutine);
    else if (word == "routine2" && !player) {
        std::string what;
        words >> what;
        if (what == "reset")
            out.push_back(kAnimClearRoutine2);
        else if (what == "next")
            out.push_back(kAnimNextRoutine2);
        else
            Content_Fail(file, place, "\"routine2\" must be followed by reset or next");
    } else {
        // stol stops at the first character that is no digit and leaves its index in used, so
        // "12xy" splits into frame 12 and the flags "xy". A number too large for long also throws
        // and is reported as an unknown step.
        size_t used = 0;
        long frame = -1;
        try {
            frame = std::stol(word, &used);
        } catch (const std::exception&) {
            Content_Fail(file, place, "unknown step \"" + word + "\"");
        }
        std::string flips = word.substr(used);
        if (player && !flips.empty())
            Content_Fail(file, place, "player frames carry no mirror flags");
        // The order is fixed: "yx" is refused.
        if (flips != "" && flips != "x" && flips != "y" && flips != "xy")
            Content_Fail(file, place, "mirror flags must be x, y or xy");
        // x is bit 0 and y bit 1 before the shift, so "7y" becomes 7 | 2 << 5 = 0x47.
        frame_byte(frame, (flips.find('x') != std::string::npos ? 1 : 0) |
                              (flips.find('y') != std::string::npos ? 2 : 0));
    }
}

} // namespace

// The result is one big-endian 16-bit offset per animation, counted from the start of the table,
// followed by the scripts. Each script is a duration byte and then its step bytes. With player
// set, named duration markers are allowed and StepByte applies the player's limits.
std::vector<uint8_t> Anim_Build(const JsonAt& list, size_t frame_count, bool player) {
    const std::string& file = list.File();
    if (!list.IsArray() || list.Size() == 0 || list.Size() > 128)
        list.Fail("must be a list of 1 to 128 animations");
    // Later null entries borrow the offset of animation 0, so that one must have a script.
    if (list.Item(0).IsNull()) list.Item(0).Fail("animation 0 must be given");
    std::vector<uint8_t> scripts;
    std::vector<size_t> offsets;
    // Offsets count from the table's start, so the table's own size is added to each: with 3
    // animations the first script lies at 6.
    size_t table = list.Size() * 2;
    for (const JsonAt& anim : list.Items()) {
        const std::string place = anim.Path();
        if (anim.IsNull()) {
            offsets.push_back(offsets[0]);
            continue;
        }
        // Tested before the check for unknown keys, so an entry that lacks a part is told what it
        // needs.
        if (!anim.IsObject() || !anim.Has("duration") || !anim.Has("steps") ||
            !anim.Key("steps").IsArray())
            Content_Fail(file, place, "needs \"duration\" and a list of \"steps\"");
        anim.Object({"duration", "steps"});
        offsets.push_back(table + scripts.size());
        const JsonAt d = anim.Key("duration");
        if (player && d.IsString()) {
            std::string m = d.String();
            if (m == "walk")
                scripts.push_back(kAnimDurationWalk);
            else if (m == "roll")
                scripts.push_back(kAnimDurationRoll);
            else if (m == "push")
                scripts.push_back(kAnimDurationPush);
            else
                d.Fail("marker must be walk, roll or push");
        } else {
            // The limit of 127 keeps the top bit of a plain duration clear.
            scripts.push_back(uint8_t(Int(d, 0, 127)));
        }
        // Positions count from the first step, as the object's step index does.
        const JsonAt steps = anim.Key("steps");
        // Taken after the duration byte, which therefore is not counted in step positions.
        const size_t first = scripts.size();
        std::vector<bool> frame_step; // per byte: a frame step is here
        // Starting at 0 makes an empty list of steps fail the check for a closing command below.
        uint8_t last = 0;             // the first byte of the last step
        for (const JsonAt& step : steps.Items()) {
            const std::string& step_place = step.Path();
            // A byte position rather than a step number: a "back" or "goto" earlier in the script
            // moves the later steps on by two.
            size_t at = scripts.size() - first;
            StepByte(step, frame_count, player, scripts);
            // Read at the step's start because scripts.back() would be the operand of a two-byte
            // command.
            last = scripts[first + at];
            // The operand byte of a command gets false here, so "back" cannot land on it.
            frame_step.resize(scripts.size() - first, false);
            frame_step[at] = last < kAnimFirstCommand;
            // "back N" shows the step N bytes before it, which must be a frame step.
            uint8_t operand = scripts.back();
            // After the frames 0, 1, 2 a "back 2" stands at 3 and goes to position 1, a frame
            // step. The test operand > at must come before the index, since at - operand is
            // unsigned and would wrap.
            if (last == kAnimBack && (operand == 0 || operand > at || !frame_step[at - operand]))
                Content_Fail(file, step_place, "goes back to no frame step of this script");
            // "loop" shows the script's first step as a frame, whatever that byte is.
            if (last == kAnimLoop && !frame_step[0])
                Content_Fail(file, step_place, "loops to a first step that is no frame step");
            // The whole list counts, so a script may name a later animation or a null entry, which
            // leads to animation 0.
            if (last == kAnimSwitch && operand >= list.Size())
                Content_Fail(file, step_place,
                             "names no animation (" + std::to_string(list.Size()) + " given)");
        }
        // Without a closing command the object would run on into the next script.
        if (last < 0x80) Content_Fail(file, place + ".steps", "must end with a command");
    }
    std::vector<uint8_t> out;
    for (size_t o : offsets) {
        // Only where a script starts is limited; the last one may run past 64 KiB.
        if (o > 0xFFFF) list.Fail("the table is larger than 64 KiB");
        PutBE16(out, uint16_t(o));
    }
    out.insert(out.end(), scripts.begin(), scripts.end());
    return out;
}

// The mappings, patterns and cues come from one pass over the frames, the animations after it. If
// read is given, each file name is added before that file is opened, the JSON first and then the
// sheet, so the list also names a file that turns out to be unreadable.
SpriteOutput Sprite_Build(const std::string& json_file, std::vector<std::string>* read) {
    if (read) read->push_back(json_file);
    JsonSource source(json_file);
    const JsonAt j = source.Root();
    if (!j.IsObject()) Content_Fail(json_file, "", "must be an object with a \"sheet\"");
    j.Object({"sheet", "line", "priority", "grid", "frames", "animations", "frame_cues", "mirrors",
              "comment"});
    SpriteOutput out;
    bool cues = Bool(j, "frame_cues");
    bool mirrors = Bool(j, "mirrors");
    std::vector<Frame> frames;
    {
        // A sprite is cut from its sheet; only a sprite whose frames are all given as
        // pieces of art made elsewhere may have none (without either there is no art).
        IndexedImage sheet;
        std::string sheet_file;
        std::optional<JsonAt> sheet_name =
            j.Has("frames") ? j.Find("sheet") : std::optional<JsonAt>(j.Key("sheet"));
        if (sheet_name) {
            if (!sheet_name->IsString()) sheet_name->Fail("must be the file name of the sheet");
            // The sheet's name is taken relative to the folder of the JSON file, not to the
            // working directory.
            sheet_file =
                (std::filesystem::path(json_file).parent_path() / sheet_name->String()).string();
            if (read) read->push_back(sheet_file);
            sheet = Png_ReadIndexed(sheet_file);
        }
        auto need_sheet = [&](const std::string& place) {
            if (sheet_file.empty()) Content_Fail(json_file, place, "needs a \"sheet\"");
        };
        // The line fills two bits of each mapping word and is also the palette line that the
        // sheet's pixels are checked against.
        int line = j.Has("line") ? Int(j.Key("line"), 0, 3) : 0;
        bool priority = Bool(j, "priority");

        if (auto g = j.Find("grid")) {
            need_sheet("grid");
            g->Object({"cell", "origin", "count"});
            auto cell = IntList(*g, "cell", 2, 0, kPngMaxSide);
            auto origin = IntList(*g, "origin", 2, -kPngMaxSide, kPngMaxSide);
            // A cell width of 0 gives per_row 0, which the test below refuses before it divides by
            // per_row.
            int per_row = cell[0] > 0 ? sheet.width / cell[0] : 0;
            auto count_value = g->Find("count");
            if (!count_value) Content_Fail(json_file, "grid.count", "must be a whole number");
            int count = Int(*count_value, 0, 256);
            // The last frame's row must fit: with a sheet 64 wide, cells of 16 x 16 and count 6,
            // per_row is 4, the last frame is in row 5 / 4 = 1, and the sheet must be at least 1 *
            // 16 + 16 = 32 high.
            if (per_row <= 0 || cell[1] <= 0 ||
                (count > 0 && (count - 1) / per_row * cell[1] + cell[1] > sheet.height))
                g->Fail("does not fit the sheet " + sheet_file);
            // Frames are numbered along each row from the left, then row by row downwards.
            for (int i = 0; i < count; i++)
                frames.push_back({(i % per_row) * cell[0],
                                  (i / per_row) * cell[1],
                                  cell[0],
                                  cell[1],
                                  origin[0],
                                  origin[1],
                                  false,
                                  {}});
        }
        // These are added behind the grid's frames: after a grid of 6 the first entry here is
        // frame 6. Inserting grid frames therefore shifts the numbers that animations use.
        if (auto list = j.Find("frames")) {
            if (!list->IsArray()) list->Fail("must be a list");
            for (const JsonAt& f : list->Items()) {
                std::string place = f.Path();
                f.Object({"rect", "origin", "empty", "pieces"});
                // The first form that applies wins: "empty" before "pieces" before "rect". Only
                // the last needs a sheet.
                if (Bool(f, "empty")) {
                    frames.push_back({0, 0, 0, 0, 0, 0, true, {}});
                    continue;
                }
                if (auto given = f.Find("pieces")) {
                    frames.push_back(GivenPieces(*given));
                    continue;
                }
                need_sheet(place);
                auto rect = IntList(f, "rect", 4, 0, kPngMaxSide);
                auto origin = IntList(f, "origin", 2, -kPngMaxSide, kPngMaxSide);
                // IntList has limited all four values, so the sums cannot overflow.
                if (rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > sheet.width ||
                    rect[1] + rect[3] > sheet.height)
                    Content_Fail(json_file, place + ".rect",
                                 "lies outside the sheet " + sheet_file);
                frames.push_back(
                    {rect[0], rect[1], rect[2], rect[3], origin[0], origin[1], false, {}});
            }
        }
        if (frames.empty() || frames.size() > 256)
            Content_Fail(json_file, "frames", "must give 1 to 256 frames");
        // The player finds a frame's cue at byte (2 x frame) modulo 256 of the table.
        if (cues && frames.size() > 128)
            Content_Fail(json_file, "frames",
                         "a sprite with frame cues has at most 128 frames (" +
                             std::to_string(frames.size()) + " given)");

        // Lives across all frames, so a piece may reuse patterns that an earlier frame stored. The
        // value is the index of the first pattern in out.patterns.
        std::map<std::vector<Pattern>, uint16_t> shared; // identical pieces share patterns
        std::vector<std::vector<uint8_t>> frame_bytes;
        std::vector<std::vector<uint8_t>> frame_cues;
        for (size_t fi = 0; fi < frames.size(); fi++) {
            const Frame& f = frames[fi];
            std::string place = "frame " + std::to_string(fi);
            std::vector<Piece> pieces;
            // Cuts the pw x ph cells at cell (a0, b0) into patterns, reuses or stores them, and
            // adds the piece to the current frame.
            auto add_piece = [&](int a0, int b0, int pw, int ph) {
                std::vector<Pattern> cells; // column by column
                for (int cx = a0; cx < a0 + pw; cx++)
                    for (int cy = b0; cy < b0 + ph; cy++)
                        cells.push_back(FramePattern(sheet, f, cx, cy, line));
                uint16_t first = 0, flips = 0;
                if (!SharedPiece(shared, cells, pw, ph, mirrors, &first, &flips)) {
                    // The index must be taken before the insert below, while the size still is
                    // where the new patterns will start.
                    first = uint16_t(out.patterns.size());
                    shared.emplace(cells, first);
                    out.patterns.insert(out.patterns.end(), cells.begin(), cells.end());
                }
                // From cells to pixels from the origin: cell 3 with an origin of 16 gives 3 * 8 -
                // 16 = 8.
                int left = a0 * 8 - f.ox, top = b0 * 8 - f.oy;
                if (left < -128 || left > 127 || top < -128 || top > 127)
                    Content_Fail(json_file, place,
                                 "a piece lies more than 128 pixels from the origin");
                pieces.push_back({left, top, pw, ph, first, first, flips});
            };
            // Rounded up, so a frame 20 pixels wide has 3 columns of cells, the last one partly
            // outside the frame.
            int cw = (f.w + 7) / 8, ch = (f.h + 7) / 8;
            // Given pieces skip cutting and add nothing to out.patterns, but with cues they still
            // go through the loading loop below.
            if (!f.given.empty()) {
                pieces = f.given;
            } else if (cues) {
                // Frame by frame loaded art: the pieces cover exactly the cells in use,
                // so that every pattern the frame loads into the buffer is drawn.
                std::vector<bool> covered(size_t(cw * ch), false);
                // The bounds are tested first because covered must not be indexed outside the
                // frame. A cell is open if it has pixels and no earlier piece of this frame holds
                // it.
                auto open = [&](int cx, int cy) {
                    return cx < cw && cy < ch && !covered[size_t(cy * cw + cx)] && !f.empty &&
                           CellUsed(sheet, f, cx, cy, line);
                };
                // A greedy cover in reading order: each piece starts at the first open cell, grows
                // to the right and then downwards as long as the whole row is open. For an L of
                // cells (0,0), (1,0) and (0,1) this gives a 2 x 1 piece and then a 1 x 1 piece
                // below it.
                for (int cy = 0; cy < ch; cy++)
                    for (int cx = 0; cx < cw; cx++) {
                        if (!open(cx, cy)) continue;
                        int pw = 1, ph = 1;
                        while (pw < kPieceCells && open(cx + pw, cy))
                            pw++;
                        auto row_open = [&](int y) {
                            for (int x = cx; x < cx + pw; x++)
                                if (!open(x, y)) return false;
                            return true;
                        };
                        while (ph < kPieceCells && row_open(cy + ph))
                            ph++;
                        // Without this mark a later start would cut the same cells again and load
                        // their patterns twice.
                        for (int y = cy; y < cy + ph; y++)
                            for (int x = cx; x < cx + pw; x++)
                                covered[size_t(y * cw + x)] = true;
                        add_piece(cx, cy, pw, ph);
                    }
            } else {
                // Bounding box of the used cells.
                int x0 = cw, y0 = ch, x1 = -1, y1 = -1;
                for (int cy = 0; cy < ch && !f.empty; cy++)
                    for (int cx = 0; cx < cw; cx++)
                        if (CellUsed(sheet, f, cx, cy, line))
                            x0 = std::min(x0, cx), y0 = std::min(y0, cy), x1 = std::max(x1, cx),
                            y1 = std::max(y1, cy);
                // The tiling starts at the box's corner instead of the frame's, so blank margins
                // do not cost extra pieces.
                for (int py = y0; py <= y1; py += kPieceCells)
                    for (int px = x0; px <= x1; px += kPieceCells) {
                        // Shrink the piece to the cells in use.
                        int a0 = px + kPieceCells, b0 = py + kPieceCells, a1 = -1, b1 = -1;
                        for (int cy = py; cy < std::min(py + kPieceCells, y1 + 1); cy++)
                            for (int cx = px; cx < std::min(px + kPieceCells, x1 + 1); cx++)
                                if (CellUsed(sheet, f, cx, cy, line))
                                    a0 = std::min(a0, cx), b0 = std::min(b0, cy),
                                    a1 = std::max(a1, cx), b1 = std::max(b1, cy);
                        // Blank cells inside the shrunk rectangle are stored along with the used
                        // ones, unlike in the cue layout.
                        if (a1 >= 0) add_piece(a0, b0, a1 - a0 + 1, b1 - b0 + 1);
                    }
            }
            // The count is written as a single byte in front of the pieces.
            if (pieces.size() > 255) Content_Fail(json_file, place, "has more than 255 pieces");
            std::vector<uint8_t> bytes{uint8_t(pieces.size())};
            std::vector<uint16_t> cue_words;
            // Patterns loaded for this frame so far; each frame fills the buffer again from 0.
            size_t buffer = 0;
            for (Piece& p : pieces) {
                size_t n = size_t(p.w * p.h);
                if (cues) {
                    // The frame's patterns are loaded one piece after another into the buffer.
                    p.first = uint16_t(buffer);
                    // Splits the piece into loads of at most 16 patterns, since a cue word has 4
                    // bits for the length, stored as length - 1.
                    for (size_t done = 0; done < n;) {
                        size_t run = std::min<size_t>(16, n - done);
                        uint16_t start = uint16_t(p.art_first + done);
                        // Decodes the previous word to find the pattern after its run: 0x3010
                        // starts at 0x10 and loads 3 + 1 = 4, so the next is 0x14.
                        uint16_t prev_end = cue_words.empty()
                                                ? 0xFFFF
                                                : uint16_t((cue_words.back() & 0x7FF) +
                                                           (cue_words.back() >> 12) + 1);
                        // Joins loads that follow each other in the art while the total stays
                        // within 16. The top bits hold length - 1, so 0x3010 and a run of 4 at
                        // 0x14 give 3 + 4 = 7 and become 0x7010, eight patterns from 0x10.
                        if (!cue_words.empty() && prev_end == start &&
                            (cue_words.back() >> 12) + run <= 15) {
                            cue_words.back() = uint16_t(cue_words.back() + (run << 12));
                        } else {
                            cue_words.push_back(uint16_t((run - 1) << 12 | start));
                        }
                        done += run;
                    }
                    buffer += n;
                }
                uint16_t word = uint16_t((priority ? 0x8000 : 0) | line << 13 | p.flips | p.first);
                const MappingPiece piece = {int8_t(p.left), int8_t(p.top), uint8_t(p.w),
                                            uint8_t(p.h), word};
                Mapping_WritePiece(piece, [&](uint8_t b) { bytes.push_back(b); });
            }
            // Shared patterns count once per piece that draws them, because each piece is loaded
            // into its own part of the buffer.
            if (cues && buffer > kMaxFramePatterns)
                Content_Fail(json_file, place,
                             "needs " + std::to_string(buffer) +
                                 " patterns; at most 23 fit the buffer");
            frame_bytes.push_back(bytes);
            // A count byte, then the words in big-endian order. With cues the check above keeps
            // the count at 23 or less; without them the entry is just a 0 and is not output.
            std::vector<uint8_t> cue{uint8_t(cue_words.size())};
            for (uint16_t w : cue_words)
                PutBE16(cue, w);
            frame_cues.push_back(cue);
        }
        // Pattern numbers have 11 bits in both mapping and cue words. The words above were built
        // before this check, so it must run before anything is returned.
        if (out.patterns.size() > 0x800)
            Content_Fail(json_file, "",
                         "needs " + std::to_string(out.patterns.size()) +
                             " patterns, more than 2048");
        // Offsets are 16 bits: a frame that starts past 64 KiB cannot be reached.
        auto table = [&](const std::vector<std::vector<uint8_t>>& parts, const char* what) {
            std::vector<uint8_t> t;
            // The first part lies right behind the offsets: two parts of 6 and 11 bytes get the
            // offsets 4 and 10.
            size_t offset = parts.size() * 2;
            for (size_t i = 0; i < parts.size(); i++) {
                if (offset > 0xFFFF)
                    Content_Fail(json_file, "frame " + std::to_string(i),
                                 std::string("starts past the 64 KiB that the ") + what +
                                     "' 16-bit offsets reach");
                PutBE16(t, uint16_t(offset)), offset += parts[i].size();
            }
            for (const auto& p : parts)
                t.insert(t.end(), p.begin(), p.end());
            return t;
        };
        out.mappings = table(frame_bytes, "mappings");
        if (cues) out.cues = table(frame_cues, "cues");
        out.frame_count = frames.size();
    }
    // Must follow the frames, since the steps are checked against their count. That count is at
    // least 1 here, so StepByte's check for missing frames is in force. Passing cues as player
    // means that a sprite with frame cues has its scripts read by the player's rules.
    if (auto animations = j.Find("animations"))
        out.animations = Anim_Build(*animations, out.frame_count, cues);
    return out;
}

} // namespace tools
