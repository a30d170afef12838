"""The coastal meadow (zone 0 and its twin zone 6): terrain kit, loop, tunnel, water and
bridge pieces, decorations and the acts; the colours, the animated cells and the
background live in meadow_colours, meadow_animated and meadow_background."""

import math

import levelkit as lk
import terrain
from meadow_animated import *  # noqa: F401,F403
from meadow_background import bg_chunk
from meadow_colours import *  # noqa: F401,F403


# ---------------------------------------------------------------------------- ground

# Grass depth along x (period 32): a scalloped lower edge where blades hang over the soil.
GRASS_T = [6, 7, 8, 7, 6, 6, 7, 8, 8, 7, 6, 6, 7, 8, 8, 7] * 2
WAVE = [round(1.6 * math.sin(2 * math.pi * x / 16)) for x in range(32)]
PEBBLES = [(5, 22, 1.5), (12, 9, 1.1), (21, 22, 1.5), (28, 9, 1.1)]  # 16 x 32 repeat
TUFT = {3: 1, 4: 2, 5: 1, 11: 1, 12: 2, 13: 1, 19: 1, 20: 2, 21: 1, 27: 1, 28: 2, 29: 1}  # x % 32


def pebble(x, y, stones):
    for cx, cy, r in stones:
        dx, dy = x + 0.5 - cx, (y + 0.5 - cy) * 1.25
        d = math.hypot(dx, dy)
        if d < r + 0.7:
            if d > r - 0.3:
                return R1
            if dx + dy < -r * 0.6:
                return R3
            return R2 if dx + dy < r * 0.5 else R1
    return None


def soil(x, y):
    """Sandstone strata with pebbles, repeating every 16 across and 32 down, lit from the
    upper left."""
    x &= 31
    y &= 31
    p = pebble(x, y, PEBBLES)
    if p is not None:
        return p
    yy = (y + WAVE[x]) & 31
    band, row = yy // 8, yy % 8
    if row == 0:
        return (S4, S3, S3, S4)[band]
    if row == 7:
        return (S2, S1, S0, S1)[band]
    base = (S3, S2, S1, S2)[band]
    if row == 1 and band in (1, 3) and (x + band) % 8 == 0:
        return S3
    if band == 2 and (x * 3 + y) % 8 == 0:
        return S2
    return base


def ground_pixel(x, y, depth):
    """Grass and soil by depth below the ground's open face (depth >= 0)."""
    t = GRASS_T[x & 31]
    d = int(depth)
    if d < t:
        if d == 0:
            return G4 if (x % 5) != 2 else G3
        if d == 1:
            return G4 if (x & 1) else G3
        if d == t - 1:
            return G0
        if d == t - 2:
            return G1
        blade = (x * 7 + 3) % 5 == 0
        if d <= 3:
            return G3
        return G3 if blade else G2
    if d == t:
        return S0
    if d == t + 1:
        return S1 if soil(x, y) not in (R1, R2, R3) else soil(x, y)
    return soil(x, y)


def tuft(x, depth_above):
    """Grass tufts above the surface; depth_above counts up from 1."""
    h = TUFT.get(x & 31, 0)
    if depth_above <= h:
        return G4 if depth_above == h else G3
    return 0


# ------------------------------------------------------------------------ decorations

def _grid(rows, key):
    return [[key.get(c, 0) for c in row] for row in rows]


FLOWER_KEY = {"r": FR, "y": FY, "g": G1, "d": G0, "w": R3}
FLOWERS = [
    [".r.....", "rwr..y.", ".r..ywy", ".g...y.", ".g...g.", "gg..gg.", ".g..g..", ".gg.g.."],
    ["..y..", ".ywy.", "..y.r", ".gdrwr", ".g..r", "gg.gg", ".g.g.", ".ggg."],
]
ROCK = ["..aaaa..", ".abbbca.", "abbbbcca", "abcccccs"]
ROCK_KEY = {"a": R1, "b": R3, "c": R2, "s": R1}


def stamp(rows, key):
    return [[key.get(c, 0) for c in row] for row in rows]


def palm(h):
    """A fan-leaved tree, h pixels tall to the crown: a list of (x, y, index) relative
    to its foot (y up is negative)."""
    px = []
    for i in range(h):
        t = i / h
        cx = round(3 * math.sin(t * 2.2))
        for dx in (-2, -1, 0, 1):
            c = S1 if dx == -2 else (S3 if dx == -1 else (S2 if dx == 0 else S0))
            if i % 5 == 4 and dx in (-1, 0):
                c = S1
            px.append((cx + dx, -i, c))
    top = -h
    tx = round(3 * math.sin(2.2))
    for k in range(7):
        ang = math.pi * (0.05 + 0.9 * k / 6)
        length = 21 + (4 if k in (2, 4) else 0) - (3 if k in (0, 6) else 0)
        for s in range(length):
            u = s / length
            x = tx + math.cos(ang) * s * 1.1
            y = top - math.sin(ang) * s * 0.75 + (u * u) * 13
            for w in range(-1, 2):
                c = G4 if w == -1 else (G3 if w == 0 else G1)
                if s > length - 3:
                    c = G1
                px.append((round(x), round(y) + w, c))
    # outline: dark green around leaves where free
    taken = {(x, y) for x, y, _ in px}
    outline = []
    for x, y, c in px:
        if c in (G1, G3, G4):
            for ox, oy in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                if (x + ox, y + oy) not in taken:
                    outline.append((x + ox, y + oy, G0))
                    taken.add((x + ox, y + oy))
    return outline + px


def deco_pixels(deco):
    """Scenery of a flat chunk column, as {(x, y offset from surface): index}."""
    out = {}
    if not deco:
        return out
    for kind, x in deco:
        if kind == "palm" or kind == "palm2":
            for dx, dy, c in palm(60 if kind == "palm" else 44):
                out[(x + dx, dy - 1)] = c
        elif kind in ("flower", "flower2"):
            rows = FLOWERS[0 if kind == "flower" else 1]
            g = stamp(rows, FLOWER_KEY)
            for j, row in enumerate(g):
                for i, c in enumerate(row):
                    if c:
                        out[(x + i, j - len(g))] = c
        elif kind == "bush":
            # a round shrub sitting on the grass, lit from the upper left
            for yy in range(-14, 1):
                for xx in range(-13, 14):
                    d = math.hypot(xx / 13.0, (yy + 6) / 8.0)
                    if d < 1.0 and yy <= 0:
                        lit = (-xx - (yy + 6) * 1.5) / 14.0
                        c = G0 if d > 0.86 else (G4 if lit > 0.5 else G3 if lit > -0.1 else G2 if lit > -0.6 else G1)
                        if c in (G3, G2) and (xx * 3 + yy * 5) % 7 == 0:
                            c = G4 if c == G3 else G3
                        out[(x + xx, yy - 1)] = c
        elif kind in ("flowerbed", "peeker"):
            # animated art (first frame): every pixel of its cells is placed, the
            # transparent ones too, so that no grass tuft grows into a cell
            if x % 8:
                raise SystemExit(f"{kind} at x {x}: animated art stands on the 8-pixel grid")
            g = flower_bed(0) if kind == "flowerbed" else bush_eyes(0)
            for j, row in enumerate(g):
                for i, c in enumerate(row):
                    out[(x + i, j - len(g))] = c
        elif kind == "rock":
            g = stamp(ROCK, ROCK_KEY)
            for j, row in enumerate(g):
                for i, c in enumerate(row):
                    if c:
                        out[(x + i, j - len(g) + 1)] = c
    return out


# ----------------------------------------------------------------------------- chunks

SHAPES = None


def shapes():
    global SHAPES
    if SHAPES is None:
        import os
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
        SHAPES = lk.ShapeTable(os.path.join(root, "content", "collision", "shapes.png"))
    return SHAPES


def ground_art(x, y, g, up=(0, -1)):
    """Grass along the ground's open face (towards `up`), strata inside, tufts above."""
    if g.at(x, y):
        d = g.depth(x, y, up[0], up[1], 8)
        if d < 8:
            return ground_pixel(x, y, d)
        # sides and undersides facing open air get the dark edge of the soil
        if not (g.at(x - 1, y) and g.at(x + 1, y) and g.at(x, y + 1)):
            return S0
        return soil(x, y)
    k = g.free_above_ground(x, y, 3)
    return tuft(x, k) if k else 0


def deco_painters(deco, surf):
    """A column's scenery over its surface (surf[x], chunk pixels): the art painter that
    draws it in the air over the ground, and the block marks that call the blocks it
    covers drawn unlike their shape."""
    placed, marked = {}, set()
    for (x, dy), c in deco_pixels(deco).items():
        if 0 <= x < 256:
            y = math.floor(surf[x]) + dy
            if 0 <= y < 256:
                placed[(x, y)] = c
                marked.add((x // 16, y // 16))

    def art(x, y, g):
        if not g.at(x, y) and (x, y) in placed:
            return placed[(x, y)]
        return ground_art(x, y, g)

    def props(bx, by):
        return frozenset(["art_differs"]) if (bx, by) in marked else frozenset()
    return art, props


def terrain_chunk(zone, surface, key, deco):
    """A ground chunk: grass on the surface, strata below, scenery above."""
    def make():
        surf = [surface(x) for x in range(256)]
        art, props = deco_painters(deco, surf)

        def solid(x, y):
            xs = min(255, max(0, x))
            return y >= surf[xs]

        return lk.paint_terrain(zone.kit, shapes(), solid, art, props=props)
    return zone.chunk(("meadow",) + key + (tuple(deco) if deco else (),), make)


LOOP_CX, LOOP_CY, LOOP_R, LOOP_BAND = 128, 156, 100, 26  # its bottom on the ground beside it
LOOP_FLOOR = LOOP_CY + LOOP_R   # 256: the bottom of the circle, on the ground


def loop_chunks(zone):
    """The loop, in the chunk row above ground at a chunk boundary. Chunk 0x35 (drawn,
    and the first path) carries the right-hand arc and the top; chunk 0x36 (the second
    path) the left-hand arc. The circle's bottom touches the ground of the chunk below,
    which is the floor across the whole loop, so a hero coming down the left-hand arc
    on the second path runs out to the right on the flat. The hero's centre stays
    between x 44 and 223 of the chunk on both walls, where the path switch keeps its
    path."""
    def solid(x, y):
        if y >= 256:
            return True
        if y < 0 or x < 0 or x >= 256:
            return False
        r = math.hypot(x + 0.5 - LOOP_CX, y + 0.5 - LOOP_CY)
        if r < LOOP_R:
            return False
        if y < LOOP_CY:
            # the ring above the middle: its outer edge follows whole blocks
            bx, by = x // 16 * 16 + 8, y // 16 * 16 + 8
            return math.hypot(bx - LOOP_CX, by - LOOP_CY) < LOOP_R + LOOP_BAND
        return True

    def art(x, y, g):
        # the left half is the right half mirrored, so its blocks are the same ones
        if x < LOOP_CX:
            x = 2 * LOOP_CX - 1 - x
        dx, dy = LOOP_CX - x - 0.5, LOOP_CY - y - 0.5
        r = math.hypot(dx, dy)
        up = (round(dx / r), round(dy / r)) if r > 1 else (0, -1)
        if up == (0, 0):
            up = (0, -1)
        if y < LOOP_CY and g.at(x, y):
            # the steps of the ring's outer edge are grassed on top like any ground
            top = g.depth(x, y, 0, -1, 8)
            if top < 8 and top < g.depth(x, y, up[0], up[1], 8):
                return ground_pixel(x, y, top)
        return ground_art(x, y, g, up)

    def make(path):
        def solidity(bx, by, has):
            if not has:
                return 0
            if by * 16 < LOOP_CY:
                return lk.SOLID_ALL
            left = bx < 8
            return lk.SOLID_ALL if left == (path == 2) else 0

        def props(bx, by):
            if by * 16 >= LOOP_CY:
                return frozenset(["priority"])   # the lower arcs pass in front of the hero
            return frozenset()
        return lk.paint_terrain(zone.kit, shapes(), solid, art, solidity, props)
    a = zone.chunk(("loop", 1), lambda: make(1), 0x35)
    b = zone.chunk(("loop", 2), lambda: make(2), 0x36)
    return a, b


def tunnel_chunks(zone, floor=208):
    """Two chunks of a low tunnel under a hill: 0x1F with its mouth, 0x20 with its exit.
    The roof is too low to pass standing; the layout cell forces a roll."""
    hill, roof = floor - 128, floor - 32
    if hill < 0:
        raise SystemExit("a tunnel needs its floor at least 128 pixels down its chunk")

    def make(entry):
        def inside(x):
            return (x >= 64) if entry else (x < 192)

        def face(x):
            """The hill's surface: a 45-degree face rising from the tunnel's roof."""
            run = (x - 64) if entry else (191 - x)
            return max(hill, roof - run)

        def solid(x, y):
            if y >= floor:
                return True
            x = max(0, min(255, x))
            if not inside(x):
                return False
            return face(x) <= y < roof

        def art(x, y, g):
            if not g.at(x, y) and inside(x) and roof <= y < floor:
                # the back wall of the tunnel: dark strata in shadow, not solid
                if y < roof + 4:
                    return S0
                c = soil(x, y)
                return S0 if c in (S1, S0, R1) else S1
            if g.at(x, y) and roof - 3 <= y < roof and inside(x):
                return S0 if y == roof - 1 else S1   # the rim of the tunnel's roof
            return ground_art(x, y, g)

        def props(bx, by):
            if roof <= by * 16 < floor and inside(bx * 16 + 8):
                return frozenset(["scenery"])
            return frozenset()
        return lk.paint_terrain(zone.kit, shapes(), solid, art, props=props)
    if ("tunnel", 1) in zone.by_key and zone.by_key[("tunnel", 1, "floor")] != floor:
        raise SystemExit("the zone's tunnel chunks stand at one ground level")
    zone.by_key[("tunnel", 1, "floor")] = floor
    return (zone.chunk(("tunnel", 1), lambda: make(True), 0x1F),
            zone.chunk(("tunnel", 2), lambda: make(False), 0x20))


def water_chunk(zone, level):
    """A gap of water between two banks with wooden posts for a log bridge."""
    def make():
        floor = min(256, ((level + 96) // 16) * 16)
        wtop = level + 40

        def gap(x):
            return 48 <= x < 208

        def solid(x, y):
            if gap(max(0, min(255, x))):
                return y >= floor
            return y >= level

        def art(x, y, g):
            if not gap(x) or y >= floor:
                return ground_art(x, y, g)
            post = (48 <= x < 54) or (202 <= x < 208)
            if post and level - 6 <= y < wtop + 12:
                lx = (x - 48) if x < 54 else (x - 202)
                if y == level - 6 or lx in (0, 5):
                    return D0
                return (D2, D2, D1, D1, D1, D0)[lx]
            if y >= wtop:
                d = y - wtop
                if d < WATER_ANIM_DEPTH:
                    return water_top(x & 31, d, 0)   # shimmers: animated art, group A
                shade = 3 - min(3, (d - 3) // 10)
                thr = lk.BAYER4[y & 3][x & 3]
                return (W1, W2, W3, W3)[shade if thr > 7 else max(0, shade - 1)]
            return 0

        def props(bx, by):
            if gap(bx * 16 + 8) and by * 16 >= level - 16 and by * 16 < floor:
                return frozenset(["scenery"])
            return frozenset()
        return lk.paint_terrain(zone.kit, shapes(), solid, art, props=props)
    return zone.chunk(("water", level), make)


def ledge_chunk(zone, level, y, x0, x1, deco=()):
    """Flat ground with a floating grassy ledge that can be stood on from above, and
    scenery on the ground under it."""
    def make():
        art, props = deco_painters(deco, [level] * 256)

        def solid(x, yy):
            return yy >= level or (x0 <= x < x1 and y <= yy < y + 16)

        def solidity(bx, by, has):
            if not has:
                return 0
            if by * 16 < level - 16:
                return lk.SOLID_TOP    # jump up through it, land on top
            return lk.SOLID_ALL
        return lk.paint_terrain(zone.kit, shapes(), solid, art, solidity, props)
    key = ("ledge", level, y, x0, x1) + ((tuple(deco),) if deco else ())
    return zone.chunk(key, make)


# ---------------------------------------------------------------------------- acts

FIXED_FILL = range(417, 439)   # collide through the next zone's full-square entries


def deep_fill(zone):
    """The chunk of solid ground under the surface: strata fill blocks drawn at the
    fixed numbers 417..438 so that they collide as full squares."""
    kit = zone.kit
    full = (1,) * 256
    for i, n in enumerate(FIXED_FILL):
        ox, oy = (i % 2) * 16, ((i // 2) % 2) * 16
        art = []
        for y in range(16):
            for x in range(16):
                c = soil(ox + x, oy + y)
                # each variant carries a pebble of its own, so no two are alike
                px, py = 3 + (i * 5) % 10, 3 + (i * 7) % 10
                d = (x - px) ** 2 + (y - py) ** 2
                if i >= 4 and d <= 2:
                    c = R2 if d else R3
                elif i >= 4 and d <= 4:
                    c = R1
                art.append(c)
        kit.place(n, art, full)
    # block 416 reads the next zone's empty entry 0: a tuft of grass, scenery only
    art = [0] * 256
    for x, h in ((5, 3), (6, 5), (7, 4), (8, 6), (9, 3), (11, 4)):
        for y in range(16 - h, 16):
            art[y * 16 + x] = G4 if y == 16 - h else (G3 if y < 14 else G2)
    kit.place(416, art, (0,) * 256, {"scenery"})

    def make():
        ch = lk.Chunk()
        for r in range(16):
            for c in range(16):
                phase = (c % 2) + 2 * (r % 2)
                variant = phase + 4 * ((c // 2 * 3 + r // 2 * 5) % 6) if (c * 7 + r * 3) % 5 == 0 else phase
                variant = min(variant, len(FIXED_FILL) - 1)
                if variant % 4 != phase:
                    variant = phase
                ch.words[r * 16 + c] = (FIXED_FILL[variant], 0, 0, lk.SOLID_ALL)
        return ch
    return zone.chunk(("meadow", "fill"), make)


def meadow_terrain(zone, surface, key, deco):
    if key == ("fill",):
        return deep_fill(zone)
    return terrain_chunk(zone, surface, key, deco)


DECOS = {
    "a": (("palm", 90), ("flower", 150), ("bush", 205)),
    "b": (("rock", 40), ("flower2", 120), ("palm2", 190)),
    "c": (("flower", 30), ("bush", 90), ("flower2", 160), ("rock", 210)),
    "d": (("palm2", 60), ("bush", 120), ("palm", 180)),
    "e": (),
    # with animated art: a swaying flower bed and a bush with eyes
    "g": (("flowerbed", 48), ("bush", 150), ("peeker", 192)),
    "h": (("peeker", 40), ("flower", 110), ("flowerbed", 160)),
}


def cliff(c, dy):
    """A column whose ground steps by dy at its middle: a drop (dy > 0) that the hero
    falls down, or a wall (dy < 0) to jump or spring up."""
    if c.col >= c.width:
        return
    y0, y1 = c.y, c.y + dy
    for r in range(c.height):
        top = r * 256
        a, b = y0 - top, y1 - top
        if min(a, b) >= 256:
            continue
        if max(a, b) < 0:
            c.cells[r][c.col] = meadow_terrain(c.zone, None, ("fill",), None)
            continue
        c.cells[r][c.col] = meadow_terrain(c.zone, lambda x, a=a, b=b: a if x < 128 else b,
                                           (("cliff",), a, b, None), None)
    for x in range(0, 256, 16):
        c.surface_at[c.col * 256 + x] = y0 if x < 128 else y1
    c.col += 1
    c.y = y1


# Upper paths: a grassy strip 192 px over the ground of the same chunk, stood on from
# above and jumped through from below, over the whole column (U), its left half with a
# fall after it (u) or its right half after a gap (v); a letter after it puts a
# decoration on the ground under it (Ua).
STRIPS = {"U": (0, 256), "u": (0, 128), "v": (128, 256)}


def course(zone, width, height, text):
    """A course written as space-separated steps:
    fN[deco] flat columns, r+N/r-N ramp (N pixels down/up over 128 px), s+N/s-N slope over
    the whole column, c+N/c-N a drop or a wall at the column's middle, r48 L r-48 loop,
    T tunnel (two columns), W water gap, P ledge, U/u/v upper strips, y=N set level."""
    c = terrain.Course(zone, width, height, meadow_terrain)
    features = []

    def feature(kind):
        # a course may run on past its act's last column, which is not built: nor are
        # the objects of its features
        if c.col < c.width:
            features.append((kind, c.col, c.y))
    for step in text.split():
        if step.startswith("y="):
            c.y = int(step[2:])
        elif step[0] == "f":
            n = int("".join(ch for ch in step[1:] if ch.isdigit()) or 1)
            d = "".join(ch for ch in step[1:] if ch.isalpha())
            decos = [DECOS[ch] for ch in d] if d else [()]
            c.flat(n, decos)
        elif step[0] in "rs":
            dy = int(step[1:])
            (c.ramp if step[0] == "r" else c.slope)(dy)
        elif step[0] == "c":
            cliff(c, int(step[1:]))
        elif step == "L":
            # a dip of 48 down to the chunk boundary, the loop above it, and back up
            if c.y % 256 != 208:
                raise SystemExit(f"column {c.col}: a loop needs the ground at 208 in its chunk (it is {c.y % 256})")
            c.ramp(48)
            row = c.y // 256 - 1
            a, _ = loop_chunks(zone)
            feature("loop")
            c.special({row: a | 0x80})
            c.ramp(-48)
        elif step == "T":
            row = c.y // 256
            if c.y % 256 != 208:
                raise SystemExit(f"column {c.col}: a tunnel needs the ground at 208 in its chunk (it is {c.y % 256})")
            t1, t2 = tunnel_chunks(zone, c.y - row * 256)
            feature("tunnel")
            c.special({row: t1})
            c.special({row: t2})
        elif step == "W":
            row = c.y // 256
            feature("water")
            c.special({row: water_chunk(zone, c.y - row * 256)})
        elif step == "P":
            row = c.y // 256
            local = c.y - row * 256
            feature("ledge")
            c.special({row: ledge_chunk(zone, local, local - 80, 64, 192)})
        elif step[0] in STRIPS:
            row = c.y // 256
            if c.y % 256 != 208:
                raise SystemExit(f"column {c.col}: an upper strip needs the ground at 208 in its chunk (it is {c.y % 256})")
            x0, x1 = STRIPS[step[0]]
            c.special({row: ledge_chunk(zone, 208, 16, x0, x1, DECOS[step[1:]] if step[1:] else ())})
        else:
            raise SystemExit(f"unknown course step {step}")
    c.fill_rest()
    return c, features


# ------------------------------------------------------------------ placed objects

TRACKED_KINDS = {"ring", "crab", "bee", "beetle", "lizard"}   # as zones.json has them


class Placer:
    """An act's object list, placed by hand: each object at an x, standing on the
    ground under its own x (which on a slope differs from the column's) or at a height
    given from it, or at an absolute y."""

    def __init__(self, c):
        self.c = c
        self.objs = []

    def ground(self, x):
        return int(self.c.surface_at.get((x // 16) * 16, 0))

    def add(self, kind, x, y, tracked=True, subtype=0):
        props = [("subtype", "int", subtype)]
        if not tracked:
            props.append(("untracked", "bool", True))
        self.objs.append({"type": kind, "x": x, "y": y, "props": props})

    # rings: subtype high nibble the spacing, low bits the count less one
    def rings(self, x, h=32, sub=0x02, y=None):
        self.add("ring", x, y if y is not None else self.ground(x) - h, subtype=sub)

    def arc(self, x0, h=48, n=7, step=24, y=None, tracked=False):
        """Single rings in an arc over the ground (or over a strip at y)."""
        rise = (0, 10, 16, 18, 16, 10, 0)
        for i in range(n):
            x = x0 + step * i
            base = y if y is not None else self.ground(x)
            self.add("ring", x, base - h - rise[i * 7 // n], tracked=tracked)

    def crab(self, x):
        self.add("crab", x, self.ground(x) - 17)

    def beetle(self, x):
        self.add("beetle", x, self.ground(x) - 14)

    def bee(self, x, h=96):
        self.add("bee", x, self.ground(x) - h)

    def lizard(self, x, subtype=0):
        self.add("lizard", x, self.ground(x) - 8, subtype=subtype)

    def spring(self, x, subtype=0):
        self.add("spring", x, self.ground(x) - 8, tracked=False, subtype=subtype)

    def rock(self, x):
        self.add("rock", x, self.ground(x) - 16, tracked=False)

    def pillar(self, x, subtype=0):
        self.add("pillar", x, self.ground(x) - 32, tracked=False, subtype=subtype)

    def features(self, features):
        """The pieces the course put in: a log bridge and a leaping fish at each gap of
        water, rings around each loop's top."""
        for kind, col, y in features:
            x = col * 256
            if kind == "water":
                self.add("bridge", x + 128, y + 8, tracked=False, subtype=12)
                self.add("fish", x + 100, y + 96, tracked=False)
            elif kind == "loop":
                self.add("ring", x + 92, y - 200, subtype=0x13)

    def tracked(self):
        return sum(1 for o in self.objs if o["type"] in TRACKED_KINDS
                   and not any(p[0] == "untracked" for p in o["props"]))

    def trail(self, spans, rows, singles):
        """Rings along the route's open stretches (spans of x): rows of three on the
        ground, evenly spread, and single rings in arcs of seven over it."""
        free = [x for x0, x1 in spans for x in range(x0, x1, 8)]
        step = len(free) / max(1, rows)
        for i in range(rows):
            self.rings(free[int(i * step + step / 4)], 24)
        arcs = (singles + 6) // 7
        step = len(free) / max(1, arcs)
        for n in range(arcs):
            self.arc(free[int(n * step + step * 3 / 4)], n=min(7, singles - 7 * n))

    def trail_to(self, spans, tracked_total, untracked_total):
        """A trail that brings the list to exact counts of tracked and untracked
        objects."""
        rows = tracked_total - self.tracked()
        singles = untracked_total - (len(self.objs) - self.tracked())
        if rows < 0 or singles < 0:
            raise SystemExit(f"the act has {-min(rows, singles)} objects too many for its list")
        self.trail(spans, rows, singles)

    def done(self):
        self.objs.sort(key=lambda o: o["x"])
        return self.objs


# Ground levels are 16 pixels into a chunk plus multiples of 64 (16, 80, 144, 208);
# loops, tunnels and upper strips stand at 208. r+-N ramps over 128 px, s+-N over 256 px.
#
# Act 0, the introduction: gentle hills to learn running and jumping, a valley with a
# crab, a run down into the loop, a log bridge over the water after the hills, a tunnel
# hill, a ledge, two beetles within one jump, and the last slope to the end.
ACT0 = ("y=976 f2a f1g r-64 f1b s64 f1c r-64 r-64 f1d r-64 r-64 r-64 s64 L f1 f1h "
        "s64 r64 f1b r64 f1c r64 f1a W f1g T f1 r-64 P r-64 f1d f1c s64 f1a f2e")
# Act 1, more routes: from the start's height an upper strip runs on while the ground
# falls away under it (springs lead back up), a tunnel to roll through, the hills, a
# drop into the deep middle with a second upper path, and the way out.
ACT1 = ("y=272 f1a f1 y=464 Ub Ud u f1 vc Ua Ug f1c T f1 W f1b r-64 s64 L f1a "
        "c256 Ud Uc u f1 va U c256 f1g T f1")
# Act 2, the test: steep climbs and walls, gaps over water, pillars, enemies together,
# a second loop, and the end reached after a climb.
ACT2 = ("y=976 f2b f1h r-128 f1 c-64 f1a s64 W f1c r-64 c-64 f1 r-64 c-64 f1b r-64 r-64 r-64 s64 "
        "L f1d W f1a c-64 r-64 f1 c-64 f1c r-64 W T f1g c-64 f1b f1a f5")


def slope_rings(p, col, y_top, n=5):
    """A row of rings up a 1:2 ramp's face, 28 px over it: from the ramp's top back down
    to the left (16 across and 8 down each)."""
    p.rings(col * 256 + 184, y=y_top - 28, sub=0xE0 | (n - 1))


def act0_objects(c, features):
    p = Placer(c)
    p.features(features)
    p.rings(400, 32, 0x15)           # the start: a row to run through at once
    p.arc(1000, 56)                  # over the first hill
    p.crab(1700)                     # in the valley, seen from the hilltop
    slope_rings(p, 7, 912)
    slope_rings(p, 8, 848)
    p.beetle(2440)                   # on the first plateau
    slope_rings(p, 10, 784)
    slope_rings(p, 11, 720)
    slope_rings(p, 12, 656)
    p.rings(3380, 28, 0x15)          # down into the loop: rings showing the way
    p.spring(4470, 0)                # after the loop: a first spring, rings above it
    p.rings(4470, 176, 0x44)         # a column from high above down to it
    p.bee(5500, 100)                 # a hornet over the flat below the slopes
    p.beetle(6040)
    p.rings(6690, 40, 0x15)          # across the log bridge
    p.crab(7080)
    p.rings(7300, 12, 0x15)          # rolled through in the tunnel
    p.rock(7800)
    p.lizard(7900, 0)                # a gecko hidden behind the rock
    p.rings(8272, y=832 - 24, sub=0x13)   # on the ledge
    p.beetle(8840)                   # two beetles within one jump
    p.beetle(9040)
    p.pillar(9560, 0)
    # the list's counts: 213 objects and the end entry, 129 of them tracked
    p.trail_to([(520, 760), (1040, 1280), (1540, 1660), (1800, 2560), (3000, 3330), (4150, 4400),
                (4560, 4860), (5120, 5440), (5620, 6000), (6140, 6650), (6920, 7040), (7190, 7660),
                (7700, 7760), (8000, 8250), (8420, 8800), (8960, 9500)], 129, 213 - 129)
    return p.done()


def act1_objects(c, features):
    p = Placer(c)
    p.features(features)
    up, deep = 272, 528     # the tops of the upper strips over the high and the deep ground
    # high: the upper strip runs on from the start; the ground falls away under it.
    # Under the first strips, back to the left of the first fall, a pocket of rings
    # behind a rock; the lower path proper is under the second strips, its enemies
    # seen ahead on the flat, while the upper path over them carries a ring cache.
    p.rings(560, y=up - 24, sub=0x15)
    p.rings(860, y=up - 24, sub=0x15)
    for x in (600, 700, 800):
        p.rings(x, 32, 0x12)
    p.rock(1100)
    p.spring(1600, 2)                # from the lower ground back up onto the strip
    p.rings(1600, 120, 0x42)
    for x in (1850, 2000, 2150):     # the cache on the strip
        p.rings(x, y=up - 24, sub=0x15)
    p.bee(1860, 100)                 # a hornet over the open lower ground
    p.lizard(1960, 0)                # a gecko hidden in it
    p.crab(2100)
    p.pillar(2250, 0)
    p.rings(2400, 32, 0x15)
    p.rings(2780, 12, 0x15)          # in the tunnel
    p.beetle(3250)
    p.rings(3400, 40, 0x15)          # across the bridge
    p.lizard(3760, 1)                # a spitting gecko hidden before the hill
    slope_rings(p, 15, 400)
    p.rings(4200, 32, 0x12)
    p.bee(5250, 100)
    # deep: a second upper strip over the ground the drop leads down to
    for x in (5690, 5900, 6100):
        p.rings(x, y=deep - 24, sub=0x15)
    p.rock(5800)
    p.crab(6000)
    p.lizard(6220, 0)
    p.spring(6700, 2)
    p.rings(6700, 120, 0x42)
    p.rings(6850, y=deep - 24, sub=0x15)
    p.rings(7000, y=deep - 24, sub=0x15)
    p.beetle(6900)
    p.pillar(7100, 1)
    p.crab(7600)
    p.rings(7900, 12, 0x15)          # in the last tunnel
    p.trail([(300, 500), (1700, 1790), (2330, 2560), (3100, 3320), (3600, 3840), (5130, 5500),
             (5640, 6140), (6300, 6660), (7430, 7680)], 40, 68)
    return p.done()


def act2_objects(c, features):
    p = Placer(c)
    p.features(features)
    p.rings(300, 32, 0x15)
    p.crab(1180)
    p.bee(1650, 100)                 # a hornet over a beetle
    p.beetle(1700)
    p.rings(2080, 40, 0x15)          # across the first bridge
    p.crab(2450)
    p.pillar(3200, 2)                # a pillar with a spitting gecko behind it
    p.lizard(3280, 1)
    p.beetle(3950)                   # a beetle and a crab together
    p.crab(4050)
    slope_rings(p, 16, 528)
    slope_rings(p, 17, 464)
    slope_rings(p, 18, 400)
    p.bee(6000, 100)
    p.beetle(6100)
    p.rings(6180, 40, 0x15)
    p.pillar(6500, 0)
    p.lizard(7250, 0)
    p.crab(7300)
    p.bee(7800, 100)
    p.rings(8220, 40, 0x15)
    p.rings(8640, 12, 0x15)          # in the tunnel
    p.beetle(9100)
    p.crab(9600)
    p.spring(9270, 2)                # up the last wall
    p.pillar(10200, 1)
    p.rock(10440)
    p.lizard(10500, 0)               # a gecko hidden behind the last rock
    p.beetle(10800)
    p.trail([(520, 760), (1024, 1150), (1540, 1640), (2330, 2420), (2560, 2940), (3072, 3180),
             (3330, 3700), (3840, 3930), (4860, 5110), (5890, 5980), (6400, 6480), (6930, 7240),
             (7330, 7540), (7680, 7780), (8980, 9200), (9480, 9700), (10000, 10150), (10250, 10400),
             (10550, 10750)], 45, 80)
    return p.done()


BACKGROUND = [0, 1, 2, 0, 3, 0, 1, 0, 2, 3, 0, 1, 0, 0, 3, 2, 0, 1, 2, 0, 3, 0, 1, 0,
              2, 3, 0, 1, 0, 0, 3, 2]


def build():
    zone = terrain.Zone("zone 0", 416, reserved_chunks=(0x1F, 0x20, 0x35, 0x36, 0x51))
    # the background first: its blocks come first in the kit
    bg = [[bg_chunk(zone, j % 2, BACKGROUND[j]) for j in range(32)]]
    acts = {}
    for n, (text, w, h, place) in enumerate(((ACT0, 48, 5, act0_objects), (ACT1, 33, 6, act1_objects),
                                             (ACT2, 48, 6, act2_objects))):
        c, feats = course(zone, w, h, text)
        acts[f"act{n}"] = (c.cells, place(c, feats))
    # zone 6: a short flat stretch of the same ground for its two acts
    twin = terrain.Course(zone, 15, 3, meadow_terrain)
    twin.y = 400
    twin.flat(15, [DECOS["a"], DECOS["e"], DECOS["c"]])
    return {"zone": zone, "acts": acts, "backgrounds": {"bg": bg}, "twin": twin.cells}


def twin_object(x):
    """Zone 6's lists: one ring each (no game path plays them)."""
    return {"type": "ring", "x": x, "y": 340, "props": [("subtype", "int", 0)]}
