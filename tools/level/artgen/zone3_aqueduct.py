"""Zone 3, the sunken aqueduct: mossy ashlar waterworks. Moss grows over the ground's
edge and hangs down in tongues; below lie squared stones with damp streaks and moss in
the joints. The backdrop is a flooded hall of dim arches over still water."""

import zone_materials as zm

BLOCKS = 414
BACKGROUNDS = {"bg": (24, 5)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    0: (34, 8, 736, [("f", 3), ("r", -64), ("f", 3), ("r", 64), ("f", 2), ("s", 64), ("f", 3), ("r", -64), ("f", 2)]),
    1: (34, 7, 352, [("f", 3), ("r", 64), ("f", 3), ("r", 64), ("f", 2), ("s", 64), ("f", 3), ("r", -64)]),
    2: (35, 8, 352, [("f", 2), ("r", 64), ("f", 2), ("s", 64), ("f", 3), ("r", 64), ("f", 3), ("r", 64), ("f", 2)]),
}
# No decorations yet: name -> (rows of pixels, "." clear, key: char -> palette index).
DECOS = {}


# Line 1: 1 joint, 2 stone shade, 3 stone, 4 stone light, 5 edge light, 7 moss dark,
# 8 moss, 9 moss light, 10 water stain, 11 wet light, 14 damp stone.
LINE1 = [(0, 0, 0), (0, 1, 0), (2, 2, 1), (3, 3, 2), (4, 4, 3), (5, 5, 4), None, (1, 3, 0),
         (2, 4, 0), (4, 6, 1), (1, 2, 2), (2, 4, 4), None, None, (2, 3, 2), None]
# Line 2, the backdrop: 1..4 the arches' dark openings, 2 and 3 the water, 8 joints,
# 9..11 the hall's wall.
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 1, 1), (0, 1, 2), (0, 1, 2), (0, 1, 2), (0, 1, 2), (0, 1, 2),
         (0, 1, 1), (1, 1, 2), (1, 1, 2), (1, 1, 2), (0, 1, 1), (0, 1, 1), (0, 1, 1), (1, 2, 2)]
LINE3 = [(0, 0, 0)] + [(i // 3, i // 2, i // 2) for i in range(1, 16)]


def stone(x, y):
    x &= 31
    y &= 31
    u, v, n = zm.course(x, y, 16, 8, 8)
    if v == 7 or u == 15:
        return 7 if (n + x) % 5 == 0 else 1
    if v == 0 or u == 0:
        return 4
    if v == 6 or u == 14:
        return 2
    if (x * 3 + y) % 32 < 2 and v > 1:
        return 14  # a damp streak
    return 3 if n % 2 else 14 if n % 7 == 0 else 3


def moss_depth(x):
    x &= 31
    tongue = (0, 1, 2, 4, 5, 4, 2, 1)[(x >> 1) & 7] if x < 16 else 0
    return 3 + tongue


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    m = moss_depth(x)
    if d < m:
        return 9 if d == 0 else (8 if d < m - 1 else 7)
    if d == m:
        return 1
    e = zm.edge_light(view, x, y, 8, 2)
    return e if e else stone(x, y)


def backdrop(x, y, variant, old):
    c = old & 15
    if c in (9, 10):
        # the hall's wall: long dim courses instead of alternating squares (the same
        # either way up, as the wall's blocks are also placed upside down)
        v = y & 15
        return 8 if v in (7, 8) else (11 if v in (0, 15) else 10)
    return c
