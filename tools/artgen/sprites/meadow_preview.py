"""A review picture: hero frames placed on a piece of the first zone as the level viewer
draws it, at 3x, to judge the hero's readability against the meadow.

    build/tools/level/zorvan-levelview 0 0 /tmp/meadow.png --region 1600,720,398,224
    python3 tools/artgen/sprites/meadow_preview.py /tmp/meadow.png docs/sprites/hero_in_meadow.png

Each frame stands with its feet on the grass below its x (on the slope, turned with it)."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# (frame, x, distance of the object's position above the first solid row, surface normal angle
# in degrees from straight up, counter-clockwise positive)
PLACES = [(1, 52, 20, 0), (3, 84, 20, 0), (8, 116, 20, 0), (31, 155, 20, 0), (47, 200, 15, 0),
          (57, 240, 20, 0), (14, 318, 20, 45), (36, 356, 20, 45)]


def ground(scene, x):
    """The first grass-green pixel from the top of column x."""
    for y in range(40, len(scene)):
        r, g, b = scene[y][x]
        if g > r + 40 and g > b + 20:
            return y
    return len(scene) - 1


def main(meadow, out):
    scene = pngfile.read_rgb(meadow)
    sheet = pngfile.read_rgb(os.path.join(ROOT, "content", "player", "player.png"))
    with open(os.path.join(ROOT, "content", "player", "player.json")) as f:
        frames = json.load(f)["frames"]
    # Index 0 of the sheet is transparent; its colour in the PNG palette is black.
    for frame, x, lift, normal in PLACES:
        rx, ry, w, h = frames[frame]["rect"]
        ox, oy = frames[frame]["origin"]
        a = math.radians(normal)
        px = x - round(lift * math.sin(a))
        py = ground(scene, x) - round(lift * math.cos(a))
        for y in range(h):
            for xx in range(w):
                c = sheet[ry + y][rx + xx]
                sx, sy = px - ox + xx, py - oy + y
                if c != (0, 0, 0) and 0 <= sx < len(scene[0]) and 0 <= sy < len(scene):
                    scene[sy][sx] = c
    big = [[scene[y // 3][x // 3] for x in range(len(scene[0]) * 3)] for y in range(len(scene) * 3)]
    pngfile.write_rgb(out, big, level=6)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
