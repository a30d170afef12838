"""The ZORVAN wordmark's letters, one design for every screen that shows the name: a
squared face whose letters lose their top-left and bottom-right corners to the same
45-degree cut (the A its top-right too), with the Z's and the N's diagonals running
across the full height. Each screen draws the letters at its own size and colours them
in its own palette; the shapes stay the same.

letters(w, h, stem, bar, cut) gives a dict of inside(x, y) tests on pixel centres for
one w x h letter box: stem is the width of the upright strokes, bar the height of the
horizontal ones, cut the size of the corner cuts."""


def _rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def _poly(pts):
    """Even-odd test of a point against a polygon."""

    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    return inside


def letters(w, h, stem, bar, cut):
    mid = (h - bar) // 2  # top of the middle bar of the R and the A

    def letter(parts, holes=(), cut_top_right=False):
        def inside(x, y):
            px, py = x + 0.5, y + 0.5
            if px + py < cut or (w - px) + (h - py) < cut:
                return False
            if cut_top_right and (w - px) + py < cut:
                return False
            return any(p(px, py) for p in parts) and not any(q(px, py) for q in holes)

        return inside

    inner_cut = max(0, cut - min(stem, bar))
    counter = [(stem + inner_cut, bar), (w - stem, bar), (w - stem, h - bar - inner_cut),
               (w - stem - inner_cut, h - bar), (stem, h - bar), (stem, bar + inner_cut)]
    # The Z's diagonal keeps the stems' width measured across the letter.
    z_run = stem + stem // 2
    # The V's sides come straight down, then meet in a point one stem wide at the foot.
    # The N's diagonal is as thick as a stem across its own direction.
    n_run = stem
    for _ in range(8):
        slope = (h - n_run) / max(1, w - 2 * stem)
        n_run = round(stem * (1 + slope * slope) ** 0.5)
    n_run = min(n_run, h - bar)
    knee = h - (w - stem) // 2
    v_inner = knee - stem - stem // 2
    return {
        "Z": letter([_rect(0, 0, w, bar), _rect(0, h - bar, w, h),
                     _poly([(w - z_run, bar), (w, bar), (z_run, h - bar), (0, h - bar)])]),
        "O": letter([_rect(0, 0, w, h)], [_poly(counter)]),
        "R": letter([_rect(0, 0, stem, h), _rect(0, 0, w, mid + bar),
                     _poly([(w - 2 * stem, mid + bar), (w - stem, mid + bar), (w, mid + bar + stem),
                            (w, h), (w - stem, h), (w - stem, mid + 2 * bar)])],
                    [_rect(stem, bar, w - stem, mid)]),
        "V": letter([_poly([(0, 0), (stem, 0), (stem, v_inner + stem), (w / 2, v_inner + w / 2),
                            (w - stem, v_inner + stem), (w - stem, 0), (w, 0), (w, knee),
                            (w / 2 + stem / 2, h), (w / 2 - stem / 2, h), (0, knee)])]),
        "A": letter([_rect(0, 0, w, h)], [_rect(stem, bar, w - stem, mid), _rect(stem, mid + bar, w - stem, h)],
                    cut_top_right=True),
        "N": letter([_rect(0, 0, stem, h), _rect(w - stem, 0, w, h),
                     _poly([(stem, 0), (w - stem, h - n_run), (w - stem, h), (stem, n_run)])]),
    }


def mask(width, height, word, x0, y0, step, w, h, stem, bar, cut):
    """A width x height grid of booleans: the word's letters at x0 + step * i, y0."""
    shapes = letters(w, h, stem, bar, cut)
    grid = [[False] * width for _ in range(height)]
    for i, ch in enumerate(word):
        f = shapes[ch]
        for y in range(h):
            for x in range(w):
                if f(x, y):
                    grid[y0 + y][x0 + step * i + x] = True
    return grid
