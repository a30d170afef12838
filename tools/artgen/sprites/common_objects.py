"""The common objects of every level, in palette line 0 with the hero: the explosion
left where an enemy was destroyed (art list 2) and the GAME OVER words (art list 3).

Explosion: five frames on a 64 x 64 sheet each, the object's position at the centre:
0 a small 24 x 16 puff, 1 and 2 a 32 x 32 fireball, 3 and 4 a 64 x 64 cloud that is
mirrored into four quarters (one quarter is drawn; the sprite tool stores it once and
draws the other three through the flip bits). Fire is a cluster of round billows shaded
from a white core through gold and orange to a red rim, lit from the upper left.

Game over: 16 x 16 letters of the title card's font, in colours of their own (gold over amber, a navy outline
and a dark teal shadow), GAME in front of the position, OVER behind it, each word two
4 x 2-cell pieces.

Writes content/art/explosion.png + .json and game_over.png + .json."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

# The letters are the title card's font.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "level", "artgen"))
from title_card import GLYPHS  # noqa: E402

from hero import line0_palette  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# Line 0 indices (content/palettes/line0.json).
WHITE, DEEP, AMBER_D, AMBER, CREAM, ORANGE, RED, DARK_RED, GOLD, BRONZE, NAVY, GREY = \
    1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
FIRE = [DARK_RED, RED, ORANGE, AMBER, GOLD, CREAM, WHITE]  # rim to core


def canvas(w, h):
    return [[0] * w for _ in range(h)]


def billows(img, ox, oy, blobs, heat, hollow=0.0):
    """Fills a cloud of round billows (x, y, r) around (ox, oy): the blobs melt into one
    another as a field of metaballs. The field's gradient is the surface normal, lit
    from the upper left; `heat` (0..1) moves the ramp toward the white-hot core colours;
    `hollow` clears the middle, the cloud breaking up."""
    h, w = len(img), len(img[0])
    reach = max(math.hypot(b[0], b[1]) + b[2] for b in blobs)

    def field(px, py):
        return sum(math.exp(-((px - bx) ** 2 + (py - by) ** 2) / (r * r)) for bx, by, r in blobs)

    for y in range(h):
        for x in range(w):
            px, py = x + 0.5 - ox, y + 0.5 - oy
            centre = math.hypot(px, py)
            f = field(px, py)
            if f < 0.55 or (hollow and centre < hollow):
                continue
            gx = field(px + 0.5, py) - field(px - 0.5, py)
            gy = field(px, py + 0.5) - field(px, py - 0.5)
            g = math.hypot(gx, gy) or 1.0
            nx, ny = -gx / g, -gy / g
            depth = min(1.0, (f - 0.55) / 0.8)  # how far inside the billow
            light = (-0.55 * nx - 0.6 * ny) * (1.0 - depth) + 0.4 * depth
            core = 1.0 - min(1.0, centre / reach)
            v = 0.35 * light + 0.85 * core * heat + 0.3 * heat + 0.1
            k = int(max(0.0, min(0.999, v)) * (len(FIRE) - 1)) + 1
            img[y][x] = FIRE[min(len(FIRE) - 1, k)]
    return img


def outline(img, colour):
    h, w = len(img), len(img[0])
    out = [row[:] for row in img]
    for y in range(h):
        for x in range(w):
            if img[y][x] and any(not (0 <= x + dx < w and 0 <= y + dy < h) or img[y + dy][x + dx] == 0
                                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = colour
    # No lone pixels.
    for y in range(h):
        for x in range(w):
            if out[y][x] and all(not (0 <= x + dx < w and 0 <= y + dy < h) or out[y + dy][x + dx] == 0
                                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = 0
    return out


def ring(n, radius, size, phase=0.0, wobble=0.0):
    return [(math.cos(phase + 2 * math.pi * k / n) * radius * (1 + wobble * (k % 2)),
             math.sin(phase + 2 * math.pi * k / n) * radius * (1 + wobble * (k % 2)), size)
            for k in range(n)]


def explosion_frames():
    frames = []
    # 0: a small puff, 24 x 16.
    img = canvas(24, 16)
    billows(img, 12, 8, [(-4, 1, 3.6), (4, 0, 3.8), (0, -2, 4.0), (1, 2, 3.0)], 0.9)
    frames.append(outline(img, DARK_RED))
    # 1: the fireball swells, 32 x 32.
    img = canvas(32, 32)
    billows(img, 16, 16, [(0, 0, 6.0)] + ring(7, 8.0, 4.2, 0.3, 0.1), 0.85)
    frames.append(outline(img, DARK_RED))
    # 2: full size, cooler, lumpier.
    img = canvas(32, 32)
    billows(img, 16, 16, [(0, 0, 5.0)] + ring(5, 5.0, 4.0, 0.9) + ring(9, 10.5, 3.9, 0.2, 0.1), 0.55)
    frames.append(outline(img, DARK_RED))
    # 3 and 4: the cloud spreads and breaks up. It is drawn symmetric about both axes
    # (the billows of one quarter and their mirror images), then the upper left quarter
    # is copied into the other three, lighting and all, so that the sprite tool stores
    # it once.
    for heat, hollow, spread, size in ((0.35, 0.0, 22.0, 5.2), (0.12, 14.0, 23.0, 4.4)):
        quarter = [(-spread * math.cos(a), -spread * math.sin(a), size)
                   for a in map(math.radians, (8, 30, 52, 74))]
        quarter += [(-9.0, -9.0, 6.0), (-13.0, -3.0, 4.5), (-3.0, -13.0, 4.5), (-2.0, -2.0, 4.0)] if not hollow else \
            [(-17.0, -8.0, 3.6), (-8.0, -17.0, 3.6)]
        blobs = [(sx * x, sy * y, r) for x, y, r in quarter for sx in (1, -1) for sy in (1, -1)]
        full = canvas(64, 64)
        billows(full, 32, 32, blobs, heat, hollow)
        for y in range(32):
            for x in range(32):
                c = full[y][x]
                full[y][63 - x] = full[63 - y][x] = full[63 - y][63 - x] = c
        full = outline(full, DARK_RED)
        # Each quarter must reach its outer row and column of cells, or the sprite tool
        # would cut the cloud into pieces other than its four quarters.
        if not any(full[y][x] for y in range(8) for x in range(32)) or \
                not any(full[y][x] for y in range(32) for x in range(8)):
            raise SystemExit("explosion cloud: a quarter does not reach the frame's edge cells")
        frames.append(full)
    return frames


def write_explosion(folder):
    sheet = canvas(64 * 5, 64)
    entries = []
    for i, img in enumerate(explosion_frames()):
        h, w = len(img), len(img[0])
        x0, y0 = i * 64 + (64 - w) // 2, (64 - h) // 2
        for y in range(h):
            sheet[y0 + y][x0:x0 + w] = img[y]
        entries.append({"rect": [x0, y0, w, h], "origin": [w // 2, h // 2]})
    pngfile.write_indexed(os.path.join(folder, "explosion.png"), sheet, line0_palette(), b"\x00")
    source = {
        "comment": "The explosion of a destroyed enemy: 0 a puff, 1 and 2 a fireball, 3 and 4 "
                   "a cloud mirrored into four quarters. Drawn by "
                   "tools/artgen/sprites/common_objects.py.",
        "sheet": "explosion.png", "line": 0, "mirrors": True, "frames": entries,
    }
    with open(os.path.join(folder, "explosion.json"), "w") as f:
        json.dump(source, f, indent=1)
        f.write("\n")


def letter(ch):
    """A 16 x 16 letter: the 12 x 12 grid at (1, 1), gold above and amber below a
    highlight row, a navy outline and a dark teal shadow down and to the right."""
    img = canvas(16, 16)
    body = {(x + 1, y + 1) for y, row in enumerate(GLYPHS[ch]) for x, c in enumerate(row) if c == "#"}
    edge = {(x + dx, y + dy) for x, y in body for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))} - body
    for x, y in {(x + 1, y + 1) for x, y in body | edge} - body - edge:
        if 0 <= x < 16 and 0 <= y < 16:
            img[y][x] = DEEP
    for x, y in edge:
        img[y][x] = NAVY
    for x, y in body:
        img[y][x] = CREAM if y <= 2 else GOLD if y < 8 else AMBER
    return img


def write_game_over(folder):
    # Two rows: GAME and OVER, 64 x 16 each.
    sheet = canvas(64, 32)
    for row, word in enumerate(("GAME", "OVER")):
        for i, ch in enumerate(word):
            g = letter(ch)
            for y in range(16):
                sheet[row * 16 + y][i * 16:i * 16 + 16] = g[y]
    pngfile.write_indexed(os.path.join(folder, "game_over.png"), sheet, line0_palette(), b"\x00")
    game = {"rect": [0, 0, 64, 16], "origin": [72, 8]}  # pieces at x -72 and -40
    over = {"rect": [0, 16, 64, 16], "origin": [-8, 8]}  # pieces at x 8 and 40
    source = {
        "comment": "The game-over text: 0 GAME left of the position, 1 OVER right of it; 2 and "
                   "3 repeat them. Drawn by tools/artgen/sprites/common_objects.py.",
        "sheet": "game_over.png", "line": 0,
        "frames": [game, over, game, over],
    }
    with open(os.path.join(folder, "game_over.json"), "w") as f:
        json.dump(source, f, indent=1)
        f.write("\n")


def main(folder):
    write_explosion(folder)
    write_game_over(folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "art"))
