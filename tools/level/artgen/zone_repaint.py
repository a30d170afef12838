"""Repainting a zone's finished block kit: the ground's shapes, the chunks and their
block numbers are settled by the course builder (its plain materials decide which
blocks are alike), and each block is then drawn again with the zone's own materials.
A block is painted where it is first placed, in its chunk's coordinates, so the
textures stay periodic across blocks; every opaque pixel stays opaque and every clear
one clear, and each 8x8 cell keeps its palette line."""

import levelkit as lk
import meadow

GOLD = {16 + i for i in meadow.RING_GOLD}


class View:
    """A chunk as first drawn (before repainting): old indices and solid pixels, read
    beyond its edges by repeating the edge."""

    def __init__(self, art, solid):
        self.art = art
        self.solid = solid
        self.surface = {}

    def cap_depth(self, x, y, limit=24):
        """depth(), but only in blocks at the surface (with air in them, or the old top
        layer): a block wholly inside the ground is shared by every place the fill shows
        and takes no surface layer."""
        key = (x >> 4, y >> 4)
        if key not in self.surface:
            bx, by = key[0] * 16, key[1] * 16
            self.surface[key] = any(not self.solid[by + j][bx + i] or self.depth(bx + i, by + j, 4) < 4
                                    for j in range(16) for i in range(16))
        return self.depth(x, y, limit) if self.surface[key] else limit

    def old_at(self, x, y):
        return self.art[min(255, max(0, y))][min(255, max(0, x))]

    def at(self, x, y):
        return self.solid[min(255, max(0, y))][min(255, max(0, x))]

    def depth(self, x, y, limit=24):
        """Solid pixels above (x, y) before the free air (limit if deeper)."""
        for d in range(limit):
            if y - d - 1 < 0:
                return limit if self.at(x, 0) else d
            if not self.solid[y - d - 1][x]:
                return d
        return limit

    def side(self, x, y):
        """-1 next to the air on the left, 1 on the right, 0 inside."""
        if x > 0 and not self.solid[y][x - 1]:
            return -1
        if x < 255 and not self.solid[y][x + 1]:
            return 1
        return 0

    def below_free(self, x, y, limit=3):
        for d in range(1, limit + 1):
            if y + d < 256 and not self.solid[y + d][x]:
                return d
        return 0


def _chunk_pixels(blocks, ch):
    art = [[0] * 256 for _ in range(256)]
    sol = [[0] * 256 for _ in range(256)]
    for i, (bid, hf, vf, _) in enumerate(ch.words):
        if not bid:
            continue
        r, c = divmod(i, 16)
        b = blocks[bid]
        for y in range(16):
            sy = 15 - y if vf else y
            row, srow = art[r * 16 + y], sol[r * 16 + y]
            for x in range(16):
                sx = 15 - x if hf else x
                row[c * 16 + x] = b.art[sy * 16 + sx]
                srow[c * 16 + x] = b.solid[sy * 16 + sx]
    return art, sol


def _paint_placement(name, bid, b, view, word_index, hf, vf, paint):
    """The block drawn where it stands at word_index of a chunk (mirrored as it stands
    there), returned as it is stored: 256 indices."""
    r, c = divmod(word_index, 16)
    new = list(b.art)
    scenery = "scenery" in b.props
    for y in range(16):
        for x in range(16):
            X, Y = c * 16 + x, r * 16 + y
            old = view.art[Y][X]
            if not old:
                continue
            colour = paint(X, Y, view, old, scenery)
            v = (old & 0x30) | colour
            if not 1 <= colour <= 15 or (not scenery and v in GOLD):
                raise SystemExit(f"{name}, block {bid}: colour {colour} at ({X}, {Y})")
            new[(15 - y if vf else y) * 16 + (15 - x if hf else x)] = v
    return new


def _placements(zone, before):
    """Every chunk word that shows a block: (chunk view, word index, block, hflip, vflip)."""
    for k in sorted(zone.chunks):
        ch = zone.chunks[k]
        view = View(*_chunk_pixels(before, ch))
        view.chunk = k
        for i, (bid, hf, vf, _) in enumerate(ch.words):
            if bid:
                yield view, i, bid, hf, vf


def repaint(zone, ground, backdrop, variant_of):
    """ground(x, y, view, old) and backdrop(x, y, variant, old) -> colour 1..15 of the
    pixel's own palette line. variant_of: background chunk id -> its variant. Returns
    how many pixels of the blocks' other placements are drawn unlike their material (the
    price of sharing blocks: a measure for designing the materials)."""
    def paint(x, y, view, old, scenery):
        return backdrop(x, y, variant_of.get(view.chunk, 0), old) if scenery else ground(x, y, view, old)

    kit = zone.kit
    before = list(kit.blocks)
    unlike = 0
    keep = getattr(zone, "keep", set())   # decorations, drawn in their own colours
    for view, i, bid, hf, vf in _placements(zone, before):
        if bid in keep:
            continue
        b = before[bid]
        art = _paint_placement(zone.name, bid, b, view, i, hf, vf, paint)
        if kit.blocks[bid] is b:
            kit.blocks[bid] = lk.Block(tuple(art), b.solid, b.props)
        else:
            unlike += sum(1 for p, q in zip(art, kit.blocks[bid].art) if p != q)
    return unlike
