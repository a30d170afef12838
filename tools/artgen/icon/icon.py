#!/usr/bin/env python3
"""Draws the game's icon, the hero curled into its armoured ball, at every size it is
shown at: the 16 x 16 window icon (hand-placed below; the game compiles it in) and the
desktop menu icons at the usual hicolor sizes, drawn pixel by pixel at each size from the
same shapes and the same colours.

Run by hand: python3 tools/artgen/icon/icon.py
Writes content/icon/window_icon.png and content/icon/hicolor/NxN.png."""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "icon")

SKY, OUTLINE, SHADE, MID, LIGHT, GLINT, BAND_LIGHT, BAND, SPIKE, SPIKE_DARK, WHITE, CLEAR = range(12)
COLOURS = [
    (52, 144, 255),   # sky behind the ball
    (0, 52, 52),      # the ball's outline: its own darkest shade
    (0, 87, 116),     # shell ramp, dark to light
    (0, 144, 144),
    (52, 206, 172),
    (144, 255, 206),
    (255, 172, 52),   # the band around the shell
    (206, 116, 0),
    (206, 0, 0),      # the spike sticking out at the lower right
    (116, 0, 0),
    (255, 255, 255),
]
MENU_SIZES = [32, 48, 64, 128, 256]

# The window icon, one hex digit per pixel (the indices above).
WINDOW_ICON = """
0000011111100000
0001144443311000
0014455433332100
0145543337733210
0145433376673210
1444333766673321
1433337666733321
1333376667333221
1333766673332221
1337666733322221
0137667333222218
0127733322222189
0012233222211890
0001122222218900
0000011111189000
0000000000090000
"""

# The shapes, in units of the window icon's pixels (16 across), y downwards.
BALL_X, BALL_Y, BALL_R = 8.0, 7.5, 7.6
BAND_SUM = BALL_X + BALL_Y - 1.0  # the band runs along x + y = BAND_SUM
BAND_CORE, BAND_EDGE = 1.2, 2.1    # half-widths across the band (along x + y)
SPIKE_FROM, SPIKE_TO = 18.0, 70.0  # degrees below the horizontal, to the right
SPIKE_INNER, SPIKE_OUTER = 1.5, 2.8  # thickness outside the rim: red, then its dark side
LIGHT_DIR = (-0.5, -0.6, 0.62)   # from the upper left and in front


def shell_colour(nx, ny):
    nz = math.sqrt(max(0.0, 1.0 - nx * nx - ny * ny))
    lx, ly, lz = LIGHT_DIR
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lit = (nx * lx + ny * ly + nz * lz) / norm
    if lit > 0.9:
        return GLINT
    if lit > 0.62:
        return LIGHT
    if lit > 0.12:
        return MID
    return SHADE


def draw(size):
    unit = 16.0 / size  # window-icon pixels per pixel of this size
    outline = max(1, round(size / 24)) * unit
    corner = size / 8  # the menu icons are rounded tiles
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = (px + 0.5) * unit, (py + 0.5) * unit
            # Outside the tile's rounded corners nothing is drawn.
            cx = min(max(px + 0.5, corner), size - corner)
            cy = min(max(py + 0.5, corner), size - corner)
            if math.hypot(px + 0.5 - cx, py + 0.5 - cy) > corner:
                row.append(CLEAR)
                continue
            dx, dy = x - BALL_X, y - BALL_Y
            dist = math.hypot(dx, dy)
            colour = SKY
            if dist <= BALL_R:
                across = abs(x + y - BAND_SUM) / math.sqrt(2)
                if dist > BALL_R - outline:
                    colour = OUTLINE
                elif across < BAND_CORE:
                    colour = BAND_LIGHT
                elif across < BAND_EDGE:
                    colour = BAND
                else:
                    colour = shell_colour(dx / BALL_R, dy / BALL_R)
            else:
                angle = math.degrees(math.atan2(dy, dx))
                if SPIKE_FROM <= angle <= SPIKE_TO:
                    # The spike thins to a point at both ends.
                    middle = (SPIKE_FROM + SPIKE_TO) / 2
                    taper = math.sqrt(1.0 - abs(angle - middle) / (middle - SPIKE_FROM))
                    out = dist - BALL_R
                    if out < SPIKE_INNER * taper:
                        colour = SPIKE
                    elif out < SPIKE_OUTER * taper:
                        colour = SPIKE_DARK
            row.append(colour)
        rows.append(row)
    return rows


def main():
    window = [[int(c, 16) for c in line] for line in WINDOW_ICON.split()]
    pngfile.write_indexed(os.path.join(OUT, "window_icon.png"), window, COLOURS)
    os.makedirs(os.path.join(OUT, "hicolor"), exist_ok=True)
    alpha = b"\xff" * CLEAR + b"\x00"
    for size in MENU_SIZES:
        path = os.path.join(OUT, "hicolor", "%dx%d.png" % (size, size))
        pngfile.write_indexed(path, draw(size), COLOURS + [(0, 0, 0)], alpha)


if __name__ == "__main__":
    main()
