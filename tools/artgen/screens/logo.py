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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import wordmark as W

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "logo")

# The settled colours of line 0 and of the strip (the last settle row), for previews.
SETTLED_LINE0 = [0x0EEE, 0x0EEE, 0x0EEA, 0x0EE4, 0x0EC0, 0x0EA0, 0x0E80] + [0x0EEE] * 9
SETTLED_STRIP = [0x0EEE] + [0x0E00] * 15

# Wordmark colours (line 0): 1 stays white for good, 2..6 settle from pale to deep.
GLINT, GLOSS, LIGHT, FACE, SHADE, EDGE = 1, 2, 3, 4, 5, 6

PIC_W, PIC_H = 320, 224
STRIP_X, STRIP_Y, STRIP_W, STRIP_H = 64, 80, 192, 64  # in picture coordinates
# The wordmark sits on the strip, inside its end caps and its ragged top and bottom
# rows, so that the sweep lights the plate around every letter and the settled strip
# is the letters' dark blue ground.
LETTER_W, LETTER_H = 24, 40
LETTER_X0, LETTER_Y = 67, 92
LETTER_STEP = 32
STEM, BAR, CUT = 7, 7, 7


def picture():
    mask = W.mask(PIC_W, PIC_H, "ZORVAN", LETTER_X0, LETTER_Y, LETTER_STEP, LETTER_W, LETTER_H, STEM, BAR, CUT)
    img = A.new_image(PIC_W, PIC_H)

    def m(x, y):
        return 0 <= x < PIC_W and 0 <= y < PIC_H and mask[y][x]

    for y in range(PIC_H):
        for x in range(PIC_W):
            if m(x, y):
                # Lit from the upper left: a white rim on the edges facing the light, a
                # shaded rim on the others, the face pale at the top and deeper below.
                lit = not m(x - 1, y) or not m(x, y - 1)
                shaded = not m(x + 1, y) or not m(x, y + 1)
                if lit and not shaded:
                    c = GLINT
                elif shaded and not lit:
                    c = SHADE
                elif lit:
                    c = LIGHT  # a step of a diagonal edge, facing both ways
                else:
                    k = (y - LETTER_Y) * 3 // LETTER_H
                    c = (GLOSS, LIGHT, FACE)[k]
                img[y][x] = c
            elif any(m(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)) or m(x - 2, y - 2):
                # A one-pixel outline, thickened to the lower right into a shadow.
                img[y][x] = EDGE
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
