"""Zone 5, the foundry: riveted steel, conveyor frames and furnace glow. The ground's
edge is a conveyor belt over its rollers in a frame; below it riveted plates, every
other one with a vent that shows the furnace behind. The backdrop is a dim plated wall
over the glow of the furnaces."""

import zone_materials as zm

BLOCKS = 602
BACKGROUNDS = {"bg0": (30, 2), "bg1": (60, 6)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course). Act 2 plays the far end of act 1's level with a list of its own.
ACTS = {
    0: (36, 8, 1184, [("f", 3), ("r", -64), ("f", 3), ("r", 64), ("f", 2), ("s", -64), ("f", 4), ("r", 64), ("f", 3)]),
    1: (40, 8, 1888, [("f", 3), ("r", -64), ("f", 3), ("r", -64), ("f", 3), ("r", -64), ("f", 3), ("r", -64), ("f", 3),
                      ("r", -64), ("f", 3), ("r", -64), ("f", 3), ("r", -32), ("f", 4), ("f", 2)]),
}


def extra_lists(number, act):
    """Act 2's list: rings at the far end of act 1's level, where the arena is."""
    if number != 1:
        return {}
    import others
    return {"act2": [o for o in others.place_rings(act, 2) if o["x"] >= 8192]}
# No decorations yet: name -> (rows of pixels, "." clear, key: char -> palette index).
DECOS = {}


# Line 1: 1 outline, 2 steel shade, 3 steel, 4 steel light, 5 highlight, 7 rivet,
# 8 rust dark, 9 furnace orange, 10 white heat, 11 furnace red, 14 rust.
LINE1 = [(0, 0, 0), (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 5), (6, 6, 6), None, (5, 5, 5),
         (2, 1, 0), (7, 3, 0), (7, 6, 2), (4, 1, 0), None, None, (3, 2, 1), None]
LINE2 = [(1, 0, 0), (1, 0, 0), (1, 1, 0), (2, 1, 0), (3, 1, 0), (4, 1, 0), (4, 2, 0), (5, 2, 0),
         (1, 1, 1), (2, 2, 2), (2, 2, 2), (3, 2, 2), (2, 1, 1), (2, 1, 1), (2, 2, 2), (4, 3, 3)]
LINE3 = [(0, 0, 0)] + [(i // 2, i // 3, i // 4) for i in range(1, 16)]

# Acts 1 and 2: the furnaces run hotter, the steel takes their red.
LINE1_HOT = [(0, 0, 0), (1, 0, 0), (2, 1, 1), (3, 2, 2), (4, 3, 3), (6, 5, 4), None, (5, 4, 4),
             (3, 1, 0), (7, 2, 0), (7, 5, 1), (5, 0, 0), None, None, (4, 2, 1), None]
LINE2_HOT = [(1, 0, 0), (2, 0, 0), (2, 1, 0), (3, 1, 0), (4, 1, 0), (5, 1, 0), (5, 2, 0), (6, 3, 0),
             (2, 1, 1), (2, 1, 1), (2, 1, 1), (3, 2, 1), (2, 1, 1), (2, 1, 1), (2, 1, 1), (4, 3, 2)]

BELT = (5, 4, 1, 3, 2, 3, 1, 4, 2, 1)


def plates(x, y):
    """One riveted plate per 32 x 32, a grille onto the furnace in its lower half."""
    u, v = x & 31, y & 31
    if v == 31 or u == 31:
        return 1
    if u in (2, 28) and v in (2, 28):
        return 7
    if u in (3, 29) and v in (3, 29):
        return 1
    if v == 0 or u == 0:
        return 4
    if v == 30 or u == 30:
        return 2
    if 9 <= u <= 22 and 17 <= v <= 25:
        if v % 3 == 2 or u in (9, 22):
            return 1  # the grille's bars
        return 10 if 13 <= u <= 18 and v == 21 else (9 if v == 21 else 11)
    if (u * 5 + v * 3) % 29 == 0:
        return 14
    return 3 if v < 16 else 2


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    if d < len(BELT):
        c = BELT[d]
        if d in (3, 4, 5):
            # the rollers under the belt
            r = (x & 7)
            return (4 if r == 2 else 3) if d != 4 else (2 if r in (0, 7) else 4)
        return c
    e = zm.edge_light(view, x, y, 4, 2)
    return e if e else plates(x, y)


def backdrop(x, y, variant, old):
    c = old & 15
    if c in (9, 10):
        return 9  # one plate colour: the seams and rivets draw the wall
    return c
