"""The title card's art (content/art/title_card.png and its frame list): the letters the
zones' names and the word ZONE need, the act digits 1 to 3 and the oval behind the act
number, in palette line 0 (the hero's line, shared by the common objects).

Each letter and digit is a 16x16 glyph, one 2x2-cell sprite piece; the oval is 32x32.
The glyphs are hand-drawn text grids (12x12, strokes three pixels wide) stamped with a
one-pixel outline and a drop shadow. The zones' names are listed in content/README.md.

Run through make_levels.py, or by hand: python3 tools/level/artgen/title_card.py"""

import json
import os

import levelkit as lk

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# The zones' names on their cards (frames 0..5), and the further name of the last
# zone's final act (frame 11).
ZONE_NAMES = ["TIDE MEADOW", "CINDER COURT", "NEON ALLEY", "SUNKEN WELLS", "LANTERN WAY",
              "IRON FOUNDRY"]
FURTHER_NAME = "FURNACE CORE"

# Line 0 indices (content/palettes/line0.json).
WHITE, DEEP, CREAM, ORANGE, RED, DARK_RED, GOLD, BRONZE, NAVY = 1, 2, 8, 9, 10, 11, 12, 13, 14

# The card's font, 12x12 grids; G and V are on no card but spell the game-over words
# (tools/artgen/sprites/common_objects.py).
GLYPHS = {
    "G": ["...#########", ".###########", "####........", "###.........", "###.........",
          "###...######", "###...######", "###......###", "###......###", "####....####",
          ".##########.", "...######..."],
    "V": ["###......###", "###......###", "###......###", "###......###", "###......###",
          "####....####", ".###....###.", ".####..####.", "..###..###..", "..########..",
          "...######...", "....####...."],
    "A": ["...######...", "..########..", ".###....###.", "###......###", "###......###",
          "############", "############", "###......###", "###......###", "###......###",
          "###......###", "###......###"],
    "C": ["...#########", ".###########", "####........", "###.........", "###.........",
          "###.........", "###.........", "###.........", "###.........", "####........",
          ".###########", "...#########"],
    "D": ["#########...", "##########..", "###....####.", "###......###", "###......###",
          "###......###", "###......###", "###......###", "###......###", "###....####.",
          "##########..", "#########..."],
    "E": ["############", "############", "###.........", "###.........", "###.........",
          "##########..", "##########..", "###.........", "###.........", "###.........",
          "############", "############"],
    "F": ["############", "############", "###.........", "###.........", "###.........",
          "##########..", "##########..", "###.........", "###.........", "###.........",
          "###.........", "###........."],
    "I": ["############", "############", "....####....", "....####....", "....####....",
          "....####....", "....####....", "....####....", "....####....", "....####....",
          "############", "############"],
    "K": ["###.....####", "###....####.", "###...####..", "###..####...", "###.####....",
          "#######.....", "#######.....", "###.####....", "###..####...", "###...####..",
          "###....####.", "###.....####"],
    "L": ["###.........", "###.........", "###.........", "###.........", "###.........",
          "###.........", "###.........", "###.........", "###.........", "###.........",
          "############", "############"],
    "M": ["####....####", "#####..#####", "############", "###.####.###", "###..##..###",
          "###......###", "###......###", "###......###", "###......###", "###......###",
          "###......###", "###......###"],
    "N": ["####.....###", "#####....###", "######...###", "###.###..###", "###..###.###",
          "###...######", "###....#####", "###.....####", "###......###", "###......###",
          "###......###", "###......###"],
    "O": ["...######...", ".##########.", "####....####", "###......###", "###......###",
          "###......###", "###......###", "###......###", "###......###", "####....####",
          ".##########.", "...######..."],
    "R": ["#########...", "##########..", "###....####.", "###.....###.", "###....####.",
          "##########..", "#########...", "###..####...", "###...####..", "###....####.",
          "###.....####", "###......###"],
    "S": ["..#########.", ".##########.", "####........", "###.........", "####........",
          ".#########..", "..#########.", "........####", ".........###", "........####",
          ".##########.", ".#########.."],
    "T": ["############", "############", "....####....", "....####....", "....####....",
          "....####....", "....####....", "....####....", "....####....", "....####....",
          "....####....", "....####...."],
    "U": ["###......###", "###......###", "###......###", "###......###", "###......###",
          "###......###", "###......###", "###......###", "###......###", "####....####",
          ".##########.", "...######..."],
    "W": ["###......###", "###......###", "###......###", "###......###", "###......###",
          "###..##..###", "###.####.###", "############", "#####..#####", "####....####",
          "###......###", "##........##"],
    "Y": ["###......###", "####....####", ".####..####.", "..########..", "...######...",
          "....####....", "....####....", "....####....", "....####....", "....####....",
          "....####....", "....####...."],
    "Z": ["############", "############", ".......####.", "......####..", ".....####...",
          "....####....", "...####.....", "..####......", ".####.......", "####........",
          "############", "############"],
    "1": ["....####....", "...#####....", "..######....", ".###.###....", "....####....",
          "....####....", "....####....", "....####....", "....####....", "....####....",
          ".##########.", ".##########."],
    "2": ["..#######...", ".#########..", "###....####.", ".......####.", "......####..",
          ".....####...", "....####....", "...####.....", "..####......", ".####.......",
          "###########.", "###########."],
    "3": ["..#######...", ".#########..", "###....####.", ".......####.", "......####..",
          "...######...", "...#######..", "........###.", "........###.", "###....####.",
          ".#########..", "..#######..."],
}


def letters():
    """The letters on the cards, in the order of the sheet: ZONE's first, then the rest of
    the names' letters in order of first use. ZONE's sixteen patterns thus lie below
    0xB400, where the explosions are decoded from the moment the name has left while
    the zone word may still be sliding away."""
    order = []
    for text in ["ZONE"] + ZONE_NAMES + [FURTHER_NAME]:
        for ch in text:
            if ch != " " and ch not in order:
                order.append(ch)
    return order


def glyph(ch, fill_top, fill_bottom, outline, shadow):
    """A 16x16 glyph: the 12x12 grid at (1, 1), filled with a light upper and a darker
    lower half, outlined, with a shadow one pixel down and right."""
    grid = GLYPHS[ch]
    img = [[0] * 16 for _ in range(16)]
    body = {(x + 1, y + 1) for y, row in enumerate(grid) for x, c in enumerate(row) if c == "#"}
    edge = {(x + dx, y + dy) for x, y in body for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))} - body
    for x, y in edge:
        img[y][x] = outline
    for x, y in {(x + 1, y + 1) for x, y in body | edge} - body - edge:
        if 0 <= x < 16 and 0 <= y < 16:
            img[y][x] = shadow
    for x, y in body:
        img[y][x] = fill_top if y < 7 else fill_bottom
    return img


def oval():
    """The red oval behind the act number: 32x32, a darker rim, lit from the upper left."""
    img = [[0] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            dx, dy = (x + 0.5 - 16) / 15.5, (y + 0.5 - 16) / 15.5
            d = dx * dx + dy * dy
            if d >= 1:
                continue
            if d > 0.8:
                img[y][x] = DARK_RED
            elif -dx - dy > 0.95 and d > 0.5:
                img[y][x] = ORANGE   # the light catches the upper left of the rim
            else:
                img[y][x] = RED
    return img


def line0_palette():
    with open(os.path.join(ROOT, "content", "palettes", "line0.json")) as f:
        colours = json.load(f)["lines"][0]
    return [tuple(lk.LEVELS.index(int(c[i:i + 2], 16)) for i in (1, 3, 5)) for c in colours]


def write():
    """content/art/title_card.png (glyphs in a row, the oval below) and title_card.json."""
    chars = letters() + ["1", "2", "3"]
    width = 16 * len(chars)
    px = bytearray(width * 48)
    for i, ch in enumerate(chars):
        digit = ch.isdigit()
        g = glyph(ch, GOLD if digit else WHITE, BRONZE if digit else CREAM, NAVY, DEEP)
        for y in range(16):
            for x in range(16):
                px[y * width + i * 16 + x] = g[y][x]
    o = oval()
    for y in range(32):
        for x in range(32):
            px[(16 + y) * width + x] = o[y][x]
    folder = os.path.join(ROOT, "content", "art")
    lk.write_png(os.path.join(folder, "title_card.png"), width, 48, px, line0_palette(), transparent=(0,))
    sheet = {
        "comment": "The title card's patterns: one 16x16 glyph a frame (a 2x2-cell piece), "
                   "letters " + "".join(chars[:-3]) + ", digits 1 2 3, then the 32x32 oval. "
                   "Drawn by tools/level/artgen/title_card.py.",
        "sheet": "title_card.png",
        "line": 0,
        "grid": {"cell": [16, 16], "origin": [8, 8], "count": len(chars)},
        "frames": [{"rect": [0, 16, 32, 32], "origin": [16, 16]}],
    }
    with open(os.path.join(folder, "title_card.json"), "w") as f:
        json.dump(sheet, f, indent=1)
        f.write("\n")
    write_mappings(folder, chars)
    return chars


ADVANCE = 16  # from one letter to the next
SPACE = 12    # the gap a space leaves


def text_pieces(text, right_edge=None):
    """One 2x2-cell piece [left, top, width, height, first pattern] per letter of text,
    centred on the position (or ending at right_edge), 8 pixels above and below it.
    Glyph k of the sheet holds patterns 4k..4k+3."""
    glyphs = letters() + ["1", "2", "3"]
    width = sum(SPACE if ch == " " else ADVANCE for ch in text)
    x = -width // 2 if right_edge is None else right_edge - width
    pieces = []
    for ch in text:
        if ch == " ":
            x += SPACE
            continue
        pieces.append([x, -8, 2, 2, 4 * glyphs.index(ch)])
        x += ADVANCE
    return pieces


def write_mappings(folder, chars):
    """content/art/title_card_mappings.json: the card's 12 frames over the glyphs. The
    zone word ends 8 pixels left of the act number's oval; the oval (after the glyphs,
    16 patterns) sits with the act digit at its middle, which lies 10 pixels below the
    oval's own position."""
    oval_first = 4 * len(chars)
    frames = [text_pieces(name) for name in ZONE_NAMES]
    frames.append(text_pieces("ZONE", right_edge=0))
    frames += [text_pieces(d) for d in "123"]
    frames.append([[-16, -6, 4, 4, oval_first]])
    frames.append(text_pieces(FURTHER_NAME))
    source = {
        "comment": "The title card's 12 frames over TitleCardArt: 0..5 the zones' names, 6 "
                   "ZONE, 7..9 the act numbers, 10 the oval, 11 the further name; pieces are "
                   "[left, top, width, height, first pattern]. Written by "
                   "tools/level/artgen/title_card.py.",
        "frames": [{"pieces": f} for f in frames],
    }
    with open(os.path.join(folder, "title_card_mappings.json"), "w") as f:
        json.dump(source, f)
        f.write("\n")


if __name__ == "__main__":
    print("title card glyphs:", "".join(write()))
