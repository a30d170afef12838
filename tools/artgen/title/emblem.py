"""The title emblem: a round window onto the sky and the sea, ringed in gold, with the
ZORVAN wordmark on a red ribbon across it. The hero rises out of the sea horizon (the
sprite mask hides him below it), so the horizon sits exactly on emblem row 72.

Writes content/title/emblem.png (the 34 x 22 cell picture that becomes TitleEmblemMap)
and content/title/title_art.png (TitleArt: a blank cell, the PRESS START TO RUN letters
of the blinking line, then the emblem's distinct cells)."""

import math
import os
import sys

import pixels as px

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import wordmark  # noqa: E402

W, H = 272, 176
CX, CY, R = 136.0, 84.0, 84.0
HORIZON = 72  # emblem row of screen line 104, where the mask begins

# Palette line 0 of the title: outline, sky, sea, gold, ribbon red, cream, white.
LINE0 = [
    (0, 0, 0), (0, 0, 52), (52, 116, 206), (87, 144, 255), (144, 206, 255), (206, 255, 255),
    (0, 52, 144), (0, 87, 172), (172, 87, 0), (255, 172, 0), (255, 255, 116), (116, 0, 0),
    (206, 0, 52), (255, 87, 87), (255, 255, 206), (255, 255, 255),
]
OUT, SKY1, SKY2, SKY3, SKY4, SEA1, SEA2 = 1, 2, 3, 4, 5, 6, 7
GOLD1, GOLD2, GOLD3, RED1, RED2, RED3, CREAM, WHITE = 8, 9, 10, 11, 12, 13, 14, 15

# The wordmark's letters, 30 x 36 with 8-pixel strokes, as on the logo and the intro's
# banner; their straight strokes repeat cells.
WORD = wordmark.letters(30, 36, 8, 8, 8)
LETTER_TOP = 98


SKY_BANDS = (SKY1, SKY1, SKY2, SKY2, SKY3, SKY3, SKY4, SKY4, SKY4)


def sky_colour(x, y):
    # Horizontal bands, each a whole number of cells, lighter towards the horizon; the
    # last two lines of a band are dithered into the next (a 2 x 2 ordered pattern, so
    # the cells along a band still repeat).
    band = min(8, y // 8)
    colour = SKY_BANDS[band]
    if band < 8 and SKY_BANDS[band + 1] != colour and y % 8 >= 6:
        if (x + y) % 2 == 0 or (y % 8 == 7 and x % 2 == 0):
            return SKY_BANDS[band + 1]
    return colour


def sea_colour(x, y):
    # Darker water with long light streaks that repeat every 32 pixels.
    if y < HORIZON + 2:
        return WHITE if y == HORIZON else SKY4
    streak = (y - HORIZON) % 16 == 6 and ((x + (y // 16) * 11) % 32) < 18
    return SKY3 if streak else (SEA2 if y < HORIZON + 40 else SEA1)


def draw_disc(img):
    def at(x, y):
        d = math.hypot(x + 0.5 - CX, y + 0.5 - CY)
        if d > R:
            return None
        if d > R - 2:
            return OUT
        if d > R - 5:
            # The gold ring, lit from the upper left.
            a = math.atan2(y + 0.5 - CY, x + 0.5 - CX)
            light = math.cos(a + 2.35)
            return GOLD3 if light > 0.45 else GOLD2 if light > -0.45 else GOLD1
        if d > R - 7:
            return GOLD1 if d > R - 6 else OUT
        return sky_colour(x, y) if y < HORIZON else sea_colour(x, y)

    px.fill_shape(img, lambda x, y: True, at)


def draw_cloud(img):
    # One small cloud in the round sky, lit from above: white top, pale underside.
    puffs = [(81, 36, 6, 4), (89, 33, 7, 5), (96, 36, 6, 4), (88, 38, 10, 2.5)]
    inside = lambda x, y: any(px.ellipse(cx, cy, rx, ry)(x, y) for cx, cy, rx, ry in puffs)
    px.fill_shape(img, inside, lambda x, y: WHITE if y < 46 else SKY4, (70, 26, 110, 44))
    for y in range(26, 44):
        for x in range(70, 110):
            if img[y][x] in (WHITE, SKY4) and inside(x + 0.5, y + 0.5) and not inside(x + 0.5, y + 1.5):
                img[y][x] = SKY3


def draw_ribbon(img):
    top, bottom = 90, 140
    # Folded tails with notches at both ends, then the band itself.
    for side in (-1, 1):
        x_out = CX + side * 134
        x_in = CX + side * 112
        tail = [(x_in, top + 8), (x_out, top + 8), (x_out - side * 10, (top + bottom) / 2 + 4),
                (x_out, bottom + 8), (x_in, bottom + 8)]
        px.fill_shape(img, px.polygon(tail), lambda x, y: RED1 if y > bottom else RED2)
    band = px.polygon([(CX - 120, top), (CX + 120, top), (CX + 120, bottom), (CX - 120, bottom)])
    px.fill_shape(img, band, lambda x, y: RED3 if y < top + 4 else RED1 if y >= bottom - 4 else RED2)


def draw_word(img):
    x = 20
    top = LETTER_TOP
    mask = px.canvas(W, H)
    for ch in "ZORVAN":
        shape = WORD[ch]
        ox = x

        def inside(px_, py_, shape=shape, ox=ox):
            return shape(int(px_) - ox, int(py_) - top)

        px.fill_shape(mask, inside, lambda xx, yy: 1, (ox - 1, top - 1, ox + 32, top + 38))
        x += 30 + 8
    # Bevel lit from the upper left over a top-to-bottom ramp: white, cream, gold.
    for y in range(top - 1, top + 38):
        for xx in range(16, 256):
            if not mask[y][xx]:
                continue
            if not mask[y - 1][xx] or not mask[y][xx - 1]:
                c = WHITE
            elif not mask[y + 1][xx] or not mask[y][xx + 1]:
                c = GOLD2
            else:
                c = WHITE if y < top + 11 else CREAM if y < top + 24 else GOLD3
            img[y][xx] = c
    return top


def word_outline(img, top):
    # A dark edge around the letters, then a drop shadow below and to the right.
    letters = {WHITE, CREAM, GOLD3, GOLD2}
    snapshot = [row[:] for row in img]
    for y in range(top - 2, top + 41):
        for x in range(16, 256):
            if snapshot[y][x] in letters:
                continue
            near = any(snapshot[y + dy][x + dx] in letters
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1))
            if near:
                img[y][x] = OUT
            elif snapshot[y - 2][x - 2] in letters:
                img[y][x] = RED1


def press_start_cells():
    """The blinking line's letters, each on a cell of the emblem's dark outline colour,
    so that the words read as dark plates over the bright, moving water."""
    fg = lambda y: WHITE if y < 4 else CREAM
    text = ["P", "R", "E", "S", "T", "A", "R", "T", "T", "O", " ", "R", "U", "N"]
    out = []
    for ch in text:
        cell = px.glyph_cell(ch, fg, SEA1)
        out.append(px.cells([[c or OUT for c in row] for row in cell])[0])
    return out


def main(out_dir, preview_dir=None):
    img = px.canvas(W, H)
    draw_disc(img)
    draw_cloud(img)
    draw_ribbon(img)
    word_outline(img, draw_word(img))
    draw_word(img)
    ribbon_outline = px.outline(img, lambda c: OUT)
    for y in range(H):
        for x in range(W):
            if img[y][x] and ribbon_outline[y][x] == OUT and img[y][x] in (RED1, RED2, RED3):
                img[y][x] = OUT

    blank = px.cells(px.canvas(8, 8))[0]
    sheet = [blank] + press_start_cells()
    known = set()
    for c in sheet:
        known.update(px.flips(c))
    for c in px.distinct_cells(img):
        if c not in known:
            known.update(px.flips(c))
            sheet.append(c)
    if len(sheet) > 256:
        sys.exit("emblem.py: %d patterns do not fit the 256 before the mascot's" % len(sheet))
    px.write_png(os.path.join(out_dir, "emblem.png"), img, LINE0)
    px.write_png(os.path.join(out_dir, "title_art.png"), px.sheet_of(sheet), LINE0)
    if preview_dir:
        px.write_preview(os.path.join(preview_dir, "emblem_preview.png"), img, LINE0)
    print("emblem: %d patterns" % len(sheet))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/title", sys.argv[2] if len(sys.argv) > 2 else None)
