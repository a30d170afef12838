"""Zone 1, the ember ruins: broken marble over glowing lava. Marble slabs cap the
ground (pale top, a dark lip below); under them lie weathered marble blocks whose
joints glow where the lava seeps through. The backdrop is a hazy dusk with the shafts
of far colonnades."""

import zone_materials as zm

BLOCKS = 196
BACKGROUNDS = {"bg": (32, 8)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    0: (32, 8, 128, [("f", 3), ("r", 64), ("f", 2), ("r", 64), ("f", 3), ("s", 64), ("f", 2), ("r", 64), ("f", 4), ("r", -64), ("f", 3)]),
    1: (19, 8, 256, [("f", 3), ("r", 64), ("f", 2), ("r", 64), ("f", 3), ("s", -64), ("f", 4)]),
    2: (35, 8, 768, [("f", 3), ("r", -64), ("f", 2), ("r", 64), ("f", 3), ("s", 64), ("f", 4), ("r", 64), ("f", 3), ("r", -64)]),
    # ends at a wall in its last column: its limits reach past the layout's width
    3: (23, 8, 32, [("f", 14), ("r", 64), ("f", 3), ("r", 64), ("f", 3), ("w", 1)]),
}
# No decorations yet: name -> (rows of pixels, "." clear, key: char -> palette index).
DECOS = {}


# Line 1: 1 joint, 2 shade, 3 deep face, 4 face, 5 light, 7 highlight, 8 crust,
# 9 ember red, 10 orange, 11 white heat, 14 vein (6, 12, 13, 15: the rings' gold).
LINE1 = [(0, 0, 0), (1, 0, 0), (2, 1, 1), (3, 2, 2), (4, 3, 3), (6, 5, 5), None, (7, 7, 6),
         (2, 0, 0), (6, 1, 0), (7, 4, 0), (7, 6, 3), None, None, (2, 1, 1), None]
# Line 2, the backdrop: 0 the backdrop colour, 1..7 haze bands, 9..11 far columns.
LINE2 = [(1, 0, 0), (1, 0, 1), (2, 0, 1), (2, 1, 1), (3, 1, 1), (2, 1, 1), (2, 0, 1), (1, 0, 1),
         (2, 1, 1), (2, 1, 1), (3, 1, 2), (3, 2, 2), (2, 1, 1), (2, 1, 1), (2, 1, 1), (3, 2, 2)]
LINE3 = [(0, 0, 0)] + [(i // 2, i // 3, i // 4) for i in range(1, 16)]

# The last act's palette: the same ruins at night, marble gone blue-grey, lava deeper.
LINE1_NIGHT = [(0, 0, 0), (0, 0, 1), (1, 1, 2), (2, 2, 3), (3, 3, 3), (5, 5, 5), None, (6, 6, 6),
               (2, 0, 0), (5, 0, 0), (7, 2, 0), (7, 5, 2), None, None, (2, 2, 3), None]
LINE2_NIGHT = [(0, 0, 1), (0, 0, 1), (1, 0, 1), (1, 0, 2), (1, 1, 2), (1, 0, 2), (1, 0, 1), (0, 0, 1),
               (1, 1, 2), (1, 1, 2), (2, 1, 2), (2, 2, 3), (1, 1, 2), (1, 1, 2), (1, 1, 2), (2, 2, 3)]

CAP = (7, 5, 5, 4, 4, 3, 2, 1)  # the slab on top, by depth below the surface


def marble(x, y):
    u, v, n = zm.course(x & 31, y & 31, 32, 16, 16)
    if v == 15:
        # the bed joints are channels of lava, brightest where the head joints meet
        return 11 if u in (31, 0) else (10 if u in (29, 30, 1, 2) else 9)
    if v == 14 and u not in (30, 31):
        return 8  # the crust along the channel
    if u == 31:
        return 1
    if v == 0 or u == 0:
        return 5
    if v == 13 or u == 30:
        return 2
    wave = (0, 1, 1, 2, 2, 1, 1, 0)[(y >> 2) & 7]
    if (x + y + wave) % 32 in (0, 1) and v > 2:
        return 14
    return 3 if n % 3 == 0 else 4


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    if d < len(CAP):
        return CAP[d]
    e = zm.edge_light(view, x, y, 5, 2)
    return e if e else marble(x, y)


def backdrop(x, y, variant, old):
    c = old & 15
    if c in (9, 10, 11) and (x % 6) == 0:
        return 9  # the shafts' flutes
    return c
