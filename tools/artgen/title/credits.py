"""The credits page and its large letters, drawn in the shared palette line 0 (the hero's
colours, palette 3): a gold-framed navy panel centred on the screen, where the credits
text object shows two lines of 16 x 16 letters between two dividers.

Writes content/title/credits_page.png (40 x 24 cells, CreditsPageMap and CreditsArt) and
content/title/credits_font.png (CreditsFont: each letter's four cells column by column,
left column top and bottom, then right column, in the order of FONT_LETTERS)."""

import os
import sys

import pixels as px

# Line 0 as palette 3 holds it (content/palettes/line0.json).
LINE0 = [
    (0, 0, 0), (255, 255, 255), (0, 52, 52), (0, 87, 116), (0, 144, 144), (52, 206, 172),
    (206, 116, 0), (255, 172, 52), (255, 206, 144), (255, 87, 0), (206, 0, 0), (116, 0, 0),
    (255, 206, 0), (172, 116, 0), (0, 0, 52), (144, 144, 144),
]
WHITE, TEAL_D, TEAL_M, TEAL, TEAL_L, AMBER_D, AMBER, CREAM = 1, 2, 3, 4, 5, 6, 7, 8
GOLD, GOLD_D, NAVY, GREY = 12, 13, 14, 15

FONT_LETTERS = "ABCDEGHIMNOPRSTVYZ"
W, H = 320, 192


def small_text(img, text, y, fg, shadow=NAVY):
    x0 = (W - 8 * len(text)) // 2
    for i, ch in enumerate(text):
        cell = px.glyph_cell(ch, lambda yy: fg, shadow)
        px.blit(img, cell, x0 + 8 * i, y)


def ball(img, cx, cy):
    """The hero curled up: a teal armoured ball with amber bands, lit from the upper left."""
    r = 7.0
    inside = px.ellipse(cx, cy, r, r)
    shade = px.shade_ellipse(cx, cy, r, r, [TEAL_M, TEAL, TEAL_L, TEAL_L])

    def at(x, y):
        u = (x + 0.5 - cx) / r
        band = abs((x + 0.5 - cx) - (y + 0.5 - cy) * 0.35) % 5 < 1.2 and abs(u) < 0.8
        return AMBER if band else shade(x, y)

    px.fill_shape(img, inside, at)
    for y in range(int(cy - r - 1), int(cy + r + 2)):
        for x in range(int(cx - r - 1), int(cx + r + 2)):
            if img[y][x] in (TEAL_M, TEAL, TEAL_L, AMBER) and not all(
                inside(x + 0.5 + dx, y + 0.5 + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            ):
                img[y][x] = TEAL_D


# The panel's outer edge, centred on the screen's 224 lines about the two lines of large
# letters (screen lines 88..128): the page's map starts at the top of the screen.
TOP, BOTTOM = 40, 185


def page():
    img = px.canvas(W, H)
    # Navy panel with a teal inner edge and a gold frame; straight edges repeat cells.
    for y in range(TOP, BOTTOM):
        for x in range(8, W - 8):
            edge = min(x - 8, y - TOP, W - 9 - x, BOTTOM - 1 - y)
            img[y][x] = (NAVY if edge == 0 else GOLD if edge < 3 else GOLD_D if edge == 3
                         else NAVY if edge == 4 else TEAL_D if edge < 7 else NAVY)
    # Corner studs.
    for cx, cy in ((12, TOP + 4), (W - 13, TOP + 4), (12, BOTTOM - 5), (W - 13, BOTTOM - 5)):
        px.fill_shape(img, px.ellipse(cx + 0.5, cy + 0.5, 5, 5), lambda x, y: NAVY)
        px.fill_shape(img, px.ellipse(cx + 0.5, cy + 0.5, 4, 4),
                      lambda x, y, s=cx + cy - 1: CREAM if x + y < s else GOLD)
    # The page says one thing, in the large letters the text object draws between two
    # dividers; the hero, curled up, rolls along the upper one, and the year sits below.
    for y, c in ((70, GOLD_D), (71, GOLD), (144, GOLD), (145, GOLD_D)):
        for x in range(64, W - 64):
            if y > 100 or abs(x + 0.5 - W // 2) > 11:
                img[y][x] = c
    ball(img, W // 2, 70)
    small_text(img, "2026", 156, GREY)
    return img


def big_letter(ch):
    """A 16 x 16 letter: the 5 x 7 design at two pixels a dot, white over cream, with a
    one-pixel navy outline."""
    img = px.canvas(16, 16)
    rows = px.FONT5X7[ch]
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                for dy in (0, 1):
                    for dx in (0, 1):
                        yy = 1 + 2 * y + dy
                        img[yy][3 + 2 * x + dx] = WHITE if yy < 8 else CREAM
    return _ring(img)


def _ring(img):
    out = [row[:] for row in img]
    for y in range(16):
        for x in range(16):
            if img[y][x] == 0 and any(
                0 <= x + dx < 16 and 0 <= y + dy < 16 and img[y + dy][x + dx]
                for dx in (-1, 0, 1) for dy in (-1, 0, 1)
            ):
                out[y][x] = NAVY
    return out


def font():
    strip = px.canvas(8, 32 * len(FONT_LETTERS))
    for i, ch in enumerate(FONT_LETTERS):
        letter = big_letter(ch)
        for k, (cx, cy) in enumerate(((0, 0), (0, 8), (8, 0), (8, 8))):
            for y in range(8):
                strip[32 * i + 8 * k + y] = letter[cy + y][cx : cx + 8]
    return strip


def main(out_dir, preview_dir=None):
    img = page()
    n = len(px.distinct_cells(img))
    if n > 166:
        sys.exit("credits.py: %d patterns; 166 fit below the font" % n)
    px.write_png(os.path.join(out_dir, "credits_page.png"), img, LINE0)
    px.write_png(os.path.join(out_dir, "credits_font.png"), font(), LINE0)
    if preview_dir:
        px.write_preview(os.path.join(preview_dir, "credits_preview.png"), img, LINE0, 2)
    print("credits: %d patterns" % n)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/title", sys.argv[2] if len(sys.argv) > 2 else None)
