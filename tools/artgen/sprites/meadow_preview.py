"""Review pictures: hero frames, or the first zone's objects, placed on a piece of the
first zone as the level viewer draws it, at 3x, to judge their readability against the
meadow.

    build/tools/level/zorvan-levelview 0 0 /tmp/meadow.png --region 1600,720,398,224
    python3 tools/artgen/sprites/meadow_preview.py /tmp/meadow.png docs/sprites/hero_in_meadow.png
    build/tools/level/zorvan-levelview 0 0 /tmp/shore.png --region 0,800,398,224
    python3 tools/artgen/sprites/meadow_preview.py /tmp/shore.png docs/sprites/objects_in_meadow.png objects

Each hero frame stands with its feet on the grass below its x (on the slope, turned with
it); each object stands on the grass as the game places it, or flies where it would."""

import json
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# (frame, x, distance of the object's position above the first solid row, surface normal angle
# in degrees from straight up, counter-clockwise positive)
PLACES = [(1, 52, 20, 0), (3, 84, 20, 0), (8, 116, 20, 0), (31, 155, 20, 0), (47, 200, 15, 0),
          (57, 240, 20, 0), (14, 318, 20, 45), (36, 356, 20, 45)]


def ground(scene, x, top=40):
    """The first grass-green pixel of column x from row `top` down."""
    for y in range(top, len(scene)):
        r, g, b = scene[y][x]
        if g > r + 40 and g > b + 20:
            return y
    return len(scene) - 1


def stamp(scene, img, colours, ox, oy, px, py):
    """Draws an indexed picture (index 0 transparent) with its origin (ox, oy) at (px, py)."""
    for y, row in enumerate(img):
        for x, c in enumerate(row):
            sx, sy = px - ox + x, py - oy + y
            if c and 0 <= sx < len(scene[0]) and 0 <= sy < len(scene):
                scene[sy][sx] = colours[c]


def enlarge(scene, out):
    big = [[scene[y // 3][x // 3] for x in range(len(scene[0]) * 3)] for y in range(len(scene) * 3)]
    pngfile.write_rgb(out, big, level=6)


def main(meadow, out):
    scene = pngfile.read_rgb(meadow)
    _, _, sheet, colours = pngfile.read_indexed(os.path.join(ROOT, "content", "player", "player.png"))
    with open(os.path.join(ROOT, "content", "player", "player.json")) as f:
        frames = json.load(f)["frames"]
    for frame, x, lift, normal in PLACES:
        rx, ry, w, h = frames[frame]["rect"]
        ox, oy = frames[frame]["origin"]
        a = math.radians(normal)
        px = x - round(lift * math.sin(a))
        py = ground(scene, x) - round(lift * math.cos(a))
        img = [sheet[ry + y][rx:rx + w] for y in range(h)]
        stamp(scene, img, colours, ox, oy, px, py)
    enlarge(scene, out)


GRASS_FROM = 160  # below the far islands of the shore picture

# (kind, frame, palette line, x, height of the object's position above the grass, or a
# negative number: that far above the grass for a flier)
OBJECTS = [("rings", 0, 1, 24, 40), ("rings", 1, 1, 40, 40), ("rings", 2, 1, 56, 40),
           ("rings", 3, 1, 72, 40), ("rings", 4, 1, 88, 40),
           ("fish", 1, 0, 44, -110), ("crab", 0, 0, 112, 16), ("crab", 5, 0, 96, 52),
           ("beetle", 1, 0, 158, 14), ("beetle", 4, 0, 182, 12), ("gecko", 6, 0, 232, 16),
           ("gecko", 2, 1, 262, 16), ("hornet", 2, 0, 196, -96), ("springs", 0, 0, 286, 8),
           ("springs", 0, 1, 322, 8), ("rock", 0, 3, 358, 16), ("wall_pillar", 0, 2, 388, 32)]


def objects_main(meadow, out):
    import zone_objects  # noqa: E402
    scene = pngfile.read_rgb(meadow)
    with tempfile.TemporaryDirectory() as folder:
        _, pictures = zone_objects.main(folder)
    lines = zone_objects.palette_lines()
    for kind, frame, line, x, lift in OBJECTS:
        img, ox, oy = pictures[kind][0][frame]
        stamp(scene, img, lines[line], ox, oy, x, ground(scene, x, GRASS_FROM) - abs(lift))
    enlarge(scene, out)


if __name__ == "__main__":
    (objects_main if sys.argv[3:] == ["objects"] else main)(sys.argv[1], sys.argv[2])
