"""Zones 1..5: terrain kits of their own (a surface layer over a periodic fill),
backgrounds and first layouts at their fixed sizes, with ground under every start
position. The plain materials here decide the shapes, the chunks and which blocks are
alike; each zone's look (its palette and the materials its kit is finally drawn with)
is in zoneN_*.py, applied by zone_repaint."""

import math

import levelkit as lk
import meadow
import terrain
import zone1_ember
import zone2_neon
import zone3_aqueduct
import zone4_skyway
import zone5_foundry
import zone_course
import zone_repaint

# Each zone's own look: its palette lines and the painters its finished kit is drawn
# with (see zone_repaint), and the act palettes some zones have besides.
LOOKS = {1: zone1_ember, 2: zone2_neon, 3: zone3_aqueduct, 4: zone4_skyway, 5: zone5_foundry}
ALT_LINES = {1: ("zone1_act3", zone1_ember.LINE1_NIGHT, zone1_ember.LINE2_NIGHT),
             5: ("zone5_act1", zone5_foundry.LINE1_HOT, zone5_foundry.LINE2_HOT)}


class Style:
    """A zone's plain materials: palette lines 1..3 and the painters that use them."""

    def __init__(self, name, lines, top, fill, bg):
        self.name = name
        self.lines = lines    # three lists of 16 (r, g, b) levels: palette lines 1..3
        # The rings' gold at its indices of line 1, which no zone's ground uses.
        for i, c in meadow.RING_GOLD.items():
            lines[0][i] = c
        self.top = top        # top(x, depth) -> index, or None below the surface layer
        self.fill = fill      # fill(x, y) -> index, periodic in 32
        self.bg = bg          # bg(x, y, variant) -> index

    def palette(self):
        return [(i // 2, i // 2, i // 2) for i in range(16)] + self.lines[0] + self.lines[1] + self.lines[2]


def L1(i):
    return 16 + i


def L2(i):
    return 32 + i


def L3(i):
    return 48 + i


def bricks(w, h, mortar, faces, stagger=True):
    """A brick or slab wall periodic in 32: faces = (light, mid, dark)."""
    def f(x, y):
        x &= 31
        y &= 31
        row = y // h
        xo = (x + (w // 2 if stagger and row % 2 else 0)) % 32
        if y % h == h - 1 or xo % w == w - 1:
            return mortar
        if y % h == 0 or xo % w == 0:
            return faces[0]
        return faces[1] if (xo // w + row) % 3 else faces[2]
    return f


def layered_top(colours):
    def top(x, depth):
        if depth < len(colours):
            return colours[depth]
        return None
    return top


def ember():
    lines = [
        [(0, 0, 0), (1, 1, 1), (3, 3, 3), (5, 5, 4), (6, 6, 6), (7, 7, 7), (2, 1, 1), (4, 3, 3),
         (6, 5, 5), (7, 2, 0), (7, 4, 0), (7, 6, 1), (3, 0, 0), (5, 1, 0), (2, 2, 2), (4, 4, 4)],
        [(1, 0, 0), (1, 0, 0), (2, 0, 1), (3, 1, 1), (4, 1, 1), (6, 2, 1), (7, 3, 1), (7, 5, 2),
         (2, 1, 2), (3, 2, 3), (4, 3, 4), (5, 4, 5), (1, 1, 1), (2, 2, 2), (3, 3, 3), (0, 0, 0)],
        [(0, 0, 0)] + [(i // 2, i // 3, i // 4) for i in range(1, 16)],
    ]
    marble = bricks(16, 8, L1(1), (L1(5), L1(4), L1(3)))

    def bg(x, y, v):
        # a glowing dusk with broken columns standing against it
        band = min(7, max(1, (y * 7) // 256 + 1))
        thr = lk.BAYER4[y & 3][x & 3]
        col = x % 128
        if 40 <= col < 64 and y > 60 + (v * 30) % 70:
            return L2(9 + (2 if col < 46 else (1 if col < 58 else 0)))
        return L2(band + (1 if thr < (y % 36) // 3 and band < 7 else 0))
    return Style("ember ruins", lines, layered_top([L1(5), L1(4), L1(4), L1(1)]), marble, bg)


def neon():
    lines = [
        [(0, 0, 0), (0, 0, 1), (1, 1, 3), (2, 2, 5), (3, 3, 6), (5, 5, 7), (7, 0, 5), (7, 3, 7),
         (0, 6, 7), (3, 7, 7), (7, 7, 1), (7, 5, 0), (1, 0, 2), (2, 1, 3), (0, 3, 3), (7, 7, 7)],
        [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 0, 2), (1, 1, 3), (2, 1, 4), (7, 7, 3), (6, 4, 7),
         (0, 4, 5), (3, 1, 4), (1, 2, 3), (2, 3, 4), (5, 0, 4), (0, 5, 4), (4, 4, 2), (7, 7, 7)],
        [(0, 0, 0)] + [(i // 3, i // 3, i // 2) for i in range(1, 16)],
    ]
    tiles = bricks(16, 16, L1(1), (L1(5), L1(3), L1(2)), stagger=False)

    def fill(x, y):
        c = tiles(x, y)
        if (x & 15) in (7, 8) and (y & 15) in (7, 8):
            return L1(8 + ((x // 16 + y // 16) % 3))
        return c

    def bg(x, y, v):
        # towers of lit windows under a dark sky
        tower = (x // 48 * 37 + v * 11) % 5
        top = 90 + tower * 22
        if y >= top and (x % 48) < 40:
            wx, wy = x % 48, y - top
            if wx % 8 < 4 and wy % 10 < 5 and (x // 8 + y // 10 + v) % 4:
                return L2(6 if (x // 8 * 3 + y // 10) % 5 else 7)
            return L2(4 if wx < 36 else 3)
        thr = lk.BAYER4[y & 3][x & 3]
        return L2(1 + min(2, y // 80) + (1 if thr < 3 and y > 40 else 0))
    return Style("neon arcade", lines, layered_top([L1(9), L1(8), L1(14), L1(1)]), fill, bg)


def aqueduct():
    lines = [
        [(0, 0, 0), (0, 1, 1), (1, 3, 1), (2, 4, 2), (4, 6, 2), (2, 2, 2), (3, 3, 3), (4, 4, 4),
         (5, 5, 4), (6, 6, 5), (1, 3, 5), (2, 5, 6), (5, 7, 7), (3, 2, 1), (5, 4, 2), (7, 7, 6)],
        [(0, 1, 2), (0, 1, 2), (0, 2, 3), (1, 3, 4), (2, 4, 5), (3, 5, 6), (4, 6, 6), (6, 7, 7),
         (1, 2, 2), (2, 3, 3), (3, 4, 4), (4, 5, 4), (1, 2, 1), (2, 3, 2), (0, 0, 1), (7, 7, 7)],
        [(0, 0, 0)] + [(i // 3, i // 2, i // 2) for i in range(1, 16)],
    ]
    stone = bricks(16, 8, L1(5), (L1(9), L1(8), L1(7)))

    def bg(x, y, v):
        # arches of a great hall over still water
        ax = x % 96
        if y > 200:
            return L2(2 + ((x // 4 + y) % 3 == 0))
        r = math.hypot(ax - 48, y - 120)
        if r < 36 or (abs(ax - 48) < 36 and y > 120):
            return L2(1 + (y // 60))
        return L2(9 + ((x // 16 + y // 8) % 2))
    return Style("sunken aqueduct", lines, layered_top([L1(4), L1(3), L1(2), L1(1)]), stone, bg)


def skyway():
    lines = [
        [(0, 0, 0), (1, 1, 1), (1, 1, 2), (2, 2, 3), (3, 3, 4), (5, 5, 5), (7, 7, 6), (7, 5, 1),
         (7, 6, 3), (5, 3, 0), (2, 3, 5), (4, 5, 6), (6, 1, 1), (0, 0, 0), (3, 2, 2), (7, 7, 7)],
        [(0, 0, 1), (0, 0, 1), (0, 0, 2), (1, 1, 3), (1, 1, 4), (2, 2, 4), (7, 7, 5), (7, 6, 3),
         (1, 0, 2), (2, 1, 3), (3, 2, 3), (7, 4, 1), (0, 1, 2), (1, 2, 3), (5, 5, 6), (7, 7, 7)],
        [(0, 0, 0)] + [(i // 3, i // 3, i // 2) for i in range(1, 16)],
    ]

    def girder(x, y):
        x &= 31
        y &= 31
        if y < 3 or y > 28:
            return L1(5 if y in (0, 29) else 4)
        d = (x - y) % 32
        e = (x + y) % 32
        if d < 3 or e < 3:
            return L1(4 if d == 0 or e == 0 else 3)
        return L1(1) if (x + y) % 2 else L1(2)

    def bg(x, y, v):
        if y > 150 + ((x // 24 * 13 + v * 7) % 5) * 12:
            if (x % 24) < 20:
                return L2(7 if (x // 4 + y // 6) % 7 == 0 else 9)
            return L2(8)
        if (x * 37 + y * 91) % 211 == 0:
            return L2(15)
        thr = lk.BAYER4[y & 3][x & 3]
        return L2(1 + min(3, y // 50) + (1 if thr < 4 and y > 30 else 0))
    return Style("skyway", lines, layered_top([L1(8), L1(7), L1(9), L1(1)]), girder, bg)


def foundry():
    lines = [
        [(0, 0, 0), (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 5), (5, 5, 6), (6, 6, 7), (7, 7, 7),
         (7, 3, 0), (7, 5, 0), (7, 7, 2), (4, 1, 0), (2, 1, 0), (3, 2, 1), (5, 4, 2), (6, 6, 4)],
        [(1, 0, 0), (1, 0, 0), (2, 1, 0), (3, 1, 0), (4, 2, 0), (6, 3, 0), (7, 5, 1), (7, 7, 3),
         (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 4), (5, 2, 1), (2, 1, 1), (3, 2, 2), (7, 7, 7)],
        [(0, 0, 0)] + [(i // 2, i // 3, i // 4) for i in range(1, 16)],
    ]
    plates = bricks(32, 16, L1(1), (L1(5), L1(4), L1(3)), stagger=False)

    def fill(x, y):
        xm, ym = x & 31, y & 15
        if (xm in (3, 28)) and (ym in (3, 12)):
            return L1(7)
        if (xm in (4, 29)) and (ym in (4, 13)):
            return L1(2)
        return plates(x, y)

    def bg(x, y, v):
        # riveted wall with furnace glow below
        if y > 190:
            return L2(3 + min(4, (y - 190) // 14 + ((x // 3 + y) % 4 == 0)))
        xm, ym = x % 64, y % 48
        if xm < 2 or ym < 2:
            return L2(8)
        if xm in (6, 58) and ym in (6, 42):
            return L2(11)
        return L2(9 + ((x // 64 + y // 48 + v) % 2))
    return Style("foundry", lines, layered_top([L1(10), L1(9), L1(8), L1(11)]), fill, bg)


def background(zone, style, variant):
    def make():
        return lk.paint_chunk(zone.kit, lambda x, y: (style.bg(x, y, variant), False),
                              props=lambda bx, by: frozenset(["scenery"]))
    return zone.chunk(("bg", style.name, variant), make)


def window_chunk(zone, look, x0, y0):
    """A background chunk of the zone's painted window, its top left at (x0, y0) of the
    picture: every pixel drawn by look.window(x, y) in palette line 2 (0 leaves the
    backdrop colour). Its blocks are kept as painted; alike blocks are still shared."""
    def pixel(x, y):
        c = look.window(x0 + x, y0 + y)
        if not 0 <= c <= 15:
            raise SystemExit(f"{look.__name__}.window: colour {c} at ({x0 + x}, {y0 + y})")
        return (L2(c) if c else 0), False

    def make():
        return lk.paint_chunk(zone.kit, pixel, props=lambda bx, by: frozenset(["scenery"]))
    k = zone.chunk(("window", x0, y0), make)
    if k:
        zone.keep.update(bid for bid, _, _, _ in zone.chunks[k].words if bid)
    return k


def bg_layout(zone, style, w, h, look, windows):
    """A background layout: each act shows one fixed window of it (the backgrounds never
    scroll), which the zone paints as a picture (layout cell -> the top left of the
    picture the cell shows); every other cell, never seen, holds one plain chunk."""
    plain = background(zone, style, 0)
    return [[window_chunk(zone, look, *windows[(c, r)]) if (c, r) in windows else plain
             for c in range(w)] for r in range(h)]


def full_blocks(zone, style, first, count):
    """Full-square fill blocks at fixed numbers: zone 1's first ones are what zone 0's
    blocks past its own collision entries collide as."""
    ids = []
    for i in range(count):
        n = first + i
        art = [style.fill(x + (i % 2) * 16, y + ((i // 2) % 2) * 16 + (i // 4) * 8)
               for y in range(16) for x in range(16)]
        zone.kit.place(n, art, (1,) * 256)
        ids.append(n)
    return ids


def build_zone(number, style):
    look = LOOKS[number]
    zone = terrain.Zone(f"zone {number}", look.BLOCKS)
    zone.keep = set()   # decoration blocks: drawn in their own colours, not repainted
    fixed = None
    if number == 1:
        fixed = full_blocks(zone, style, 1, 22)
        zone.kit.blocks.extend(zone.kit.fixed[n] for n in range(1, 23))
        for n in range(1, 23):
            b = zone.kit.blocks[n]
            zone.kit.index[(b.art, b.solid, b.props)] = n
        fixed = fixed[:4]
    windows = getattr(look, "WINDOWS", {})
    backgrounds = {name: bg_layout(zone, style, w, h, look, windows.get(name, {}))
                   for name, (w, h) in look.BACKGROUNDS.items()}
    out = {}
    extra = {}
    for n, (w, h, y, steps) in look.ACTS.items():
        # a zone may add steps of its own in a subclass of the course builder
        act = getattr(look, "Act", zone_course.Act)(zone, style, look, w, h, y, fixed).run(steps)
        out[f"act{n}"] = (act.cells, look.rings(n, act))
        for name, objects in getattr(look, "extra_lists", lambda n, act: {})(n, act).items():
            extra[name] = objects
    variants = {zone.by_key[("bg", style.name, v)]: v for v in range(3) if ("bg", style.name, v) in zone.by_key}
    bad = zone_repaint.repaint(zone, look.ground, look.backdrop, variants)
    print(f"zone {number}: {bad} pixels drawn unlike their material where blocks are shared")
    final = Style(style.name, [list(look.LINE1), list(look.LINE2), list(look.LINE3)], None, None, None)
    alt = None
    if number in ALT_LINES:
        name, l1, l2 = ALT_LINES[number]
        alt = (name, Style(style.name, [list(l1), list(l2), list(look.LINE3)], None, None, None).palette())
    return {"zone": zone, "palette": final.palette(), "blocks": look.BLOCKS, "acts": out,
            "backgrounds": backgrounds, "extra": extra, "alt_palette": alt}


def build_all():
    styles = {1: ember, 2: neon, 3: aqueduct, 4: skyway, 5: foundry}
    return [(n, build_zone(n, styles[n]())) for n in (1, 2, 3, 4, 5)]
