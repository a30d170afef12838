"""The title mascot: Zorvan from the waist up, rising out of the emblem's sea and waving,
with the red scarf streaming to the right. Eight frames built from one posed figure:
only the waving arm and, in the last frame, the scarf change, so most sprite pieces are
shared between frames.

Writes content/title/mascot.png (eight 112 x 88 frames side by side) for
content/title/mascot.json."""

import math
import os
import sys

import pixels as px

FW, FH = 112, 88
CX = 47  # the figure's centre column; with the sprite at x 152 it stands at screen 199

# Palette line 1 of the title: the hero's colours (outline = darkest of each material).
LINE1 = [
    (0, 0, 0), (0, 52, 52), (0, 116, 116), (0, 172, 144), (87, 206, 172), (172, 255, 206),
    (144, 52, 0), (255, 144, 0), (255, 206, 87), (255, 255, 206), (0, 0, 52), (255, 255, 255),
    (116, 0, 0), (206, 0, 0), (255, 87, 87), (255, 87, 0),
]
T_OUT, T1, T2, T3, T4 = 1, 2, 3, 4, 5
A_OUT, A1, A2, CREAM, EYE, WHITE = 6, 7, 8, 9, 10, 11
R_OUT, R1, R2, SHOE = 12, 13, 14, 15
TEAL = [T1, T2, T3, T4]
AMBER = [A1, A1, A2]
RED = [R1, R1, R2]

# Waving arm angle per frame (0 = right, 90 = down) and the scarf's phase.
ARM = [115, 150, 190, 225, 245, 215, 245, 215]
SCARF = [0, 0, 0, 0, 0, 0, 0, 1]


def material_outline(c):
    if c in (T1, T2, T3, T4, EYE):
        return T_OUT
    if c in (R1, R2):
        return R_OUT
    return A_OUT


def draw_scarf(img, phase):
    # The tail: a ribbon from the neck to the right whose edges ripple.
    def inside(x, y):
        if x < 62 or x > 108:
            return False
        t = (x - 62) / 46.0
        mid = 62 - t * 14 + math.sin(t * 6.0 + phase * 2.6) * (2 + 4 * t)
        half = 5 - t * 2.2
        return abs(y - mid) <= half

    px.fill_shape(img, inside, lambda x, y: R2 if (x + y + phase) % 9 < 2 else R1)
    px.fill_shape(img, px.ellipse(CX, 64, 22, 6), lambda x, y: R2 if y < 63 else R1)


def draw_arm(img, angle):
    sx, sy = 27, 67
    a = math.radians(angle)
    hx, hy = sx + math.cos(a) * 19, sy + math.sin(a) * 19
    px.fill_shape(img, px.capsule(sx, sy, hx, hy, 4.5), px.shade_ellipse(sx, sy - 4, 14, 14, TEAL))
    px.fill_shape(img, px.ellipse(hx, hy, 5.5, 5.5), lambda x, y: CREAM if x + y < hx + hy + 3 else A2)


def tilted_ellipse(cx, cy, rx, ry, degrees):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

    return inside


def draw_figure(frame):
    img = px.canvas(FW, FH)
    draw_scarf(img, SCARF[frame])
    # Body: an armoured shell with amber plate seams, the amber belly in front.
    px.fill_shape(img, px.ellipse(CX, 82, 22, 20), px.shade_ellipse(CX, 76, 22, 20, TEAL))
    for seam in (74, 81):
        px.fill_shape(img, lambda x, y, seam=seam: abs(y - (seam + ((x - CX) / 22.0) ** 2 * 5)) < 0.8
                      and px.ellipse(CX, 82, 21, 19)(x, y), lambda x, y: A1)
    px.fill_shape(img, px.ellipse(CX + 1, 85, 11, 14), px.shade_ellipse(CX - 2, 80, 11, 14, AMBER))
    # Other arm, resting against the body on the right.
    px.fill_shape(img, px.capsule(68, 68, 72, 84, 4.5), px.shade_ellipse(66, 70, 12, 16, TEAL, -0.1))
    # Scarf knot over the neck.
    px.fill_shape(img, px.ellipse(CX, 63, 20, 5.5), lambda x, y: R2 if y < 62 else R1)
    # Tall pointed ears, leaning out.
    for ex, tilt in ((24, 20), (70, -20)):
        ear = tilted_ellipse(ex, 14, 6, 12, tilt)
        px.fill_shape(img, ear, px.shade_ellipse(ex, 12, 7, 12, TEAL))
        px.fill_shape(img, tilted_ellipse(ex, 16, 2.5, 7, tilt), lambda x, y: A2)
    # The head: a light face under a darker armoured cap of three banded plates.
    head = px.ellipse(CX, 38, 26, 23)
    px.fill_shape(img, head, px.shade_ellipse(CX, 38, 26, 23, [T2, T3, T4, T4], 0.15))
    cap_edge = lambda x: 27 + ((x - CX) / 26.0) ** 2 * 9
    px.fill_shape(img, lambda x, y: head(x, y) and y < cap_edge(x),
                  px.shade_ellipse(CX, 36, 26, 23, [T1, T2, T3, T3], -0.1))
    for k, band in enumerate((19, 24)):
        px.fill_shape(img, lambda x, y, band=band: head(x, y) and
                      abs(y - (band + ((x - CX) / 26.0) ** 2 * 9)) < 1.0,
                      lambda x, y, k=k: A2 if x < CX - 8 else A1)
    px.fill_shape(img, lambda x, y: head(x, y) and abs(y - cap_edge(x)) < 0.8, lambda x, y: T_OUT)
    # Snout: a broad cream muzzle, the nose at its top, a wide smile.
    px.fill_shape(img, px.ellipse(CX, 50, 13, 10), lambda x, y: CREAM)
    px.fill_shape(img, px.ellipse(CX, 45, 5, 3.5), lambda x, y: EYE)
    px.stamp(img, [".#."], CX - 1, 43, {"#": WHITE})
    px.stamp(img, ["#.....#", ".#...#.", "..###.."], CX - 3, 52, {"#": A_OUT})
    # Eyes: large, dark, with a white glint, under the cap's edge.
    for ex in (CX - 11, CX + 11):
        px.fill_shape(img, px.ellipse(ex, 36, 6, 7.5), lambda x, y: EYE)
        px.stamp(img, ["##.", "##.", "..."], int(ex) - 3, 31, {"#": WHITE})
        px.stamp(img, ["#"], int(ex) + 2, 40, {"#": T4})
    draw_arm(img, ARM[frame])
    img = px.outline(img, material_outline)
    px.remove_orphans(img)
    return img


MARK = [
    "...#............",
    "..#8#.....###...",
    ".#888#...#545#..",
    "#88988#..#454#..",
    ".#888#...#545#..",
    "..#8#.....###...",
    "...#............",
    "................",
]


def mark():
    """The small mark beside the emblem: a gold sparkle and a teal bead (16 x 8)."""
    img = px.canvas(16, 8)
    px.stamp(img, MARK, 0, 0, {"#": A_OUT, "8": A2, "9": CREAM, "4": T3, "5": T4})
    for y in range(8):
        for x in range(9, 16):
            if img[y][x] == A_OUT:
                img[y][x] = T_OUT
    return img


def main(out_dir, preview_dir=None):
    px.write_png(os.path.join(out_dir, "mark.png"), mark(), LINE1)
    sheet = px.canvas(FW * 8, FH)
    for f in range(8):
        px.blit(sheet, draw_figure(f), f * FW, 0)
    px.write_png(os.path.join(out_dir, "mascot.png"), sheet, LINE1)
    if preview_dir:
        px.write_preview(os.path.join(preview_dir, "mascot_preview.png"), sheet, LINE1, 2)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/title", sys.argv[2] if len(sys.argv) > 2 else None)
