"""Zone 2, the neon arcade: a night city of glossy tiles. The ground's edge is a cyan
neon tube over a magenta trim; below lie dark bevelled tiles crossed by a pipe with its
glow. The zone shows no backdrop but its colour."""

import zone_materials as zm

BLOCKS = 372
BACKGROUNDS = {"bg0": (20, 6), "bg1": (24, 6), "bg2": (23, 7)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    0: (26, 6, 640, [("f", 3), ("r", -64), ("f", 2), ("r", 64), ("f", 3), ("s", 64), ("f", 3), ("r", -64)]),
    1: (27, 6, 640, [("f", 2), ("r", 64), ("f", 2), ("r", -64), ("f", 4), ("s", -64), ("f", 3)]),
    2: (28, 8, 384, [("f", 3), ("r", 64), ("f", 2), ("r", 64), ("f", 3), ("s", 64), ("f", 3), ("r", 64)]),
}
# No decorations yet: name -> (rows of pixels, "." clear, key: char -> palette index).
DECOS = {}


# Line 1: 1 outline, 2 tile dark, 3 tile, 4 tile light, 5 bevel light, 7 neon cyan,
# 8 neon magenta, 9 pipe, 10 cyan glow, 11 magenta glow, 14 tube core.
LINE1 = [(0, 0, 0), (0, 0, 1), (1, 0, 2), (1, 1, 3), (2, 1, 4), (3, 3, 5), None, (0, 6, 7),
         (7, 1, 6), (2, 2, 4), (0, 3, 4), (3, 0, 3), None, None, (6, 7, 7), None]
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 0, 2), (1, 1, 2), (1, 1, 3), (3, 2, 4), (4, 3, 5),
         (0, 1, 2), (1, 0, 2), (1, 1, 2), (1, 1, 3), (2, 0, 2), (0, 2, 2), (2, 2, 2), (4, 4, 5)]
LINE3 = [(0, 0, 0)] + [(i // 3, i // 3, i // 2) for i in range(1, 16)]

EDGE = (14, 7, 10, 1, 11, 8, 11, 1)


def tiles(x, y, kind):
    """A bevelled 16 x 16 tile; kind 0 plain, 1 a lit panel, 2 crossed by a pipe."""
    u, v = x & 15, y & 15
    if kind == 2 and 6 <= v <= 9:
        return 11 if v in (6, 9) else (5 if v == 7 else 9)
    if u == 15 or v == 15:
        return 1
    if u == 0 or v == 0:
        return 5
    if u == 14 or v == 14:
        return 2
    if kind == 1 and 4 <= u <= 10 and 4 <= v <= 10:
        return 8 if 6 <= u <= 8 and 6 <= v <= 8 else (11 if u in (4, 10) or v in (4, 10) else 2)
    return 3 if u + v < 12 else 4 if u + v < 2 else 3


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    if d < len(EDGE):
        return EDGE[d]
    e = zm.edge_light(view, x, y, 7, 11)
    if e:
        return e
    # the tiles' old centre dot tells the three kinds apart, so shared blocks agree
    centre = view.old_at((x & ~15) + 7, (y & ~15) + 7) & 15
    return tiles(x, y, {8: 0, 9: 1, 10: 2}.get(centre, 0))
def backdrop(x, y, variant, old):
    return old & 15
