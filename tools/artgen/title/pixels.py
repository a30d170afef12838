"""Small pixel-art kit of the title generators: indexed canvases, crisp shapes tested at
pixel centres, ramp shading with a light from the upper left, one-pixel outlines, a 5x7
letter grid, cell statistics and indexed PNG writing (zlib + struct only).

A canvas is a list of rows of palette indices; 0 is transparent."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

LEVELS = (0, 52, 87, 116, 144, 172, 206, 255)


def canvas(w, h, fill=0):
    return [[fill] * w for _ in range(h)]


def snap(rgb):
    """The machine colour nearest to an RGB triple."""
    return tuple(min(LEVELS, key=lambda l: abs(l - c)) for c in rgb)


# ------------------------------------------------------------------ shapes


def fill_shape(img, inside, colour_at, box=None):
    """Sets every pixel whose centre satisfies inside(x, y) to colour_at(x, y)."""
    h, w = len(img), len(img[0])
    x0, y0, x1, y1 = box if box else (0, 0, w, h)
    for y in range(max(0, y0), min(h, y1)):
        for x in range(max(0, x0), min(w, x1)):
            if inside(x + 0.5, y + 0.5):
                c = colour_at(x, y)
                if c is not None:
                    img[y][x] = c


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def capsule(ax, ay, bx, by, r):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= r * r

    return inside


def polygon(points):
    def inside(x, y):
        c = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        return c

    return inside


def shade_ellipse(cx, cy, rx, ry, ramp, bias=0.0):
    """Ramp colour from the normal of an ellipse dome lit from the upper left."""
    lx, ly, lz = -0.55, -0.65, 0.52

    def at(x, y):
        nx = (x + 0.5 - cx) / rx
        ny = (y + 0.5 - cy) / ry
        nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
        d = nx * lx + ny * ly + nz * lz + bias
        k = int((d + 0.35) / 1.35 * len(ramp))
        return ramp[max(0, min(len(ramp) - 1, k))]

    return at


# ------------------------------------------------------------------ clean-up


def outline(img, colour_of, keep_inner=False):
    """Gives every opaque pixel that touches transparency (4-neighbours) the outline
    colour of its own material, colour_of(index)."""
    h, w = len(img), len(img[0])
    out = [row[:] for row in img]
    for y in range(h):
        for x in range(w):
            c = img[y][x]
            if c == 0:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if nx < 0 or ny < 0 or nx >= w or ny >= h or img[ny][nx] == 0:
                    out[y][x] = colour_of(c)
                    break
    return out


def remove_orphans(img):
    """Clears opaque pixels without any opaque 4-neighbour."""
    h, w = len(img), len(img[0])
    for y in range(h):
        for x in range(w):
            if img[y][x] and all(
                not (0 <= x + dx < w and 0 <= y + dy < h) or img[y + dy][x + dx] == 0
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            ):
                img[y][x] = 0


def blit(dst, src, ox, oy, transparent=True):
    for y, row in enumerate(src):
        for x, c in enumerate(row):
            if (c or not transparent) and 0 <= oy + y < len(dst) and 0 <= ox + x < len(dst[0]):
                dst[oy + y][ox + x] = c


def stamp(img, grid, ox, oy, key):
    """Hand-authored detail: grid rows of characters, key maps a character to an index
    ('.' and ' ' leave the pixel alone)."""
    for y, row in enumerate(grid):
        for x, ch in enumerate(row):
            if ch in key:
                img[oy + y][ox + x] = key[ch]


# ------------------------------------------------------------------ letters

FONT5X7 = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    "-": [".....", ".....", ".....", ".###.", ".....", ".....", "....."],
    " ": ["....."] * 7,
}


def glyph_cell(ch, fg, shadow):
    """An 8x8 cell with a 5x7 letter and a one-pixel shadow below and to the right."""
    cell = canvas(8, 8)
    rows = FONT5X7[ch]
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                for dx, dy in ((1, 0), (0, 1), (1, 1)):
                    if cell[y + dy][x + 1 + dx] == 0:
                        cell[y + dy][x + 1 + dx] = shadow
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                cell[y][x + 1] = fg(y)
    return cell


# ------------------------------------------------------------------ cells and files


def cells(img):
    """The 8x8 cells of an image, left to right, top to bottom, as tuples."""
    out = []
    for cy in range(0, len(img), 8):
        for cx in range(0, len(img[0]), 8):
            out.append(tuple(tuple(img[cy + y][cx : cx + 8]) for y in range(8)))
    return out


def flips(cell):
    lr = tuple(tuple(reversed(r)) for r in cell)
    return [cell, lr, tuple(reversed(cell)), tuple(reversed(lr))]


def distinct_cells(img):
    """The image's distinct cells in first-use order, mirrored copies counted once."""
    seen, order = set(), []
    for c in cells(img):
        if not any(f in seen for f in flips(c)):
            seen.add(c)
            order.append(c)
    return order


def sheet_of(cell_list, per_row=16):
    """Cells laid out row by row, per_row to a row, padding the last row with empty
    cells."""
    rows = (len(cell_list) + per_row - 1) // per_row
    img = canvas(per_row * 8, rows * 8)
    for i, c in enumerate(cell_list):
        for y in range(8):
            img[(i // per_row) * 8 + y][(i % per_row) * 8 : (i % per_row) * 8 + 8] = list(c[y])
    return img


def write_png(path, img, colours):
    """An 8-bit indexed PNG with the given RGB palette (index 0 marked transparent)."""
    pngfile.write_indexed(path, img, colours, b"\x00")


def write_preview(path, img, colours, scale=3, backdrop=(30, 60, 120)):
    """A review picture at scale with a faint cell grid; transparency shows the backdrop."""
    h, w = len(img), len(img[0])
    rows = []
    for y in range(h * scale):
        row = []
        for x in range(w * scale):
            c = img[y // scale][x // scale]
            rgb = colours[c] if c else backdrop
            if scale > 1 and (x % (8 * scale) == 0 or y % (8 * scale) == 0):
                rgb = tuple((v * 3 + 128) // 4 for v in rgb)
            row.append(rgb)
        rows.append(row)
    pngfile.write_rgb(path, rows, level=6)
