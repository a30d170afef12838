"""Zone 5, the foundry: riveted steel, conveyor frames and furnace glow. The ground's
edge is a conveyor belt over its rollers above a band of hazard stripes; below it riveted
plates with vents onto the furnace behind. Crucibles, pipes, ingots, gears and drums
stand about on the floors. Acts 0 and 1 show only the dark backdrop colour; the arena
(act 2) shows the far wall of the hall in dim corrugated sheet with its lamps."""

import math

import levelkit as lk
import zone_course as zc
import zone_materials as zm

BLOCKS = 602
BACKGROUNDS = {"bg0": (30, 2), "bg1": (60, 6)}
SHAFT_GRATE = 448     # act 1: where the shaft's fall lands, under the roof
ARENA_FLOOR = 1472    # act 2's floor, 48 px above the bottom of its fixed view
ARENA_X = 8192        # act 2's columns start here
# Each act: (layout width, height in chunks, the ground's first level, the course's steps;
# see zone_course).
ACTS = {
    # The casting floor: out along the conveyors, over a quench gap and down the long
    # chute to the pit floor, where a deck splits the way; over a grate, then up the
    # stack by steep ramps, catwalks and steps to the high gantry and its gap, and down
    # the last chute to the end.
    0: (36, 8, 1184, [
        ("f", 4, None, "crucible", None, "pipes"),
        ("r", 64), ("f", 1, "ingots"), ("h", 96, 176), ("f", 1),
        ("s", 128), ("s", 128), ("f", 1), ("c", 96), ("d", 3, 96, 32), ("r", -96),
        ("f", 1, "gear"), ("pg", 1, 0, 80, 176), ("f", 1),
        ("q", -64), ("q", -64), ("p", 2, 72, 32, 224),
        ("r", -128), ("c", -64), ("s", -128), ("f", 1, "drums"), ("q", -64), ("r", -128),
        ("f", 1, "crucible"), ("h", 64, 224), ("f", 1), ("s", 128), ("s", 128),
        ("f", 1, "ingots"), ("f", 1)]),
    # The hot shaft: up from the furnace floor by steps and catwalks to the shaft's rim;
    # down the shaft, which comes back in under the roof, onto a grate; then the long
    # run down over the roof and its decks. Its far end (columns 32-39, row 5) is act 2,
    # the arena: a floor with two catwalks that act 1 never shows.
    1: (40, 8, 1888, [
        ("f", 4, None, "drums", None, "pipes"),
        ("r", -64), ("f", 1), ("c", -64), ("f", 1, "ingots"), ("q", -64), ("p", 2, 72, 32, 224),
        ("r", -64), ("f", 1, "gear"), ("s", -128), ("f", 1),
        ("shaft", SHAFT_GRATE),
        ("f", 3, None, "crucible", None), ("s", 128), ("s", 128), ("f", 1), ("d", 2, 80, 32), ("r", 128),
        ("f", 1, "drums"), ("c", 64), ("s", 128), ("s", 128), ("f", 1, "pipes"), ("r", 128), ("f", 1),
        ("y", ARENA_FLOOR), ("f", 2, None, "pipes"), ("p", 1, 64, 64, 192), ("f", 1, "crucible"),
        ("p", 1, 64, 64, 192), ("f", 1, "gear"), ("f", 2, None, "drums")]),
}


class Act(zc.Act):
    """The course builder, remembering which step made each column (the rings follow
    the steps)."""

    def run(self, steps):
        self.steps = []
        for step in steps:
            first = len(self.columns)
            getattr(self, "_step_" + step[0])(*step[1:])
            self.steps.extend([(step, i) for i in range(len(self.columns) - first)])
        return super().run(())   # the columns are made: pad the layout and cut them

    def _step_shaft(self, grate):
        """A shaft one column wide, open from the floor's edge to the layout's bottom; in
        an act that wraps, the fall comes back in at the top onto a grate at y grate,
        where the ground goes on."""
        self._platforms(1, self.y - grate, 0, 256, False)
        self.y = grate


# ------------------------------------------------------------------ rings

def _column_rings(act, c, step, i):
    """The rings of one column, by the step that made it (i: the column's place in it)."""
    kind, x0 = step[0], c * 256
    ground = act.surface_at
    out = []
    if kind == "f" and c % 2 == 0:
        out.append(zc.ring_row(x0 + 96, ground(x0 + 96) - 24, 5))
    elif kind in ("r", "s", "q"):
        # single rings along the slope, where the hero runs or rolls
        out += [zc.ring_row(x0 + u, ground(x0 + u) - 24, 1, tracked=False) for u in (48, 128, 208)]
    elif kind == "h":
        # an arc from edge to edge shows the jump
        a, b = step[1], step[2]
        out += zc.ring_arc(x0 + a - 24, ground(x0) - 40, 7, (b - a + 48) // 6)
    elif kind == "c":
        out.append(zc.ring_row(x0 + 160, ground(x0 + 160) - 24, 3))
    elif kind == "p":
        rise, a, b = step[2], step[3], step[4]
        out.append(zc.ring_row(x0 + a + 32, ground(x0) - rise - 24, 5))   # the upper way's reward
        if i == 0:
            out.append(zc.ring_row(x0 + a + 64, ground(x0) - 24, 3))
    elif kind == "pg":
        top = act.floor_at(x0 + (step[3] + step[4]) // 2)
        out.append(zc.ring_row(x0 + step[3] + 16, top - 24, 4))
    elif kind == "shaft":
        # rings lead down over the rim, more wait on the grate the fall comes back onto
        out.append(zc.ring_row(x0 + 40, ground(x0 - 1) + 8, 7, 5))
        out.append(zc.ring_row(x0 + 80, act.floor_at(x0 + 128) - 24, 5))
    elif kind == "d":
        if i == 0:
            out.append(zc.ring_row(x0 + 64, act.floor_at(x0 + 64) - 24, 7))       # on the deck
        else:
            out.append(zc.ring_row(x0 + 32, ground(x0 + 32) - 24, 7, 1))         # under it
    return out


def _rings(act, first, last):
    objs = []
    for c in range(first, min(last, len(act.steps))):
        objs += _column_rings(act, c, *act.steps[c])
    return objs


def rings(number, act):
    """Each act's rings: rows along the ground, arcs over the gaps, rows on the upper
    ways and a line down the shaft."""
    return _rings(act, 0, ARENA_X // 256 if number == 1 else act.width)


def extra_lists(number, act):
    """Act 2's list: the arena at the far end of act 1's level."""
    if number != 1:
        return {}
    return {"act2": _rings(act, ARENA_X // 256, act.width)}


# ------------------------------------------------------------------ decorations
# Drawn in line 3 (indices 48..63), its own colours: 1 outline, 2 iron shadow, 3 iron,
# 4 iron light, 5 iron highlight, 6 rust dark, 7 rust, 8 brass, 9 brass light,
# 10 molten dark, 11 molten, 12 molten bright, 13 white heat, 14 hazard yellow, 15 soot.
LINE3 = [(0, 0, 0), (1, 0, 0), (2, 1, 1), (3, 3, 3), (4, 4, 4), (6, 6, 5), (3, 1, 0), (5, 2, 1),
         (6, 4, 1), (7, 6, 3), (5, 1, 0), (7, 3, 0), (7, 6, 1), (7, 7, 5), (6, 5, 0), (1, 1, 1)]
IRON = (2, 3, 4, 5)      # shadow to highlight
BRASS = (6, 7, 8, 9)
RUST = (6, 6, 7, 8)


def shade(ramp, lit):
    """One of a material's four colours for a lighting value 0..255 (light from the upper left)."""
    return ramp[min(3, max(0, lit * 4 // 256))]


class Canvas:
    """A decoration's pixels at target size: colour 0 clear, 1..15 of line 3."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, inside, colour):
        """Every pixel whose centre is inside: colour(x, y) (x, y measured at the centre)."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.put(x, y, colour(x + 0.5, y + 0.5))

    def outline(self):
        """Every opaque pixel next to a clear one (or the edge) takes the outline colour."""
        def clear(x, y):
            return not (0 <= x < self.w and 0 <= y < self.h) or self.px[y][x] == 0
        edge = [(x, y) for y in range(self.h) for x in range(self.w) if self.px[y][x]
                and any(clear(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in edge:
            self.px[y][x] = 1
        return self

    def stamp(self):
        """As DECOS holds it: rows of characters and the key from character to index."""
        chars = ".123456789abcdef"
        rows = ["".join(chars[c] for c in row) for row in self.px]
        return rows, {chars[c]: 48 + c for c in range(1, 16)}


def cylinder_light(x, x0, x1):
    """Lighting across an upright cylinder from x0 to x1: brightest a third of the way in."""
    u = (x - x0) / (x1 - x0)
    return int(255 * max(0.0, 1.0 - abs(u - 0.33) * 1.7))


def crucible():
    """A ladle of molten metal on its trestle: an iron bucket, the melt's glowing top."""
    c = Canvas(40, 42)
    # the trestle's legs and foot plates
    c.fill(lambda x, y: y >= 30 and (4 <= x < 8 or 32 <= x < 36), lambda x, y: 3)
    c.fill(lambda x, y: y >= 39 and (1 <= x < 11 or 29 <= x < 39), lambda x, y: 2)
    # the bucket: a trapezoid narrowing downwards
    def bucket(x, y):
        return 10 <= y < 36 and abs(x - 20) < 18 - (y - 10) * 5 / 26
    c.fill(bucket, lambda x, y: shade(IRON, cylinder_light(x, 2 + (y - 10) * 5 / 26, 38 - (y - 10) * 5 / 26)))
    # two bands of rivets
    for y in (16, 28):
        c.fill(lambda x, yy, y=y: y <= yy < y + 2 and bucket(x, yy), lambda x, yy: 2)
        for x in range(8, 33, 6):
            if bucket(x, y - 1):
                c.put(x, y - 1, 5)
    # the rim and the melt inside it, glowing hotter toward its middle
    c.fill(lambda x, y: 7 <= y < 11 and abs(x - 20) < 19, lambda x, y: 4 if y < 9 else 2)
    c.fill(lambda x, y: 3 <= y < 8 and ((x - 20) / 16) ** 2 + ((y - 7.5) / 4.5) ** 2 < 1,
           lambda x, y: (13, 12, 11, 10)[min(3, int(abs(x - 20) / 4.5))])
    # the pivots on which it tips
    c.fill(lambda x, y: (x - 4.5) ** 2 + (y - 22) ** 2 < 9 or (x - 35.5) ** 2 + (y - 22) ** 2 < 9,
           lambda x, y: 8 if x + y < 26 or 35 < x and y < 22 else 7)
    return c.outline().stamp()


def pipes():
    """Three upright pipes of different heights with flanges, one with a brass valve wheel."""
    c = Canvas(38, 64)
    for x0, w, top in ((1, 10, 14), (13, 12, 0), (27, 10, 24)):
        c.fill(lambda x, y, x0=x0, w=w, top=top: x0 <= x < x0 + w and y >= top,
               lambda x, y, x0=x0, w=w: shade(IRON, cylinder_light(x, x0, x0 + w)))
        for fy in (top, top + 18, 60):
            c.fill(lambda x, y, x0=x0, w=w, fy=fy: x0 - 1 <= x < x0 + w + 1 and fy <= y < fy + 3,
                   lambda x, y, x0=x0, w=w: shade(RUST, cylinder_light(x, x0 - 1, x0 + w + 1)))
    # the valve wheel on the middle pipe: a ring with four spokes
    cx, cy = 19, 36

    def wheel(x, y):
        r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
        return 5.5 <= r < 8 or (r < 8 and (abs(x - cx) < 1 or abs(y - cy) < 1))
    c.fill(wheel, lambda x, y: 9 if (x - cx) + (y - cy) < -2 else 8)
    return c.outline().stamp()


def ingots():
    """Cast bars stacked three, two, one; each a trapezoid, lit on its top face."""
    c = Canvas(48, 24)
    # the shadow between the bars, under the stack's outline
    c.fill(lambda x, y: (y >= 16 and 1 <= x < 47) or (8 <= y < 16 and 9 <= x < 39) or 17 <= x < 31,
           lambda x, y: 6)
    for row, n in enumerate((3, 2, 1)):
        for i in range(n):
            x0 = 1 + i * 16 + row * 8
            y0 = 16 - row * 8

            def bar(x, y, x0=x0, y0=y0):
                d = (y - y0) / 8
                return y0 <= y < y0 + 8 and x0 + 2 - 2 * d <= x < x0 + 14 + 2 * d
            c.fill(bar, lambda x, y, x0=x0, y0=y0: 9 if y < y0 + 2 else (8 if x < x0 + 9 else 7))
    return c.outline().stamp()


def gear():
    """A spare cog wheel stood in a cradle: twelve teeth, a hub, light from the upper left."""
    import math
    c = Canvas(44, 48)
    cx, cy = 22, 22

    def cog(x, y):
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(y - cy, x - cx)
        tooth = math.cos(a * 12) > 0.2
        return (r < 17 or (tooth and r < 21)) and r >= 4

    def lit(x, y):
        r = math.hypot(x - cx, y - cy) or 1
        nx, ny = (x - cx) / r, (y - cy) / r
        face = 9 <= r < 14   # the web between rim and hub, set back
        v = 150 - int(60 * (nx + ny)) - (50 if face else 0)
        return shade(IRON, v)
    c.fill(cog, lit)
    for a in range(0, 360, 60):
        x = cx + 11.5 * math.cos(math.radians(a))
        y = cy + 11.5 * math.sin(math.radians(a))
        c.fill(lambda px, py, x=x, y=y: (px - x) ** 2 + (py - y) ** 2 < 4, lambda px, py: 15)
    c.fill(lambda x, y: math.hypot(x - cx, y - cy) < 3, lambda x, y: 15)
    # the cradle
    c.fill(lambda x, y: y >= 39 and abs(x - 22) < 9 + (y - 39) * 0.7,
           lambda x, y: 14 if (x + y) % 8 < 4 else 15)
    return c.outline().stamp()


def drums():
    """Two oil drums, ribbed, with a hazard band."""
    c = Canvas(42, 30)
    for x0 in (1, 22):
        def body(x, y, x0=x0):
            return x0 <= x < x0 + 19 and 1 <= y
        c.fill(body, lambda x, y, x0=x0: 14 if 12 <= y < 18 and (x + y) % 6 < 3 else
               (15 if 12 <= y < 18 else shade(RUST, cylinder_light(x, x0, x0 + 19))))
        for ry in (6, 23):
            c.fill(lambda x, y, x0=x0, ry=ry: body(x, y) and ry <= y < ry + 1, lambda x, y: 6)
        c.fill(lambda x, y, x0=x0: body(x, y) and y < 3, lambda x, y, x0=x0: 9 if x < x0 + 8 else 8)
    return c.outline().stamp()


DECOS = {"crucible": crucible(), "pipes": pipes(), "ingots": ingots(), "gear": gear(), "drums": drums()}


# Line 1: 1 outline, 2 steel shade, 3 steel, 4 steel light, 5 highlight, 7 rivet,
# 8 hazard yellow, 9 furnace orange, 10 white heat, 11 furnace red, 14 rust.
LINE1 = [(0, 0, 0), (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 5), (6, 6, 6), None, (5, 5, 5),
         (6, 5, 0), (7, 3, 0), (7, 6, 2), (4, 1, 0), None, None, (3, 2, 1), None]
# Line 2, the backdrop: 0 the backdrop colour (all that acts 0 and 1 show), 1..7 the
# furnace glow, 8 the far wall's beams, 9 and 10 its sheet, 12 a lamp, 13 the
# sheet's folds, 14 the lamps' light on it.
LINE2 = [(1, 0, 0), (1, 0, 0), (1, 1, 0), (2, 1, 0), (3, 1, 0), (4, 1, 0), (4, 2, 0), (5, 2, 0),
         (1, 1, 1), (2, 2, 2), (2, 2, 2), (3, 2, 2), (4, 2, 0), (1, 1, 1), (3, 2, 2), (4, 3, 3)]

# Acts 1 and 2: the furnaces run hotter, the steel takes their red.
LINE1_HOT = [(0, 0, 0), (1, 0, 0), (2, 1, 1), (3, 2, 2), (4, 3, 3), (6, 5, 4), None, (5, 4, 4),
             (6, 4, 0), (7, 2, 0), (7, 5, 1), (5, 0, 0), None, None, (4, 2, 1), None]
LINE2_HOT = [(1, 0, 0), (2, 0, 0), (2, 1, 0), (3, 1, 0), (4, 1, 0), (5, 1, 0), (5, 2, 0), (6, 3, 0),
             (1, 0, 0), (2, 1, 1), (2, 1, 1), (3, 1, 1), (4, 2, 0), (2, 1, 0), (3, 2, 1), (4, 3, 2)]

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
    if d < len(BELT) + 4:
        return 8 if ((x + d) >> 2) & 1 else 1   # the hazard stripes along the frame
    e = zm.edge_light(view, x, y, 4, 2)
    return e if e else plates(x, y)


def backdrop(x, y, variant, old):
    """The far wall of the hall in corrugated sheet: beams where the plain wall has its
    seams, a lamp for each rivet, the sheet's folds a shade darker; the glow below is kept."""
    c = old & 15
    if c in (9, 10):
        r = x & 7
        return 13 if r in (0, 1) else c
    if c == 8:
        return 8
    if c == 11:
        return 12
    return c


# ------------------------------------------------------------ the painted window
# The arena's camera starts at (8313, 1296) and its background never moves: that one
# window of act 1's layout is painted as the hall's far wall. Corrugated sheet between
# riveted beams, a girder across the top with lamps hung from it, each casting a cone
# of light, and low in the middle a furnace's mouth glowing through the dark.
WX, WY = 8313, 1296
WINDOWS = {"bg1": {(c, 5): (c * 256, 1280) for c in range(32, 35)}}
BEAMS = (40, 200, 360)
LAMPS = (120, 280)
MOUTH = (200, 226, 50)   # the furnace mouth: its centre x, its foot, its half width


def _glow(lx, ly):
    """The furnace's light on the wall about its mouth: 0 (none) .. 3."""
    cx, foot, half = MOUTH
    r = math.isqrt((lx - cx) ** 2 + (foot - ly) ** 2 * 2)
    return max(0, 3 - max(0, r - half - 10) // 18)


def window(x, y):
    lx, ly = x - WX, y - WY
    if ly >= 208:
        return 2      # the floor far off in the dark
    cx, foot, half = MOUTH
    u, v = lx - cx, foot - ly
    if abs(u) < half and (v < 60 or u * u + (v - 60) ** 2 < half * half):
        # the mouth: the fire white-hot deep inside, red at its rim
        r = math.isqrt(u * u + (v - 10) ** 2 * 2)
        return 7 - min(3, r // 22)
    if abs(u) < half + 6 and (v < 60 or u * u + (v - 60) ** 2 < (half + 6) ** 2):
        return 8      # the mouth's iron rim
    for b in BEAMS:
        if b - 10 <= lx < b + 10:
            if lx in (b - 10, b + 9):
                return 8
            if lx in (b - 9, b + 8):
                return 11 if lx < b else 13   # the flanges' edges
            if ly % 32 == 16 and lx in (b - 7, b + 6):
                return 12                       # a rivet catching the light
            return 9 if lx < b - 6 or lx > b + 5 else 13
    if 24 <= ly < 40:
        # the girder across the hall
        if ly in (24, 39):
            return 8
        if ly == 25:
            return 11
        return 12 if ly == 31 and lx % 16 == 0 else 9
    for m in LAMPS:
        if lx == m and 40 <= ly < 70:
            return 8          # the lamp's chain
        w = (ly - 70) + 4
        if 70 <= ly < 78 and abs(lx - m) < w:
            return 12 if ly == 77 and abs(lx - m) < 3 else 8    # the shade, its bulb
        if 78 <= ly and abs(lx - m) < (ly - 70) * 2 // 3 + 3 and lk.BAYER4[y & 3][x & 3] < 8 - (ly - 78) // 16:
            return 14         # the lamp's cone of light on the wall
    g = _glow(lx, ly)
    if g and lk.BAYER4[y & 3][x & 3] < 4 * g:
        return 1 + g      # the fire's light on the sheet
    # the corrugated sheet, its folds every 8 px
    return 13 if x % 8 in (0, 1) else (10 if x % 8 in (3, 4) else 9)
