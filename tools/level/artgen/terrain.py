"""Course building shared by the zone generators: a zone keeps its block kit and its
chunk table; an act is described as a course of chunk columns, each with a ground
surface (flat, ramp, special piece), and turned into layout rows. Chunks are made on
demand from painters and shared between acts by content."""

import levelkit as lk


class Zone:
    def __init__(self, name, blocks_limit, reserved_chunks=()):
        self.kit = lk.Kit(blocks_limit, name)
        self.chunks = {}    # chunk id -> Chunk
        self.by_key = {}    # painter key -> chunk id
        self.reserved = set(reserved_chunks)
        self.name = name

    def next_free(self, first_word):
        for k in range(1, 83):
            if k == 1 and first_word != (0, 0, 0, 0):
                continue  # chunk 1's first word stands for every empty layout cell
            if k not in self.chunks and k not in self.reserved:
                return k
        raise SystemExit(f"{self.name}: more than 82 chunks")

    def chunk(self, key, make, number=None):
        """The chunk id for a painter key; make() paints it on first use."""
        if key in self.by_key:
            return self.by_key[key]
        ch = make()
        if all(w == (0, 0, 0, 0) for w in ch.words):
            self.by_key[key] = 0
            return 0
        k = number if number is not None else self.next_free(ch.words[0])
        self.chunks[k] = ch
        self.by_key[key] = k
        return k


def ramp_surface(y0, y1, x0=64, x1=192):
    """Surface y (local) at x: flat y0, a ramp between x0 and x1, flat y1. The ramp
    steps the way the collision shapes of its gradient do: a rising ramp is one pixel up
    at its first column, a falling one a pixel down after each run."""
    dy = y1 - y0
    if dy == 0:
        return lambda x: y0
    run = (x1 - x0) // abs(dy)

    def s(x):
        if x < x0:
            return y0
        if x >= x1:
            return y1
        k = (x - x0) // run
        return y0 + min(k, dy) if dy > 0 else y0 - min(k + 1, -dy)
    return s


class Course:
    """Builds one act's foreground layout from columns. Each column is a list of
    (surface function in global y, decoration key) pieces or a special chunk."""

    def __init__(self, zone, width, height, terrain):
        self.zone = zone
        self.width = width
        self.height = height
        self.cells = [[0] * width for _ in range(height)]
        self.terrain = terrain   # terrain(zone, surface_local_fn, key, deco) -> chunk id
        self.col = 0
        self.y = None            # current ground level (global y)
        self.surface_at = {}     # global x of column centre -> surface y, for placement

    def _column(self, y0, y1, kind, deco=None):
        if self.col >= self.width:
            return
        if kind == "ramp":
            fn_key = ("ramp", y1 - y0)
            x0, x1 = 64, 192
        elif kind == "slope":
            fn_key = ("slope", y1 - y0)
            x0, x1 = 0, 256
        else:
            fn_key = ("flat",)
            x0, x1 = 64, 192
        for r in range(self.height):
            top = r * 256
            a, b = y0 - top, y1 - top
            if min(a, b) >= 256:
                continue  # whole chunk above ground
            if max(a, b) < 0:
                self.cells[r][self.col] = self.terrain(self.zone, lambda x: -1, ("fill",), None)
                continue
            surface = ramp_surface(a, b, x0, x1)
            key = (fn_key, a, b, deco if min(a, b) >= 0 else None)
            self.cells[r][self.col] = self.terrain(self.zone, surface, key,
                                                   deco if min(a, b) >= 0 else None)
        for x in range(0, 256, 16):
            self.surface_at[self.col * 256 + x] = ramp_surface(y0, y1, x0, x1)(x)
        self.col += 1
        self.y = y1

    def flat(self, n=1, decos=()):
        for i in range(n):
            d = decos[i % len(decos)] if decos else None
            self._column(self.y, self.y, "flat", d)
        return self

    def ramp(self, dy, decos=None):
        self._column(self.y, self.y + dy, "ramp", decos)
        return self

    def slope(self, dy, decos=None):
        self._column(self.y, self.y + dy, "slope", decos)
        return self

    def special(self, row_chunks, level_change=0, surface=None):
        """row_chunks: {layout row: layout byte}; other rows below: fill."""
        if self.col >= self.width:
            return self
        for r in range(self.height):
            if r in row_chunks:
                self.cells[r][self.col] = row_chunks[r]
            elif r * 256 == self.y and level_change == 0:
                # the ground surface is the top of this row: grass along its top edge
                self.cells[r][self.col] = self.terrain(self.zone, lambda x: 0, (("flat",), 0, 0, None), None)
            elif r * 256 > max(self.y, self.y + level_change):
                self.cells[r][self.col] = self.terrain(self.zone, lambda x: -1, ("fill",), None)
        for x in range(0, 256, 16):
            self.surface_at[self.col * 256 + x] = (surface(x) if surface else self.y)
        self.col += 1
        self.y += level_change
        return self

    def fill_rest(self):
        while self.col < self.width:
            self.flat()
        return self
