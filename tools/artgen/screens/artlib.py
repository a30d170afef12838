"""Shared helpers of the front-end art generators: indexed images, crisp signed-distance
shapes, shading into colour ramps, outlines, cell cutting with flip reuse, PNG writing
(zlib + struct only) and contact sheets for review.

Images are lists of rows of palette indices (0 = transparent). Colours are the machine's
nine-bit colour words (0000BBB0GGG0RRR0)."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

LEVELS = (0, 52, 87, 116, 144, 172, 206, 255)


def word_rgb(word):
    """The picture colour of a colour word."""
    return (LEVELS[(word >> 1) & 7], LEVELS[(word >> 5) & 7], LEVELS[(word >> 9) & 7])


def new_image(w, h, fill=0):
    return [[fill] * w for _ in range(h)]


# ---------------------------------------------------------------- PNG writing


def write_indexed_png(path, image, colours, transparent0=True):
    """Writes an 8-bit indexed PNG; colours is a list of RGB triples (up to 256)."""
    pngfile.write_indexed(path, image, colours, b"\x00" if transparent0 else None)


def write_rgb_png(path, rows):
    """rows: list of lists of RGB triples."""
    pngfile.write_rgb(path, rows)


def line_colours(words):
    """16 colour words of one palette line as RGB triples."""
    return [word_rgb(w) for w in words]


def contact_sheet(path, image, words, scale=3, grid=8, backdrop=(40, 40, 48), grid_rgb=(90, 90, 110)):
    """A review picture: the image at scale with a cell grid over a neutral backdrop.
    words: the 16 colour words the image's indices refer to."""
    h = len(image)
    w = len(image[0])
    rows = []
    for y in range(h * scale):
        row = []
        for x in range(w * scale):
            px, py = x // scale, y // scale
            if grid and (x % (grid * scale) == 0 or y % (grid * scale) == 0):
                row.append(grid_rgb)
                continue
            i = image[py][px]
            row.append(backdrop if i == 0 else word_rgb(words[i]))
        rows.append(row)
    write_rgb_png(path, rows)


# ---------------------------------------------------------------- shapes


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_box(px, py, cx, cy, hw, hh, round_r=0.0):
    qx = abs(px - cx) - hw + round_r
    qy = abs(py - cy) - hh + round_r
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - round_r


def sd_segment(px, py, ax, ay, bx, by, r):
    """Capsule from a to b of radius r."""
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def sd_polygon(px, py, pts):
    """Signed distance to a simple polygon (negative inside)."""
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        l2 = dx * dx + dy * dy
        t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
        d = min(d, math.hypot(px - ax - t * dx, py - ay - t * dy))
        if (ay > py) != (by > py):
            xi = ax + (py - ay) * (bx - ax) / (by - ay)
            if px < xi:
                inside = not inside
    return -d if inside else d


def sd_ellipse_approx(px, py, cx, cy, rx, ry):
    """Cheap ellipse distance: exact on the axes, close enough for crisp filling."""
    k = math.hypot((px - cx) / rx, (py - cy) / ry)
    return (k - 1.0) * min(rx, ry)


def gradient(f, x, y, e=0.5):
    gx = f(x + e, y) - f(x - e, y)
    gy = f(x, y + e) - f(x, y - e)
    l = math.hypot(gx, gy) or 1.0
    return gx / l, gy / l


# Light from the upper left, slightly towards the viewer.
LIGHT = (-0.55, -0.65, 0.52)


def dome_shade(d, r, nx, ny):
    """Brightness 0..1 of a rounded surface: d is the (negative) distance inside, r the
    depth at which the surface turns flat, (nx, ny) the outward edge normal."""
    t = max(0.0, min(1.0, -d / r))
    z = math.sqrt(max(0.0, 1.0 - (1.0 - t) ** 2))
    s = math.sqrt(1.0 - z * z)
    n = (nx * s, ny * s, z)
    return max(0.0, n[0] * LIGHT[0] + n[1] * LIGHT[1] + n[2] * LIGHT[2])


def quantise(v, ramp, bias=0.0):
    """v in 0..1 to one of the ramp's colours (dark first)."""
    i = int((v + bias) * len(ramp))
    return ramp[max(0, min(len(ramp) - 1, i))]


BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def outline(image, dark_of, only=None):
    """Every opaque pixel touching transparency (4-neighbours) takes the darkest shade of
    its own material: dark_of maps an index to its material's darkest index."""
    h = len(image)
    w = len(image[0])
    src = [row[:] for row in image]
    for y in range(h):
        for x in range(w):
            c = src[y][x]
            if c == 0 or (only is not None and c not in only):
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if nx < 0 or ny < 0 or nx >= w or ny >= h or src[ny][nx] == 0:
                    image[y][x] = dark_of(c)
                    break


def remove_orphans(image):
    """Clears opaque pixels with no opaque 4-neighbour."""
    h = len(image)
    w = len(image[0])
    src = [row[:] for row in image]
    for y in range(h):
        for x in range(w):
            if src[y][x] == 0:
                continue
            alone = True
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and src[ny][nx] != 0:
                    alone = False
            if alone:
                image[y][x] = 0


def stamp(image, x0, y0, grid, key):
    """Stamps a hand-drawn text grid: key maps characters to indices ('.' = leave)."""
    for dy, line in enumerate(grid):
        for dx, ch in enumerate(line):
            if ch in key:
                y, x = y0 + dy, x0 + dx
                if 0 <= y < len(image) and 0 <= x < len(image[0]):
                    image[y][x] = key[ch]


def blit(dst, src, x0, y0):
    for y, row in enumerate(src):
        for x, c in enumerate(row):
            if c and 0 <= y0 + y < len(dst) and 0 <= x0 + x < len(dst[0]):
                dst[y0 + y][x0 + x] = c


# ---------------------------------------------------------------- cells


def cell_at(image, cx, cy):
    return tuple(tuple(image[cy * 8 + y][cx * 8 : cx * 8 + 8]) for y in range(8))


def flip_cell(cell, hflip, vflip):
    rows = list(cell)
    if vflip:
        rows = rows[::-1]
    if hflip:
        rows = [tuple(reversed(r)) for r in rows]
    return tuple(rows)


BLANK = tuple(tuple([0] * 8) for _ in range(8))


class CellSet:
    """Patterns in order of first use; lookup reuses a pattern under any flip."""

    def __init__(self, flips=True):
        self.cells = []
        self.index = {}
        self.flips = flips

    def add_raw(self, cell):
        self.index.setdefault(cell, (len(self.cells), 0, 0))
        self.cells.append(cell)
        return len(self.cells) - 1

    def find(self, cell):
        """(pattern, hflip, vflip) of an existing pattern that shows this cell, or None."""
        if cell in self.index:
            return self.index[cell]
        if self.flips:
            for hf, vf in ((1, 0), (0, 1), (1, 1)):
                f = flip_cell(cell, hf, vf)
                if f in self.index:
                    p, _, _ = self.index[f]
                    return (p, hf, vf)
        return None

    def get(self, cell):
        found = self.find(cell)
        if found is not None:
            return found
        return (self.add_raw(cell), 0, 0)


def name_word(pattern, hflip=0, vflip=0, line=0, priority=0):
    return (priority << 15) | (line << 13) | (vflip << 12) | (hflip << 11) | pattern


def cut_map(image, cells, base, line=0, priority=0, blank_word=None):
    """Cuts an image (whole cells) into name-table words against a CellSet whose
    pattern k sits at pattern number base + k. blank_word, when given, is used for
    empty cells instead of looking them up."""
    words = []
    for cy in range(len(image) // 8):
        for cx in range(len(image[0]) // 8):
            c = cell_at(image, cx, cy)
            if c == BLANK and blank_word is not None:
                words.append(blank_word)
                continue
            p, hf, vf = cells.get(c)
            words.append(name_word(base + p, hf, vf, line, priority))
    return words


def sheet(cells, per_row=16):
    """Patterns laid out left to right, top to bottom, as one indexed image."""
    n = len(cells)
    rows = (n + per_row - 1) // per_row
    img = new_image(per_row * 8, rows * 8)
    for k, c in enumerate(cells):
        x0, y0 = (k % per_row) * 8, (k // per_row) * 8
        for y in range(8):
            for x in range(8):
                img[y0 + y][x0 + x] = c[y][x]
    return img


def render_map(words, w, h, cells, base):
    """Rebuilds a picture from name-table words (for checking the cut)."""
    img = new_image(w * 8, h * 8)
    for i, word in enumerate(words):
        p = (word & 0x7FF) - base
        c = BLANK if p < 0 or p >= len(cells) else cells[p]
        c = flip_cell(c, (word >> 11) & 1, (word >> 12) & 1)
        cx, cy = i % w, i // w
        for y in range(8):
            for x in range(8):
                img[cy * 8 + y][cx * 8 + x] = c[y][x]
    return img


def sheet_exact(cells, limit):
    """A pattern sheet whose cells are exactly the patterns, padded with blank patterns
    only as far as a whole last row needs and the limit allows (the content tools read
    every cell of the sheet as one pattern)."""
    n = len(cells)
    for per_row in range(16, 7, -1):
        padded = -(-n // per_row) * per_row
        if padded <= limit:
            return sheet(list(cells) + [BLANK] * (padded - n), per_row)
    return sheet(cells, n)


def reflow(cells, per_row):
    """Cells laid out one after another, per_row to a row (the count must fill the rows):
    a plane map cut from this picture is the cells' words in sequence."""
    assert len(cells) % per_row == 0, (len(cells), per_row)
    return sheet(cells, per_row)


def cells_of(image):
    """Every cell of an image, row by row."""
    return [cell_at(image, cx, cy) for cy in range(len(image) // 8) for cx in range(len(image[0]) // 8)]
