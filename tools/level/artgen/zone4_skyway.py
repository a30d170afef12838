"""Zone 4, the skyway: lamp-lit highways on steel girders over a night city. The
ground's edge is a road deck (curb, asphalt with lane dashes, a row of amber reflectors
over a dark lip); below it a riveted lattice girder. Spans of road stand on lattice
piers over the drop; street lamps, cones, direction boards and guard rails stand on
the road. The backdrop is the city's towers before the glow of its sky."""

import levelkit as lk
import zone_course
import zone_materials as zm

BLOCKS = 431
BACKGROUNDS = {"bg": (28, 2)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course; "k" is a span of elevated road, see Act).
ACTS = {
    # The on-ramp: up from the street onto the first spans, a double deck with the fast
    # lane on top, a chasm between two road ends, stepping plates over a gap and a long
    # glide down to the exit.
    0: (37, 5, 992, [("f", 3, None, "lamp"), ("f", 1, "cone"), ("r", -64), ("f", 2, "sign", None),
                     ("q", -64), ("k", 2), ("k", 1, 48, 0, 176), ("k", 1, 48, 64, 256),
                     ("s", 64), ("p", 1, 64, 96, 256), ("d", 3, 112, 32), ("p", 1, 64, 0, 128),
                     ("c", 64), ("f", 1, "rail"), ("h", 96, 240), ("r", -64), ("r", -64),
                     ("k", 1), ("k", 1, 48, 0, 192), ("pg", 1, 0, 48, 144), ("k", 1, 48, 32, 256),
                     ("s", 64), ("s", 64), ("f", 2, "lamp", "rail"), ("q", 64), ("f", 1, "cone"),
                     ("r", -64), ("f", 3, "lamp", None, "sign")]),
    # The interchange: a road that winds down through the city in levels, under and over
    # its own decks, with a climb of plates above the lower lane.
    1: (43, 6, 480, [("f", 4, None, "lamp"), ("r", 64), ("p", 1, 64, 96, 256),
                     ("d", 3, 112, 32), ("p", 1, 48, 0, 160), ("r", 64), ("f", 1, "sign"),
                     ("k", 1), ("k", 1, 48, 0, 176), ("k", 1, 48, 64, 256), ("c", 64), ("s", 64),
                     ("f", 2, "lamp", "cone"), ("q", -64), ("h", 96, 240), ("r", 64), ("r", 64),
                     ("f", 1, "rail"), ("p", 1, 64, 96, 256), ("p", 1, 128, 0, 256),
                     ("p", 1, 128, 0, 160), ("c", 64), ("k", 1), ("k", 1, 48, 0, 192),
                     ("pg", 1, 0, 48, 144), ("k", 1), ("s", 64), ("p", 1, 64, 96, 256),
                     ("d", 3, 112, 32), ("q", 64), ("f", 1, "lamp"), ("r", -64),
                     ("f", 3, "sign", None, "lamp")]),
    # The high span: long bridges over the drop, a cliff off the end of a deck, a climb
    # back up, and a last descent down the piers to the exit.
    2: (49, 7, 288, [("f", 4, None, "lamp"), ("r", 64), ("f", 1, "sign"), ("k", 1),
                     ("k", 1, 48, 0, 176), ("k", 1, 48, 64, 256), ("s", 64), ("s", 64),
                     ("f", 2, "lamp", "rail"), ("c", 128), ("p", 1, 64, 96, 256),
                     ("d", 3, 112, 32), ("p", 1, 48, 0, 128), ("r", 64), ("r", 64),
                     ("f", 1, "lamp"), ("h", 96, 240), ("q", 64), ("k", 1),
                     ("k", 1, 48, 0, 192), ("pg", 1, 0, 48, 144), ("pg", 1, 0, 0, 96), ("k", 1),
                     ("s", 64), ("f", 1, "sign"), ("q", -64), ("q", -64),
                     ("p", 1, 64, 96, 256), ("p", 1, 128, 0, 224), ("c", 128), ("r", 64),
                     ("k", 1), ("k", 1, 48, 0, 176), ("k", 1, 48, 64, 256), ("s", 64),
                     ("f", 1, "rail"), ("r", 64), ("f", 6, "lamp", None, "cone", None)]),
}


class Act(zone_course.Act):
    """The course with the skyway's own step: ("k", n, thick=48, x0=0, x1=256), n
    columns of road deck thick px deep from x0 to x1 at the ground's level, with no
    ground under it but a lattice pier down to the bottom where the deck spans the
    column's middle."""

    def _step_k(self, n, thick=48, x0=0, x1=256):
        y = self.y
        for _ in range(n):
            plats = [(x0, x1, y, thick, True)]
            if x0 <= 112 and x1 >= 144:
                # the pier in pieces cut at the chunk rows, so that its rows share
                # chunks; each piece reaches 16 px up into the one above, so that no
                # row's piece starts with a top of its own
                top = y + thick
                plats.append((112, 144, top, (top // 256 + 1) * 256 - top, True))
                for row in range(top // 256 + 1, self.height):
                    plats.append((112, 144, row * 256 - 16, 272, True))
            self._add(zone_course.Column(lambda x: zone_course.NO_GROUND, platforms=plats))



def _line3(**names):
    """A decoration's key: letters -> indices of line 3 (48 + colour)."""
    return {ch: 48 + c for ch, c in names.items()}


# The decorations, all in line 3: o outline, d steel shade, s steel, l steel light,
# w lamp core, y lamp glow, a amber, r orange, W white, g sign green, G sign light,
# R tail-light red.
KEY = _line3(o=1, d=2, s=3, l=4, y=5, w=6, a=7, r=8, W=9, g=10, G=11, R=12)

# A street lamp: a steel pole on a foot, its arm bent out over the road to a hood
# with the lamp glowing under it.
LAMP = ([
    "......oooooooooooo..",
    ".....ollllllllllllo.",
    "....olsssssssssssslo",
    "...olso.......ooooo.",
    "...olso.......owwwo.",
    "...olso.......oyyyo.",
    "...olso........ooo..",
] + ["...olso............."] * 60 + [
    "..oolsoo............",
    "..olllsso...........",
    ".olssssddo..........",
    ".oddddddddo.........",
    "oooooooooooo........",
], KEY)

# A traffic cone: orange with two white bands on a dark square foot.
CONE = ([
    ".....oo.....",
    "....orro....",
    "....orro....",
    "...oWWWWo...",
    "...orrrro...",
    "..orrrrrro..",
    "..oWWWWWWo..",
    "..orrrrrro..",
    ".orrrrrrrro.",
    "oddddddddddo",
    "oooooooooooo",
], KEY)

# A direction board on two posts: a white arrow bending up to the right.
SIGN = ([
    "oooooooooooooooooooooooooooo",
    "oGGGGGGGGGGGGGGGGGGGGGGGGGGo",
    "oGWWWWWWWWWWWWWWWWWWWWWWWWGo",
    "oGWggggggggggggggggggggggWGo",
    "oGWggggggggggggggWWWWWgggWGo",
    "oGWgggggggggggggggWWWWgggWGo",
    "oGWggggggggggggggWWWWWgggWGo",
    "oGWgggggggggggggWWWgWWgggWGo",
    "oGWggggggggggggWWWgggggggWGo",
    "oGWgggggWWgggWWWgggggggggWGo",
    "oGWgggggWWggWWWggggggggggWGo",
    "oGWgggggWWgWWWgggggggggggWGo",
    "oGWgggggWWWWWggggggggggggWGo",
    "oGWgggggWWWWgggggggggggggWGo",
    "oGWgggggWWWggggggggggggggWGo",
    "oGWgggggWWgggggggggggggggWGo",
    "oGWggggggggggggggggggggggWGo",
    "oGWWWWWWWWWWWWWWWWWWWWWWWWGo",
    "oGGGGGGGGGGGGGGGGGGGGGGGGGGo",
    "oooooooooooooooooooooooooooo",
] + ["....olso............olso...."] * 30 + [
    "...oolsoo..........oolsoo...",
    "...oddddo..........oddddo...",
    "...oooooo..........oooooo...",
], KEY)

# A guard rail: a steel beam on posts, an amber reflector on each post.
RAIL = ([
    "................................................",
    "oooooooooooooooooooooooooooooooooooooooooooooooo",
    "ollllllllllllllllllllllllllllllllllllllllllllllo",
    "osssssaasssssssssssssaasssssssssssssaassssssssso",
    "oddddddddddddddddddddddddddddddddddddddddddddddo",
    "oooooooooooooooooooooooooooooooooooooooooooooooo",
] + ["....olso.............olso.............olso....."] * 9 + [
    "...oddddo...........oddddo...........oddddo.....",
], KEY)

DECOS = {"lamp": LAMP, "cone": CONE, "sign": SIGN, "rail": RAIL}


# The act's end in x (the boundary check holds the hero there): no rings past it.
ENDS = {0: 9334, 1: 10870, 2: 11702}


def rings(number, act):
    """Rows along the road every other column, rows on every plate and deck above it
    (a longer one, the cache, on the upper decks), and an arc over each gap showing the
    jump."""
    out = []
    none = zone_course.NO_GROUND
    last = ENDS[number] // 256
    for c, col in enumerate(act.columns[:last + 1]):
        x0 = c * 256
        flat = all(col.surface(x) == col.surface(64) for x in range(48, 208, 8))
        ground = col.surface(96)
        if c and flat and ground < none and not col.platforms and c % 2 == 0:
            out.append(zone_course.ring_row(x0 + 88, ground - 24, 4, 1))
        elif c and ground < none and not flat and c % 2 == 1:
            # up or down the ramp, each ring over the road under it
            for i in range(4):
                x = x0 + 80 + 32 * i
                out.append(zone_course.ring_row(x, col.surface(x) - 24, 1, tracked=False))
        if ground < none:
            for (p0, p1, top, _, solid) in col.platforms:
                if solid:
                    # the upper deck's cache, and a row along the lane under it
                    out.append(zone_course.ring_row(x0 + 56, top - 24, 7, 1))
                    out.append(zone_course.ring_row(x0 + 88, ground - 24, 3, 1))
                elif p1 - p0 >= 128:
                    out.append(zone_course.ring_row(x0 + p0 + 32, top - 24, 3, 1))
        elif col.platforms and c % 2 == 1:
            # along a span or a plate over the drop (the first platform: never the pier)
            p0, p1, top = col.platforms[0][:3]
            if p1 - p0 >= 96:
                out.append(zone_course.ring_row(x0 + p0 + 40, top - 24, 3, 1))
    # arcs over the gaps, from the edge of the floor before each to the one after it
    x = 256
    while x < ENDS[number]:
        if act.floor_at(x) == none:
            start = x
            while x < ENDS[number] and act.floor_at(x) == none:
                x += 8
            edge = act.floor_at(start - 8)
            width = x - start
            out.extend(zone_course.ring_arc(start - 24, edge - 40, 5, (width + 48) // 4,
                                            (0, 24, 36, 24, 0)))
        x += 8
    return sorted(out, key=lambda o: o["x"])


# Line 1: 1 darkest, 2 steel shade, 3 steel, 4 steel light, 5 curb light, 7 lamp,
# 8 road edge, 9 asphalt, 10 amber reflector, 11 lane line, 14 void between struts.
LINE1 = [(0, 0, 0), (0, 0, 1), (1, 1, 2), (2, 2, 3), (3, 3, 4), (5, 5, 6), None, (7, 6, 3),
         (3, 3, 4), (2, 2, 2), (7, 4, 1), (6, 6, 5), None, None, (0, 0, 1), None]
# Line 2, the backdrop: 1..6 the sky brightening towards the city's glow, 7 a lit
# window, 8 a dark one, 9 the far towers, 10 the near ones, 11 a dim lit window,
# 12 a tower's lit edge, 15 a star.
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 0, 2), (2, 1, 2), (3, 1, 2), (4, 2, 2), (4, 3, 1),
         (0, 0, 1), (1, 1, 2), (0, 0, 1), (3, 2, 1), (1, 1, 3), (1, 1, 2), (1, 1, 2), (3, 3, 4)]
# Line 3, the decorations: 1 outline, 2..4 steel, 5 lamp glow, 6 lamp core, 7 amber,
# 8 orange, 9 white, 10 and 11 sign green, 12 red.
LINE3 = [(0, 0, 0), (0, 0, 1), (2, 2, 3), (3, 3, 4), (5, 5, 6), (7, 6, 2), (7, 7, 6), (7, 4, 0),
         (7, 3, 0), (6, 6, 6), (0, 2, 1), (1, 4, 2), (6, 0, 0), (3, 3, 2), (3, 3, 3), (1, 1, 1)]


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
    """The background never scrolls: act 1 sees its chunks' lines 93..255 (the sky
    over the towers' tops), act 2 lines 140..255 and then 0..107 of the row below, so
    the top of a chunk is drawn as the city's dense lower floors under the towers, its
    stars become lit windows, and a dark seam at 93..107 joins the two."""
    c = old & 15
    if y < 93:
        if c == 15:
            return 7
        # a block-periodic grid of dark windows, so that alike blocks stay alike
        return 8 if x % 4 in (1, 2) and y % 8 in (3, 4, 5) else 9
    if y < 108:
        return 1
    if c in (7, 9):
        # the towers' windows: a grid of which a few are lit
        if x % 4 in (1, 2) and y % 6 in (2, 3):
            return 7 if zm.hash2(x // 4 + variant * 97, y // 6) % 6 == 0 else 8
        return 9
    return c


# ------------------------------------------------------------ the painted window
# The background never moves: act 2 sees lines 140..363 of the layout, act 1 lines
# 349..511 (its layout ends there; below it shows the backdrop colour). The sky
# brightens down to the glow over the city at GLOW; far towers stand pale in it and
# near ones dark before them, their windows lit here and there. The towers stand on the
# blocks, and a block's windows are lit after one of a few patterns, so alike floors
# share their blocks.
WINDOWS = {"bg": {(c, r): (c * 256, r * 256) for c in range(2) for r in range(2)}}
GLOW = 400
LIT = (0b0000, 0b1001, 0b0100, 0b0011, 0b0000, 0b1000)


def _tower(x, y, width, period, lo, seed):
    """(u, top) of the tower standing in x's slot, or None between the towers."""
    k = x // period
    h = zm.hash2(k, seed)
    w = width - 16 * (h % 2)
    u = x - k * period - 16 * (h // 2 % 2)
    top = lo + (h >> 2) % 6 * 16
    return (u, top) if 0 <= u < w and y >= top else None


def _windows(x, y, lit, dark, base, seed):
    """The windows of a tower's face: two by two in every block, some of them lit."""
    wx, wy = x & 15, y & 15
    if wx % 8 in (2, 3, 4) and wy % 8 in (2, 3, 4, 5):
        n = (wx // 8) + 2 * (wy // 8)
        return lit if LIT[zm.hash2(x >> 4, (y >> 4) + seed) % len(LIT)] >> n & 1 else dark
    return base


def window(x, y):
    if x >= 398 or y < 140:
        return 1      # never seen
    if y >= 304:
        # act 1's window: the ground hides all below its line 467, and above that it
        # shows the same skyline as act 2 (whose ground hides what lies below 258),
        # a line lower and so on the same blocks
        y -= 208
    near = _tower(x, y, 48, 80, 192, 5)
    if near:
        u, top = near
        if y == top:
            return 12
        return _windows(x, y, 11, 8, 10, 17) if y > top + 1 else 10
    far = _tower(x + 32, y, 32, 48, 240, 9)
    if far:
        u, top = far
        if y == top or u == 0:
            return 12
        return _windows(x + 32, y, 7, 8, 9, 3) if y > top + 1 else 9
    if y >= GLOW:
        return 6
    q = max(0, (y - 140)) * 20 // (GLOW - 140) + 4      # quarters of a colour, 1..6
    if y < 260 and (x & 15, y & 15) == (9, 5) and zm.hash2(x >> 4, y >> 4) % 5 == 0:
        return 15     # a star
    return q // 4 + (1 if lk.BAYER4[y & 3][x & 3] < (q & 3) * 4 else 0)
