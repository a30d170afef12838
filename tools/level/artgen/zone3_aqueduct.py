"""Zone 3, the sunken aqueduct: mossy ashlar waterworks. Moss grows over the ground's
edge and hangs down in tongues; below lie squared stones with damp streaks and moss in
the joints. The backdrop is a flooded hall of dim arches over still water."""

import math

import levelkit as lk
import meadow
import zone_course
import zone_materials as zm

BLOCKS = 414
BACKGROUNDS = {"bg": (24, 5)}
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course, and "L" below for the loop).
ACTS = {
    # The upper channels: a quick run down and over a gap, a split where the upper walk
    # climbs by a platform onto a deck over the conduit, a drop onto a steep slope that
    # gives the speed for the loop, then down into the flooded halls and a long climb out.
    0: (34, 8, 736, [
        ("f", 3, None, "pillar", None), ("s", 32), ("f", 1), ("r", -64), ("h", 80, 208),
        ("f", 1, "fern"), ("r", 64), ("f", 1), ("p", 1, 64, 64, 192), ("d", 3, 128, 32),
        ("f", 1), ("c", 128), ("s", 128), ("L",), ("f", 1, "urn"), ("r", 64),
        ("pg", 1, 48, 96, 160), ("f", 1), ("r", 64), ("c", 128), ("f", 1, "rubble"),
        ("r", -64), ("r", -64), ("h", 64, 224), ("r", -64), ("s", -64),
        ("p", 1, 64, 64, 192), ("f", 3, None, "basin", None)]),
    # The cistern: down and down by cliffs and slopes, a deck over the first landing, a
    # drop onto the slope into the loop, a flooded pit crossed on a stepping stone, the
    # deepest hall, and the climb to the outflow.
    1: (34, 7, 352, [
        ("f", 3, None, None, "pillar"), ("s", 32), ("c", 128), ("f", 1, "fern"), ("r", 64),
        ("p", 1, 72, 48, 208), ("d", 2, 144, 32), ("f", 1), ("c", 64), ("s", 128),
        ("L",), ("f", 1, "urn"), ("s", 128), ("pg", 1, 48, 64, 192), ("f", 1), ("r", 64),
        ("c", 128), ("s", 64), ("h", 64, 224), ("f", 1, "rubble"), ("r", 64), ("c", 128),
        ("f", 1, "pillar"), ("q", -64), ("r", -64), ("p", 1, 64, 32, 224), ("r", -64),
        ("s", -64), ("f", 3, None, "fern", None)]),
    # The high spans: piers over gaps and a pit crossed on a stepping stone, a deck over
    # the lower conduit, stairs down and up over more spans, a dive into the loop and
    # two arches over the last pit.
    2: (35, 8, 352, [
        ("f", 3, None, "pillar", None), ("s", -32), ("h", 96, 224), ("f", 1, "fern"),
        ("pg", 1, 48, 96, 160), ("f", 1), ("r", 64), ("c", 64), ("p", 1, 64, 32, 224),
        ("d", 3, 128, 32), ("f", 1), ("r", 64), ("s", 64), ("s", 64),
        ("pg", 1, 48, 64, 192), ("f", 1, "fern"), ("r", -64), ("h", 96, 224), ("r", -64),
        ("c", 128), ("s", 128), ("L",), ("f", 1, "rubble"), ("r", 64),
        ("pg", 2, 40, 48, 208), ("f", 1), ("r", -64), ("s", -64), ("f", 2)]),
}


# The loop: chunk 52 (drawn, the first path) carries the right-hand arc and the top,
# chunk 53 (the second path) the left-hand arc; its cell is 52 with the alternate mark,
# where the hero changes path only on the ground (in the air it is on the first path),
# so the loop is passed only by running round it. Chunks 42 and 43 are the zone's other
# loop cell (a path change in the air too) and are never plain ground either.
LOOP_CHUNKS = (0x34, 0x35)
LOOP_CELL = 0x34 | 0x80
LOOP_RESERVED = (0x2A, 0x2B, 0x34, 0x35)


def loop_chunks(zone, style):
    """The loop: a round culvert through a pier of masonry, in the chunk row above the
    ground, its circle's bottom on the ground of the chunk below (the floor across the
    whole loop), as the hero's path switch needs it: its centre stays between x 44 and
    223 of the chunk on both walls. The pier stands up to the layout's top, so the only
    way on is round the loop."""
    cx, cy, r = meadow.LOOP_CX, meadow.LOOP_CY, meadow.LOOP_R

    def solid(x, y):
        if y >= 256:
            return True
        if y < 0:
            return True
        if x < 0 or x >= 256:
            return y < cy
        return math.hypot(x + 0.5 - cx, y + 0.5 - cy) >= r

    def art(x, y, g):
        if not g.at(x, y):
            return 0
        t = style.top(x, g.depth(x, y, 0, -1, 8))
        return t if t is not None else style.fill(x, y)

    def make(path):
        def solidity(bx, by, has):
            if not has:
                return lk.SOLID_NONE
            if by * 16 < cy or (bx < 8) == (path == 2):
                return lk.SOLID_ALL
            return lk.SOLID_NONE

        def props(bx, by):
            # the lower arcs pass in front of the hero running through
            return frozenset(["priority"]) if by * 16 >= cy else frozenset()
        return lk.paint_terrain(zone.kit, meadow.shapes(), solid, art, solidity, props)
    for path, number in zip((1, 2), LOOP_CHUNKS):
        zone.chunk(("aqueduct loop", path), lambda path=path: make(path), number)


class Act(zone_course.Act):
    """The course builder with the aqueduct's loop: ("L",) is a flat column whose chunk
    above the ground is the loop; the ground must lie on a chunk boundary."""

    def __init__(self, *args):
        super().__init__(*args)
        self.zone.reserved.update(LOOP_RESERVED)
        self.loops = []

    def _step_L(self):
        if self.y % 256 or self.y < 256:
            raise SystemExit(f"{self.zone.name}: the loop at column {len(self.columns)} needs "
                             f"its ground on a chunk boundary, not at y {self.y}")
        self.loops.append((len(self.columns), self.y // 256 - 1))
        self._step_f(1)

    def run(self, steps):
        super().run(steps)
        for c, r in self.loops:
            loop_chunks(self.zone, self.style)
            self.cells[r][c] = LOOP_CELL
            for above in range(r):
                self.cells[above][c] = self._fill()
        return self


# ------------------------------------------------------------------ decorations

# Line 3, the decorations: 1 the stone's outline, 2..5 stone dark to light, 6..9 moss
# and fern dark to light, 10..12 water, 13..15 terracotta dark to light.
LINE3 = [(0, 0, 0), (0, 1, 1), (2, 2, 2), (3, 3, 3), (4, 5, 4), (6, 6, 5), (0, 2, 1), (1, 3, 1),
         (2, 5, 1), (4, 6, 2), (0, 2, 3), (1, 3, 5), (3, 5, 6), (2, 1, 1), (4, 2, 1), (6, 4, 2)]
# Each solid material's darkest shade, its outline where it meets the air; moss and
# leaves are too thin for one.
OUTLINE = {2: 1, 3: 1, 4: 1, 5: 1, 11: 10, 12: 10, 14: 13, 15: 13}
DIGITS = "0123456789abcdef"


def lit(nx, ny, ramp):
    """The shade of ramp (dark to light) for a surface normal, lit from the upper left."""
    n = math.hypot(nx, ny) or 1
    b = (-0.6 * nx - 0.8 * ny) / n
    return ramp[min(len(ramp) - 1, max(0, int((b + 1) / 2 * len(ramp))))]


def stamp(w, h, paint):
    """A decoration from paint(x, y) -> colour 1..15 of line 3, or 0 for clear: solid
    materials get an outline where they meet the air (not along the foot, which stands
    on the ground); a lone pixel is dropped."""
    px = [[paint(x, y) for x in range(w)] for y in range(h)]

    def clear(x, y):
        return y < h and (x < 0 or x >= w or y < 0 or not px[y][x])
    sides = ((1, 0), (-1, 0), (0, 1), (0, -1))
    out = [row[:] for row in px]
    for y in range(h):
        for x in range(w):
            c = px[y][x]
            if c and all(clear(x + dx, y + dy) for dx, dy in sides):
                out[y][x] = 0
            elif c and any(clear(x + dx, y + dy) for dx, dy in sides):
                out[y][x] = OUTLINE.get(c, c)
    rows = ["".join(DIGITS[c] if c else "." for c in row) for row in out]
    return rows, {d: 48 + i for i, d in enumerate(DIGITS) if i}


def pillar(x, y):
    """A fluted column broken off, on a stepped plinth, moss over the break."""
    h = 54
    if y >= h - 6:
        if not (0 if y >= h - 3 else 1) <= x < (22 if y >= h - 3 else 21):
            return 0
        return 5 if y in (h - 6, h - 3) else 4 if x < 7 else 3 if x < 16 else 2
    i = x - 3
    if not 0 <= i < 16:
        return 0
    top = 6 + (0, 2, 1, 4, 3, 5, 2, 0, 1, 3, 6, 4, 2, 1, 3, 2)[i]
    if y < top:
        return 0
    tongue = {2: 9, 3: 7, 10: 12, 11: 15, 12: 10}.get(i, 3)
    if y < top + tongue:
        return 9 if y == top else 8 if (x + y) % 5 else 7
    shade = lit((i - 7.5) / 8, 0, (2, 3, 3, 4, 5))
    if i % 4 == 3:
        shade = max(2, shade - 1)    # the flutes
    return shade


def fern_pixels(w=30, h=20):
    """Fronds from one root, each a curve with leaflets slanting to its tip."""
    px = [[0] * w for _ in range(h)]

    def plot(x, y, c):
        x, y = round(x), round(y)
        if 0 <= x < w and 0 <= y < h and px[y][x] < c:
            px[y][x] = c
    for tx, th in ((-14, 9), (-10, 15), (-4, 19), (3, 18), (9, 15), (14, 8)):
        cx, cy = tx * 0.25, -th * 1.25
        for k in range(61):
            t = k / 60
            x = 2 * (1 - t) * t * cx + t * t * tx
            y = 2 * (1 - t) * t * cy - t * t * th
            dx = 2 * (1 - t) * cx + 2 * t * (tx - cx)
            dy = 2 * (1 - t) * cy + 2 * t * (-th - cy)
            n = math.hypot(dx, dy) or 1
            dx, dy = dx / n, dy / n
            bx, by = 14.5 + x, h - 1 + y
            plot(bx, by, 7)
            if k % 6 == 3 and t < 0.9:
                for side in (-1, 1):
                    for j in range(1, 2 + round(3 * (1 - t))):
                        plot(bx - side * dy * j + dx * j * 0.6, by + side * dx * j + dy * j * 0.6,
                             9 if side * dx > 0 else 8)
    return px


def urn(x, y):
    """A terracotta jar with a crack, moss creeping up from its foot."""
    X, Y = x + 0.5, y + 0.5
    dx, dy = (X - 9) / 7.5, (Y - 15) / 8
    if (x, y) in ((11, 11), (12, 12), (12, 13), (13, 14)):
        return 13
    if dx * dx + dy * dy <= 1:
        if y >= 19 and (x * 3 + y * 2) % 7 < 3:
            return 8 if (x + y) % 3 else 7
        return lit(dx, dy, (13, 14, 14, 15, 15))
    if 2 <= Y <= 4 and 4 <= X <= 14:
        return 15 if Y < 3 else 14
    if 4 <= Y <= 9 and 5.5 <= X <= 12.5:
        return lit((X - 9) / 3.5, 0, (13, 14, 15))
    if 22 <= Y <= 26 and 5.5 <= X <= 12.5:
        return 14 if Y < 24 else 13
    for hx in (3.5, 14.5):
        if 1.8 <= math.hypot(X - hx, Y - 9) <= 3 and Y < 11 and abs(X - 9) > 4:
            return 14
    return 0


STONES = ((7, 1, 26, 9), (1, 9, 20, 22), (19, 12, 39, 22))


def rubble(x, y):
    """Squared stones fallen from the vault, moss on their tops."""
    for x0, y0, x1, y1 in STONES:
        if x0 <= x < x1 and y0 <= y < y1:
            u, v = x - x0, y - y0
            if v < 2 and (x * 5 // 3) % 4:
                return 9 if v == 0 and x % 3 else 8
            if v == 0:
                return 5
            if u == 0:
                return 4
            if u == x1 - x0 - 1 or v == y1 - y0 - 1:
                return 2
            return 2 if (x + 2 * y) % 11 == 0 else 3
    return 0


def basin(x, y):
    """A stone trough brimming with still water, seen from a little above: its far rim,
    the water's surface, and its near wall with a lit lip and moss at its foot."""
    w = 36
    if y < 2:
        return (5 if y == 0 else 4) if 2 <= x < w - 2 else 0
    if y < 5:
        if 3 <= x < w - 3:
            return 12 if y == 2 or (x * 7 + y) % 11 == 0 else 11 if y == 3 else 10
        return 4 if x < 3 else 2
    if y == 5:
        return 5
    if y >= 11 and (x * 5 + y * 3) % 7 < 3:
        return 8 if (x + y) % 3 else 7
    return 2 if y == 13 or x in (12, 24) or x == w - 1 else 4 if x == 0 else 3


DECOS = {
    "pillar": stamp(22, 54, pillar),
    "fern": stamp(30, 20, lambda x, y, px=fern_pixels(): px[y][x]),
    "urn": stamp(18, 26, urn),
    "rubble": stamp(40, 22, rubble),
    "basin": stamp(36, 14, basin),
}


# ------------------------------------------------------------------ rings

def _columns(kind, args):
    if kind == "y":
        return 0
    if kind in ("f", "g", "w", "p", "pg", "d"):
        return args[0] if args else 1
    return 1


def _loop_rings(x0, ground):
    """Single rings round the inside of the loop, on the hero's way."""
    cx, cy = x0 + meadow.LOOP_CX, ground - 256 + meadow.LOOP_CY
    return [zone_course.ring_row(round(cx + 76 * math.sin(a * math.pi / 4)),
                                 round(cy + 76 * math.cos(a * math.pi / 4)), 1, tracked=False)
            for a in range(1, 8)]


def _column_rings(act, kind, args, c, first):
    x0 = c * 256
    col = act.columns[c]
    ground = col.surface(8)
    if kind == "L":
        return _loop_rings(x0, ground)
    if kind == "h":
        g0, g1 = args
        return zone_course.ring_arc(x0 + (g0 + g1) // 2 - 72, ground - 32,
                                    rise=(0, 28, 44, 50, 44, 28, 0))
    if col.platforms:
        p0, p1, top = col.platforms[0][:3]
        out = [zone_course.ring_row(x0 + p0 + 24, top - 24, min(7, (p1 - p0 - 32) // 24), 1)]
        if kind != "pg" and (kind == "d" or c % 2):
            out.append(zone_course.ring_row(x0 + 88, ground - 24, 5))
        return out
    if kind in ("r", "s", "q", "c"):
        xs = (40, 104, 168, 232) if kind != "c" else (48, 88)
        return [zone_course.ring_row(x0 + x, col.surface(x) - 24, 1) for x in xs]
    if kind == "f" and not first:
        return [zone_course.ring_row(x0 + 72, ground - 24, 6)]
    return []


def rings(number, act):
    """Rows along the ground, arcs over the gaps, a row on every platform and deck (and
    under the decks), rings up the ramps and round the loop."""
    out, col = [], 0
    for kind, *args in ACTS[number][3]:
        n = _columns(kind, args)
        for c in range(col, col + n):
            out += _column_rings(act, kind, args, c, c < 2)
        col += n
    return out


# Line 1: 1 joint, 2 stone shade, 3 stone, 4 stone light, 5 edge light, 7 moss dark,
# 8 moss, 9 moss light, 10 water stain, 11 wet light, 14 damp stone.
LINE1 = [(0, 0, 0), (0, 1, 0), (2, 2, 1), (3, 3, 2), (4, 4, 3), (5, 5, 4), None, (1, 3, 0),
         (2, 4, 0), (4, 6, 1), (1, 2, 2), (2, 4, 4), None, None, (2, 3, 2), None]
# Line 2, the backdrop: 1..4 the arches' dark openings, deepest first, 5 the far
# arcade, 6 and 7 the water, 8 joints, 9..12 the hall's wall from shade to its lit
# edges, 13 and 14 the wall's reflection, 15 a glint on the water.
LINE2 = [(0, 0, 1), (0, 0, 1), (0, 1, 1), (0, 1, 2), (1, 1, 2), (1, 2, 2), (0, 1, 1), (0, 1, 2),
         (0, 1, 1), (1, 1, 2), (1, 2, 2), (2, 2, 3), (2, 3, 3), (1, 1, 2), (1, 2, 3), (2, 3, 3)]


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


# ------------------------------------------------------------ the painted window
# The background never moves: act 0 sees lines 620..843 of its layout, acts 1 and 2
# lines 236..459, both at the same place within their blocks, so the two windows show
# one picture and share its blocks: a flooded hall, its arcade of arches standing in
# still water that mirrors it, a farther arcade dim through the openings. The arcade
# repeats every 96 px, on the blocks, so its blocks are shared along the hall.
WINDOWS = {"bg": {(c, r): (c * 256, r * 256) for c in range(2) for r in range(4)}}
WATER = 104   # the waterline, in lines of the window (the ground's edge is at 118)
SPRING = 48   # where the arches spring


def _hall(u, ly):
    """The hall above the water at u of an arcade bay (0..95) and line ly of the window."""
    if ly < 0:
        return 9
    r2 = (u - 48) ** 2 + (ly - SPRING) ** 2
    if 16 <= u < 80 and (ly >= SPRING or r2 < 32 * 32):
        # an opening: dark, deepening upwards, the far arcade standing in it
        fu = u % 48
        if ly >= 60 and (fu < 10 or fu >= 38 or (ly < 80 and (fu - 24) ** 2 + (ly - 80) ** 2 >= 14 * 14)):
            return 4 if fu not in (9, 38) and ly > 60 else 3
        return 1 if ly < 60 else 2
    if r2 < 35 * 35 and 13 <= u < 83 and ly < SPRING + 2:
        return 12 if u < 48 else 9   # the arch's voussoirs, lit from the left
    if u in (13, 14, 15) and ly >= SPRING:
        return 11      # the piers' lit edges
    if u in (80, 81) and ly >= SPRING:
        return 9
    row = ly // 8
    if ly % 8 == 7 or (u + (8 if row % 2 else 0)) % 16 == 15:
        return 9
    return 10


REFLECT = {1: 6, 2: 6, 3: 7, 4: 7, 5: 7, 8: 6, 9: 6, 10: 13, 11: 14, 12: 14}


def window(x, y):
    ly = y - 236 if y < 512 else y - 620
    if x >= 398 or ly >= 224:
        return 6 if ly >= WATER else 9   # never seen: flat water, flat wall
    if ly < WATER:
        return _hall(x % 96, ly)
    d = ly - WATER
    if d % 6 == 5 and (x // 4 + d // 6) % 4 == 0:
        return 15      # a glint along a ripple
    src = WATER - 1 - d
    if src < 0:
        return 6
    # the mirror, shaken a pixel either way along the ripples
    return REFLECT.get(_hall((x + (1 if d % 6 < 3 else -1)) % 96, src), 7) if d % 6 else 7
