"""Zone 1, the ember ruins: broken marble over glowing lava. Marble slabs cap the
ground (pale top, a dark lip below); under them lie weathered marble blocks whose
joints glow where the lava seeps through. The backdrop is a hazy dusk with the shafts
of far colonnades."""

import zone_course
import zone_materials as zm

BLOCKS = 196
BACKGROUNDS = {"bg": (32, 8)}

# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course, and "slab" below).
ACTS = {
    # The terraces: a first descent from the sunlit upper ruins towards the lava halls,
    # small gaps, a colonnade deck over the lower road, stepping stones over a lava pit.
    0: (32, 8, 128, [
        ("f", 4), ("r", 64), ("f", 1), ("h", 112, 208), ("f", 1), ("s", 64),
        ("p", 1, 64, 96, 256), ("d", 3, 128, 32), ("f", 1), ("q", 64), ("f", 1),
        ("h", 64, 224), ("r", 64), ("c", 128), ("f", 1), ("r", -64),
        ("pg", 1, 0, 64, 192), ("f", 1), ("s", 128), ("f", 1), ("r", -64), ("f", 2)]),
    # The sinking halls: short and deep, a deck above the first drop, a long fall down a
    # cliff, a steep trench and a climb out over a stepping stone.
    1: (19, 8, 256, [
        ("f", 3), ("r", 64), ("p", 1, 64, 96, 240), ("d", 2, 128, 32), ("c", 192),
        ("f", 1), ("q", 64), ("h", 80, 208), ("r", 128), ("f", 1), ("q", -64),
        ("r", -64), ("pg", 1, 0, 80, 176), ("s", -64), ("f", 2)]),
    # The falling citadel: down through the vaults to a shaft with no floor, which drops
    # the hero out of the bottom of the world onto a slab over the top of it.
    2: (35, 8, 768, [
        ("f", 3), ("r", 64), ("f", 1), ("h", 96, 192), ("r", 64), ("p", 1, 64, 64, 224),
        ("d", 3, 128, 32), ("s", 64), ("q", 64), ("f", 1), ("r", 128), ("h", 64, 224),
        ("r", 128), ("c", 64), ("f", 1), ("slab", 2, 320, 64), ("f", 1), ("r", 64),
        ("h", 96, 176), ("s", 64), ("p", 1, 64, 64, 224), ("d", 2, 128, 32), ("r", 64),
        ("q", 64), ("f", 1), ("r", -64), ("f", 3)]),
    # The rooftops at night: from a slab at the very top of the ruins down through the
    # roofs to the end wall; its limits reach past the layout's width.
    3: (23, 8, 32, [
        ("g", 8), ("w", 1), ("slab", 4, 32, 64), ("y", 224), ("f", 1), ("r", 64),
        ("p", 1, 64, 64, 224), ("d", 2, 128, 32), ("q", 64), ("h", 96, 192), ("r", -64),
        ("f", 1), ("w", 1)]),
}


class Act(zone_course.Act):
    def _step_slab(self, n, top, thick):
        """n columns of a solid slab from top, thick px deep, over nothing: a floor with
        open air below it down through the bottom of the layout."""
        for _ in range(n):
            self._add(zone_course.Column(lambda x: zone_course.NO_GROUND,
                                         platforms=((0, 256, top, thick, True),)))
        self.y = top


# Decorations: name -> (rows of pixels, "." clear, key: char -> palette index).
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


# ------------------------------------------------------------------ rings

NO_GROUND = zone_course.NO_GROUND


def _lift(y):
    return y - 24    # a ring's centre over a floor at y


def _column_rings(c, col, lead):
    """The rings of one column: arcs over its gaps, rows on its platforms and decks, a
    row along flat ground in every other column and single rings up or down a ramp."""
    x0 = c * 256
    out = []
    if col.wall:
        return out
    surf = [col.surface(x) for x in range(256)]
    gap = [x for x in range(256) if surf[x] >= NO_GROUND]
    if gap and len(gap) < 256:
        a, b = gap[0], gap[-1] + 1
        left = max(0, a - 48)
        ground = surf[left]
        step = max(16, (b - a + 96) // 6)
        out += zone_course.ring_arc(x0 + left, ground - 56, 7, step, (0, 24, 40, 46, 40, 24, 0))
    for (p0, p1, top, thick, solid) in col.platforms:
        n = min(5, max(1, (p1 - p0 - 32) // 24 + 1))
        out.append(zone_course.ring_row(x0 + (p0 + p1) // 2 - (n - 1) * 12, _lift(top), n, 1))
        if solid and not gap and surf[128] - (top + thick) >= 64 and c % 2:
            out.append(zone_course.ring_row(x0 + 80, _lift(surf[128]), 4, 1))
    if gap or col.platforms:
        return out
    if all(s == surf[0] for s in surf):
        if c % 2 == lead:
            out.append(zone_course.ring_row(x0 + 80, _lift(surf[0]), 5, 1))
    else:
        for x in range(72, 192, 32):
            out.append(zone_course.ring_row(x0 + x, _lift(surf[x]), 1))
    return out


def rings(number, act):
    objs = []
    first = 1 if number != 3 else 11   # no rings under the start
    for c, col in enumerate(act.columns[first:], first):
        objs += _column_rings(c, col, number % 2)
    return sorted(objs, key=lambda o: o["x"])
