#!/usr/bin/env python3
"""Writes the editable level sources of all zones under content/level/: each zone's
block images (art and drawn collision), block tileset, chunk sheet, act and background
maps with their object layers, and the shared editor tilesets; the first zone's
animated art frames under content/animart/, and the title card's art in content/art/.

Run by hand from anywhere: python3 tools/level/artgen/make_levels.py
The outputs are committed; edit them in Tiled (or change this generator and rerun)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import levelkit as lk  # noqa: E402
import meadow  # noqa: E402
import others  # noqa: E402
import terrain  # noqa: E402
import title_card  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "level")


def write_common():
    common = os.path.join(OUT, "common")
    # solidity marks: none, top only, sides and bottom, all
    w = 64
    px = bytearray(w * 16)
    colours = [(0, 0, 0), (0, 7, 0), (7, 3, 0), (7, 0, 0)]
    for t in range(1, 4):
        for y in range(16):
            for x in range(16):
                edge = x in (0, 15) or y in (0, 15)
                top = y < 4
                sides = x < 3 or x > 12 or y > 12
                on = edge and ((t == 1 and top) or (t == 2 and sides) or t == 3) or (t == 3 and (x + y) % 4 == 0)
                if t == 1 and y < 3:
                    on = True
                if on:
                    px[y * w + t * 16 + x] = t
    lk.write_png(os.path.join(common, "solidity.png"), w, 16, px, colours, transparent=(0,))
    lk.write_tileset(os.path.join(common, "solidity.tsj"), "solidity", "solidity.png", w, 16, 16, 16,
                     [{"id": t, "properties": [lk.prop("bits", "int", t)]} for t in range(4)])
    # the alternate-path mark for act maps: a frame with a diagonal
    a = bytearray(256 * 256)
    for i in range(256):
        for k in range(3):
            for (x, y) in ((i, k), (i, 255 - k), (k, i), (255 - k, i), (i, min(255, i + k))):
                a[y * 256 + x] = 1
    lk.write_png(os.path.join(common, "alternate.png"), 256, 256, a, [(0, 0, 0), (7, 0, 7)], transparent=(0,))
    lk.write_tileset(os.path.join(common, "alternate.tsj"), "alternate", "alternate.png", 256, 256, 256, 256)


def write_lines(path, lines):
    with open(path, "w") as f:
        f.write('{\n  "lines": [\n')
        f.write(",\n".join("    [" + ", ".join('"%s"' % c for c in line) + "]" for line in lines))
        f.write("\n  ]\n}\n")


def write_palette(number, palette):
    """The zone's palette source (lines 1..3) in content/palettes. The first zone's is
    split into its terrain line and its background lines, which the title shares."""
    lines = [["#%02X%02X%02X" % tuple(lk.LEVELS[c] for c in rgb) for rgb in palette[16 * l:16 * l + 16]]
             for l in (1, 2, 3)]
    folder = os.path.join(ROOT, "content", "palettes")
    if number != 0:
        write_lines(os.path.join(folder, f"zone{number}.json"), lines)
        return
    write_lines(os.path.join(folder, "zone0_terrain.json"), lines[:1])
    write_lines(os.path.join(folder, "zone0_bg.json"), lines[1:])
    with open(os.path.join(folder, "zone0.json"), "w") as f:
        f.write('{\n  "parts": [\n    "zone0_terrain.json",\n    "zone0_bg.json"\n  ]\n}\n')


def write_animart(palette):
    """content/animart: the first zone's animated art, each group's frames stacked top
    to bottom in one picture, in the zone's 64-colour block palette."""
    folder = os.path.join(ROOT, "content", "animart")
    for name, frames in meadow.anim_groups():
        w, h = len(frames[0][0]), len(frames[0])
        px = bytearray(c for f in frames for row in f for c in row)
        lk.write_png(os.path.join(folder, name), w, h * len(frames), px, palette,
                     transparent=(0, 16, 32, 48))


def write_zone(number, zone, palette, blocks_count, acts, backgrounds, extra_objects=None):
    zd = os.path.join(OUT, f"zone{number}")
    zone.kit.finish(blocks_count)
    if number != 0:
        # The rings' gold holds these indices of line 1 in every zone: no ground may use them.
        ring = {16 + i for i in meadow.RING_GOLD}
        for n, b in enumerate(zone.kit.blocks):
            if ring.intersection(b.art):
                raise SystemExit(f"zone {number}, block {n}: drawn with the rings' colours "
                                 f"{sorted(ring.intersection(b.art))}")
    tiles = lk.write_kit(zd, zone.kit, palette, blocks_count)
    lk.write_chunk_sheet(zd, zone.chunks, tiles)
    lk.write_chunk_tileset(zd)
    for name, (cells, objects) in acts.items():
        lk.write_layout_map(os.path.join(zd, name + ".tmj"), cells, objects)
    for name, cells in backgrounds.items():
        lk.write_layout_map(os.path.join(zd, name + ".tmj"), cells, layer="background")
    for name, objects in (extra_objects or {}).items():
        lk.write_layout_map(os.path.join(zd, name + ".tmj"), [[0]], objects)
    write_palette(number, palette)
    used = sum(1 for b in zone.kit.blocks if any(b.art) or any(b.solid))
    print(f"zone {number}: {used} blocks drawn of {blocks_count}, {len(zone.chunks)} chunks")


def main():
    write_common()
    z0 = meadow.build()
    z0["acts"]["zone6"] = (z0["twin"], [meadow.twin_object(1600)])
    extra = {f"zone6_act{n}": [meadow.twin_object(200 * n)] for n in (1, 2, 3)}
    write_zone(0, z0["zone"], meadow.palette(), 439, z0["acts"], z0["backgrounds"], extra)
    write_animart(meadow.palette())
    title_card.write()
    for n, z in others.build_all():
        write_zone(n, z["zone"], z["palette"], z["blocks"], z["acts"], z["backgrounds"], z.get("extra"))


if __name__ == "__main__":
    main()
