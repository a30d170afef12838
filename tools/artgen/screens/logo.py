#!/usr/bin/env python3
"""Generates the logo screen's art: the ZORVAN wordmark picture (40 x 28 cells, palette
line 0) and the colour strip behind it (24 x 8 cells, palette lines 1..3), cut into one
pattern set whose pattern 0 is blank, strip patterns 1..18, picture patterns behind.

Run by hand: python3 tools/artgen/screens/logo.py [--review DIR]
Writes content/logo/logo_art.png (the patterns in order: LogoArt) and
logo_picture.png (the wordmark picture, cut into LogoPictureMap against the patterns).
The strip's map is laid out by rule in game/screens/logo_strip_map.cpp."""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "logo")

# The settled colours of line 0 and of the strip (the last settle row), for previews.
SETTLED_LINE0 = [0x0EEE, 0x0EEE, 0x0EEA, 0x0EE4, 0x0EC0, 0x0EA0, 0x0E80] + [0x0EEE] * 9
SETTLED_STRIP = [0x0EEE] + [0x0E00] * 15

# Wordmark colours (line 0): 1 stays white for good, 2..6 settle from pale to deep.
GLINT, GLOSS, LIGHT, FACE, SHADE, EDGE = 1, 2, 3, 4, 5, 6

PIC_W, PIC_H = 320, 224
LETTER_W, LETTER_H = 40, 56
LETTER_Y = 84
LETTER_X0 = 20
LETTER_STEP = 48
STRIP_X, STRIP_Y, STRIP_W, STRIP_H = 64, 80, 192, 64  # in picture coordinates


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def poly(pts):
    return lambda x, y: A.sd_polygon(x + 0.5, y + 0.5, pts) < 0


def letter(parts, holes=(), chamfer=8, chamfer_tr=0):
    def inside(x, y):
        if x + y < chamfer or (LETTER_W - 1 - x) + (LETTER_H - 1 - y) < chamfer:
            return False
        if chamfer_tr and (LETTER_W - 1 - x) + y < chamfer_tr:
            return False
        return any(p(x, y) for p in parts) and not any(h(x, y) for h in holes)

    return inside


# A squared, fast-cut face: every letter loses its top-left and bottom-right corner to
# the same 45-degree cut; diagonals run at 45 degrees so that their cells repeat.
LETTERS = {
    "Z": letter(
        [poly([(0, 0), (40, 0), (40, 12), (8, 44), (40, 44), (40, 56), (0, 56), (0, 34), (22, 12), (0, 12)])]
    ),
    "O": letter([rect(0, 0, 40, 56)], [poly([(15, 12), (28, 12), (28, 41), (25, 44), (12, 44), (12, 15)])]),
    "R": letter(
        [rect(0, 0, 40, 30), rect(0, 0, 12, 56), poly([(16, 30), (30, 30), (40, 40), (40, 56), (28, 56), (28, 42)])],
        [rect(12, 11, 28, 19)],
    ),
    "V": letter([poly([(0, 0), (12, 0), (12, 32), (20, 40), (28, 32), (28, 0), (40, 0), (40, 40), (24, 56), (16, 56), (0, 40)])]),
    "A": letter([rect(0, 0, 40, 56)], [rect(12, 12, 28, 24), rect(12, 36, 28, 56)], chamfer_tr=8),
    "N": letter(
        [rect(0, 0, 12, 56), rect(28, 0, 40, 56), poly([(12, 10), (28, 26), (28, 44), (12, 28)])]
    ),
}


def wordmark_mask():
    mask = [[False] * PIC_W for _ in range(PIC_H)]
    for i, ch in enumerate("ZORVAN"):
        f = LETTERS[ch]
        x0 = LETTER_X0 + LETTER_STEP * i
        for y in range(LETTER_H):
            for x in range(LETTER_W):
                if f(x, y):
                    mask[LETTER_Y + y][x0 + x] = True
    return mask


def nearest_outside(mask, x, y, reach=4):
    """Distance (chessboard rings) and direction to the nearest pixel outside the mask."""
    best = None
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            nx, ny = x + dx, y + dy
            out = not (0 <= nx < PIC_W and 0 <= ny < PIC_H) or not mask[ny][nx]
            if out:
                d2 = dx * dx + dy * dy
                if best is None or d2 < best[0]:
                    best = (d2, dx, dy)
    return best


def picture():
    mask = wordmark_mask()
    img = A.new_image(PIC_W, PIC_H)
    # Extruded depth towards the lower right, in the deepest shade.
    for y in range(PIC_H):
        for x in range(PIC_W):
            if mask[y][x]:
                continue
            for k in (1, 2, 3):
                if 0 <= x - k and 0 <= y - k and mask[y - k][x - k]:
                    img[y][x] = EDGE
                    break
    for y in range(PIC_H):
        for x in range(PIC_W):
            if not mask[y][x]:
                continue
            near = nearest_outside(mask, x, y)
            if near is None:
                img[y][x] = FACE
                continue
            d2, dx, dy = near
            facing = (-dx - dy) / max(1.0, (dx * dx + dy * dy) ** 0.5)  # > 0: faces the light
            if d2 <= 1:
                c = EDGE
            elif d2 <= 4:
                c = GLOSS if facing > 0.3 else SHADE if facing < -0.3 else FACE
            elif d2 <= 9:
                c = LIGHT if facing > 0.3 else SHADE if facing < -0.3 else FACE
            else:
                c = FACE
            img[y][x] = c
    # A white glint on each letter's cut corner and a speed line through the faces.
    for i in range(6):
        x0 = LETTER_X0 + LETTER_STEP * i
        for k in range(3):
            for j in range(2 + k):
                xx, yy = x0 + 4 + j + k, LETTER_Y + 6 - k + j
                if mask[yy][xx] and img[yy][xx] in (GLOSS, LIGHT):
                    img[yy][xx] = GLINT
    return img


def strip_cells():
    """The strip's patterns, in order: eight solid columns, eight edge columns (the
    top row; the bottom row shows them flipped), then the two end caps. The colour of a
    pixel is its horizontal place within a 64-pixel section (1..15), so the band that
    steps through the colours of lines 1..3 runs along the strip from left to right."""

    def colour(px):
        return 1 + (px * 15) // 64

    edge_rows = (0, 0, 1, 0, 1, 1, 1, 1)  # pixel rows of the top cell row that are filled
    solid, edge = [], []
    for c in range(8):
        row = tuple(colour(c * 8 + x) for x in range(8))
        solid.append(tuple(row for _ in range(8)))
        edge.append(tuple(row if edge_rows[y] else (0,) * 8 for y in range(8)))
    left_cap = tuple(tuple(0 if x < 2 else colour(x) for x in range(8)) for _ in range(8))
    right_cap = tuple(tuple(0 if x >= 6 else colour(56 + x) for x in range(8)) for _ in range(8))
    return solid + edge + [left_cap, right_cap]


def strip_map():
    words = []
    for r in range(8):
        for c in range(24):
            line = 1 + c // 8
            k = c % 8
            if r in (0, 7):
                p, vf = 1 + 8 + k, 1 if r == 7 else 0
            elif c == 0:
                p, vf = 17, 0
            elif c == 23:
                p, vf = 18, 0
            else:
                p, vf = 1 + k, 0
            words.append(A.name_word(p, 0, vf, line))
    return words


def main():
    review = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--review" else None
    os.makedirs(OUT, exist_ok=True)
    cells = A.CellSet(flips=True)
    cells.add_raw(A.BLANK)  # pattern 0: blank, shown by every cleared plane cell
    strip = strip_cells()
    for c in strip:
        cells.cells.append(c)  # strip patterns keep their own numbers 1..18
    pic = picture()
    # The picture may reuse the blank pattern but not the strip's: those are drawn in
    # the strip's colour order, meaningless in line 0.
    pic_cells = A.CellSet(flips=True)
    pic_cells.add_raw(A.BLANK)
    pic_words = []
    for cy in range(28):
        for cx in range(40):
            cell = A.cell_at(pic, cx, cy)
            if cell == A.BLANK:
                pic_words.append(0)
                continue
            p, hf, vf = pic_cells.get(cell)
            pic_words.append(A.name_word(18 + p, hf, vf, 0))
    all_cells = cells.cells + pic_cells.cells[1:]
    count = len(all_cells)
    print(f"logo: {count} patterns (strip 1..18, picture 19..{count - 1})")
    if count > 123:
        sys.exit(f"logo: {count} patterns, more than the 123 the screen allows")

    line0 = [A.word_rgb(w) for w in SETTLED_LINE0]
    strip_rgb = [A.word_rgb(w) for w in SETTLED_STRIP]
    # The pattern sheet, shown with the settled wordmark shades (1..6) and a ramp for
    # the strip's colour order (7..15); the game gives each cell its line.
    sheet_rgb = line0[:7] + [(0, 0, 96 + 16 * i) for i in range(9)]
    A.write_indexed_png(os.path.join(OUT, "logo_art.png"), A.sheet_exact(all_cells, 123), sheet_rgb)
    A.write_indexed_png(os.path.join(OUT, "logo_picture.png"), pic, line0)

    if not review:
        return
    # Preview of the settled screen area (picture over strip over white).
    prev = []
    strip_words = strip_map()
    strip_img = A.render_map(strip_words, 24, 8, all_cells, 0)
    pic_img = A.render_map(pic_words, 40, 28, all_cells, 0)
    for y in range(PIC_H):
        row = []
        for x in range(PIC_W):
            c = pic_img[y][x]
            if c:
                row.append(line0[c])
                continue
            sx, sy = x - STRIP_X, y - STRIP_Y
            if 0 <= sx < STRIP_W and 0 <= sy < STRIP_H and strip_img[sy][sx]:
                row.append(strip_rgb[strip_img[sy][sx]])
            else:
                row.append((255, 255, 255))
        prev.append(row)
    if review:
        A.write_rgb_png(os.path.join(review, "logo_preview.png"), prev)
        big = [[px for px in row for _ in range(3)] for row in prev for _ in range(3)]
        A.write_rgb_png(os.path.join(review, "logo_preview_3x.png"), big)


if __name__ == "__main__":
    main()
