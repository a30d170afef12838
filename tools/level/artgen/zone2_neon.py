"""Zone 2, the neon arcade: a night city of glossy tiles. The ground's edge is a cyan
neon tube over a magenta trim; below lie dark bevelled tiles crossed by a pipe with its
glow. The zone shows no backdrop but its colour."""

import zone_materials as zm

import zone_course as zc

BLOCKS = 372
BACKGROUNDS = {"bg0": (20, 6), "bg1": (24, 6), "bg2": (23, 7)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    # The boulevard: one long night street that dies 48 px under its lowest pavement, so
    # every gap is a jump. Shop fronts on the pavement, a hop over a broken kerb, an
    # elevated promenade over the street, a climb to the rooftops and stepping stones of
    # lit signs across an open lot, a last gap between the roofs, then down to the street.
    0: (26, 6, 640, [("f", 3, "tower", "lamp", "sign"), ("r", -64), ("f", 1, "cabinet"), ("h", 80, 208),
                     ("f", 1), ("r", 64), ("p", 1, 64, 96, 256), ("d", 3, 128, 32), ("f", 1, "lamp"),
                     ("s", -64), ("q", -64), ("r", -64), ("f", 1, "sign"), ("pg", 2, 0, 48, 208),
                     ("y", 448), ("f", 1, "cabinet"), ("r", 64), ("h", 96, 208), ("c", 128),
                     ("f", 3, "lamp", "tower", "palm")]),
    # The arcade halls: a roller of rises and drops deeper and deeper below the street,
    # a gallery deck over the lower hall, a lit bridge of stones over a shaft, and the
    # climb back up to the exit.
    1: (27, 6, 640, [("f", 3, None, "palm", "cabinet"), ("r", -64), ("f", 1, "lamp"), ("s", 64), ("s", 64),
                     ("c", 128), ("f", 1, "sign"), ("h", 80, 208), ("q", -64), ("f", 1), ("c", 128),
                     ("d", 3, 128, 32), ("f", 1, "cabinet"), ("r", 64), ("q", 64), ("f", 1, "lamp"),
                     ("pg", 2, 0, 48, 208), ("y", 1024), ("f", 1, "tower"), ("r", -64), ("q", -64),
                     ("f", 2, "sign", "lamp")]),
    # The tower: a plunge down the shaft of a neon tower, floor by floor over cliffs and
    # steep stairs, a staircase of signs up to a balcony over the lower floor, the pit at
    # its foot crossed on stones, and the climb out on the far side.
    2: (28, 8, 384, [("f", 3, None, "sign", "lamp"), ("r", 64), ("c", 192), ("s", 64),
                     ("q", 64), ("f", 1, "palm"), ("c", 256), ("p", 1, 64, 64, 192), ("p", 1, 128, 64, 256),
                     ("d", 3, 128, 32), ("r", 64), ("q", 64), ("f", 1, "tower"), ("c", 256), ("f", 1, "lamp"),
                     ("h", 96, 208), ("f", 1, "cabinet"), ("pg", 2, 0, 32, 224), ("y", 1408), ("f", 1), ("q", -64),
                     ("r", -64), ("s", -64), ("f", 1, "sign")]),
}

# ------------------------------------------------------------------ decorations
# Scenery standing on the pavement, all in line 3 (see LINE3 below); each is drawn at
# its size pixel by pixel and kept as name -> (rows of pixels, "." clear, key: char ->
# palette index). The widths are multiples of 32, so a decoration centred on its column
# starts on the block grid and shares its blocks wherever it stands.
KEY = {ch: 48 + i for i, ch in enumerate(".odblmMcCyrgGkKw") if ch != "."}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [["."] * w for _ in range(h)]

    def put(self, x, y, ch):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = ch

    def box(self, x0, y0, x1, y1, ch):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, ch)

    def lit(self, x0, y0, x1, y1, face="k", light="K"):
        """A box lit from the upper left: its top row and left column in the light."""
        self.box(x0, y0, x1, y1, face)
        self.box(x0, y0, x1, y0, light)
        self.box(x0, y0, x0, y1, light)

    def disc(self, cx, cy, r2, ch):
        for y in range(self.h):
            for x in range(self.w):
                if (2 * x + 1 - 2 * cx) ** 2 + (2 * y + 1 - 2 * cy) ** 2 <= 4 * r2:
                    self.put(x, y, ch)

    def tube(self, points, glow, core):
        """A neon tube two pixels thick along a polyline: the lit core above, its glass
        below."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            n = max(abs(x1 - x0), abs(y1 - y0), 1)
            for i in range(n + 1):
                x = x0 + (x1 - x0) * i // n
                y = y0 + (y1 - y0) * i // n
                self.put(x, y, core)
                if self.px[y + 1][x] != core if y + 1 < self.h else False:
                    self.put(x, y + 1, glow)

    def outline(self, ch="o"):
        """Every clear pixel touching a drawn one (four ways) becomes the outline."""
        edge = [(x, y) for y in range(self.h) for x in range(self.w) if self.px[y][x] == "."
                and any(0 <= x + dx < self.w and 0 <= y + dy < self.h and self.px[y + dy][x + dx] not in ".o"
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in edge:
            self.px[y][x] = ch

    def rows(self):
        return ["".join(r) for r in self.px]


def lamp():
    """A street lamp: a slim post with two cyan globes on a cross bar."""
    c = Canvas(32, 64)
    c.lit(15, 10, 16, 61)
    c.lit(12, 60, 19, 63)
    c.lit(13, 30, 18, 31, "m", "M")
    c.lit(6, 9, 25, 10)
    for gx in (7, 24):
        c.disc(gx + 0.5, 14, 9, "c")
        c.disc(gx, 13.5, 3, "C")
        c.put(gx - 1, 12, "w")
    c.outline()
    return c.rows()


def sign():
    """A billboard on two legs: a magenta tube frame, a row of bulbs along its top and a
    cyan arrow pointing on down the street."""
    c = Canvas(64, 48)
    for lx in (14, 48):
        c.lit(lx, 34, lx + 1, 47)
    c.lit(2, 4, 61, 35, "d", "b")
    c.lit(4, 6, 59, 33, "m", "M")
    c.box(5, 7, 58, 32, "d")
    for x in range(6, 58, 4):
        c.put(x, 2, "y" if x % 8 == 6 else "r")
        c.put(x, 3, "k")
    # the arrow: a shaft and a head of cyan tube with a white-hot core
    c.box(12, 17, 38, 22, "c")
    c.box(12, 18, 38, 19, "C")
    for i in range(12):
        c.box(38 + i, 8 + i, 38 + i, 31 - i, "c")
    for i in range(10):
        c.put(39 + i, 18, "C")
        c.put(39 + i, 19, "C")
    c.box(13, 25, 17, 27, "y")
    c.box(21, 25, 25, 27, "y")
    c.box(29, 25, 33, 27, "y")
    c.outline()
    return c.rows()


def cabinet():
    """An arcade cabinet: a lit marquee, a screen with a little invader on it, the
    control panel with a stick and two buttons, the coin door."""
    c = Canvas(32, 48)
    c.box(5, 8, 26, 47, "b")
    c.box(5, 8, 7, 47, "l")
    c.box(24, 8, 26, 47, "d")
    c.box(4, 2, 27, 8, "y")
    c.box(4, 2, 27, 2, "w")
    c.box(4, 8, 27, 8, "r")
    for x in range(7, 25, 3):
        c.put(x, 5, "r")
    c.box(8, 11, 23, 24, "d")
    c.box(9, 12, 22, 23, "c")
    for y in range(12, 24, 2):
        c.box(9, y, 22, y, "C")
    for (x, y) in ((13, 15), (18, 15), (14, 16), (15, 16), (16, 16), (17, 16), (12, 17), (13, 17),
                   (15, 17), (16, 17), (18, 17), (19, 17), (13, 18), (14, 18), (17, 18), (18, 18)):
        c.put(x, y, "m")
    c.box(4, 27, 27, 31, "l")
    c.box(4, 27, 27, 27, "w")
    c.box(10, 25, 10, 28, "k")
    c.disc(10.5, 25, 2, "m")
    c.put(10, 24, "M")
    c.put(18, 29, "M")
    c.put(22, 29, "y")
    c.box(12, 36, 19, 43, "d")
    c.box(15, 38, 16, 41, "r")
    c.outline()
    return c.rows()


def palm():
    """A palm of green neon tube in a magenta planter."""
    c = Canvas(32, 64)
    c.lit(9, 55, 22, 63, "m", "M")
    c.box(11, 58, 20, 60, "d")
    c.tube([(15, 55), (15, 44), (16, 32), (17, 20), (17, 14)], "g", "G")
    for x0, pts in ((17, [(17, 14), (12, 11), (7, 12), (3, 17)]),
                    (17, [(17, 14), (22, 10), (27, 11), (30, 16)]),
                    (17, [(17, 14), (12, 15), (8, 20), (7, 25)]),
                    (17, [(17, 14), (22, 16), (25, 21), (26, 26)]),
                    (17, [(17, 14), (15, 8), (11, 5)])):
        c.tube(pts, "g", "G")
    c.disc(17.5, 14.5, 2, "y")
    c.outline()
    return c.rows()


def tower():
    """A tall neon sign on its mast: a column of lit glyphs, cyan, magenta and yellow by
    turns, in a dark frame with bulbs down both sides."""
    c = Canvas(32, 112)
    c.lit(15, 84, 16, 111)
    c.lit(11, 108, 20, 111)
    c.lit(5, 2, 26, 85, "d", "b")
    for y in range(5, 84, 4):
        c.put(7, y, "y" if y % 8 == 5 else "r")
        c.put(24, y, "r" if y % 8 == 5 else "y")
    glyphs = (("c", "C"), ("m", "M"), ("y", "w"), ("c", "C"), ("m", "M"))
    for i, (glow, core) in enumerate(glyphs):
        top = 6 + i * 16
        shape = i % 3
        for y in range(12):
            for x in range(12):
                u, v = x - 5.5, y - 5.5
                if shape == 0:
                    on = 4 <= u * u + v * v <= 30          # a ring
                elif shape == 1:
                    on = abs(u) + abs(v) <= 6 and abs(u) + abs(v) >= 3   # a diamond
                else:
                    on = abs(u) <= 1.5 or abs(v) <= 1.5    # a cross
                if on:
                    c.put(10 + x, top + y, core if (x + y) % 5 == 0 or v < -3 else glow)
    c.outline()
    return c.rows()


DECOS = {name: (draw(), KEY) for name, draw in
         (("lamp", lamp), ("sign", sign), ("cabinet", cabinet), ("palm", palm), ("tower", tower))}


# ------------------------------------------------------------------------ rings

ARC = (0, 36, 58, 66, 58, 36, 0)   # a jump's rise over a gap, by seventh of its width


def _gaps(act):
    """The open stretches of an act (no ground, no platform): (x0, x1, the ground's
    level where they begin)."""
    out, x0 = [], None
    for x in range(0, len(act.columns) * 256, 8):
        open_ = act.floor_at(x) >= zc.NO_GROUND
        if open_ and x0 is None:
            x0 = x
        elif not open_ and x0 is not None:
            out.append((x0, x, act.floor_at(x0 - 8)))
            x0 = None
    return out


def rings(number, act):
    """Rows along the pavement in every other flat column, rings up every ramp, an arc
    over every gap showing the jump, a row on each platform and deck (the upper way)
    and a shorter one under the decks (the lower way)."""
    out = []
    gaps = _gaps(act)
    for x0, x1, y in gaps:
        step = max(20, (x1 - x0 + 80) // 6)
        mid = (x0 + x1) // 2
        out += zc.ring_arc(mid - 3 * step, y - 32, 7, step, ARC)
    last = (6517 if number < 2 else 6582) // 256
    for c in range(1, last + 1):
        col = act.columns[c]
        left = c * 256
        if any(x0 < left + 256 and x1 > left for x0, x1, _ in gaps):
            # stones over a pit: a short row on each
            for (a, b, top, _, _) in col.platforms:
                out.append(zc.ring_row(left + (a + b) // 2 - 16, top - 32, 3))
            continue
        decks = [p for p in col.platforms if p[4]]
        steps = [p for p in col.platforms if not p[4]]
        ys = [col.surface(x) for x in range(0, 256, 16)]
        if decks:
            out.append(zc.ring_row(left + 56, decks[0][2] - 32, 5, 2))
            if c % 2:
                out.append(zc.ring_row(left + 88, ys[0] - 32, 3, 1))
        elif steps:
            a, b, top, _, _ = steps[0]
            out.append(zc.ring_row(left + a + 24, top - 32, min(4, (b - a - 24) // 32), 2))
        elif len(set(ys)) == 1:
            if (c + number) % 2:
                out.append(zc.ring_row(left + 92, ys[0] - 32, 4, 1))
        else:
            # up or down the slope or the cliff: single rings over the surface
            for x in range(24, 256, 40):
                out.append(zc.ring_row(left + x, col.surface(x) - 32, 1))
    out.sort(key=lambda o: o["x"])
    return out


# Line 1: 1 outline, 2 tile dark, 3 tile, 4 tile light, 5 bevel light, 7 neon cyan,
# 8 neon magenta, 9 pipe, 10 cyan glow, 11 magenta glow, 14 tube core.
LINE1 = [(0, 0, 0), (0, 0, 1), (1, 0, 2), (1, 1, 3), (2, 1, 4), (3, 3, 5), None, (0, 6, 7),
         (7, 1, 6), (2, 2, 4), (0, 3, 4), (3, 0, 3), None, None, (6, 7, 7), None]
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 0, 2), (1, 1, 2), (1, 1, 3), (3, 2, 4), (4, 3, 5),
         (0, 1, 2), (1, 0, 2), (1, 1, 2), (1, 1, 3), (2, 0, 2), (0, 2, 2), (2, 2, 2), (4, 4, 5)]
# Line 3, the scenery: 1 outline, 2..4 dark, mid and light cabinet paint, 5 magenta tube,
# 6 its core, 7 cyan tube, 8 its core, 9 yellow, 10 orange, 11 green tube, 12 its core,
# 13 dark metal, 14 light metal, 15 white.
LINE3 = [(0, 0, 0), (1, 0, 1), (2, 1, 3), (3, 2, 4), (4, 3, 6), (7, 1, 6), (7, 5, 7), (0, 5, 7),
         (5, 7, 7), (7, 7, 2), (7, 4, 0), (1, 6, 2), (5, 7, 5), (2, 2, 3), (4, 4, 5), (7, 7, 7)]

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
