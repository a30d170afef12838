"""Zone 1, the ember ruins: broken marble over glowing lava. Marble slabs cap the
ground (pale top, a dark lip below); under them lie veined marble blocks whose joints
glow where the lava seeps through. Whole and broken columns, braziers, urns and fallen
drums stand on the flat ground. The backdrop is a dusk glowing low over the lava, with
a far colonnade broken off against it."""

import levelkit as lk
import zone_course
import zone_materials as zm

NO_GROUND = zone_course.NO_GROUND
BLOCKS = 196
BACKGROUNDS = {"bg": (32, 8)}

# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course, and "slab" below).
ACTS = {
    # The terraces: a first descent from the sunlit upper ruins towards the lava halls,
    # small gaps, a colonnade deck over the lower road, stepping stones over a lava pit
    # and a last, wide gap at the foot of a long slope, to be cleared at speed.
    0: (32, 8, 128, [
        ("f", 4, None, "column", "urn", "stump"), ("r", 64), ("f", 1, "brazier"), ("h", 112, 208),
        ("f", 1, "fallen"), ("s", 64),
        ("p", 1, 64, 96, 256), ("d", 1, 128, 32), ("dh", 128, 32, 64, 192), ("d", 1, 128, 32),
        ("f", 1, "column"), ("q", 64), ("f", 1, "stump"),
        ("h", 64, 224), ("r", 64), ("c", 128), ("f", 1, "brazier"), ("r", -64),
        ("pg", 1, 0, 64, 192), ("f", 1, "urn"), ("s", 128), ("h", 32, 224), ("r", -64),
        ("f", 2, "column", None)]),
    # The sinking halls: a stair of ramps and drops that sinks a thousand pixels into
    # the lowest hall, a deck over its floor, and a steep climb out.
    1: (19, 8, 256, [
        ("f", 3, None, "column"), ("r", 128), ("c", 128), ("r", 128), ("c", 128),
        ("f", 1, "brazier"), ("r", 128), ("c", 128), ("r", 128), ("c", 128),
        ("f", 1, "column"), ("p", 1, 64, 96, 240), ("d", 2, 128, 32), ("q", -64), ("r", -64),
        ("f", 1)]),
    # The falling citadel: down through the vaults to a shaft with no floor, which drops
    # the hero out of the bottom of the world onto a slab over the top of it.
    2: (35, 8, 768, [
        ("f", 3, None, "column"), ("r", 64), ("f", 1, "stump"), ("h", 64, 224), ("r", 64),
        ("p", 1, 64, 64, 224), ("d", 1, 128, 32), ("dh", 128, 32, 48, 176), ("d", 1, 128, 32),
        ("s", 64), ("q", 64), ("f", 1, "brazier"),
        ("r", 128), ("h", 64, 224), ("c", 192), ("f", 1), ("f", 1, "stump"),
        ("slab", 2, 320, 64), ("f", 1, "stump"), ("r", 64), ("h", 64, 224), ("s", 64),
        ("p", 1, 64, 64, 224), ("d", 2, 128, 32), ("r", 64), ("q", 64), ("f", 1, "fallen"),
        ("r", -64), ("f", 3, "column", None, "brazier")]),
    # The rooftops at night: from a slab at the very top of the ruins down a stair of
    # slabs and through the roofs to the end wall. Nothing stands under the slabs, so
    # the bottom row, which the hero's probes read above the top, stays clear wherever
    # a jump can take him above it; a wall closes the slab to the left.
    # Its limits reach past the layout's width: the wall in the last column ends it.
    3: (23, 8, 32, [
        ("g", 8), ("w", 1), ("slab", 4, 32, 64), ("slab", 1, 96, 64), ("slab", 1, 160, 64),
        ("y", 288), ("p", 1, 64, 64, 224), ("d", 2, 128, 32), ("q", 64), ("h", 96, 192),
        ("r", -64), ("f", 1, "brazier"), ("w", 1)]),
}


class Act(zone_course.Act):
    def _step_slab(self, n, top, thick):
        """n columns of a solid slab from top, thick px deep, over nothing: a floor with
        open air below it down through the bottom of the layout."""
        for _ in range(n):
            self._add(zone_course.Column(lambda x: NO_GROUND,
                                         platforms=((0, 256, top, thick, True),)))
        self.y = top

    def _step_dh(self, rise, thick, x0, x1):
        """A flat column under a solid deck rise px above the ground, with a gap in the
        ground from x0 to x1: the lower road's hazard, jumped under a low ceiling."""
        y = self.y
        self._add(zone_course.Column(lambda x: NO_GROUND if x0 <= x < x1 else y,
                                     platforms=((0, 256, y - rise, thick, True),)))


# ------------------------------------------------------------ decorations
# Drawn in line 1 (the marble's and the lava's colours, so they darken with the night
# palette), each on a grid of colours 1..15 that is then outlined and turned into rows
# of pixels: "." clear, a hex digit the colour of line 1.

SHAFT = (7, 5, 5, 4, 4, 4, 3, 3, 2)   # a fluted shaft across its width, lit from the left


def _shade(u, w):
    """A round shaft's colour at u of its width w."""
    c = SHAFT[u * len(SHAFT) // w]
    return c - 1 if u % 4 == 3 and c > 2 and c != 7 else c   # the flutes


def _outline(g):
    """Every pixel next to the clear air (4-neighbours) takes the darkest marble."""
    h, w = len(g), len(g[0])
    out = [row[:] for row in g]
    for y in range(h):
        for x in range(w):
            if g[y][x] and g[y][x] not in (9, 10, 11) and any(
                    not (0 <= y + dy < h and 0 <= x + dx < w) or not g[y + dy][x + dx]
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = 1
    return out


def _deco(g):
    rows = ["".join("." if c == 0 else "%x" % c for c in row) for row in _outline(g)]
    return rows, {"%x" % i: 16 + i for i in range(1, 16)}


def _grid(w, h):
    return [[0] * w for _ in range(h)]


def _plinth(g, y0, x0, x1, rows):
    for y in range(y0, y0 + rows):
        for x in range(x0, x1):
            g[y][x] = 7 if y == y0 else (2 if y == y0 + rows - 1 else _shade(x - x0, x1 - x0))


def column(height, broken):
    """A column standing on its plinth: whole with its capital, or broken off along a
    jagged edge with an ember glowing in its crack."""
    w = 26
    g = _grid(w, height)
    _plinth(g, height - 6, 0, w, 6)
    _plinth(g, height - 10, 2, w - 2, 4)
    top = 0
    if not broken:
        for y in range(0, 4):
            for x in range(0, w):
                g[y][x] = 7 if y == 0 else (_shade(x, w) if y < 3 else 2)
        for y in range(4, 9):      # the echinus narrowing to the shaft
            inset = (y - 4) // 2 + 1
            for x in range(inset, w - inset):
                g[y][x] = _shade(x - inset, w - 2 * inset) if y < 8 else 2
        top = 9
    for x in range(4, w - 4):
        t = top
        if broken:
            t = (0, 2, 5, 3, 1, 4, 8, 11, 9, 6, 10, 13, 12, 15, 14, 17, 13, 16)[x - 4]
        for y in range(t, height - 10):
            g[y][x] = _shade(x - 4, w - 8)
    if broken:
        for y, x in ((9, 11), (10, 11), (11, 12), (12, 12), (13, 11), (14, 12), (15, 13),
                     (16, 13), (17, 12)):
            g[y][x] = 10 if y in (12, 13) else 9
    return _deco(g)


def brazier():
    """A marble bowl on a stem, its coals and flame drawn still."""
    w, h = 22, 40
    g = _grid(w, h)
    _plinth(g, h - 4, 4, w - 4, 4)
    for y in range(18, h - 4):
        for x in range(9, 13):
            g[y][x] = _shade(x - 9, 4)
    for y in range(12, 18):        # the bowl, rounder towards its foot
        inset = max(0, (y - 13) * 2 - 1)
        for x in range(inset, w - inset):
            g[y][x] = 7 if y == 12 else _shade(x - inset, w - 2 * inset)
    flame = ("....a.........",
             "....a.....a...",
             "...aa....aa...",
             "...aaa...aa.a.",
             "..aaba..aaa.a.",
             "..abbaa.aba.a.",
             ".aabbaaaabaaa.",
             ".abbbbaabbbaa.",
             "aabbbbbbbbbaaa",
             "abbbbbbbbbbbba",
             "9abbbbbbbbbba9",
             "99aaaaaaaaaa99")
    for j, row in enumerate(flame):
        for i, ch in enumerate(row):
            if ch != ".":
                g[j][4 + i] = int(ch, 16)
    return _deco(g)


def fallen():
    """A drum of a fallen column lying on its side, its broken face towards the light."""
    w, h = 36, 16
    g = _grid(w, h)
    for y in range(h):
        for x in range(4, w - 1):
            if x > w - 5 and (x + y) % 3 == 0:
                continue     # the far end broken off
            g[y][x] = _shade(y, h)
    for y in range(h):       # the broken face: an ellipse, paler at its heart
        for x in range(0, 9):
            r = ((x - 5) / 4.5) ** 2 + ((y - 7.5) / 8) ** 2
            if r <= 1:
                g[y][x] = 4 if r > 0.6 else (5 if r > 0.25 else 7)
    for x, y in ((4, 6), (5, 7), (6, 9), (4, 10)):
        g[y][x] = 3          # cracks across the face
    return _deco(g)


def urn():
    """A tall two-handled urn."""
    w, h = 18, 28
    g = _grid(w, h)
    for y in range(h):
        half = (3, 3, 2, 2, 2, 3, 4, 5, 6, 6, 7, 7, 7, 7, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 4, 5, 5, 5)[y]
        for x in range(9 - half, 9 + half):
            g[y][x] = 7 if y == 0 else (2 if y == h - 1 else _shade(x - 9 + half, 2 * half))
    for y in range(3, 10):     # the handles
        g[y][1 if y > 4 else 2 + (4 - y) // 2] = 3
        g[y][16 if y > 4 else 15 - (4 - y) // 2] = 3
    for x in range(5, 13):     # a band of ember glaze
        g[13][x] = 9
    return _deco(g)


DECOS = {
    "column": column(112, False),
    "stump": column(48, True),
    "brazier": brazier(),
    "fallen": fallen(),
    "urn": urn(),
}


# Line 1: 1 joint, 2 shade, 3 deep face, 4 face, 5 light, 7 highlight, 8 crust,
# 9 ember red, 10 orange, 11 white heat, 14 vein (6, 12, 13, 15: the rings' gold).
LINE1 = [(0, 0, 0), (1, 0, 0), (2, 1, 1), (3, 2, 2), (4, 3, 3), (6, 5, 5), None, (7, 7, 6),
         (2, 0, 0), (6, 1, 0), (7, 4, 0), (7, 6, 3), None, None, (2, 1, 1), None]
# Line 2, the backdrop: 0 the backdrop colour, 1..7 the dusk from its darkest to the
# lava's glow low in the haze, 9..12 the far columns from shadow to their lit edge.
LINE2 = [(1, 0, 1), (1, 0, 1), (1, 0, 2), (2, 0, 2), (3, 1, 2), (4, 1, 2), (5, 1, 1), (6, 2, 1),
         (2, 1, 2), (1, 1, 2), (2, 1, 2), (3, 1, 2), (3, 2, 3), (2, 1, 1), (2, 1, 1), (2, 1, 1)]
# Line 3 shows nowhere: the decorations are drawn in line 1, so that they darken with
# the night palette as the ground does.
LINE3 = [(0, 0, 0)] + [(i // 2, i // 3, i // 4) for i in range(1, 16)]

# The last act's palette: the same ruins at night, marble gone blue-grey, lava deeper.
LINE1_NIGHT = [(0, 0, 0), (0, 0, 1), (1, 1, 2), (2, 2, 3), (3, 3, 3), (5, 5, 5), None, (6, 6, 6),
               (2, 0, 0), (5, 0, 0), (7, 2, 0), (7, 5, 2), None, None, (2, 2, 3), None]
LINE2_NIGHT = [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 0, 2), (1, 1, 2), (2, 1, 3), (3, 1, 3), (4, 1, 2),
               (1, 1, 2), (1, 1, 2), (1, 1, 3), (2, 1, 3), (2, 2, 3), (1, 1, 2), (1, 1, 2), (1, 1, 2)]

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
    upper = (y & 31) < 16
    # a faint vein wandering along each stone, in each course its own way
    vein = (6, 6, 5, 5, 4, 4, 4, 5, 5, 6, 7, 7, 8, 8, 8, 7, 7, 6, 6, 5, 5, 5, 6, 6, 7, 8, 8,
            9, 9, 9, 8, 8)[u] if upper else 3 + u * 8 // 30 + (1 if 10 <= u < 18 else 0)
    if v == vein and 3 <= u <= 27:
        return 3 if upper else 14
    return 4 if upper else 3


def ground(x, y, view, old):
    d = view.cap_depth(x, y)
    if d < len(CAP):
        return CAP[d]
    e = zm.edge_light(view, x, y, 5, 2)
    return e if e else marble(x, y)


# The dusk by height in a background chunk, in steps of half a colour: dim where the
# chunk's rows meet (the same on both sides, so stacked chunks join), darkest above the
# middle and glowing low over the lava.
SKY = ((0, 5), (40, 3), (100, 1), (150, 2), (200, 8), (232, 10), (256, 5))


def _sky(x, y):
    for (y0, a), (y1, b) in zip(SKY, SKY[1:]):
        if y < y1:
            level = a * 8 + (b - a) * 8 * (y - y0) // (y1 - y0)   # eighths of a step
            break
    half, frac = divmod(level, 8)
    up = 1 if lk.BAYER4[y & 3][x & 3] < frac * 2 else 0
    return 1 + min(13, half + up) // 2


def _far_column(u, y, top):
    """A far column 24 px wide at u across, broken off above top."""
    jag = (6, 4, 7, 9, 5, 2, 0, 3, 5, 8, 10, 7, 4, 6, 9, 12, 14, 11, 8, 10, 13, 15, 12, 14)[u]
    if y < min(top + jag, (top | 15) + 1):
        return None   # only in the block the plain column begins in: the rest are shared
    if u == 0 or u == 23:
        return 9
    if u < 4:
        return 12 if u == 1 else 11
    if u > 18:
        return 9
    return 9 if u % 5 == 2 else 10   # the flutes


def backdrop(x, y, variant, old):
    if old & 15 in (9, 10, 11):
        # the far colonnade: where the plain backdrop stands a column (x 40..63 of every
        # 128, from a height that differs by variant), a fluted shaft broken off
        c = _far_column(x % 128 - 40, y, 60 + (variant * 30) % 70)
        if c is not None:
            return c
    return _sky(x, y)


# ------------------------------------------------------------------ rings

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
        if any(p[4] and p[2] < ground for p in col.platforms):
            # under a deck: no room for an arc, a low row shows the hop
            out.append(zone_course.ring_row(x0 + a - 8, ground - 32, min(7, (b - a + 32) // 16), 0))
            return out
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
    first = 1 if number != 3 else 13   # none at the start (act 3: on its slab at the top)
    for c, col in enumerate(act.columns[first:], first):
        objs += _column_rings(c, col, number % 2)
    for c, col in enumerate(act.columns):
        if not col.surface(0) < NO_GROUND and all(p[3] > 16 for p in col.platforms) \
                and col.platforms and c and not act.columns[c - 1].wall \
                and act.columns[c - 1].surface(255) < NO_GROUND:
            # a shaft with no floor: two falling lines of rings show the way down
            ground = act.columns[c - 1].surface(255)
            for i in range(2):
                objs.append(zone_course.ring_row(c * 256 + 40 + 48 * i, ground + 16 + 64 * i, 7, 3))
    return sorted(objs, key=lambda o: o["x"])


# ------------------------------------------------------------ the painted window
# The background never moves: act 0 sees lines 12..235 of the picture, acts 1 and 2
# lines 140..363 (act 2's layout rows 2 and 3 show the same chunks as rows 0 and 1),
# act 3 x 2745..3142 of lines 0..223 under the night palette. A dusk brightening down
# to the glow over the far lava at HORIZON, and on it a far colonnade, whole columns
# and broken ones, hazy in the glow. Everything lines up on the 16-px blocks, so that
# the sky and the shafts are shared blocks and only the columns' tops cost their own.
WINDOWS = {"bg": {(0, 0): (0, 0), (1, 0): (256, 0), (0, 1): (0, 256), (1, 1): (256, 256),
                  (0, 2): (0, 0), (1, 2): (256, 0), (0, 3): (0, 256), (1, 3): (256, 256),
                  (10, 0): (2560, 0), (11, 0): (2816, 0), (12, 0): (3072, 0)}}
HORIZON = 304
# The dusk down to the horizon, in quarters of a colour (1..7) every 16 lines.
DUSK = (4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20)


def _dither(q, x, y):
    """q in quarters of a colour, the fraction ordered-dithered between two colours."""
    return q // 4 + (1 if lk.BAYER4[y & 3][x & 3] < (q & 3) * 4 else 0)


def _column(k):
    """The far column of the k-th 80 px: (its left edge, its top, whole?, far?, jag seed)."""
    h = (k * 2654435761) >> 7 & 0xFFFF
    return 80 * k + 16 * (h % 3), 128 + (h >> 3) % 7 * 16, h % 5 == 1, (h >> 6) % 3 == 0, h


def window(x, y):
    if y >= HORIZON:
        # the plain under the glow: a line of lava haze fading into the dark
        d = (y - HORIZON) // 4
        return 7 if d == 0 else max(2, _dither(26 - d, x, y))
    b = y // 16
    sky = _dither(DUSK[b] + (DUSK[b + 1] - DUSK[b]) * (y & 15) // 16, x, y)
    if not (x < 398 and 12 <= y < 364 or 2745 <= x < 3143 and y < 224):
        return sky  # never seen: only the sky, which shares its blocks
    if x >= 2745 and (x & 15, y & 15) == (5, 9) and zm.hash2(x >> 4, y >> 4) % 7 == 0 and y < 96:
        return 7    # a star in the night sky over the rooftops
    if 2880 <= x < 2912 and 32 <= y < 64:
        r = (x - 2896) ** 2 + (y - 48) ** 2
        if r < 100:
            return 12 if r < 64 else 11   # the moon over the rooftops
    left, top, whole, far, h = _column(x // 80)
    u = x - left
    if whole and top - 16 <= y < top and -8 <= u < 40:
        # a capital a block high, wider than the shaft, with a slab of its lintel
        return 12 if y == top - 16 else (9 if y >= top - 4 else (11 if u < 16 else 10))
    if not 0 <= u < 32 or y < (top if whole else top - 32):
        return sky
    if y < top and not whole:
        # the broken top, jagged over two blocks
        if y < top - 2 - (h >> (u // 4)) % 28:
            return sky
    if y >= HORIZON - 16:
        return 12 if y == HORIZON - 16 else (10 if u < 28 else 9)   # the plinth in the haze
    # the shaft: lit on its left, fluted; the farther columns paler in the haze
    if u < 2:
        return 12
    if u >= 28:
        return 9
    c = 11 if u < 14 and u % 6 else (10 if u % 6 else 9)
    return c + 1 if far and c < 12 else c
