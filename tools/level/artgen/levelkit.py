"""Shared machinery of the level-art generators: indexed PNG output, the 9-bit colour
levels, the block kit (16x16 blocks interned with mirror-aware de-duplication), chunk
painting from pixel functions and the Tiled JSON files that the level tool reads.

Generators draw at the target resolution: every pixel value is a palette index
line * 16 + colour (colour 0 of a line is transparent), plus a solid flag that becomes
the block's drawn collision shape."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "artgen"))
import pngfile  # noqa: E402

LEVELS = (0, 52, 87, 116, 144, 172, 206, 255)  # the machine's eight levels per channel
BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def rgb(r, g, b):
    """A colour given as three 0..7 levels."""
    return (r, g, b)


def colour_word(c):
    r, g, b = c
    return (b << 9) | (g << 5) | (r << 1)


def write_png(path, width, height, pixels, palette, transparent=()):
    """Writes an 8-bit indexed PNG. pixels: bytes-like of width*height indices;
    palette: list of (r, g, b) 0..7 levels; transparent: indices with alpha 0."""
    rows = [bytes(pixels[y * width:(y + 1) * width]) for y in range(height)]
    colours = [(LEVELS[r], LEVELS[g], LEVELS[b]) for r, g, b in palette]
    alpha = bytes(0 if i in transparent else 255 for i in range(len(palette))) if transparent else None
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pngfile.write_indexed(path, rows, colours, alpha)


class Block:
    __slots__ = ("art", "solid", "props")

    def __init__(self, art, solid, props):
        self.art = art      # 256 palette indices, row-major
        self.solid = solid  # 256 0/1 values: the drawn collision shape
        self.props = props  # frozenset of property names: priority, scenery, art_differs


def _hflip(cells):
    return tuple(cells[y * 16 + 15 - x] for y in range(16) for x in range(16))


def _vflip(cells):
    return tuple(cells[(15 - y) * 16 + x] for y in range(16) for x in range(16))


class Kit:
    """The zone's block set. intern() returns (block id, hflip, vflip); a block that is
    a mirror image of a known one (art and shape together) reuses it."""

    def __init__(self, limit, name):
        self.limit = limit
        self.name = name
        self.blocks = [Block((0,) * 256, (0,) * 256, frozenset())]
        self.index = {self._key(self.blocks[0]): 0}
        self.fixed = {}  # block id -> Block placed at a fixed number

    @staticmethod
    def _key(b):
        return (b.art, b.solid, b.props)

    def intern(self, art, solid, props=frozenset()):
        art = tuple(art)
        solid = tuple(solid)
        if not any(art) and not any(solid):
            return (0, 0, 0)
        props = frozenset(props)
        for hf in (0, 1):
            for vf in (0, 1):
                a, s = art, solid
                if hf:
                    a, s = _hflip(a), _hflip(s)
                if vf:
                    a, s = _vflip(a), _vflip(s)
                k = (a, s, props)
                if k in self.index:
                    return (self.index[k], hf, vf)
        n = len(self.blocks)
        while n in self.fixed:
            self.blocks.append(self.fixed[n])
            n += 1
        if n >= self.limit:
            raise SystemExit(f"{self.name}: more than {self.limit} blocks")
        b = Block(art, solid, props)
        self.blocks.append(b)
        self.index[(art, solid, props)] = n
        return (n, 0, 0)

    def place(self, number, art, solid, props=frozenset()):
        """Puts a block at a fixed number (before interning reaches it)."""
        b = Block(tuple(art), tuple(solid), frozenset(props))
        self.fixed[number] = b
        return number

    def finish(self, count):
        """Pads the kit with blank blocks (and fixed ones) to exactly count blocks."""
        while len(self.blocks) < count:
            n = len(self.blocks)
            self.blocks.append(self.fixed.get(n, Block((0,) * 256, (0,) * 256, frozenset())))
        if len(self.blocks) > count:
            raise SystemExit(f"{self.name}: {len(self.blocks)} blocks, room for {count}")


SOLID_NONE, SOLID_TOP, SOLID_SIDES, SOLID_ALL = 0, 1, 2, 3


class Chunk:
    def __init__(self):
        # words: (block, hflip, vflip, solidity) for block row r, column c at r*16+c
        self.words = [(0, 0, 0, 0)] * 256


def paint_chunk(kit, pixel, solidity=None, props=None):
    """Builds a chunk from pixel(x, y) -> (index, solid) over local 0..255 coordinates.
    solidity(bx, by, block_has_shape) -> solidity bits (default: all where solid);
    props(bx, by) -> set of block properties."""
    ch = Chunk()
    for by in range(16):
        for bx in range(16):
            art = []
            sol = []
            for y in range(16):
                for x in range(16):
                    v, s = pixel(bx * 16 + x, by * 16 + y)
                    art.append(v)
                    sol.append(1 if s else 0)
            p = props(bx, by) if props else frozenset()
            bid, hf, vf = kit.intern(art, sol, p)
            has = any(sol)
            bits = solidity(bx, by, has) if solidity else (SOLID_ALL if has else SOLID_NONE)
            ch.words[by * 16 + bx] = (bid, hf, vf, bits if bid else 0)
    return ch


# ----------------------------------------------------------------------------------
# Tiled files (the 1.8 editor's JSON forms)

TILED = {"tiledversion": "1.8.2", "version": "1.8"}
FLIP_H, FLIP_V = 0x80000000, 0x40000000
ALT_GID = 91  # after the 90 places of the chunk tileset (10 x 9, chunks 1..82 used)


def _dump(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def write_tileset(path, name, image, image_w, image_h, tile_w, tile_h, tiles=None):
    cols = image_w // tile_w
    ts = {
        "columns": cols, "image": image, "imageheight": image_h, "imagewidth": image_w,
        "margin": 0, "name": name, "spacing": 0,
        "tilecount": cols * (image_h // tile_h), "tileheight": tile_h, "tilewidth": tile_w,
        "type": "tileset", **TILED,
    }
    if tiles:
        ts["tiles"] = tiles
    _dump(path, ts)


def tile_layer(lid, name, w, h, data):
    return {"data": data, "encoding": "csv", "height": h, "id": lid, "name": name,
            "opacity": 1, "type": "tilelayer", "visible": True, "width": w, "x": 0, "y": 0}


def write_map(path, w, h, tile_w, tile_h, tilesets, layers, properties=None):
    m = {
        "compressionlevel": -1, "height": h, "infinite": False, "layers": layers,
        "nextlayerid": len(layers) + 1, "nextobjectid": 1 + sum(len(l.get("objects", [])) for l in layers),
        "orientation": "orthogonal", "renderorder": "right-down", "tileheight": tile_h,
        "tilesets": tilesets, "tilewidth": tile_w, "type": "map", "width": w, **TILED,
    }
    if properties:
        m["properties"] = properties
    _dump(path, m)


def write_kit(zone_dir, kit, palette, blocks_count):
    """blocks.png, collision.png and blocks.tsj of a zone."""
    rows = (blocks_count + 15) // 16
    w, h = 256, rows * 16
    art = bytearray(w * h)
    col = bytearray(w * h)
    tiles = []
    for n, b in enumerate(kit.blocks):
        ox, oy = (n % 16) * 16, (n // 16) * 16
        for y in range(16):
            for x in range(16):
                art[(oy + y) * w + ox + x] = b.art[y * 16 + x]
                col[(oy + y) * w + ox + x] = b.solid[y * 16 + x]
        props = [prop(p, "bool", True) for p in sorted(b.props)]
        if props:
            tiles.append({"id": n, "properties": props})
    write_png(os.path.join(zone_dir, "blocks.png"), w, h, art, palette, transparent=(0, 16, 32, 48))
    write_png(os.path.join(zone_dir, "collision.png"), w, h, col, [(0, 0, 0), (7, 0, 7)], transparent=(0,))
    write_tileset(os.path.join(zone_dir, "blocks.tsj"), "blocks", "blocks.png", w, h, 16, 16, tiles)
    return rows * 16  # tile count


CHUNK_SHEET_COLUMNS = 10


def write_chunk_sheet(zone_dir, chunks, block_tiles):
    """chunks.tmj: all 82 chunks on a 10-wide grid at block resolution, one layer of
    blocks (with mirror flags) and one of chunk-word solidity."""
    cols = CHUNK_SHEET_COLUMNS
    rows = (82 + cols - 1) // cols
    w, h = cols * 16, rows * 16
    blocks = [0] * (w * h)
    solid = [0] * (w * h)
    solid_first = 1 + block_tiles
    for k in range(1, 83):
        ch = chunks.get(k)
        if not ch:
            continue
        cx, cy = ((k - 1) % cols) * 16, ((k - 1) // cols) * 16
        for r in range(16):
            for c in range(16):
                bid, hf, vf, bits = ch.words[r * 16 + c]
                i = (cy + r) * w + cx + c
                if bid or hf or vf:
                    blocks[i] = (1 + bid) | (FLIP_H if hf else 0) | (FLIP_V if vf else 0)
                if bits:
                    solid[i] = solid_first + bits
    write_map(os.path.join(zone_dir, "chunks.tmj"), w, h, 16, 16,
              [{"firstgid": 1, "source": "blocks.tsj"},
               {"firstgid": solid_first, "source": "../common/solidity.tsj"}],
              [tile_layer(1, "blocks", w, h, blocks), tile_layer(2, "solidity", w, h, solid)],
              [prop("columns", "int", cols)])


def write_layout_map(path, cells, objects=None, layer="foreground"):
    """An act or background map at chunk resolution. cells: rows of layout bytes
    (chunk id | 0x80 for the alternate path)."""
    h = len(cells)
    w = len(cells[0])
    data = [c & 0x7F for row in cells for c in row]
    alt = [ALT_GID if c & 0x80 else 0 for row in cells for c in row]
    layers = [tile_layer(1, layer, w, h, data)]
    tilesets = [{"firstgid": 1, "source": "chunks.tsj"}]
    if layer == "foreground":
        layers.append(tile_layer(2, "alternate", w, h, alt))
        tilesets.append({"firstgid": ALT_GID, "source": "../common/alternate.tsj"})
        objs = []
        for i, o in enumerate(objects or []):
            objs.append({
                "height": 0, "id": i + 1, "name": "", "point": True, "rotation": 0,
                "type": o["type"], "visible": True, "width": 0, "x": o["x"], "y": o["y"],
                "properties": [prop(k, t, v) for k, t, v in o.get("props", [])],
            })
        layers.append({"draworder": "index", "id": 3, "name": "objects", "objects": objs,
                       "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    write_map(path, w, h, 256, 256, tilesets, layers)


def write_chunk_tileset(zone_dir):
    write_tileset(os.path.join(zone_dir, "chunks.tsj"), "chunks", "generated/chunks.png",
                  2560, 2304, 256, 256)


# ---------------------------------------------------------------------------- shapes

def read_png_indexed(path):
    """The 8-bit indexed PNGs these tools write: (w, h, rows, palette)."""
    return pngfile.read_indexed(path)


def mask_bits(cells):
    v = 0
    for i, s in enumerate(cells):
        if s:
            v |= 1 << i
    return v


def bits_cells(v):
    return tuple((v >> i) & 1 for i in range(256))


class ShapeTable:
    """The shared collision shapes (content/collision/shapes.png). Terrain is drawn so
    that every block's collision is one of them, mirrored as the chunk word allows."""

    def __init__(self, path):
        w, h, rows, _ = read_png_indexed(path)
        self.masks = []
        for s in range(256):
            cells = [1 if rows[(s // 16) * 16 + y][(s % 16) * 16 + x] else 0 for y in range(16) for x in range(16)]
            self.masks.append(mask_bits(cells))
        self.cache = {}

    def snap(self, cells):
        """(shape mask cells in the orientation asked for, hflip, vflip): the table shape
        nearest to a drawn mask, preferring no mirroring."""
        key = tuple(cells)
        if key in self.cache:
            return self.cache[key]
        if not any(cells):
            r = (key, 0, 0)
            self.cache[key] = r
            return r
        best = None
        for hf in (0, 1):
            for vf in (0, 1):
                c = key
                if hf:
                    c = _hflip(c)
                if vf:
                    c = _vflip(c)
                m = mask_bits(c)
                for s in range(1, 256):
                    d = bin(m ^ self.masks[s]).count("1")
                    if best is None or d < best[0]:
                        best = (d, s, hf, vf)
                    if d == 0:
                        break
                if best[0] == 0:
                    break
        d, s, hf, vf = best
        c = bits_cells(self.masks[s])
        if vf:
            c = _vflip(c)
        if hf:
            c = _hflip(c)
        r = (c, hf, vf)
        self.cache[key] = r
        return r


def paint_terrain(kit, shapes, solid, art, solidity=None, props=None):
    """See below; the grid passed to art() answers outside the chunk from solid()."""
    return _paint_terrain(kit, shapes, solid, art, solidity, props)


class Grid:
    """The snapped ground of a chunk, readable a little beyond its edges."""

    def __init__(self, rows, solid):
        self.rows = rows
        self.solid = solid

    def at(self, x, y):
        if 0 <= x < 256 and 0 <= y < 256:
            return self.rows[y][x]
        return 1 if self.solid(x, y) else 0

    def depth(self, x, y, dx, dy, limit):
        """Solid pixels beyond (x, y) in direction (dx, dy) before free ground."""
        for d in range(limit):
            if not self.at(x + dx * (d + 1), y + dy * (d + 1)):
                return d
        return limit

    def free_above_ground(self, x, y, limit):
        """For a free pixel: how far down the ground starts (0 if not within limit)."""
        for k in range(1, limit + 1):
            if self.at(x, y + k):
                return k
        return 0


def _paint_terrain(kit, shapes, solid, art, solidity=None, props=None):
    """A chunk whose collision is made of table shapes and whose art follows it.
    solid(x, y) -> bool is the ground as designed; each block's part of it is snapped to
    the nearest shape; art(x, y, grid) -> index then paints from the snapped grid
    (grid[y][x], 0/1, for the whole chunk)."""
    grid = [[1 if solid(x, y) else 0 for x in range(256)] for y in range(256)]
    for by in range(16):
        for bx in range(16):
            cells = [grid[by * 16 + y][bx * 16 + x] for y in range(16) for x in range(16)]
            snapped, _, _ = shapes.snap(cells)
            for y in range(16):
                for x in range(16):
                    grid[by * 16 + y][bx * 16 + x] = snapped[y * 16 + x]
    g = Grid(grid, solid)
    ch = Chunk()
    for by in range(16):
        for bx in range(16):
            a, s = [], []
            for y in range(16):
                for x in range(16):
                    X, Y = bx * 16 + x, by * 16 + y
                    a.append(art(X, Y, g))
                    s.append(grid[Y][X])
            _, hf, vf = shapes.snap(s)
            # store the block the way its shape stands in the table
            if hf:
                a, s = _hflip(a), _hflip(s)
            if vf:
                a, s = _vflip(a), _vflip(s)
            p = props(bx, by) if props else frozenset()
            bid, h2, v2 = kit.intern(a, s, p)
            hf ^= h2
            vf ^= v2
            has = any(s)
            bits = solidity(bx, by, has) if solidity else (SOLID_ALL if has else SOLID_NONE)
            ch.words[by * 16 + bx] = (bid, hf, vf, bits if bid else 0)
    return ch


def depth_along(grid, x, y, dx, dy, limit):
    """Solid pixels from (x, y) stepping by (dx, dy) until free ground (or limit)."""
    d = 0
    while d < limit:
        x2, y2 = x + dx * (d + 1), y + dy * (d + 1)
        if not (0 <= x2 < 256 and 0 <= y2 < 256):
            return limit
        if not grid[y2][x2]:
            return d
        d += 1
    return limit
