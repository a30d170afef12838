"""Small drawing helpers the zones 1-5 materials share: masonry courses on a periodic
domain, and the edge light (upper left) and shade (lower right) of terrain."""


def course(x, y, w, h, stagger):
    """Position in a wall of w x h stones, odd courses shifted by stagger:
    (u, v, stone number) with u, v inside the stone."""
    row = y // h
    xs = x + (stagger if row % 2 else 0)
    return xs % w, y % h, ((xs & 31) // w) * 7 + row * 3


def edge_light(view, x, y, light, shade):
    """A cliff's side lit from the left: light next to air on the left, shade on the
    right, None inside."""
    s = view.side(x, y)
    if s < 0:
        return light
    if s > 0:
        return shade
    return None


def hash2(a, b):
    """A fixed scatter value 0..255 of two integers (for stones that differ)."""
    h = (a * 73856093) ^ (b * 19349663)
    return (h ^ (h >> 13)) & 255
