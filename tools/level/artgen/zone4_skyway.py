"""Zone 4, the skyway: lamp-lit highways on steel girders over a night city. The
ground's edge is a road deck (curb, asphalt with lane dashes, a row of amber reflectors
over a dark lip); below it a riveted lattice girder. The backdrop is the city's towers
under a starry sky."""

import zone_materials as zm

BLOCKS = 431
BACKGROUNDS = {"bg": (28, 2)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    0: (37, 5, 992, [("f", 3), ("r", -64), ("f", 3), ("r", -64), ("f", 2), ("s", 64), ("f", 4), ("r", 64), ("f", 2)]),
    1: (43, 6, 480, [("f", 3), ("r", 64), ("f", 3), ("r", 64), ("f", 2), ("s", 64), ("f", 3), ("r", -64), ("f", 3)]),
    2: (49, 7, 256, [("f", 3), ("r", 64), ("f", 3), ("r", 64), ("f", 3), ("s", 64), ("f", 3), ("r", 64), ("f", 3), ("r", 64)]),
}
# No decorations yet: name -> (rows of pixels, "." clear, key: char -> palette index).
DECOS = {}


# Line 1: 1 darkest, 2 steel shade, 3 steel, 4 steel light, 5 curb light, 7 lamp,
# 8 road edge, 9 asphalt, 10 amber reflector, 11 lane line, 14 void between struts.
LINE1 = [(0, 0, 0), (0, 0, 1), (1, 1, 2), (2, 2, 3), (3, 3, 4), (5, 5, 6), None, (7, 6, 3),
         (3, 3, 4), (2, 2, 2), (7, 4, 1), (6, 6, 5), None, None, (0, 0, 1), None]
# Line 2, the backdrop: 1..5 the sky towards the city's glow, 7 a lit window, 8 and 9
# the towers, 15 a star.
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 0, 1), (0, 1, 2), (1, 1, 2), (2, 1, 2), (1, 1, 2), (3, 2, 1),
         (0, 0, 1), (0, 0, 1), (1, 1, 2), (1, 1, 2), (1, 1, 2), (1, 1, 2), (1, 1, 2), (3, 3, 4)]
LINE3 = [(0, 0, 0)] + [(i // 3, i // 3, i // 2) for i in range(1, 16)]


def deck(x, d):
    if d == 0:
        return 5
    if d == 1:
        return 8
    if d == 3:
        return 11 if (x & 31) < 12 else 9
    if d < 6:
        return 9
    if d == 6:
        return 10 if (x & 15) < 3 else 2
    return 1


def girder(x, y):
    x &= 31
    y &= 31
    if y < 4 or y > 27:
        # chords with rivets
        if y in (1, 30) and x % 8 == 3:
            return 5
        return 4 if y in (0, 28) else (2 if y in (3, 31) else 3)
    d = (x - y) % 32
    e = (x + y) % 32
    if d < 3 or e < 3:
        return 4 if (d == 0 or e == 0) else (3 if (d == 1 or e == 1) else 2)
    return 14


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    if d < 8:
        return deck(x, d)
    s = view.side(x, y)
    if s:
        return 4 if s < 0 else 2
    return girder(x, y)


def backdrop(x, y, variant, old):
    c = old & 15
    if c in (7, 9):
        # the towers' windows: a grid of which a few are lit
        if x % 4 in (1, 2) and y % 6 in (2, 3):
            return 7 if zm.hash2(x // 4 + variant * 97, y // 6) % 6 == 0 else 9
        return 9
    return c
