"""The first zone's objects: rings, the five enemies and their missiles, the log bridge,
the rock, the springs and the wall pillars, built from posed parts with the hero's shapes
and rasteriser (hero.py), lit from the upper left, outlined in each material's darkest
shade.

Each kind draws in the palette line its art_tile names, with the indices 0..15 of that
line (the art_tile adds the line):
- line 0, the hero's (content/palettes/line0.json): crab and pebble, beetle and smoke,
  fish, hornet, gecko; the hornet's flame pieces are also the stinger's patterns, which
  the stinger (and the spitting gecko, and the weaker spring) show through line 1;
- line 1, the zone's ground line: the rings (indices 6, 13, 15, 12: dark brown, sand,
  gold, pale gold, kept at those indices in line 1 of every zone's palette);
- line 2 (sky and sea): the logs (the browns at 12 and 13) and the wall pillars (slate);
- line 3 (water, wood, hills): the rock.

The sprite tool cuts a sheet frame into pieces of up to 4 x 4 cells from the top-left of
its used cells, and identical (with "mirrors", also mirrored) pieces share patterns.
The generator cuts the frames the same way before it writes them, so that it can refuse
art that does not fit its stream or would not give the stated pieces. Frames whose
pieces the game's tables fix otherwise (rock, springs, wall pillars, the stinger) are
written as given pieces over a strip of patterns in the order the pieces read them.

Writes into content/art: rings, crab, beetle, fish, hornet, gecko, bridge (sheets and
frame lists), rock, spring_a, spring_b and wall_pillar (pattern strips), the mappings of
the stinger, rock, springs and pillars; with a second argument, 3x review sheets there.

    python3 tools/artgen/sprites/zone_objects.py [content/art [docs/sprites]]"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import hero  # noqa: E402
import pngfile  # noqa: E402
from hero import Capsule, Clip, Ellipse, Part  # noqa: E402

ROOT = hero.ROOT

# ------------------------------------------------------------------ materials
# Ramps of palette indices: outline, shadow, body, light.
LINE0 = {
    "enamel": [11, 10, 9, 7],     # red-orange lacquer
    "brass": [11, 13, 12, 8],     # gold metal
    "amber": [11, 6, 7, 12],      # amber plates (also the hornet's stripes)
    "steel": [14, 15, 15, 1],     # joints, legs, claws' teeth
    "dark": [14, 14, 14, 14],     # eyes, mouths, hornet bands
    "glint": [14, 1, 1, 1],
    "cream": [11, 8, 8, 1],
    "maw": [11, 11, 11, 11],
    "smoke": [15, 15, 1, 1],
    # The gecko: in line 0 red to cream, in line 1 (the spitter) slate to pale sand.
    "hide": [11, 10, 9, 8],
    "belly": [11, 9, 8, 8],
    "eye_g": [14, 12, 12, 12],
    # The flame and stinger: fire in line 0, brass in line 1.
    "fire": [11, 10, 9, 12],
    "core": [11, 12, 8, 8],
}
RING = {"gold": [6, 13, 15, 12]}
LINE2 = {"log": [12, 12, 13, 13], "grain": [12, 13, 13, 13],
         "slate": [1, 14, 15, 6], "slate_d": [1, 1, 14, 15], "rune": [1, 1, 2, 3]}
LINE3 = {"stone": [6, 9, 13, 13], "moss": [6, 10, 11, 12], "moss_d": [6, 9, 10, 11]}


class Box:
    """A rounded box, flat on top with bevelled edges that catch and lose the light."""

    def __init__(self, cx, cy, hw, hh, r=1.5, bevel=2.5):
        self.cx, self.cy, self.hw, self.hh, self.r, self.bevel = cx, cy, hw, hh, r, bevel

    def test(self, x, y):
        px, py = x - self.cx, y - self.cy
        qx, qy = abs(px) - self.hw + self.r, abs(py) - self.hh + self.r
        d = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - self.r
        if d > 0:
            return None
        if qx > 0 or qy > 0:
            dx, dy = math.copysign(max(qx, 0.0), px), math.copysign(max(qy, 0.0), py)
        elif qx > qy:
            dx, dy = math.copysign(1.0, px), 0.0
        else:
            dx, dy = 0.0, math.copysign(1.0, py)
        n = math.hypot(dx, dy) or 1.0
        k = max(0.0, 1.0 + d / self.bevel) * 0.95
        return (dx / n * k, dy / n * k)


def draw(parts, w, h, ox, oy, materials):
    """The parts rasterised into a w x h picture with the object's position at (ox, oy)."""
    size = max(w, h)
    img = hero.render(parts, 0, ox, oy, size, materials)
    return [row[:w] for row in img[:h]]


def blank(w, h):
    return [[0] * w for _ in range(h)]


def paste(dst, src, x0, y0):
    for y, row in enumerate(src):
        for x, c in enumerate(row):
            if c:
                dst[y0 + y][x0 + x] = c
    return dst


def mirror_x(img):
    return [row[::-1] for row in img]


def mirror_y(img):
    return img[::-1]


def stack(*bands):
    """Bands of equal width one below the other (each band rasterised on its own, so that
    the rows of one band are the same in every frame that shows it)."""
    out = []
    for b in bands:
        out.extend(row[:] for row in b)
    return out


# ------------------------------------------------------------------ cutting


def cell(img, cx, cy):
    return tuple(img[cy * 8 + y][cx * 8 + x] if cy * 8 + y < len(img) and cx * 8 + x < len(img[0]) else 0
                 for y in range(8) for x in range(8))


def flip_cell(c, mx, my):
    return tuple(c[(7 - y if my else y) * 8 + (7 - x if mx else x)] for y in range(8) for x in range(8))


def cut(frames, mirrors=False):
    """The sprite tool's cut: for each frame (picture, origin x, origin y, or None for an
    empty frame) its pieces [left, top, w, h, first pattern, flips], and the pattern count."""
    shared, count, out = {}, 0, []
    for fr in frames:
        if fr is None:
            out.append([])
            continue
        img, ox, oy = fr
        cw, ch = (len(img[0]) + 7) // 8, (len(img) + 7) // 8
        used = {(cx, cy) for cy in range(ch) for cx in range(cw) if any(cell(img, cx, cy))}
        pieces = []
        if used:
            x0, y0 = min(c[0] for c in used), min(c[1] for c in used)
            x1, y1 = max(c[0] for c in used), max(c[1] for c in used)
            for py in range(y0, y1 + 1, 4):
                for px in range(x0, x1 + 1, 4):
                    inside = [c for c in used if px <= c[0] < px + 4 and py <= c[1] < py + 4]
                    if not inside:
                        continue
                    a0, b0 = min(c[0] for c in inside), min(c[1] for c in inside)
                    a1, b1 = max(c[0] for c in inside), max(c[1] for c in inside)
                    pw, ph = a1 - a0 + 1, b1 - b0 + 1
                    cells = [cell(img, a0 + i, b0 + j) for i in range(pw) for j in range(ph)]
                    found = None
                    for m in range(4 if mirrors else 1):
                        mx, my = m & 1, m & 2
                        seen = tuple(flip_cell(cells[(pw - 1 - i if mx else i) * ph + (ph - 1 - j if my else j)],
                                               mx, my) for i in range(pw) for j in range(ph))
                        if seen in shared:
                            found = (shared[seen], (0x800 if mx else 0) | (0x1000 if my else 0))
                            break
                    if found is None:
                        shared[tuple(cells)] = count
                        found = (count, 0)
                        count += pw * ph
                    pieces.append([a0 * 8 - ox, b0 * 8 - oy, pw, ph, found[0], found[1]])
        out.append(pieces)
    return out, count


# ------------------------------------------------------------------ writing

PALETTES = {}


def palette_lines():
    """Lines 0..3 of the first zone as 8-bit colours (line 0, then zone0.json's lines)."""
    def load(name):
        with open(os.path.join(ROOT, "content", "palettes", name)) as f:
            return json.load(f)

    def rgb(c):
        return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))
    lines = [load("line0.json")["lines"][0]]
    for part in load("zone0.json")["parts"]:
        lines += load(part)["lines"]
    return [[rgb(c) for c in line] for line in lines]


class Sheet:
    """One sprite source: its frames, laid out left to right on a sheet."""

    def __init__(self, name, line, mirrors=False):
        self.name, self.line, self.mirrors, self.frames = name, line, mirrors, []

    def add(self, img, ox, oy):
        self.frames.append((img, ox, oy))

    def empty(self):
        self.frames.append(None)

    def check(self, limit, pieces=None):
        cuts, count = cut(self.frames, self.mirrors)
        if count > limit:
            raise SystemExit(f"{self.name}: {count} patterns, more than its stream's {limit}")
        for f, want in (pieces or {}).items():
            if len(cuts[f]) != want:
                raise SystemExit(f"{self.name}: frame {f} cuts into {len(cuts[f])} pieces, not {want}")
        self.cuts, self.count = cuts, count
        return cuts

    def write(self, folder, comment, animations=None):
        w = sum(((len(f[0][0]) + 7) // 8) * 8 + 8 for f in self.frames if f) or 8
        h = max((len(f[0]) for f in self.frames if f), default=8)
        sheet, x, entries = blank(w, h), 0, []
        for f in self.frames:
            if f is None:
                entries.append({"empty": True})
                continue
            img, ox, oy = f
            paste(sheet, img, x, 0)
            entries.append({"rect": [x, 0, len(img[0]), len(img)], "origin": [ox, oy]})
            x += ((len(img[0]) + 7) // 8) * 8 + 8
        colours = palette_lines()[self.line]
        pngfile.write_indexed(os.path.join(folder, self.name + ".png"), sheet, colours, b"\x00")
        source = {"comment": comment + " Drawn by tools/artgen/sprites/zone_objects.py.",
                  "sheet": self.name + ".png", "line": 0, "frames": entries}
        if self.mirrors:
            source["mirrors"] = True
        if animations:
            source["animations"] = animations
        write_json(os.path.join(folder, self.name + ".json"), source)


def write_json(path, source):
    with open(path, "w") as f:
        json.dump(source, f, indent=1)
        f.write("\n")


def write_strip(folder, name, cells, line):
    """Patterns (8 x 8 pictures) one below the other: the stream reads them in order."""
    rows = [row for c in cells for row in c]
    pngfile.write_indexed(os.path.join(folder, name + ".png"), rows, palette_lines()[line], b"\x00")


def piece_cells(img, left_cell, top_cell, w, h):
    """The cells of a w x h piece of img, column by column, as 8 x 8 pictures."""
    return [[img[(top_cell + r) * 8 + y][(left_cell + c) * 8:(left_cell + c) * 8 + 8] for y in range(8)]
            for c in range(w) for r in range(h)]


def given(folder, name, frames, comment, animations=None):
    source = {"comment": comment + " Drawn by tools/artgen/sprites/zone_objects.py.",
              "frames": [{"pieces": f} if f else {"empty": True} for f in frames]}
    if animations:
        source["animations"] = animations
    write_json(os.path.join(folder, name + ".json"), source)


# ------------------------------------------------------------------ rings


class Hoop:
    """A ring's tube seen at a turn: radius r (x squashed by `squash`) and half-thickness
    t; the normal leans out from the tube's middle line, so the shading ramp cuts it into
    facets."""

    def __init__(self, r, t, squash):
        self.r, self.t, self.s = r, t, squash

    def test(self, x, y):
        u = x / self.s
        d = math.hypot(u, y)
        off = d - self.r
        if abs(off) > self.t:
            return None
        k = off / self.t * 0.9
        return (u / (d or 1) * k, y / (d or 1) * k)


def ring_face(squash):
    """A faceted golden hoop turned by `squash` (1 face on)."""
    return [Part(Hoop(5.6, 2.2, squash), "gold")]


def rings():
    s = Sheet("rings", 1, mirrors=True)
    for squash in (1.0, 0.62):
        s.add(draw(ring_face(squash), 16, 16, 8, 8, RING), 8, 8)
    edge = [Part(Box(0, 0, 1.8, 7.4, 1.6, 1.5), "gold")]
    s.add(draw(edge, 8, 16, 4, 8, RING), 4, 8)
    s.add(mirror_x(s.frames[1][0]), 8, 8)
    # The sparkle: a four-pointed glint off centre with a small one beside it, so that its
    # mirrored frames move the light about.
    star = blank(16, 16)
    for y in range(16):
        for x in range(16):
            dx, dy = x + 0.5 - 7.0, y + 0.5 - 7.0
            if abs(dx) * abs(dy) < 2.2 and abs(dx) + abs(dy) < 7.5:
                star[y][x] = 12 if abs(dx) + abs(dy) < 2.5 else 15
            ex, ey = x + 0.5 - 12.5, y + 0.5 - 12.5
            if abs(ex) * abs(ey) < 0.8 and abs(ex) + abs(ey) < 3.5:
                star[y][x] = 15
    out = [row[:] for row in star]
    for y in range(16):
        for x in range(16):
            if star[y][x] == 0 and any(0 <= x + a < 16 and 0 <= y + b < 16 and star[y + b][x + a]
                                       for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                if abs(x + 0.5 - 7) + abs(y + 0.5 - 7) < 6:
                    out[y][x] = 13
    s.add(out, 8, 8)
    s.add(mirror_x(mirror_y(out)), 8, 8)
    s.add(mirror_x(out), 8, 8)
    s.add(mirror_y(out), 8, 8)
    s.empty()
    cuts = s.check(14, {f: 1 for f in range(8)})
    firsts = [c[0][4] | c[0][5] for c in cuts[:8]]
    if firsts != [0, 4, 8, 4 | 0x800, 10, 10 | 0x1800, 10 | 0x800, 10 | 0x1000]:
        raise SystemExit(f"rings: pieces read patterns {firsts}, not the spin and sparkle layout")
    return s


# ------------------------------------------------------------------ crab


def crab_body():
    """The crab's shell band (40 x 32, the position at (20, 24)): a tall round enamelled
    shell that fills the band from top to bottom, split by amber seams, over a brass rim,
    with two lamp eyes in front."""
    p = [Part(Ellipse(0, 0.5, 17.5, 7.4), "brass", -0.1),
         Part(Ellipse(0, -9.0, 15.5, 14.6), "enamel", 0.1, group="shell"),
         Part(Clip(Ellipse(0, -9.0, 15.5, 14.6), lambda x, y: abs(x) < 1.0 or abs(abs(x) - 8.5 - y * 0.12) < 0.8),
              "amber", 0.1, group="seam")]
    for sx in (-1, 1):
        p.append(Part(Ellipse(sx * 5.5, -6.0, 3.4, 3.6), "cream", 0.25))
        p.append(Part(Ellipse(sx * 5.5 - 0.6, -5.6, 1.5, 1.9), "dark", outline=False))
        p.append(Part(Ellipse(sx * 5.5 - 1.3, -6.6, 0.6, 0.6), "glint", outline=False))
    p.append(Part(Capsule(-6, 2.0, 6, 2.0, 1.4), "dark", outline=False))
    return draw(p, 40, 32, 20, 24, LINE0)


def crab_feet(phase, claws=True, slope=0):
    """The band under the shell (40 x 8, the position at (20, -8)): three legs a side and,
    resting on the ground in front, the two pincers. `phase` swings the legs, `slope`
    stretches one side down."""
    p = []
    for sx in (-1, 1):
        for k in range(3):
            swing = math.sin(phase + k * 2.1 + (0 if sx < 0 else 1.0)) * 1.5
            hx = sx * (4.0 + k * 3.6)
            lift = slope * sx * 1.2
            p.append(Part(Capsule(hx, 8.5, hx + sx * 2.0 + swing, 14.5 - max(0.0, lift), 1.6), "steel"))
        if claws:
            cx = sx * 15.0 + math.sin(phase) * 0.8 * sx
            p.append(Part(Ellipse(cx, 12.0, 4.3, 3.6, 20 * sx), "brass", 0.1))
            p.append(Part(Capsule(cx + sx * 1.0, 10.5, cx + sx * 4.0, 12.0, 0.9), "dark", outline=False))
    return draw(p, 40, 8, 20, -8, LINE0)


def crab_raised():
    """The band above the shell when it throws (40 x 32, the position at (20, 56)):
    both pincers raised overhead on their arms."""
    p = []
    for sx in (-1, 1):
        ax = sx * 9.0
        p.append(Part(Capsule(ax, -23.0, sx * 8.5 + 0.5, -38, 1.8), "steel"))
        p.append(Part(Ellipse(sx * 8.5 + 0.5, -45.5, 3.8, 6.4, -10 * sx), "brass", 0.1))
        p.append(Part(Capsule(sx * 8.5 + 0.5, -51.0, sx * 9.5 + 0.5, -46.0, 0.9), "dark", outline=False))
    return draw(p, 40, 32, 20, 56, LINE0)


def pebble():
    p = [Part(Ellipse(0, 0, 5.8, 5.0, 20), "steel", 0.05),
         Part(Ellipse(1.5, 1.0, 1.8, 1.2), "dark", outline=False)]
    return draw(p, 16, 16, 8, 8, {"steel": [14, 15, 15, 1], "dark": [14, 14, 14, 14]})


def crab():
    s = Sheet("crab", 0, mirrors=True)
    body = crab_body()
    s.add(stack(body, crab_feet(0.0)), 20, 24)           # 0 standing
    s.add(stack(body, crab_feet(1.6)), 20, 24)           # 1 walking
    s.add(stack(body, crab_feet(0.0, slope=1)), 20, 24)  # 2 on a slope
    s.add(stack(body, crab_feet(3.2, slope=1)), 20, 24)  # 3 walking on a slope
    s.add(stack(crab_raised(), body, crab_feet(0.0, claws=False)), 20, 56)  # 4 throwing
    peb = pebble()
    s.add(peb, 8, 8)
    s.add(mirror_x(mirror_y(peb)), 8, 8)
    s.check(68, {0: 4, 1: 4, 2: 4, 3: 4, 4: 6, 5: 1, 6: 1})
    return s


CRAB_ANIM = [
    {"duration": 15, "steps": [0, "loop"]},
    {"duration": 15, "steps": [2, "loop"]},
    {"duration": 15, "steps": ["2x", "loop"]},
    {"duration": 15, "steps": [1, "1x", 0, "loop"]},
    {"duration": 15, "steps": ["1x", 3, 2, "loop"]},
    {"duration": 15, "steps": [1, "3x", "2x", "loop"]},
    {"duration": 15, "steps": [4, "loop"]},
    {"duration": 1, "steps": [5, 6, "loop"]},
]

# ------------------------------------------------------------------ beetle


def beetle_body():
    """32 x 32, the position at (16, 26): a domed red shell split by a brass seam, a
    brass horn curving up from the head in front (the beetle faces left)."""
    p = [Part(Capsule(-9, -6, -12, -20, 2.2, 1.0), "brass", 0.1),
         Part(Ellipse(-9.5, -4.5, 5.5, 4.8), "steel", 0.0, group="head"),
         Part(Ellipse(-11.5, -5.5, 1.4, 1.6), "dark", outline=False),
         Part(Ellipse(-11.8, -6.2, 0.6, 0.6), "glint", outline=False),
         Part(Box(2.5, 3.5, 11.0, 3.0, 1.5, 1.5), "steel", 0.0),
         Part(Ellipse(3.0, -7.0, 12.5, 11.0), "enamel", 0.1, group="shell"),
         Part(Clip(Ellipse(3.0, -7.0, 12.5, 11.0), lambda x, y: abs(x - 3.5 + (y + 7) * 0.25) < 0.8),
              "brass", 0.0, group="seam"),
         Part(Ellipse(8.5, -13.0, 1.1, 1.1), "brass", 0.3, outline=False),
         Part(Ellipse(-1.5, -13.5, 1.1, 1.1), "brass", 0.3, outline=False)]
    return draw(p, 32, 32, 16, 26, LINE0)


def beetle_legs(phase):
    """32 x 8, the position at (16, -6): three steel legs on the side we see."""
    p = []
    for k, hx in enumerate((-6.0, 1.0, 8.0)):
        swing = math.sin(phase + k * 2.0) * 2.2
        p.append(Part(Capsule(hx, 5.0, hx - 1.0 + swing, 12.0, 1.7), "steel"))
        p.append(Part(Ellipse(hx - 2.0 + swing, 12.8, 2.4, 1.2), "brass", 0.0))
    return draw(p, 32, 8, 16, -6, LINE0)


def puff(r, holes):
    p = [Part(Ellipse(0, 0, r, r * 0.9), "smoke")]
    img = draw(p, 8, 8, 4, 4, LINE0)
    for x, y in holes:
        img[y][x] = 0
    return img


def beetle():
    s = Sheet("beetle", 0, mirrors=True)
    body = beetle_body()
    s.add(stack(body, beetle_legs(0.0)), 16, 26)
    legs = beetle_legs(2.2)
    s.add(stack(body, legs), 16, 26)
    s.add(stack(body, mirror_x(legs)), 16, 26)
    s.add(puff(2.2, []), 4, 4)
    s.add(puff(3.6, []), 4, 4)
    s.add(puff(3.4, [(3, 3), (4, 4), (4, 3), (3, 4), (2, 5), (5, 2)]), 4, 4)
    s.empty()
    s.check(29, {0: 2, 1: 2, 2: 2, 3: 1, 4: 1, 5: 1})
    return s


BEETLE_ANIM = [
    {"duration": 15, "steps": [2, "loop"]},
    {"duration": 7, "steps": [0, 1, 0, 2, "loop"]},
    {"duration": 1, "steps": [3, 6, 3, 6, 4, 6, 4, 6, 4, 6, 5, "routine"]},
]

# ------------------------------------------------------------------ fish


def fish_frame(open_jaw):
    """32 x 32, centred: a fish leaping head up, an orange body with a cream belly, red
    fins spread to the sides, a steel jaw that snaps open."""
    jaw = 0.35 if open_jaw else 0.0
    p = [Part(Capsule(0, 8, 0, 15.5, 3.0, 1.2), "enamel"),
         Part(Ellipse(-5.5, 15.0, 4.0, 2.0, 35), "enamel"),
         Part(Ellipse(5.5, 15.0, 4.0, 2.0, -35), "enamel"),
         Part(Ellipse(-11.5, 2.0, 4.2, 2.2, -35), "enamel"),
         Part(Ellipse(11.5, 2.0, 4.2, 2.2, 35), "enamel"),
         Part(Ellipse(0, 0, 9.0, 13.0), "amber", 0.1, group="body"),
         Part(Clip(Ellipse(0, 0, 9.0, 13.0), lambda x, y: x > 2.5 - y * 0.1), "cream", 0.0, group="body"),
         Part(Ellipse(-3.8, -6.0, 2.4, 2.6), "cream", 0.2),
         Part(Ellipse(-3.6, -5.6, 1.2, 1.5), "dark", outline=False),
         Part(Ellipse(-4.2, -6.4, 0.5, 0.5), "glint", outline=False)]
    if open_jaw:
        p.append(Part(Ellipse(0, -10.5 - jaw, 4.2, 2.8), "maw", outline=False))
        p.append(Part(Capsule(-2.5, -12.5, -1.5, -10.0, 0.7), "steel", outline=False))
        p.append(Part(Capsule(2.5, -12.5, 1.5, -10.0, 0.7), "steel", outline=False))
    else:
        p.append(Part(Capsule(-4, -12.5, 4, -12.5, 0.6), "dark", outline=False))
    return draw(p, 32, 32, 16, 16, LINE0)


def fish():
    s = Sheet("fish", 0)
    s.add(fish_frame(False), 16, 16)
    s.add(fish_frame(True), 16, 16)
    s.check(32, {0: 1, 1: 1})
    return s


FISH_ANIM = [
    {"duration": 7, "steps": [0, 1, "loop"]},
    {"duration": 3, "steps": [0, 1, "loop"]},
    {"duration": 7, "steps": [0, "loop"]},
]

# ------------------------------------------------------------------ hornet


def hornet_body(wings, firing):
    """32 x 24, the position at (16, 12) (the hornet faces left): amber thorax and a
    banded abdomen, steel wings in two poses; firing, the abdomen curls its sting
    forward under the body."""
    p = []
    wy = -9.0 if wings else -4.5
    p.append(Part(Ellipse(1.5, wy, 7.0, 3.2, 15 if wings else -10), "steel", 0.35))
    curl = 40 if firing else 0
    ax, ay = 6.0 + (-2.0 if firing else 0.0), 2.5 + (3.0 if firing else 0.0)
    abdomen = Ellipse(ax, ay, 6.5, 5.0, curl)
    p.append(Part(Capsule(ax + 5.0 * math.cos(math.radians(curl)), ay + 5.0 * math.sin(math.radians(curl)),
                          ax + 8.8 * math.cos(math.radians(curl + 15)), ay + 8.5 * math.sin(math.radians(curl + 15)) - 0.5,
                          1.4, 0.5), "steel"))
    p.append(Part(abdomen, "brass", 0.1, stripes=(curl, [-1.5, 2.5], ax, ay), group="abdomen"))
    p.append(Part(Ellipse(-3.0, 0.5, 5.0, 4.5), "amber", 0.1, group="thorax"))
    p.append(Part(Ellipse(-9.0, -0.5, 4.5, 4.2), "enamel", 0.15, group="head"))
    p.append(Part(Ellipse(-10.5, -1.0, 1.6, 1.9), "dark", outline=False))
    p.append(Part(Ellipse(-11.0, -1.8, 0.6, 0.6), "glint", outline=False))
    p.append(Part(Capsule(-10.0, -4.0, -14.5, -9.0, 0.8), "steel"))
    p.append(Part(Capsule(-4.0, 4.0, -6.0, 8.5, 0.9), "steel"))
    p.append(Part(Capsule(-1.0, 4.5, -1.5, 9.0, 0.9), "steel"))
    mats = dict(LINE0)
    mats["amber"] = [14, 14, 14, 14]  # the abdomen's bands
    mats["brass"] = [11, 13, 12, 12]
    return draw(p, 32, 24, 16, 12, mats)


def flame(k):
    """A 16 x 16 ball of fire in four flickers; the same patterns are the stinger."""
    rx, ry = (6.5, 5.0), (5.8, 6.2)
    p = [Part(Ellipse(0.0, 0.0, rx[k % 2] - k * 0.3, ry[k % 2] - (k // 2) * 0.5, 30 * k), "fire", 0.1),
         Part(Ellipse(-1.0 + k * 0.4, -1.0, 2.4, 2.0), "core", 0.3, outline=False)]
    return draw(p, 16, 16, 8, 8, LINE0)


def hornet():
    """Frames 0, 1 hovering (two wing poses), 2, 3 flying with the flame behind, 4, 5 the
    firing pose, the flame flickering."""
    s = Sheet("hornet", 0)

    def frame(wings, firing, fl):
        img = blank(48, 24)
        paste(img, hornet_body(wings, firing), 0, 0)
        if fl is not None:
            paste(img, flame(fl), 32, 8)
        return img
    for args in ((True, False, None), (False, False, None), (True, False, 0), (False, False, 1),
                 (True, True, 2), (True, True, 3)):
        s.add(frame(*args), 16, 12)
    cuts = s.check(55, {0: 1, 1: 1, 2: 2, 3: 2, 4: 2, 5: 2})
    # The flame pieces' patterns, for the stinger: charging (frames 0, 1) the firing
    # flickers, flying (2, 3) the flying ones.
    stinger = [[[-8, -8, 2, 2, cuts[f][1][4]]] for f in (4, 5, 2, 3)]
    if any(cuts[f][1][2:4] != [2, 2] for f in (2, 3, 4, 5)):
        raise SystemExit("hornet: a flame is not one 2 x 2-cell piece")
    return s, stinger


BEE_ANIM = [
    {"duration": 1, "steps": [0, 1, "loop"]},
    {"duration": 1, "steps": [2, 3, "loop"]},
    {"duration": 1, "steps": [4, 5, "loop"]},
]
MISSILE_ANIM = [
    {"duration": 7, "steps": [0, 1, "routine"]},
    {"duration": 1, "steps": [2, 3, "loop"]},
]

# ------------------------------------------------------------------ gecko


def gecko_parts(pose):
    """A gecko facing left: head, body, four legs and a curling tail. pose: dict of
    rise (how far out of the ground, 0..1), run phase, mouth open, body on the ground."""
    p = []
    run = pose.get("run")
    mouth = pose.get("mouth", False)
    hx, hy = pose.get("head", (-8.0, -6.0))
    bx, by = pose.get("body", (2.0, 2.0))
    tail = pose.get("tail", [(10.0, 3.0), (16.0, 1.0), (19.0, -3.0)])
    p.append(Part(Capsule(bx + 4, by + 1, tail[0][0], tail[0][1], 3.2, 2.4), "hide", 0.0, group="tail"))
    for a, b in zip(tail, tail[1:]):
        p.append(Part(Capsule(a[0], a[1], b[0], b[1], 2.4 - 0.7 * tail.index(a), 1.2), "hide", 0.0, group="tail"))
    if run is not None:
        for k, (lx, back) in enumerate(((bx - 5, 1), (bx + 5, 0))):
            sw = math.sin(run + k * math.pi) * 4.0
            p.append(Part(Capsule(lx, by + 2, lx + sw, by + 7.5, 1.4), "hide", -0.2))
            p.append(Part(Ellipse(lx + sw - 1, by + 7.8, 2.0, 1.0), "belly", -0.2))
    p.append(Part(Ellipse(bx, by, 8.0, 4.6, pose.get("tilt", 0)), "hide", 0.1, group="body"))
    p.append(Part(Clip(Ellipse(bx, by, 8.0, 4.6, pose.get("tilt", 0)), lambda x, y: y > by + 2.0), "belly", 0.0, group="body"))
    p.append(Part(Ellipse(hx, hy, 6.0, 4.4, pose.get("head_tilt", 0)), "hide", 0.15, group="head"))
    if mouth:
        p.append(Part(Ellipse(hx - 4.0, hy + 2.0, 3.0, 1.8), "dark", outline=False))
    else:
        p.append(Part(Capsule(hx - 5.5, hy + 1.6, hx - 1.0, hy + 2.2, 0.5), "dark", outline=False))
    p.append(Part(Ellipse(hx - 1.0, hy - 2.8, 2.2, 2.2), "eye_g", 0.3))
    p.append(Part(Ellipse(hx - 1.4, hy - 2.8, 1.0, 1.3), "dark", outline=False))
    if run is not None:
        for k, (lx, back) in enumerate(((bx - 6, 0), (bx + 4, 1))):
            sw = math.sin(run + k * math.pi + 1.0) * 4.0
            p.append(Part(Capsule(lx, by + 2.5, lx - sw, by + 7.5, 1.5), "hide", 0.05))
            p.append(Part(Ellipse(lx - sw - 1, by + 7.8, 2.2, 1.1), "belly", 0.05))
    return p


def gecko_frame(pose, w, h, ox, oy, ground=None):
    img = draw(gecko_parts(pose), w, h, ox, oy, LINE0)
    if ground is not None:  # below the ground line the gecko is still hidden
        for y in range(max(0, ground), h):
            img[y] = [0] * w
    return img


def gecko():
    s = Sheet("gecko", 0, mirrors=True)
    # The gecko's position is 16 pixels above the ground it hides in; below that line it
    # is not drawn. 0 the eyes peek out, 1 the head is up, 2 it spits; 3 and 4 it climbs
    # out; 5 it is out, about to drop; 6, 7 running; 8, 9 running with the mouth open.
    hole = [(12, 24), (16, 26), (18, 28)]
    poses = [
        {"head": (-2.0, 15.0), "body": (6.0, 24.0), "tail": hole},
        {"head": (-2.0, 10.0), "body": (5.0, 20.0), "head_tilt": -10, "tail": hole},
        {"head": (-2.5, 9.5), "body": (5.0, 20.0), "head_tilt": -10, "tail": hole, "mouth": True},
        {"head": (-5.0, 4.0), "body": (1.0, 12.0), "tilt": -45, "tail": [(5, 18), (7, 22), (8, 26)]},
        {"head": (-7.0, 0.0), "body": (1.0, 7.0), "tilt": -25, "tail": [(8, 10), (12, 13), (14, 18)],
         "run": 0.3},
        {"head": (-9.0, 1.0), "body": (0.0, 6.0), "tilt": -10, "tail": [(9, 7), (14, 5), (17, 1)],
         "run": 1.2},
    ]
    for k, extra in enumerate(({"run": 0.0}, {"run": math.pi / 2}, {"run": 0.0, "mouth": True},
                               {"run": math.pi / 2, "mouth": True})):
        poses.append(dict({"head": (-10.0, 5.0), "body": (0.0, 8.0), "tail": [(9, 9), (15, 9), (19, 6)]},
                          **extra))
    for pose in poses:
        s.add(gecko_frame(pose, 48, 32, 20, 16, ground=32), 20, 16)
    s.empty()
    s.check(85, {})
    return s


LIZARD_ANIM = [
    {"duration": 15, "steps": [10, "loop"]},
    {"duration": 19, "steps": [0, 1, 3, 4, 5, "back 1"]},
    {"duration": 2, "steps": [6, 7, "loop"]},
    {"duration": 2, "steps": [8, 9, "loop"]},
    {"duration": 19, "steps": [0, 1, 1, 2, 1, 1, 0, "routine"]},
]

# ------------------------------------------------------------------ scenery


def bridge():
    s = Sheet("bridge", 2)
    # A log's end seen from the side: bark round the rim, the end grain's rings inside.
    p = [Part(Ellipse(0, 0, 7.7, 7.5), "log", 0.0),
         Part(Clip(Ellipse(0, 0, 5.6, 5.4), lambda x, y: abs(math.hypot(x, y) - 3.2) > 0.7), "grain", 0.2),
         Part(Ellipse(0.3, 0.3, 1.0, 1.0), "log", 0.0, outline=False)]
    img = draw(p, 16, 16, 8, 8, LINE2)
    s.add(img, 8, 8)
    s.check(10, {0: 1})
    return s


def rock():
    """48 x 32 centred: a grey boulder with moss over its top."""
    p = [Part(Ellipse(-9, 4, 14.5, 11.5), "stone", 0.0),
         Part(Ellipse(8, 3, 15.5, 12.5, 10), "stone", 0.05),
         Part(Ellipse(2, -4, 12.0, 10.5), "stone", 0.1),
         Part(Clip(Ellipse(2, -4, 12.0, 10.5), lambda x, y: y < -9.5 + 2.5 * math.sin(x * 0.7)), "moss", 0.1),
         Part(Clip(Ellipse(-9, 4, 14.5, 11.5), lambda x, y: y < -3.0 + 2.0 * math.sin(x * 0.9)), "moss_d", 0.1),
         Part(Clip(Ellipse(8, 3, 15.5, 12.5, 10), lambda x, y: y < -5.0 + 2.0 * math.cos(x * 0.8)), "moss", 0.1)]
    img = draw(p, 48, 32, 24, 16, LINE3)
    return img


def pillar_block(kind):
    """A 16 x 16 stone block of a wall pillar: 0 the capstone, 1 a plain block, 2 a block
    with a carved ring."""
    p = [Part(Box(0, 0, 7.8, 7.8, 1.0, 2.0), "slate" if kind != 2 else "slate_d", 0.0)]
    if kind == 0:
        p.append(Part(Box(0, -5.5, 7.8, 2.2, 1.0, 1.5), "slate", 0.3))
    if kind == 2:
        p.append(Part(Clip(Ellipse(0, 0, 4.5, 4.5), lambda x, y: x * x + y * y > 2.5 ** 2), "rune", 0.0))
    img = draw(p, 16, 16, 8, 8, LINE2)
    if kind == 1:
        for x in range(3, 7):
            img[10][x] = 14
    return img


def spring_parts(kind):
    """A vertical spring 32 wide, its plate `kind`: 'plate' (red lacquer over a brass
    rim) or 'base' (steel), or the coil."""
    if kind == "plate":
        return [Part(Box(0, 0, 15.5, 3.6, 1.5, 2.0), "fire", 0.0),
                Part(Box(0, 2.6, 13.5, 1.2, 0.6, 1.0), "steel", 0.0)]
    if kind == "base":
        return [Part(Box(0, 0.5, 14.5, 3.2, 1.0, 1.5), "steel", 0.0)]
    return [Part(Capsule(-6.5, y, 6.5, y + 3.0, 1.6), "steel", 0.1) for y in (-6.0, -1.5, 3.0)]


SPRING_ANIM = [
    {"duration": 0, "steps": [1, 0, 0, 2, 2, 2, 2, 2, 2, 0, "routine"]},
    {"duration": 0, "steps": [4, 3, 3, 5, 5, 5, 5, 5, 5, 3, "routine"]},
]
SPRING_MATS = {"fire": [11, 10, 9, 12], "steel": [11, 15, 15, 12]}


def springs(folder):
    """The vertical spring's 16 patterns: the plate (4 x 1 cells), the base (4 x 1), the
    coil (2 x 2); the horizontal spring's 14: the rest picture (2 x 4: base column, plate
    column), the coil in two 2 x 1 rows. Mappings over both streams (frames 0..2 use the
    vertical art_tile, 3..5 the horizontal one)."""
    plate = draw(spring_parts("plate"), 32, 8, 16, 4, SPRING_MATS)
    base = draw(spring_parts("base"), 32, 8, 16, 4, SPRING_MATS)
    coil = draw(spring_parts("coil"), 16, 16, 8, 8, SPRING_MATS)
    a = piece_cells(plate, 0, 0, 4, 1) + piece_cells(base, 0, 0, 4, 1) + piece_cells(coil, 0, 0, 2, 2)
    write_strip(folder, "spring_a", a, 0)
    # Horizontal: the same parts turned a quarter (drawn from shapes turned, not pixels).
    def turned(parts, w, h, ox, oy):
        return [row[:w] for row in hero.render(parts, -90, ox, oy, max(w, h), SPRING_MATS)[:h]]
    hplate = turned(spring_parts("plate"), 8, 32, 4, 16)
    hbase = turned(spring_parts("base"), 8, 32, 4, 16)
    hcoil = turned(spring_parts("coil"), 16, 16, 8, 8)
    rest = blank(16, 32)
    paste(rest, hbase, 0, 0)
    paste(rest, hplate, 8, 0)
    b = piece_cells(rest, 0, 0, 2, 4) + piece_cells(hcoil, 0, 0, 2, 1) + piece_cells(hcoil, 0, 1, 2, 1)
    write_strip(folder, "spring_b", b, 0)
    frames = [
        [[-16, -8, 4, 1, 0], [-16, 0, 4, 1, 4]],                     # 0 at rest
        [[-16, -4, 4, 1, 0], [-16, 0, 4, 1, 4]],                     # 1 pressed down
        [[-16, -24, 4, 1, 0], [-8, -16, 2, 2, 8], [-16, 0, 4, 1, 4]],  # 2 thrown up
        [[-8, -16, 2, 4, 0]],                                         # 3 at rest (facing right)
        [[-4, -16, 1, 4, 4], [-8, -16, 1, 4, 0]],                     # 4 pressed in
        [[8, -16, 1, 4, 4], [-8, -16, 1, 4, 0], [0, -8, 2, 1, 8], [0, 0, 2, 1, 10]],  # 5 thrown out
    ]
    given(folder, "springs", frames,
          "The springs: 0..2 vertical (rest, pressed, thrown) over ArtList4_10Art, 3..5 "
          "horizontal over ArtList4_11Art.", SPRING_ANIM)
    pictures = []
    for f, pieces in enumerate(frames):
        cells = a if f < 3 else b
        pictures.append(compose(pieces, cells))
    return pictures


def compose(pieces, cells):
    """A frame drawn from given pieces over a list of patterns: (picture, ox, oy)."""
    x0 = min(p[0] for p in pieces)
    y0 = min(p[1] for p in pieces)
    x1 = max(p[0] + 8 * p[2] for p in pieces)
    y1 = max(p[1] + 8 * p[3] for p in pieces)
    img = blank(x1 - x0, y1 - y0)
    for left, top, w, h, first in reversed(pieces):
        for c in range(w):
            for r in range(h):
                pat = cells[first + c * h + r]
                for y in range(8):
                    for x in range(8):
                        if pat[y][x]:
                            img[top - y0 + r * 8 + y][left - x0 + c * 8 + x] = pat[y][x]
    return img, -x0, -y0


def scenery(folder):
    out = {}
    img = rock()
    cells = piece_cells(img, 0, 0, 3, 4) + piece_cells(img, 3, 0, 3, 4)
    write_strip(folder, "rock", cells, 3)
    frames = [[[-24, -16, 3, 4, 0], [0, -16, 3, 4, 12]]]
    given(folder, "rock", frames, "The rock: one frame of two 3 x 4-cell pieces over ArtList4_3Art.")
    out["rock"] = [compose(frames[0], cells)]
    blocks = [pillar_block(k) for k in range(3)]
    cells = [c for b in blocks for c in piece_cells(b, 0, 0, 2, 2)]
    write_strip(folder, "wall_pillar", cells, 2)
    frames = [[[-8, -32 + 16 * k, 2, 2, 4 * (0 if (f == 0 and k == 0) else (1 if f < 2 else 2))]
               for k in range(4)] for f in range(3)]
    given(folder, "wall_pillar", frames,
          "The wall pillars: 0 a capstone over three plain blocks, 1 four plain blocks, 2 four "
          "carved blocks, over ArtList5_5Art.")
    out["wall_pillar"] = [compose(f, cells) for f in frames]
    out["springs"] = springs(folder)
    return out


# ------------------------------------------------------------------ review


GREEN = [(52, 144, 52), (60, 156, 60)]


def review(path, frames, colours, scale=3):
    """Frames side by side at 3x on meadow green with their cell grid and a magenta dot
    at each object's position."""
    frames = [f for f in frames if f]
    widths = [((len(f[0][0]) + 7) // 8) * 8 for f in frames]
    w = sum(widths) + 8 * (len(frames) + 1)
    h = max(len(f[0]) for f in frames) + 16
    img = [[(255, 255, 255)] * (w * scale) for _ in range(h * scale)]
    x = 8
    for (pic, ox, oy), fw in zip(frames, widths):
        for y in range(((len(pic) + 7) // 8) * 8):
            for xx in range(fw):
                c = pic[y][xx] if y < len(pic) and xx < len(pic[0]) else 0
                rgb = colours[c] if c else GREEN[((xx // 8) + (y // 8)) % 2]
                if c == 0 and (xx, y) == (ox, oy):
                    rgb = (255, 0, 255)
                for sy in range(scale):
                    for sx in range(scale):
                        img[(8 + y) * scale + sy][(x + xx) * scale + sx] = rgb
        x += fw + 8
    pngfile.write_rgb(path, img, level=6)


def main(folder, docs=None):
    lines = palette_lines()
    made = []
    for s in (rings(), crab(), beetle(), fish(), bridge()):
        made.append(s)
    bee, stinger = hornet()
    made.append(bee)
    made.append(gecko())
    comments = {
        "rings": "The ring: 0..3 the spin (face on, turned, edge on, turned back), 4..7 the "
                 "sparkle (plain, mirrored both ways, left-right, top-bottom), 8 empty; drawn in "
                 "line 1's gold.",
        "crab": "The crab: 0 standing, 1 walking, 2 on a slope, 3 walking on a slope, 4 throwing "
                "(pincers raised), 5 and 6 the pebble.",
        "beetle": "The beetle: 0..2 crawling poses, 3..5 smoke puffs, 6 empty.",
        "fish": "The fish: 0 jaw shut, 1 jaw open.",
        "bridge": "A log of the bridge.",
        "hornet": "The hornet: 0, 1 hovering, 2, 3 flying with the flame, 4, 5 firing; the flame "
                  "pieces are the stinger's patterns.",
        "gecko": "The gecko: 0..2 in its hole (peeking, head up, spitting), 3..5 climbing out, 6 and 7 "
                 "running, 8 and 9 running with the mouth open, 10 empty.",
    }
    anims = {"crab": CRAB_ANIM, "beetle": BEETLE_ANIM, "fish": FISH_ANIM, "hornet": BEE_ANIM,
             "gecko": LIZARD_ANIM,
             "rings": [{"duration": 5, "steps": [4, 5, 6, 7, "routine"]}]}
    for s in made:
        s.write(folder, comments[s.name], anims.get(s.name))
    given(folder, "stinger", stinger,
          "The stinger: 0, 1 charging, 2, 3 flying; one 2 x 2-cell piece each over the hornet's "
          "flame patterns (ArtList4_5Art), drawn through palette line 1.", MISSILE_ANIM)
    other = scenery(folder)
    counts = {s.name: s.count for s in made}
    if docs:
        for s in made:
            review(os.path.join(docs, f"{s.name}_frames.png"), s.frames, lines[s.line])
        review(os.path.join(docs, "rock_frames.png"), other["rock"], lines[3])
        review(os.path.join(docs, "wall_pillar_frames.png"), other["wall_pillar"], lines[2])
        review(os.path.join(docs, "springs_frames.png"), other["springs"], lines[0])
        review(os.path.join(docs, "springs_weak_frames.png"), other["springs"], lines[1])
        review(os.path.join(docs, "gecko_spitter_frames.png"), made[-1].frames, lines[1])
        review(os.path.join(docs, "stinger_frames.png"),
               [(flame(k), 8, 8) for k in (2, 3, 0, 1)], lines[1])
    return counts


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "art")
    counts = main(out, sys.argv[2] if len(sys.argv) > 2 else None)
    print("patterns:", counts)
