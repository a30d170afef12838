#!/usr/bin/env python3
"""Generates the intro scene's art within its fixed 64-colour palette:
- three small critters (32 x 32 sprites, patterns 1..48; actors 1 and 2 share one),
  bright blue fur with pale bellies on line 0, where they rest;
- the banner's letters (3 x 35 cells, patterns 49..122), the wordmark's design in a
  metal ramp in colours 1..4 that reads silver on line 1 and blue on line 0, on an
  opaque black ground;
- the large flier (plane B, line 3, patterns 0x200..0x28A): a four-finned one-eyed
  orb in four frames turned 0, 22.5, 45 and 67.5 degrees, so the frames cycle as a spin;
- the runner (line 3, patterns 0x400..): six run frames with trailing speed lines in
  the four cycled greens;
- the text line (line 0, priority, patterns 0x480..0x491).

Run by hand: python3 tools/artgen/screens/intro.py [--review DIR]"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artlib as A

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import wordmark as W

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "intro")

INTRO_PALETTE = [
    [0x0000, 0x0400, 0x0800, 0x0C00, 0x0E00, 0x0EEE, 0x0AAA, 0x0888, 0x0666, 0x0444, 0x0222] + [0] * 5,
    [0x0000, 0x0444, 0x0888, 0x0CCC, 0x0EEE, 0x0888, 0x0666, 0x0444, 0x0222] + [0] * 7,
    [0x0000, 0x0422, 0x0844, 0x0C66, 0x0E88] + [0] * 11,
    [0x0000, 0x0404, 0x0808, 0x0E0E, 0x00E0, 0x00C0, 0x00A0, 0x0080] + [0] * 8,
]


def rgb_line(n):
    return [A.word_rgb(w) for w in INTRO_PALETTE[n]]


# ------------------------------------------------------------------ small critters
# Line 0 indices: 1..4 blue ramp (dark to light), 5 white, 6..8 light greys, 10 the
# darkest grey. On line 1 the same indices are a grey ramp, on line 2 a violet one.
# The fur keeps to the bright end of the blues so that the critters stand out from the
# black; bellies, muzzles, beaks and feet are the pale grey and white of line 0 (on the
# lines they flash through these read grey, or drop out for those few frames).
FUR = (2, 2, 3, 3, 3, 4, 4, 4, 4, 4)  # shade, mid, a lit rim towards the upper left
BELLY = (6, 6, 5, 5, 5)
HORN = (6, 5, 5)


def render_parts(w, h, parts):
    """parts: list of (sdf, ramp, depth, bias, contour) drawn back to front; each pixel
    takes the front-most part that covers it, shaded on its own dome. The outline and
    the contours (where a contour part lies over another part) take colour 1, the
    darkest of every ramp on lines 0..2."""
    img = A.new_image(w, h)
    owner = [[-1] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            px, py = x + 0.5, y + 0.5
            for k in range(len(parts) - 1, -1, -1):
                f, ramp, depth, bias, contour = parts[k]
                d = f(px, py)
                if d < 0:
                    nx, ny = A.gradient(f, px, py)
                    v = A.dome_shade(d, depth, nx, ny)
                    img[y][x] = A.quantise(v, ramp, bias)
                    owner[y][x] = k
                    break
    A.outline(img, lambda c: 1)
    src = [r[:] for r in owner]
    for y in range(h):
        for x in range(w):
            k = src[y][x]
            if k < 0 or not parts[k][4]:
                continue
            for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and 0 <= src[ny][nx] < k and parts[src[ny][nx]][1] is FUR:
                    img[y][x] = 1
                    break
    A.remove_orphans(img)
    return img, owner


EYE = ["1111", "1a51", "1aa1", ".11."]
EYE_KEY = {"1": 1, "a": 10, "5": 5}


def critter_chick():
    parts = [
        (lambda x, y: A.sd_segment(x, y, 6, 16, 3, 8, 3.2), FUR, 3, 0.1, True),  # left wing up
        (lambda x, y: A.sd_segment(x, y, 26, 16, 29, 8, 3.2), FUR, 3, 0.1, True),  # right wing up
        (lambda x, y: A.sd_segment(x, y, 12, 27, 11, 30, 2.0), HORN, 2, 0.0, False),  # feet
        (lambda x, y: A.sd_segment(x, y, 20, 27, 21, 30, 2.0), HORN, 2, 0.0, False),
        (lambda x, y: A.sd_circle(x, y, 16, 18, 11.0), FUR, 11, 0.0, True),  # round body
        (lambda x, y: A.sd_polygon(x, y, [(13, 7), (15, 2), (17, 7)]), FUR, 2, 0.2, True),  # tuft
        (lambda x, y: A.sd_polygon(x, y, [(17, 6), (21, 3), (19, 8)]), FUR, 2, 0.2, True),
        (lambda x, y: A.sd_ellipse_approx(x, y, 16, 23, 6.5, 5.0), BELLY, 4, 0.2, False),
        (lambda x, y: A.sd_polygon(x, y, [(13.5, 17), (18.5, 17), (16, 20.5)]), HORN, 2, 0.3, False),  # beak
    ]
    img, _ = render_parts(32, 32, parts)
    A.stamp(img, 10, 12, EYE, EYE_KEY)
    A.stamp(img, 18, 12, [r[::-1] for r in EYE], EYE_KEY)
    return img


def critter_bunny():
    parts = [
        (lambda x, y: A.sd_segment(x, y, 12, 10, 8, 1.5, 2.6), FUR, 2, 0.1, True),  # ears
        (lambda x, y: A.sd_segment(x, y, 20, 10, 24, 1.5, 2.6), FUR, 2, 0.1, True),
        (lambda x, y: A.sd_segment(x, y, 8, 19, 4, 13, 2.2), FUR, 2, 0.1, True),  # arms up
        (lambda x, y: A.sd_segment(x, y, 24, 19, 28, 13, 2.2), FUR, 2, 0.1, True),
        (lambda x, y: A.sd_segment(x, y, 11, 27, 6, 30, 2.2), FUR, 2, 0.0, True),  # feet, planted wide
        (lambda x, y: A.sd_segment(x, y, 21, 27, 26, 30, 2.2), FUR, 2, 0.0, True),
        (lambda x, y: A.sd_ellipse_approx(x, y, 16, 22, 8.5, 7.5), FUR, 7.5, 0.0, True),  # body
        (lambda x, y: A.sd_circle(x, y, 16, 13, 7.5), FUR, 7.5, 0.0, True),  # head
        (lambda x, y: A.sd_ellipse_approx(x, y, 16, 23.5, 4.5, 4.5), BELLY, 3, 0.2, False),
        (lambda x, y: A.sd_ellipse_approx(x, y, 16, 16.5, 3.5, 2.2), BELLY, 2, 0.3, False),  # muzzle
    ]
    img, _ = render_parts(32, 32, parts)
    # Inner ears.
    for x, y in ((8, 3), (8, 4), (9, 5), (9, 6), (24, 3), (24, 4), (23, 5), (23, 6)):
        img[y][x] = 4
    A.stamp(img, 11, 10, ["111", "1a5", "1a1"], EYE_KEY)
    A.stamp(img, 18, 10, ["111", "5a1", "1a1"], EYE_KEY)
    img[15][16] = 10  # nose
    return img


def critter_squirrel():
    parts = [
        (lambda x, y: A.sd_circle(x, y, 25, 12, 6.5), FUR, 6.5, 0.0, True),  # curled tail
        (lambda x, y: A.sd_segment(x, y, 22, 22, 25, 16, 3.5), FUR, 3, 0.1, True),
        (lambda x, y: A.sd_segment(x, y, 18, 27, 26, 25, 3.0), FUR, 3, 0.1, True),  # tail base
        (lambda x, y: A.sd_polygon(x, y, [(6, 11), (7, 3), (11, 8)]), FUR, 2, 0.1, True),  # ear
        (lambda x, y: A.sd_polygon(x, y, [(13, 8), (17, 3), (17, 11)]), FUR, 2, 0.1, True),
        (lambda x, y: A.sd_segment(x, y, 9, 27, 8, 30, 2.2), HORN, 2, 0.0, False),  # feet
        (lambda x, y: A.sd_segment(x, y, 17, 27, 18, 30, 2.2), HORN, 2, 0.0, False),
        (lambda x, y: A.sd_ellipse_approx(x, y, 13, 22, 7.5, 7.5), FUR, 7.5, 0.0, True),
        (lambda x, y: A.sd_circle(x, y, 12, 12, 7.0), FUR, 7.5, 0.0, True),
        (lambda x, y: A.sd_segment(x, y, 6, 20, 3, 15, 2.0), FUR, 2, 0.1, True),  # arm up
        (lambda x, y: A.sd_ellipse_approx(x, y, 12, 23, 4.0, 5.0), BELLY, 3, 0.2, False),
        (lambda x, y: A.sd_circle(x, y, 25, 12, 2.5), BELLY, 2, 0.1, False),  # tail curl
    ]
    img, _ = render_parts(32, 32, parts)
    A.stamp(img, 8, 10, ["111", "1a5", "1a1"], EYE_KEY)
    A.stamp(img, 14, 10, ["111", "5a1", "1a1"], EYE_KEY)
    img[14][12] = 10
    return img


def sprite_cells(img, x0, y0, w, h):
    """Cells of a w x h-cell sprite in the order the machine reads them: column by column."""
    out = []
    for c in range(w):
        for r in range(h):
            out.append(tuple(tuple(img[y0 + r * 8 + y][x0 + c * 8 : x0 + c * 8 + 8]) for y in range(8)))
    return out


# ------------------------------------------------------------------ banner
BANNER_W, BANNER_H = 280, 24
B_LIT, B_MID, B_LOW, B_DARK = 4, 3, 2, 1
B_RIM = 5  # white on line 0; a darker bevel line on line 1
B_PLATE = 11  # black on lines 0 and 1, but not transparent


def banner_image():
    # The wordmark's letters, wide and low: 40 x 24, 10-pixel stems, 7-pixel bars.
    mask = W.mask(BANNER_W, BANNER_H, "ZORVAN", 0, 0, 48, 40, 24, 10, 7, 6)
    # Around the letters the banner is opaque black on both of its lines, so the large
    # actor resting behind it never shows between the letters.
    img = A.new_image(BANNER_W, BANNER_H, B_PLATE)
    # Brushed metal: a bright upper band, a horizon line, a darker lower band.
    ramp_by_row = [4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 3, 4, 3, 3, 3, 3, 3, 2, 3, 3, 2, 2, 2, 2]
    for y in range(BANNER_H):
        for x in range(BANNER_W):
            if mask[y][x]:
                img[y][x] = ramp_by_row[y]
    # Outline in the darkest shade; a lit rim on edges that face up or left.
    src = [r[:] for r in img]
    for y in range(BANNER_H):
        for x in range(BANNER_W):
            if not mask[y][x]:
                continue
            up = y == 0 or not mask[y - 1][x]
            left = x == 0 or not mask[y][x - 1]
            down = y == BANNER_H - 1 or not mask[y + 1][x]
            right = x == BANNER_W - 1 or not mask[y][x + 1]
            if down or right:
                img[y][x] = B_DARK
            elif up or left:
                img[y][x] = B_RIM if up and y < 12 else B_LIT if src[y][x] != B_LIT else B_MID
    return img


# ------------------------------------------------------------------ large flier
# Line 3: 1 deep violet, 2 violet, 3 magenta, 4..7 greens (cycled by the runner's
# colour rotation), 8 opaque black.
FLIER_CENTRE = 64.0
FIN_TIP = 60.0


def flier_local(lx, ly):
    """Colour of the flier at local coordinates (centre 0,0; unturned: fins toward the
    four diagonals). Symmetric under both mirrors and the quarter turn."""
    r = math.hypot(lx, ly)
    a = math.atan2(ly, lx)
    # Fold into one fin's frame: angle from the nearest diagonal.
    q = (a - math.pi / 4) % (math.pi / 2)
    if q > math.pi / 4:
        q -= math.pi / 2
    fx, fy = r * math.cos(q), r * math.sin(q)  # fx along the fin, fy across
    # Fin: a leaf from the body to the tip; small spikes between the fins.
    t = (fx - 14.0) / (FIN_TIP - 14.0)
    fin_half = 32.0 * math.sqrt(t) * (1.0 - t) if 0.0 < t < 1.0 else 0.0  # a pointed leaf
    fin = fx > 14 and fx < FIN_TIP and abs(fy) < fin_half
    gx, gy = r * math.cos(abs(q) - math.pi / 4), r * math.sin(abs(q) - math.pi / 4)
    spike = gx > 30 and gx < 44 and abs(gy) < (44 - gx) * 0.42
    body = r < 34.0
    if body:
        if r < 12.5:
            return 8  # a wide black pupil: the runner stops in front of it
        if r < 14.5:
            return 4  # iris rings in the cycled greens
        if r < 16.5:
            return 5
        if r < 18.5:
            return 6
        if r < 20.5:
            return 7
        if r < 22.0:
            return 1  # socket
        if r < 24.0:
            return 3 if (abs(q) < 0.30) else 2
        if r < 27.0:
            return 2
        if r < 30.5:
            return 3  # armour rim
        return 2
    if fin:
        if abs(fy) < 1.6 and fx < FIN_TIP - 6:
            return 3  # vein
        return 2
    if spike:
        return 3
    return 0


def flier_frame(angle_deg, cells_w):
    size = cells_w * 8
    img = A.new_image(size, size)
    c = FLIER_CENTRE if cells_w != 12 else 48.0
    t = math.radians(angle_deg)
    ct, st = math.cos(t), math.sin(t)
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5 - c, y + 0.5 - c
            # Turn the sample point back by the frame's angle (clockwise on screen).
            lx = px * ct + py * st
            ly = -px * st + py * ct
            img[y][x] = flier_local(lx, ly)
    A.outline(img, lambda v: 1 if v in (1, 2, 3) else v)
    return img


# ------------------------------------------------------------------ runner
R_OUT, R_BODY, R_LIT = 1, 2, 3
GREENS = (4, 5, 6, 7)


# Gallop keys per frame: bob, then paw positions (near front, far front, near hind,
# far hind). Frame 0 is the stretched flight, frame 3 the gathered stride.
RUN_KEYS = [
    (-1, (29, 23), (27, 25), (2, 24), (4, 26)),
    (0, (26, 29), (23, 29), (4, 25), (7, 27)),
    (1, (21, 30), (18, 30), (9, 27), (12, 28)),
    (1, (15, 29), (13, 28), (18, 30), (20, 29)),
    (0, (22, 26), (24, 27), (13, 30), (10, 30)),
    (-1, (27, 22), (26, 25), (6, 29), (8, 29)),
]


def limb(px, py, root, paw, length, bend, r0, r1):
    """Distance to a two-bone limb from root to paw; the knee bends to the side bend
    (+1 forward, -1 back) so the leg keeps its length."""
    dx, dy = paw[0] - root[0], paw[1] - root[1]
    d = max(1e-3, math.hypot(dx, dy))
    half = min(d / 2, length)
    off = math.sqrt(max(0.0, length * length - half * half)) * bend
    mx, my = root[0] + dx / 2 - dy / d * off, root[1] + dy / 2 + dx / d * off
    return min(A.sd_segment(px, py, root[0], root[1], mx, my, r0), A.sd_segment(px, py, mx, my, paw[0], paw[1], r1))


def runner_frame(k):
    """Frame k of six: a long-eared violet hare galloping right, green racing stripes
    along its back (colours 4..7 in cycle order, so the rotation makes them run)."""
    bob, nf, ff, nh, fh = RUN_KEYS[k]
    by = 17.0 + bob
    ear = math.sin(2 * math.pi * k / 6)
    shoulder, hip = (21.0, by + 2), (10.0, by + 2)

    def torso(x, y):
        return min(
            A.sd_ellipse_approx(x, y, 15.5, by, 9.0, 5.0),
            A.sd_ellipse_approx(x, y, 10.0, by + 1.5, 5.0, 5.0),  # haunch
        )

    def head(x, y):
        return min(
            A.sd_circle(x, y, 24.5, by - 6, 4.3),
            A.sd_ellipse_approx(x, y, 27.5, by - 4.5, 2.6, 2.0),  # snout
            A.sd_segment(x, y, 22, by - 6, 21.5, by - 3, 3.0),  # neck
        )

    def ears(x, y):
        return min(
            A.sd_segment(x, y, 23, by - 9, 13, by - 11 + ear, 1.6),
            A.sd_segment(x, y, 22, by - 8, 14, by - 7.5 + ear * 0.7, 1.5),
        )

    def tail(x, y):
        return A.sd_circle(x, y, 4.5, by - 1.5, 2.4)

    far = [
        lambda x, y: limb(x, y, (shoulder[0] - 1, shoulder[1]), ff, 5.5, 1, 1.8, 1.4),
        lambda x, y: limb(x, y, (hip[0] + 1, hip[1]), fh, 6.0, -1, 2.2, 1.5),
    ]
    near = [
        lambda x, y: limb(x, y, shoulder, nf, 5.5, 1, 2.0, 1.5),
        lambda x, y: limb(x, y, hip, nh, 6.0, -1, 2.6, 1.6),
    ]
    parts = [(f, "far") for f in far] + [(tail, "body"), (ears, "body"), (torso, "body"), (head, "body")]
    parts += [(f, "near") for f in near]
    img = A.new_image(32, 32)
    owner = [[-1] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            px, py = x + 0.5, y + 0.5
            for i in range(len(parts) - 1, -1, -1):
                f, kind = parts[i]
                d = f(px, py)
                if d < 0:
                    if kind == "far":
                        c = R_OUT
                    elif kind == "near":
                        c = R_BODY
                    else:
                        nx, ny = A.gradient(f, px, py)
                        c = R_LIT if A.dome_shade(d, 3.0, nx, ny) > 0.78 else R_BODY
                    img[y][x] = c
                    owner[y][x] = i
                    break
    # Racing stripes: slanted bands over the upper torso in cycle order.
    for y in range(32):
        for x in range(32):
            if owner[y][x] >= 0 and parts[owner[y][x]][1] == "body" and parts[owner[y][x]][0] is torso:
                t = torso(x + 0.5, y + 0.5)
                if -3.8 < t < -1.0 and y < by and 8 <= x <= 22 and (x + y) % 3 != 0:
                    img[y][x] = GREENS[(x // 2) % 4]
    A.outline(img, lambda v: R_OUT)
    # Near limbs drawn over the body get a contour so they read in front.
    src = [r[:] for r in owner]
    for y in range(32):
        for x in range(32):
            i = src[y][x]
            if i >= 0 and parts[i][1] == "near":
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < 32 and 0 <= ny < 32 and 0 <= src[ny][nx] < i and parts[src[ny][nx]][1] != "near":
                        img[y][x] = R_OUT
                        break
    A.remove_orphans(img)
    ey = int(by - 7)
    img[ey][25] = 8
    img[ey][26] = 4
    img[ey + 1][25] = 8
    img[ey + 1][26] = 8
    return img


def speed_lines(k):
    """A 10 x 16 trail of three green lines behind the hare; the greens' rotation makes
    them stream backwards."""
    img = A.new_image(10, 16)
    lens = [(5, 8 - (k % 3) * 2), (9, 10 - ((k + 1) % 3) * 2), (13, 7 - ((k + 2) % 3) * 2)]
    for y, n in lens:
        for i in range(n):
            img[y][9 - i] = GREENS[(i + k) % 4]
    return img


# ------------------------------------------------------------------ text line
# The credits page that follows says who presents the game; this line says how it was made.
TEXT = "* EVERY PIXEL IS DRAWN BY CODE *"
FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "*": [".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."],
    " ": ["....."] * 7,
}
TEXT_TOP, TEXT_BOTTOM, TEXT_SHADOW = 5, 6, 2  # white, light grey, deep blue


def glyph_cell(ch):
    cell = [[0] * 8 for _ in range(8)]
    rows = FONT[ch]
    for y, line in enumerate(rows):
        for x, c in enumerate(line):
            if c == "#":
                if cell[y + 1][x + 2] == 0:
                    cell[y + 1][x + 2] = TEXT_SHADOW
    for y, line in enumerate(rows):
        for x, c in enumerate(line):
            if c == "#":
                cell[y][x + 1] = TEXT_TOP if y < 4 else TEXT_BOTTOM
    return tuple(tuple(r) for r in cell)


# ------------------------------------------------------------------ output


def write_png(name, image, line):
    A.write_indexed_png(os.path.join(OUT, name), image, rgb_line(line))


def write_json(name, value):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    review = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--review" else None
    os.makedirs(OUT, exist_ok=True)

    # IntroActorArt, from pattern 1: the critters (16 patterns each, column by column
    # as sprites read them), then the banner's distinct cells. The critters have no
    # empty cell, so the banner's own blank pattern (49) is the first empty one.
    critters = [critter_chick(), critter_bunny(), critter_squirrel()]
    actor_cells = []
    for img in critters:
        actor_cells += sprite_cells(img, 0, 0, 4, 4)
    if A.BLANK in actor_cells:
        sys.exit("critters: every cell must hold pixels (the banner map finds its blank by search)")
    banner = banner_image()
    bcells = A.CellSet(flips=True)
    bcells.add_raw(A.BLANK)
    A.cut_map(banner, bcells, 49)
    nb = len(bcells.cells)
    print(f"banner: {nb} patterns (49..{48 + nb}); limit 74")
    if nb > 74:
        sys.exit("banner: more than 74 patterns")
    write_png("intro_actor_art.png", A.sheet_exact(actor_cells + bcells.cells, 122), 0)
    write_png("intro_banner.png", banner, 1)
    # IntroActorMappings: the one 4 x 4 frame, origin at its centre.
    write_png("intro_actor.png", critters[0], 0)
    write_json("intro_actor.json", {"sheet": "intro_actor.png", "line": 0,
                                    "frames": [{"rect": [0, 0, 32, 32], "origin": [16, 16]}]})

    # IntroBigActorMaps: the four frames' cells one after another (12x12, 16x16,
    # 17x17, 16x16 = 945 cells), 45 to a row, so that the map cut from the picture is
    # the four maps in sequence (1,890 bytes); the patterns are its distinct cells.
    frames = [(0, 12), (22.5, 16), (45, 17), (67.5, 16)]
    fimgs = [flier_frame(ang, n) for ang, n in frames]
    fcells = A.CellSet(flips=True)
    seq = []
    for img in fimgs:
        seq += A.cells_of(img)
        A.cut_map(img, fcells, 0x200, line=3)
    print(f"flier: {len(fcells.cells)} patterns (0x200..0x{0x1FF + len(fcells.cells):03X}); limit 139")
    if len(fcells.cells) > 139:
        sys.exit("flier: more than 139 patterns")
    write_png("intro_flier_maps.png", A.reflow(seq, 45), 3)

    # IntroRunnerMappings and IntroRunnerArt: six 40 x 32 frames, the speed lines in
    # the first cell column, the hare in the other four; origin 24, 10. The sheet is
    # read as line 0 so that its pieces carry no palette bits: the runner's art_tile
    # puts it on line 3 (the PNG shows line 3's colours).
    sheet = A.new_image(240, 32)
    for k in range(6):
        A.blit(sheet, speed_lines(k), 40 * k, 4)
        A.blit(sheet, runner_frame(k), 40 * k + 8, 0)
    write_png("intro_runner.png", sheet, 3)
    write_json("intro_runner.json", {"sheet": "intro_runner.png", "line": 0,
                                     "grid": {"cell": [40, 32], "origin": [24, 10], "count": 6}})

    # IntroTextArt (the space first, at 0x480) and the text row drawn with it.
    chars = []
    for ch in " " + TEXT:
        if ch not in chars:
            chars.append(ch)
    tcells = [glyph_cell(ch) for ch in chars]
    print(f"text: {len(tcells)} patterns (0x480..0x{0x47F + len(tcells):03X}); limit 18")
    write_png("intro_text_art.png", A.sheet_exact(tcells, 18), 0)
    row = A.new_image(256, 8)
    for i, ch in enumerate(TEXT):
        A.blit(row, [list(r) for r in glyph_cell(ch)], i * 8, 0)
    write_png("intro_text_row.png", row, 0)

    if review:
        for i, img in enumerate(critters):
            for line in (0, 1, 2):
                A.contact_sheet(os.path.join(review, f"critter{i}_l{line}.png"), img, INTRO_PALETTE[line], 6)
        A.contact_sheet(os.path.join(review, "banner_l1.png"), banner, INTRO_PALETTE[1], 3)
        A.contact_sheet(os.path.join(review, "banner_l0.png"), banner, INTRO_PALETTE[0], 3)
        A.contact_sheet(os.path.join(review, "runner_sheet.png"), sheet, INTRO_PALETTE[3], 3)
        for i, img in enumerate(fimgs):
            A.contact_sheet(os.path.join(review, f"flier{i}.png"), img, INTRO_PALETTE[3], 3)
        for k in range(6):
            A.contact_sheet(os.path.join(review, f"runner{k}.png"), runner_frame(k), INTRO_PALETTE[3], 6)
        text = A.new_image(256, 8)
        for i, ch in enumerate(TEXT):
            c = glyph_cell(ch)
            for y in range(8):
                for x in range(8):
                    text[y][i * 8 + x] = c[y][x]
        A.contact_sheet(os.path.join(review, "text.png"), text, INTRO_PALETTE[0], 3)


if __name__ == "__main__":
    main()
