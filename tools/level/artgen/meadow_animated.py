"""The coastal meadow's animated cells: the water shimmer, the swaying flower bed and
the watching bush, drawn frame by frame."""

import math

import levelkit as lk
from meadow_colours import *  # noqa: F401,F403


# Three groups of cells whose patterns the game rewrites while the zone is played. The
# blocks are drawn with each group's first frame; the level compiler gives every block
# cell drawn like one of those cells the group's pattern slot. So every animated cell
# must sit on the 8x8 grid of its chunk, and no two cells of the first frames may look
# alike (mirrored or not).

# Group A: the shimmer on the water of the gaps under the log bridges (line 3). The top
# 16 pixels of the water repeat every 32 across: 4 cells by 2 rows. Two frames.
WATER_DASHES = (((2, 5), (13, 3), (22, 6)), ((6, 3), (17, 5), (27, 4)))
WATER_GLINTS = (((5, 6), (11, 4), (19, 5), (28, 3), (2, 10), (12, 13), (19, 9), (27, 11)),
                ((1, 4), (9, 7), (23, 3), (30, 6), (6, 12), (14, 9), (22, 14), (25, 10)))
WATER_ANIM_DEPTH = 16


def water_top(px, d, frame):
    """The water pixel px (0..31) across and d (0..15) below its surface in a frame."""
    dashes = WATER_DASHES[frame]

    def dashed(x):
        return any(a <= x % 32 < a + n for a, n in dashes)
    if d == 0:
        return W5 if dashed(px) else W4
    if d < 3:
        return W4 if dashed(px - d) else W3
    if (px, d) in WATER_GLINTS[frame]:
        return W5
    if any((px, d) == (gx + 1, gy) or (px, d) == (gx, gy + 1) for gx, gy in WATER_GLINTS[frame]):
        return W4
    if d >= 13:
        return W3 if lk.BAYER4[d & 3][px & 3] > 7 else W2
    return W3


# Group B: a bed of small flowers that sway in the wind (line 1): 64 x 16, 8 cells by 2
# rows, one flower to each 8-pixel column. Two frames, leaning left and right.
BED_FLOWERS = ((3, 4, FR), (4, 2, FY), (3, 5, R3), (4, 3, FR),
               (3, 1, FY), (4, 4, R3), (3, 2, FY), (4, 5, FR))  # (stem x in its column, top y, colour)


def flower_bed(frame):
    """Rows of palette indices (0 transparent) of the bed in a frame."""
    lean = -1 if frame == 0 else 1
    img = [[0] * 64 for _ in range(16)]
    for col, (sx, top, colour) in enumerate(BED_FLOWERS):
        x0 = col * 8 + sx
        for y in range(top + 2, 16):
            bend = lean if y < top + 6 else 0
            img[y][x0 + bend] = G1 if y > 11 else G2
        # leaves low on the stem, one each side, alternating heights
        ly = 12 if col % 2 else 11
        img[ly][x0 - 1] = G3
        img[ly + 1][x0 - 2] = G2
        img[ly - 1][x0 + 1] = G3
        img[ly][x0 + 2] = G2
        # the blossom: a cross of petals round a light centre, with a dark rim below
        cx, cy = x0 + lean, top + 1
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            img[cy + dy][cx + dx] = colour
        img[cy][cx] = FY if colour != FY else R3
        img[cy + 1][cx - 1] = G0
        img[cy + 1][cx + 1] = G0
    # a low mound of leaves along the bottom ties the bed to the ground, lit from the
    # upper left
    for x in range(64):
        h = 3 + round(1.4 * math.sin(x * 0.55) + 0.8 * math.sin(x * 1.7 + 1.0))
        for y in range(16 - h, 16):
            if img[y][x] and y < 16 - h + 1:
                continue
            top = y - (16 - h)
            img[y][x] = G4 if top == 0 and (x % 8) < 5 else (G3 if top < 2 else G2)
            if top >= 2 and (x * 3 + y) % 5 == 0:
                img[y][x] = G1
    return img


# Group C: a round bush with a pair of eyes peering out (line 1): 32 x 24, 4 cells by 3
# rows. Frame 0 looks left, 1 blinks, 2 looks right; the game shows 0 and 2 for long
# stretches and 1 briefly between them.
def bush_eyes(frame):
    img = [[0] * 32 for _ in range(24)]
    for y in range(24):
        for x in range(32):
            dx, dy = (x + 0.5 - 16) / 16.0, (y + 0.5 - 13) / 12.0
            d = math.hypot(dx, dy)
            if d >= 1.0:
                continue
            lit = -dx - dy * 1.2
            c = G0 if d > 0.9 else (G4 if lit > 0.75 else G3 if lit > 0.05 else G2 if lit > -0.7 else G1)
            if c in (G3, G2) and (x * 3 + y * 5) % 7 == 0:
                c = G4 if c == G3 else G3
            if c == G1 and (x + y * 3) % 5 == 0:
                c = G0
            img[y][x] = c
    # the eyes: two ovals in the shadow of the leaves, the pupils looking out
    for ex in (10, 19):
        for y in range(9, 15):
            for x in range(ex - 1, ex + 4):
                inside = ((x + 0.5 - (ex + 1.5)) / 2.5) ** 2 + ((y + 0.5 - 12) / 3.0) ** 2 < 1
                if not inside:
                    continue
                if frame == 1:
                    img[y][x] = G0 if y == 12 else G1
                    continue
                img[y][x] = G0 if y in (9, 14) else R3
        if frame != 1:
            px = ex if frame == 0 else ex + 2
            for y in (11, 12):
                img[y][px] = R1
                img[y][px + 1] = R1
    return img


def anim_groups():
    """The animated art as written to content/animart: (file, frames), each frame rows of
    palette indices. The frames are stacked top to bottom in the picture."""
    water = [[[water_top(x, d, f) for x in range(32)] for d in range(WATER_ANIM_DEPTH)] for f in (0, 1)]
    return [("water_shimmer.png", water),
            ("flower_bed.png", [flower_bed(f) for f in (0, 1)]),
            ("bush_eyes.png", [bush_eyes(f) for f in (0, 1, 2)])]
