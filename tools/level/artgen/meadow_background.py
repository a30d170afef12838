"""The coastal meadow's background: sky, clouds, far islands, near hills and the sea,
cut into the chunks of the background layout."""

import math

import levelkit as lk
from meadow_colours import *  # noqa: F401,F403



CLOUDS = [  # (cx, cy, rx, ry) in a 512-wide period; each stays inside its band
    (60, 14, 34, 9), (250, 18, 44, 10), (400, 12, 28, 7),
    (150, 40, 22, 5), (330, 41, 30, 5), (470, 39, 16, 4),
    (90, 56, 18, 3), (230, 57, 26, 3), (420, 55, 14, 3),
]
BANDS = [(0, 32), (32, 48), (48, 64)]


def sky(x, y):
    """Deep blue at the top to haze at the horizon (y 144), dithered."""
    t = y / 144 * 3.999
    base = int(t)
    frac = t - base
    shades = (K1, K2, K3, K4, K4)
    thr = (lk.BAYER4[y & 3][x & 3] + 0.5) / 16
    return shades[base + (1 if frac > thr else 0)]


def cloud(x, y):
    for cx, cy, rx, ry in CLOUDS:
        band = next(b for b in BANDS if b[0] <= cy < b[1])
        if not band[0] <= y < band[1]:
            continue
        dx = ((x - cx + 256) % 512) - 256
        # a cloud is a few overlapping puffs on a flat base
        inside = False
        top = False
        for k, off in enumerate((-0.55, 0.0, 0.5)):
            pr = ry * (1.0 if k == 1 else 0.75)
            px = dx - off * rx
            py = y + 0.5 - (cy + ry * 0.25 - pr * 0.5)
            if (px / (rx * 0.6)) ** 2 + (py / pr) ** 2 < 1 and y < cy + ry * 0.45:
                inside = True
                if py < -pr * 0.35:
                    top = True
        if inside:
            if y >= cy + ry * 0.45 - 1.5:
                return CL1
            return CL3 if top else CL2
    return 0


def island(x, y, parity):
    """Far islands (layer 3 band, y 64..111): hazy silhouettes standing on the horizon.
    The title never redraws this band, so it repeats every 512 pixels (two chunks)."""
    shapes = {0: [(40, 14, 70), (180, 26, 96)], 1: [(70, 30, 90)]}
    for cx, w, top in shapes[parity]:
        dx = abs(x + 0.5 - cx)
        if dx < w:
            h = top + (112 - top) * (dx / w) ** 1.6 + 2 * math.sin(x * 0.7)
            if y >= h:
                return I1 if (x - cx) > (y - top) * 0.3 else I2
    return 0


def hills(x, y, variant):
    """Near hills and cliffs (layer 2 band, y 112..159), line 3, standing on the sea."""
    forms = {0: [(120, 60, 124)], 1: [(40, 50, 128), (200, 40, 134)], 2: [], 3: [(150, 70, 118)]}
    for cx, w, top in forms[variant]:
        dx = x + 0.5 - cx
        if abs(dx) < w:
            h = top + (144 - top) * (abs(dx) / w) ** 2.2
            if y >= h and y < 144:
                if y < h + 2:
                    return H4 if dx < 0 else H3
                if y > 139:
                    return C1 if (x + y) % 3 else H1
                return H3 if dx < -w * 0.3 else (H2 if dx < w * 0.4 else H1)
    return 0


def sea(x, y):
    """The sea from the horizon down: deepening blue, and wave crests in the four cycling
    colours that make it shimmer. Repeats every 32 pixels across."""
    if y < 144:
        return 0
    d = y - 144
    if d < 2:
        return SEA_C[3]
    # crests: short dashes whose spacing opens up towards the viewer
    gap = 3 + d // 24
    if d % gap == 0:
        phase = (x + (d * 13) % 32) % 32
        if phase < 4 + d // 10:
            return SEA_C[(d // gap + (x // 8) % 2) % 4]
    thr = lk.BAYER4[y & 3][x & 3]
    if d < 40:
        return SEA_M if thr * 3 > d - 8 else SEA_D
    return SEA_D if thr < 13 else SEA_M


def bg_chunk(zone, parity, variant):
    def colour(x, y):
        gx = parity * 256 + x
        if y >= 144:
            return sea(gx, y), False
        if y < 64:
            c = cloud(gx, y)
            return (c or sky(gx, y)), False
        if y < 112:
            c = island(x, y, parity)
            return (c or sky(gx, y)), False
        c = hills(x, y, variant)
        return (c or sky(gx, y)), False

    def make():
        px = [[colour(x, y)[0] for x in range(256)] for y in range(256)]
        # a cell that shows a near hill takes its sky from line 3 as well
        for cy in range(14, 18):
            for cx in range(32):
                cell = [(x, y) for y in range(cy * 8, cy * 8 + 8) for x in range(cx * 8, cx * 8 + 8)]
                if any(px[y][x] >= 48 for x, y in cell):
                    for x, y in cell:
                        px[y][x] = SKY_ON_3.get(px[y][x], px[y][x])
        return lk.paint_chunk(zone.kit, lambda x, y: (px[y][x], False),
                              props=lambda bx, by: frozenset(["scenery"]))
    return zone.chunk(("bg", parity, variant), make)
