"""An act of zones 1-5 written as a course: a list of steps, each one or more chunk
columns wide, from the start on the left to the end on the right. A column has a ground
profile (the surface y at each of its 256 x, or no ground where it is a pit), platforms
above it and decorations standing on it; it is cut into the layout's chunk rows, and
every distinct piece becomes a terrain chunk, shared between acts by its content.

Steps (dy > 0 is down):
  ("f", n)                  n flat columns
  ("f", n, deco, ...)       flat, decorations by name: one per column, repeating
  ("r", dy)                 a ramp of dy over the column's middle 128 px
  ("s", dy)                 a slope of dy over the whole column
  ("q", dy)                 a steep ramp of dy over the middle 64 px
  ("c", dy)                 a cliff: the ground steps by dy at the column's middle
  ("w", n)                  n wall columns, solid from the layout's top to its bottom
  ("g", n)                  a pit n columns wide: no ground at all
  ("h", x0, x1)             a gap from x0 to x1 in a flat column
  ("p", n, rise, x0, x1)    flat columns with a platform rise px above the ground
                            from x0 to x1 in each (stood on from above, jumped through)
  ("pg", n, rise, x0, x1)   the same platforms over a pit
  ("d", n, rise, thick)     flat columns under a solid deck rise px above the ground,
                            thick px deep: a second, upper floor over the lower one
  ("y", y)                  sets the ground level for the next step (after a pit)

Ground levels are kept on the 16-pixel block grid where decorations stand (a flat
column's surface must be a multiple of 16 there)."""

import levelkit as lk
import meadow
import terrain

NO_GROUND = 1 << 20


def ramp(y0, dy, x0, x1):
    """Surface at x of a ramp from y0 by dy between x0 and x1, stepping the way the
    collision shapes of its gradient do."""
    return terrain.ramp_surface(y0, y0 + dy, x0, x1)


class Column:
    def __init__(self, surface, platforms=(), decos=(), wall=False):
        self.surface = surface          # x -> global y of the ground top, NO_GROUND in a pit
        self.platforms = tuple(platforms)  # (x0, x1, global top, thickness, solid_all)
        self.decos = tuple(decos)       # (name, x) standing on the ground at x
        self.wall = wall


class Act:
    def __init__(self, zone, style, look, width, height, start_y, fixed_fill=None):
        self.zone = zone
        self.style = style
        self.look = look
        self.width = width
        self.height = height
        self.cells = [[0] * width for _ in range(height)]
        self.columns = []
        self.y = start_y
        self.fixed_fill = fixed_fill

    # --------------------------------------------------------------- the steps

    def run(self, steps):
        for step in steps:
            kind, args = step[0], step[1:]
            getattr(self, "_step_" + kind)(*args)
        while len(self.columns) < self.width:
            self._step_f(1)
        if len(self.columns) > self.width:
            raise SystemExit(f"{self.zone.name}: the course is {len(self.columns)} columns, "
                             f"the layout {self.width}")
        for c, col in enumerate(self.columns):
            self._cut(c, col)
        return self

    def _add(self, col):
        self.columns.append(col)

    def _step_f(self, n, *decos):
        for i in range(n):
            y = self.y
            d = ()
            if decos:
                name = decos[i % len(decos)]
                d = () if name is None else ((name, 128),)
            self._add(Column(lambda x, y=y: y, decos=d))

    def _slope(self, dy, x0, x1):
        self._add(Column(ramp(self.y, dy, x0, x1)))
        self.y += dy

    def _step_r(self, dy):
        self._slope(dy, 64, 192)

    def _step_s(self, dy):
        self._slope(dy, 0, 256)

    def _step_q(self, dy):
        self._slope(dy, 96, 160)

    def _step_c(self, dy):
        y = self.y
        self._add(Column(lambda x: y if x < 128 else y + dy))
        self.y += dy

    def _step_w(self, n):
        for _ in range(n):
            self._add(Column(lambda x: -NO_GROUND, wall=True))

    def _step_g(self, n):
        for _ in range(n):
            self._add(Column(lambda x: NO_GROUND))

    def _step_h(self, x0, x1):
        y = self.y
        self._add(Column(lambda x: NO_GROUND if x0 <= x < x1 else y))

    def _platforms(self, n, rise, x0, x1, ground):
        y = self.y
        for _ in range(n):
            surf = (lambda x: y) if ground else (lambda x: NO_GROUND)
            self._add(Column(surf, platforms=((x0, x1, y - rise, 16, False),)))

    def _step_p(self, n, rise, x0=0, x1=256):
        self._platforms(n, rise, x0, x1, True)

    def _step_pg(self, n, rise, x0=0, x1=256):
        self._platforms(n, rise, x0, x1, False)

    def _step_d(self, n, rise, thick=32):
        y = self.y
        for _ in range(n):
            self._add(Column(lambda x: y, platforms=((0, 256, y - rise, thick, True),)))

    def _step_y(self, y):
        self.y = y

    # ------------------------------------------------------- columns to chunks

    def surface_at(self, x):
        """The ground's top at global x (NO_GROUND over a pit)."""
        c = x // 256
        if not 0 <= c < len(self.columns):
            return NO_GROUND
        return self.columns[c].surface(x % 256)

    def floor_at(self, x, above=NO_GROUND):
        """The highest top (ground or platform) at global x at or below y `above`."""
        c = self.columns[x // 256]
        tops = [c.surface(x % 256)] + [p[2] for p in c.platforms if p[0] <= x % 256 < p[1]]
        tops = [t for t in tops if t <= above]
        return min(tops) if tops else NO_GROUND

    def _cut(self, c, col):
        surf = [col.surface(x) for x in range(256)]
        stamps = self._stamps(c, col, surf)
        for r in range(self.height):
            top = r * 256
            local = tuple(max(-1, min(256, s - top)) for s in surf)
            # a platform taller than the row is cut to the row and a margin beyond it
            # (what the art reads past the edges), so that alike rows share a chunk
            plats = tuple((x0, x1, max(t - top, -16), min(t + h - top, 272) - max(t - top, -16), full)
                          for (x0, x1, t, h, full) in col.platforms
                          if t - top < 256 and t + h - top > 0)
            deco = tuple(((x, y - top), v) for (x, y), v in stamps if 0 <= y - top < 256)
            if col.wall or (all(s < 0 for s in local) and not plats):
                self.cells[r][c] = self._fill()
            elif all(s >= 256 for s in local) and not plats and not deco:
                self.cells[r][c] = 0
            else:
                self.cells[r][c] = self._chunk(local, plats, deco)

    def _stamps(self, c, col, surf):
        """The decorations' pixels: global (x, y) -> palette index."""
        out = []
        for name, x in col.decos:
            rows, key = self.look.DECOS[name]
            w, h = len(rows[0]), len(rows)
            left = x - w // 2
            base = surf[min(255, max(0, x))]
            if base % 16 or any(surf[min(255, max(0, left + i))] != base for i in range(w)):
                raise SystemExit(f"{self.zone.name}: decoration {name} at column "
                                 f"{c} needs flat ground on the block grid")
            for j, row in enumerate(rows):
                for i, ch in enumerate(row):
                    if ch != ".":
                        out.append(((left + i, base - h + j), key[ch]))
        return tuple(out)

    def _fill(self):
        """Ground all through: zone 1 tiles it from its fixed full blocks (which the first
        zone's blocks collide through), the others paint it like any piece of ground."""
        fixed = self.fixed_fill
        if not fixed:
            return self._chunk(tuple([-1] * 256), (), ())

        def make():
            ch = lk.Chunk()
            for r in range(16):
                for c in range(16):
                    ch.words[r * 16 + c] = (fixed[(r % 2) * 2 + (c % 2)], 0, 0, lk.SOLID_ALL)
            return ch
        return self.zone.chunk((self.style.name, "fill"), make)

    def _chunk(self, local, plats, deco):
        zone, style = self.zone, self.style
        placed = dict(deco)
        marked = {(x // 16, y // 16) for (x, y) in placed}

        def make():
            def solid(x, y):
                xs = min(255, max(0, x))
                if y >= local[xs]:
                    return True
                return any(x0 <= xs < x1 and t <= y < t + h for (x0, x1, t, h, _) in plats)

            def solidity(bx, by, has):
                if not has:
                    return lk.SOLID_NONE
                for (x0, x1, t, h, full) in plats:
                    if not full and x0 <= bx * 16 < x1 and t <= by * 16 < t + h:
                        return lk.SOLID_TOP   # jumped up through, landed on from above
                return lk.SOLID_ALL

            def art(x, y, g):
                if not g.at(x, y):
                    return placed.get((x, y), 0)
                t = style.top(x, g.depth(x, y, 0, -1, 8))
                return t if t is not None else style.fill(x, y)

            def props(bx, by):
                return frozenset(["scenery"]) if (bx, by) in marked else frozenset()
            ch = lk.paint_terrain(zone.kit, meadow.shapes(), solid, art, solidity, props)
            for i, (bid, _, _, _) in enumerate(ch.words):
                if divmod(i, 16)[::-1] in marked and bid:
                    zone.keep.add(bid)
            return ch
        return zone.chunk((style.name, "course", local, plats, deco), make)


# ------------------------------------------------------------------ rings

def ring_row(x, y, count, spacing=0, tracked=True):
    """A row of count rings (1..7) from (x, y), each the spacing table's offset from the
    one before (0: 16 px to the right, 1: 24, 2: 32, 3: 16 down, 6: 16 right and down,
    9: 16 left and down, 12: 16 right and 8 down, ...)."""
    if not 1 <= count <= 7:
        raise SystemExit(f"a ring row holds 1 to 7 rings, not {count}")
    props = [("subtype", "int", (spacing << 4) | (count - 1))]
    if not tracked:
        props.append(("untracked", "bool", True))
    return {"type": "ring", "x": x, "y": y, "props": props}


def ring_arc(x, y, count=7, step=24, rise=(0, 10, 16, 18, 16, 10, 0)):
    """Single rings in an arc over (x, y): a jump's shape, left untracked."""
    return [ring_row(x + step * i, y - rise[i * len(rise) // count], 1, tracked=False)
            for i in range(count)]
