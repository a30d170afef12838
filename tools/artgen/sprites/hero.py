"""Zorvan, the hero: every frame of the player's sprite sheet, built from a posed
skeleton of simple shapes, rasterised at the target resolution.

A frame is a pose (joint angles and a few offsets) and a turn. The figure is laid out
in figure space (x forward, y down, the object's position at (0, 0)); each pose on the
ground is raised or lowered until its lowest pixel lies on row 19, right above the
floor under the standing player (the ball's on row 14); a turned frame rotates
every shape of the skeleton about the object's position before the pixels are tested,
because the game turns the player's collision box about that point and the feet must
stay on the slope, wall or ceiling. Shading uses the shapes' normals turned into screen
space, lit from the upper left; each material gets a one-pixel outline of its darkest
shade where it meets transparency or another part.

Writes content/player/player.png (88 frames of 64 x 64 in 11 columns) and its frame
list content/player/player.json; with a second argument, a 3x contact sheet there.

Run by hand: python3 tools/artgen/sprites/hero.py [content/player [docs]]"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import pngfile  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

FRAMES = 88
CELL = 64   # frame rectangle in the sheet
BASE = 28   # the origin's position in the rectangle before the cell-fitting shift
COLUMNS = 11
MAX_PATTERNS = 23

# Palette line 0 (content/palettes/line0.json).
WHITE = 1
TEAL = [2, 3, 4, 5]      # outline, shadow, body, light
AMBER = [13, 6, 7, 12]   # outline, shadow, belly, light
CREAM = [13, 6, 8, 8]    # muzzle and paws
RED = [11, 10, 10, 9]    # scarf
SHOE = [11, 10, 9, 9]    # shoes
EYE = [14, 14, 14, 14]
WHITE_M = [14, 1, 1, 1]  # the eye's glint
MATERIALS = {"teal": TEAL, "amber": AMBER, "cream": CREAM, "red": RED, "shoe": SHOE,
             "eye": EYE, "glint": WHITE_M}

LIGHT = (-0.58, -0.66, 0.48)


def line0_palette():
    with open(os.path.join(ROOT, "content", "palettes", "line0.json")) as f:
        colours = json.load(f)["lines"][0]
    return [tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)) for c in colours]


# ------------------------------------------------------------------ shapes
# Each shape is tested in figure space and returns, for a point inside, the normal's
# x and y (the z part follows from them).


class Ellipse:
    def __init__(self, cx, cy, rx, ry, tilt=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.ca, self.sa = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def test(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        u, v = dx * self.ca + dy * self.sa, -dx * self.sa + dy * self.ca
        nu, nv = u / self.rx, v / self.ry
        if nu * nu + nv * nv > 1.0:
            return None
        return (nu * self.ca - nv * self.sa, nu * self.sa + nv * self.ca)


class Capsule:
    def __init__(self, ax, ay, bx, by, ra, rb=None):
        self.ax, self.ay, self.bx, self.by = ax, ay, bx, by
        self.ra, self.rb = ra, ra if rb is None else rb

    def test(self, x, y):
        dx, dy = self.bx - self.ax, self.by - self.ay
        t = max(0.0, min(1.0, ((x - self.ax) * dx + (y - self.ay) * dy) / (dx * dx + dy * dy or 1)))
        px, py = x - (self.ax + t * dx), y - (self.ay + t * dy)
        r = self.ra + (self.rb - self.ra) * t
        d = math.hypot(px, py)
        if d > r:
            return None
        return (px / r, py / r)


class Ribbon:
    """The scarf's tail: a band along a polyline whose half-width shrinks to its end."""

    def __init__(self, points, w0, w1):
        self.points, self.w0, self.w1 = points, w0, w1
        self.lengths = [math.dist(points[i], points[i + 1]) for i in range(len(points) - 1)]
        self.total = sum(self.lengths) or 1

    def test(self, x, y):
        best, along = None, 0.0
        for i in range(len(self.points) - 1):
            (ax, ay), (bx, by) = self.points[i], self.points[i + 1]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
            d = math.hypot(x - ax - t * dx, y - ay - t * dy)
            if best is None or d < best[0]:
                best = (d, along + t * self.lengths[i], -dy, dx)
            along += self.lengths[i]
        d, s, nx, ny = best
        w = self.w0 + (self.w1 - self.w0) * s / self.total
        if d > w:
            return None
        n = math.hypot(nx, ny) or 1
        side = 0.6 if (y - self.points[0][1]) * ny + (x - self.points[0][0]) * nx < 0 else -0.2
        return (nx / n * side, ny / n * side)


class Clip:
    """The part of a shape where keep(x, y) holds."""

    def __init__(self, shape, keep):
        self.shape, self.keep = shape, keep

    def test(self, x, y):
        return self.shape.test(x, y) if self.keep(x, y) else None


class Part:
    """A shape in one material. `flat` parts take no highlight; `band` draws stripes."""

    def __init__(self, shape, material, tone=0.0, outline=True, stripes=None, group=None):
        self.shape, self.material, self.tone, self.outline = shape, material, tone, outline
        self.stripes, self.group = stripes, group


# ------------------------------------------------------------------ the figure


def rot(x, y, deg):
    a = math.radians(deg)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def limb(hx, hy, length, deg):
    """The end of a limb of `length` from (hx, hy), `deg` from straight down, forward
    positive."""
    a = math.radians(deg)
    return hx + math.sin(a) * length, hy + math.cos(a) * length


def standing_figure(p):
    """The parts of the upright figure in drawing order (back to front) for pose p."""
    lean = p.get("lean", 0.0)        # body lean forward, degrees
    bob = p.get("bob", 0.0)          # body raised (negative) or lowered
    crouch = p.get("crouch", 0.0)    # pixels the body sinks, legs bent
    parts = []

    def body_pt(x, y):
        """A point of the upper body, leaned about the hips."""
        hx, hy = 0.0, 10.0 + bob + crouch
        rx, ry = rot(x, y - 10.0, lean)
        return hx + rx, hy + ry

    hip_back = (-3.0, 12.0 + bob + crouch)
    hip_front = (2.0, 12.0 + bob + crouch)

    # Scarf tail streaming behind the neck.
    nx, ny = body_pt(-2.0, -2.0)
    wave = p.get("scarf_wave", 0.0)
    reach = p.get("scarf", 9.0)
    lift = p.get("scarf_lift", 0.0)
    tail = [(nx, ny)]
    for k in range(1, 4):
        t = k / 3.0
        tail.append((nx - reach * t, ny + 1.5 * t - lift * t + math.sin(wave + t * 3.2) * 1.6 * t))
    parts.append(Part(Ribbon(tail, 2.3, 1.3), "red"))

    # The back leg and arm, behind the body.
    def leg(hip, deg, knee, shade, group=None):
        hx, hy = hip
        length = 7.0 - crouch * 0.35
        ax, ay = limb(hx, hy, length, deg)
        ax += knee
        parts.append(Part(Capsule(hx, hy, ax, ay, 2.6, 2.2), "teal", shade, group=group))
        fx = 2.2 if p.get("facing_viewer") is None else 0.0
        parts.append(Part(Ellipse(ax + fx, ay + 1.5, 4.3, 2.8), "shoe", shade))

    def arm(shoulder, deg, length, shade, group=None):
        sx, sy = body_pt(*shoulder)
        ex, ey = limb(sx, sy, length, deg + lean)
        parts.append(Part(Capsule(sx, sy, ex, ey, 1.9, 1.7), "teal", shade, group=group))
        parts.append(Part(Ellipse(ex, ey, 2.3, 2.3), "cream", shade, group=group))

    leg(hip_back, p.get("leg_back", -10.0), p.get("knee_back", 0.0), -0.35)
    arm((-2.0, 2.0), p.get("arm_back", 20.0), p.get("arm_back_len", 7.0), -0.35)

    # Tail: a short tapered armoured tail low at the back.
    tx, ty = body_pt(-7.5, 9.0)
    ex, ey = body_pt(-12.5 - p.get("tail", 0.0), 11.5 - p.get("tail_lift", 0.0))
    parts.append(Part(Capsule(tx, ty, ex, ey, 2.6, 1.0), "teal", -0.1))

    # Body: a round armoured shell on the back, banded with amber seams that follow its
    # curve, and a big amber belly in front.
    bx, by = body_pt(-1.0, 5.5)
    shell = Ellipse(bx, by, 8.6, 8.0, lean)
    parts.append(Part(shell, "teal", 0.0, stripes=(lean, [-5.0, -1.5], bx, by), group="body"))
    belly_x, belly_y = body_pt(3.0, 6.5)
    parts.append(Part(Ellipse(belly_x, belly_y, 5.0, 6.6, lean), "amber", 0.15, group="body"))

    # The head: a round teal head with an armoured cap and a cream muzzle in front.
    hx, hy = body_pt(2.5 + p.get("head_x", 0.0), -5.5 + p.get("head_y", 0.0))
    tilt = lean + p.get("head_tilt", 0.0)
    # Ear, behind the head.
    ex, ey = hx + rot(-4.5, -6.0, tilt)[0], hy + rot(-4.5, -6.0, tilt)[1]
    parts.append(Part(Ellipse(ex, ey, 2.7, 3.8, tilt - 15), "teal", -0.2))
    head = Ellipse(hx, hy, 7.6, 7.0, tilt)
    parts.append(Part(head, "teal", 0.15, group="head"))

    def above_brow(x, y):
        u, v = rot(x - hx, y - hy, -tilt)
        return v < -2.2 - 0.15 * u

    # The armoured cap over the crown, its plates parted by amber seams.
    parts.append(Part(Clip(head, above_brow), "teal", -0.05,
                      stripes=(tilt, [-3.5, -0.5], hx, hy), group="cap"))
    mx, my = rot(7.4, 2.0, tilt)
    parts.append(Part(Ellipse(hx + mx, hy + my, 5.4, 3.2, tilt - 8), "cream", 0.2, group="head"))
    nx2, ny2 = rot(12.4, 0.9, tilt)
    parts.append(Part(Ellipse(hx + nx2, hy + ny2, 1.4, 1.2), "eye", 0.0, outline=False))
    # The eye: large and dark with a white glint toward the light.
    eye_open = p.get("eye", 1.0)
    ex2, ey2 = rot(3.6, -1.4, tilt)
    ey_r = 2.8 * eye_open
    if ey_r >= 0.8:
        parts.append(Part(Ellipse(hx + ex2, hy + ey2, 1.9, ey_r, tilt), "eye", 0.0, outline=False))
        gx, gy = rot(3.0, -2.4, tilt)
        parts.append(Part(Ellipse(hx + gx, hy + gy, 0.75, 0.75), "glint", 0.0, outline=False))
    else:
        parts.append(Part(Capsule(hx + ex2 - 1.8, hy + ey2, hx + ex2 + 1.8, hy + ey2, 0.6),
                          "eye", 0.0, outline=False))

    # Scarf knot round the neck, then the front leg and arm.
    kx, ky = body_pt(0.5, -1.2)
    parts.append(Part(Ellipse(kx, ky, 5.6, 2.2, lean), "red", 0.1))
    leg(hip_front, p.get("leg_front", 10.0), p.get("knee_front", 0.0), 0.0, "front leg")
    arm((2.0, 2.5), p.get("arm_front", -15.0), p.get("arm_front_len", 7.0), 0.1, "front arm")
    return parts


def ball_figure(p):
    """Curled into a ball: a teal shell whose amber plate seams, all bowed the same way,
    turn with the roll; the five roll frames step a fifth of a turn, so the loop closes
    without a jump."""
    spin = p.get("spin", 0.0)
    blur = p.get("blur", False)
    cx, cy = 0.0, 0.0  # rolled, the floor lies under y + 14
    parts = []
    shell = Ellipse(cx, cy, 14.6, 14.6)
    parts.append(Part(shell, "teal", 0.05, stripes=("ball", spin, cx, cy, blur)))
    return parts


# ------------------------------------------------------------------ rasterising


def shade_index(material, nx, ny, tone, materials=None):
    ramp = (materials or MATERIALS)[material]
    nz = math.sqrt(max(0.0, 1.0 - min(1.0, nx * nx + ny * ny)))
    d = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2] + tone
    if d > 0.62:
        return ramp[3]
    if d > 0.05:
        return ramp[2]
    return ramp[1]


def stripe_hit(stripes, x, y):
    """Whether (x, y), in figure space, lies on one of a part's amber bands."""
    if stripes[0] == "ball":
        _, spin, cx, cy, blur = stripes
        u, v = rot(x - cx, y - cy, -spin)
        # Curled, the shell's bands run across the ball as bowed stripes.
        width = 1.6 if blur else 0.85
        return any(abs(u - (b + 0.03 * v * v)) < width for b in (-9.5, -4.5, 0.5, 5.5))
    lean, seams, cx, cy = stripes
    u, v = rot(x - cx, y - cy, -lean)
    # Seams bow toward the front as they run round the shell.
    return any(abs(u - (b + 0.045 * v * v)) < 0.6 for b in seams)


def render(parts, turn, ox, oy, size=CELL, materials=None, lift=0):
    """Rasterises parts into a size x size canvas with the origin at (ox, oy) and the
    figure raised by `lift` pixels, then turned by `turn` degrees counter-clockwise on
    screen. `materials` maps each part's material to its ramp of palette indices
    (outline, shadow, body, light); the default is the hero's line 0 set."""
    materials = materials or MATERIALS
    img = [[0] * size for _ in range(size)]
    owner = [[-1] * size for _ in range(size)]
    # Counter-clockwise on screen (y down) is a negative angle in the rot() convention.
    for y in range(size):
        for x in range(size):
            sx, sy = x + 0.5 - ox, y + 0.5 - oy
            fx, fy = rot(sx, sy, turn)  # screen -> figure: undo the turn
            fy += lift
            for i in range(len(parts) - 1, -1, -1):
                part = parts[i]
                n = part.shape.test(fx, fy)
                if n is None:
                    continue
                snx, sny = rot(n[0], n[1], -turn)
                material = part.material
                if part.stripes is not None and stripe_hit(part.stripes, fx, fy):
                    material = "amber"
                img[y][x] = shade_index(material, snx, sny, part.tone, materials)
                owner[y][x] = i
                break
    # Outlines: the darkest shade of a part's material where it meets transparency or a
    # part behind it.
    out = [row[:] for row in img]
    for y in range(size):
        for x in range(size):
            i = owner[y][x]
            if i < 0 or not parts[i].outline:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                j = owner[ny][nx] if 0 <= nx < size and 0 <= ny < size else -1
                # A part is outlined against a part behind it of another material, or
                # of another group of the figure (the head over the body, a front limb).
                behind = j >= 0 and j < i and parts[j].outline and (
                    parts[j].material != parts[i].material
                    or (parts[i].group is not None and parts[j].group != parts[i].group))
                if j < 0 or behind:
                    out[y][x] = materials[parts[i].material][0]
                    break
    remove_orphans(out)
    return out


def remove_orphans(img):
    h, w = len(img), len(img[0])
    for y in range(h):
        for x in range(w):
            if img[y][x] and all(not (0 <= x + dx < w and 0 <= y + dy < h) or img[y + dy][x + dx] == 0
                                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                img[y][x] = 0


def used_cells(img):
    n = 0
    for cy in range(0, len(img), 8):
        for cx in range(0, len(img[0]), 8):
            if any(img[y][x] for y in range(cy, cy + 8) for x in range(cx, cx + 8)):
                n += 1
    return n


def fit(parts, turn, lift=0):
    """The frame rasterised at the sub-cell shift that needs the fewest patterns:
    (image, origin x, origin y, pattern count). Moving the origin by whole pixels only
    moves the picture, so the figure is rasterised once and shifted."""
    base = render(parts, turn, BASE, BASE, lift=lift)
    pixels = [(x, y) for y in range(CELL) for x in range(CELL) if base[y][x]]
    best = None
    for sy in range(8):
        for sx in range(8):
            n = len({((x + sx) // 8, (y + sy) // 8) for x, y in pixels})
            if best is None or n < best[2]:
                best = (sx, sy, n)
    sx, sy, n = best
    img = [[0] * CELL for _ in range(CELL)]
    for x, y in pixels:
        img[y + sy][x + sx] = base[y][x]
    return img, BASE + sx, BASE + sy, n


# ------------------------------------------------------------------ the poses

STAND = {}
WALK = [  # six steps of the walk cycle
    {"leg_back": -28, "leg_front": 26, "arm_back": 28, "arm_front": -30, "bob": 0.5, "scarf_wave": 0.0},
    {"leg_back": -12, "leg_front": 8, "knee_back": -1.5, "arm_back": 14, "arm_front": -12, "bob": -0.5, "scarf_wave": 1.0},
    {"leg_back": 8, "leg_front": -6, "knee_front": 1.0, "arm_back": -4, "arm_front": 6, "bob": -1.0, "scarf_wave": 2.0},
    {"leg_back": 26, "leg_front": -28, "arm_back": -30, "arm_front": 28, "bob": 0.5, "scarf_wave": 3.0},
    {"leg_back": 8, "leg_front": -12, "knee_front": -1.5, "arm_back": -12, "arm_front": 14, "bob": -0.5, "scarf_wave": 4.0},
    {"leg_back": -6, "leg_front": 8, "knee_back": 1.0, "arm_back": 6, "arm_front": -4, "bob": -1.0, "scarf_wave": 5.0},
]
for w in WALK:
    w.update({"lean": 6.0, "scarf": 9.0})
RUN = [  # four steps of the run: leaning in, legs wide, the scarf streaming flat
    {"leg_back": -50, "leg_front": 48, "arm_back": 55, "arm_front": -40, "bob": -1.0},
    {"leg_back": -5, "leg_front": 20, "knee_back": -3.0, "knee_front": -2.0, "arm_back": 20, "arm_front": -10, "bob": 0.0},
    {"leg_back": 48, "leg_front": -50, "arm_back": -40, "arm_front": 55, "bob": -1.0},
    {"leg_back": 20, "leg_front": -5, "knee_back": -2.0, "knee_front": -3.0, "arm_back": -10, "arm_front": 20, "bob": 0.0},
]
for k, r in enumerate(RUN):
    r.update({"lean": 16.0, "scarf": 13.0, "scarf_lift": 2.0, "scarf_wave": k * 1.6,
              "arm_back_len": 6.5, "arm_front_len": 6.5})

POSES = {
    1: ("stand", {}),
    2: ("stand", {"head_tilt": -6, "eye": 0.25, "arm_front": -5, "arm_back": 5}),   # a blink
    3: ("stand", {"leg_front": 24, "knee_front": -1.5, "arm_front": -35, "head_tilt": -4}),  # taps
    4: ("stand", {"leg_front": 6, "arm_front": -35, "head_tilt": -4}),
    5: ("stand", {"head_tilt": -24, "head_x": -0.5, "head_y": -0.5, "lean": -6, "arm_front": -4}),
    46: ("ball", {"spin": 0}),
    47: ("ball", {"spin": 72}),
    48: ("ball", {"spin": 144}),
    49: ("ball", {"spin": 216}),
    50: ("ball", {"spin": 288, "blur": True}),
    55: ("stand", {"lean": -20, "leg_front": 38, "leg_back": 8, "arm_front": 40, "arm_back": 55,
                   "crouch": 1.5, "scarf": 11, "scarf_lift": -2, "head_tilt": 8}),
    56: ("stand", {"lean": -22, "leg_front": 42, "leg_back": 12, "arm_front": 60, "arm_back": 45,
                   "crouch": 1.5, "scarf": 11, "scarf_lift": -1, "scarf_wave": 2, "head_tilt": 8}),
    57: ("stand", {"crouch": 6.0, "lean": 18, "head_y": 3.0, "head_tilt": 10, "leg_front": 30,
                   "leg_back": -30, "arm_front": 30, "scarf": 7}),
    58: ("stand", {"lean": 24, "arm_front": 140, "arm_back": -135, "arm_front_len": 10.0,
                   "arm_back_len": 10.0, "leg_front": 24, "eye": 1.2,
                   "head_tilt": 6, "scarf_wave": 1}),
    59: ("stand", {"lean": 20, "arm_front": 105, "arm_back": -165, "arm_front_len": 10.0,
                   "arm_back_len": 10.0, "leg_front": 30, "eye": 1.2,
                   "head_tilt": 2, "scarf_wave": 3}),
    64: ("stand", {"bob": -3.0, "leg_front": 6, "leg_back": -6, "arm_front": -165, "arm_back": -150,
                   "arm_front_len": 13.0, "arm_back_len": 13.0,
                   "head_tilt": -14, "scarf": 8, "scarf_lift": -6, "tail_lift": -3}),
    69: ("stand", {"lean": 22, "arm_front": 80, "arm_back": 70, "arm_front_len": 8.5, "arm_back_len": 8.5, "leg_back": -34, "leg_front": 6, "scarf_wave": 0}),
    70: ("stand", {"lean": 22, "arm_front": 84, "arm_back": 74, "arm_front_len": 8.5, "arm_back_len": 8.5, "leg_back": -20, "leg_front": -4, "scarf_wave": 1}),
    71: ("stand", {"lean": 22, "arm_front": 80, "arm_back": 70, "arm_front_len": 8.5, "arm_back_len": 8.5, "leg_back": 4, "leg_front": -30, "scarf_wave": 2}),
    72: ("stand", {"lean": 22, "arm_front": 84, "arm_back": 74, "arm_front_len": 8.5, "arm_back_len": 8.5, "leg_back": -6, "leg_front": -18, "scarf_wave": 3}),
    77: ("stand", {"arm_front": -170, "arm_back": -145, "arm_front_len": 13.0, "arm_back_len": 13.0,
                   "leg_front": 34, "leg_back": -28, "eye": 0.2, "head_tilt": -28, "lean": -12,
                   "scarf_lift": -6, "tail_lift": -4}),
    85: ("stand", {"lean": -24, "arm_front": 75, "arm_back": 100, "arm_front_len": 9.0,
                   "arm_back_len": 9.0, "leg_front": 40, "leg_back": 18, "head_tilt": -12,
                   "eye": 0.2, "scarf": 10, "scarf_lift": -4}),
}
for s in range(4):
    for k in range(6):
        POSES[6 + s * 6 + k] = ("stand", dict(WALK[k]), s * 45)
    for k in range(4):
        POSES[30 + s * 4 + k] = ("stand", dict(RUN[k]), s * 45)


def frame_parts(entry):
    kind, pose = entry[0], entry[1]
    return standing_figure(pose) if kind == "stand" else ball_figure(pose)


FLOOR_ROW = 19  # the standing player's lowest row: the floor's first row is y + 20
AIRBORNE = {64, 77, 85}


def ground_lift(frame, entry, parts):
    """How far a pose is raised so that its lowest pixel, upright, lies on FLOOR_ROW:
    every pose on the ground touches the floor whatever its legs do. Airborne poses
    take the standing pose's lift; the ball is placed by its own radius."""
    if entry[0] != "stand":
        return 0
    pose = standing_figure({}) if frame in AIRBORNE else parts
    upright = render(pose, 0, BASE, BASE)
    bottom = max(y for y in range(CELL) if any(upright[y])) - BASE
    return bottom - FLOOR_ROW


def build():
    sheet_w, sheet_h = COLUMNS * CELL, ((FRAMES + COLUMNS - 1) // COLUMNS) * CELL
    sheet = [[0] * sheet_w for _ in range(sheet_h)]
    frames, counts = [], {}
    for f in range(FRAMES):
        if f not in POSES:
            frames.append({"empty": True})
            continue
        entry = POSES[f]
        turn = entry[2] if len(entry) > 2 else 0
        parts = frame_parts(entry)
        img, ox, oy, n = fit(parts, turn, ground_lift(f, entry, parts))
        if n > MAX_PATTERNS:
            raise SystemExit(f"hero frame {f} needs {n} patterns; at most {MAX_PATTERNS} fit")
        counts[f] = n
        x0, y0 = (f % COLUMNS) * CELL, (f // COLUMNS) * CELL
        for y in range(CELL):
            sheet[y0 + y][x0:x0 + CELL] = img[y]
        frames.append({"rect": [x0, y0, CELL, CELL], "origin": [ox, oy]})
    return sheet, frames, counts


ANIMATIONS = [None] * 31
ANIMATIONS[0] = {"duration": "walk", "steps": [8, 9, 10, 11, 6, 7, "loop"]}
ANIMATIONS[1] = {"duration": "walk", "steps": [30, 31, 32, 33, "loop"]}
ANIMATIONS[2] = {"duration": "roll", "steps": [46, 47, 48, 49, 50, "loop"]}
ANIMATIONS[3] = {"duration": "roll", "steps": [46, 47, 50, 48, 49, 50, "loop"]}
ANIMATIONS[4] = {"duration": "push", "steps": [69, 70, 71, 72, "loop"]}
ANIMATIONS[5] = {"duration": 23, "steps": [1] * 12 + [3, 2, 2, 2, 3, 4, "back 2"]}
ANIMATIONS[6] = {"duration": 31, "steps": [58, 59, "loop"]}
ANIMATIONS[7] = {"duration": 63, "steps": [5, "loop"]}
ANIMATIONS[8] = {"duration": 63, "steps": [57, "loop"]}
ANIMATIONS[13] = {"duration": 7, "steps": [55, 56, "loop"]}
ANIMATIONS[16] = {"duration": 47, "steps": [64, "goto 0"]}
ANIMATIONS[24] = {"duration": 3, "steps": [77, "loop"]}
ANIMATIONS[26] = {"duration": 3, "steps": [85, "loop"]}


def contact_sheet(path, sheet, frames, colours, scale=3):
    """Every frame at 3x on a meadow-green backdrop with its cell grid and a dot at the
    object's position."""
    rows = []
    h, w = len(sheet), len(sheet[0])
    origins = {}
    for f, fr in enumerate(frames):
        if "rect" in fr:
            origins[(fr["rect"][0] + fr["origin"][0], fr["rect"][1] + fr["origin"][1])] = True
    for y in range(h * scale):
        row = []
        for x in range(w * scale):
            sx, sy = x // scale, y // scale
            c = sheet[sy][sx]
            if c:
                rgb = colours[c]
            else:
                rgb = (52, 144, 52) if ((sx // 8) + (sy // 8)) % 2 else (60, 156, 60)
            if x % (CELL * scale) == 0 or y % (CELL * scale) == 0:
                rgb = (255, 255, 255)
            if (sx, sy) in origins and c == 0:
                rgb = (255, 0, 255)
            row.append(rgb)
        rows.append(row)
    pngfile.write_rgb(path, rows, level=6)


def main(out_dir, preview_dir=None):
    sheet, frames, counts = build()
    colours = line0_palette()
    pngfile.write_indexed(os.path.join(out_dir, "player.png"), sheet, colours, b"\x00")
    source = {
        "comment": "Zorvan, the player: 88 frames of 64 x 64 (the origin is the object's "
                   "position), drawn by tools/artgen/sprites/hero.py; each frame's patterns are "
                   "loaded on their own (at most 23).",
        "sheet": "player.png",
        "line": 0,
        "frame_cues": True,
        "frames": frames,
        "animations": ANIMATIONS,
    }
    with open(os.path.join(out_dir, "player.json"), "w") as f:
        json.dump(source, f, indent=1)
        f.write("\n")
    if preview_dir:
        contact_sheet(os.path.join(preview_dir, "hero_frames.png"), sheet, frames, colours)
    return counts


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "player")
    counts = main(out, sys.argv[2] if len(sys.argv) > 2 else None)
    print("hero frames:", len(counts), "drawn, patterns per frame max", max(counts.values()),
          "total", sum(counts.values()))
