"""PNG files for the art generators, written with zlib and struct alone: 8-bit indexed
images (the sources the content tools read) and RGB review pictures."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _write(path, width, height, colour_type, raw, extra=b"", level=9):
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    png += extra
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), level))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_indexed(path, rows, colours, alpha=None):
    """rows: lists (or bytes) of palette indices; colours: 8-bit RGB triples; alpha: the
    tRNS entries (bytes, e.g. b"\\x00" for a transparent index 0) or None."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)
    extra = _chunk(b"PLTE", b"".join(bytes(rgb) for rgb in colours))
    if alpha is not None:
        extra += _chunk(b"tRNS", bytes(alpha))
    _write(path, len(rows[0]), len(rows), 3, raw, extra)


def write_rgb(path, rows, level=9):
    """rows: lists of 8-bit RGB triples."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for rgb in row:
            raw.extend(rgb)
    _write(path, len(rows[0]), len(rows), 2, raw, level=level)



def read(path):
    """An 8-bit RGB (colour type 2) or indexed (type 3) PNG: (width, height, colour type,
    rows of unfiltered bytes, palette or None)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, palette = 8, b"", None
    width = height = depth = colour_type = 0
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or colour_type not in (2, 3):
        raise SystemExit(f"{path}: expected an 8-bit RGB or indexed PNG")
    bpp = 3 if colour_type == 2 else 1
    raw, stride = zlib.decompress(idat), width * bpp
    prev, rows = bytearray(stride), []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, colour_type, rows, palette


def read_indexed(path):
    """An 8-bit indexed PNG: (width, height, rows of index bytes, palette)."""
    width, height, colour_type, rows, palette = read(path)
    if colour_type != 3:
        raise SystemExit(f"{path}: expected an 8-bit indexed PNG")
    return width, height, rows, palette


def read_rgb(path):
    """An 8-bit RGB or indexed PNG as rows of RGB triples (for review pictures made from
    the tools' own output)."""
    width, _, colour_type, rows, palette = read(path)
    if colour_type == 3:
        return [[palette[i] for i in row] for row in rows]
    return [[tuple(row[x * 3:x * 3 + 3]) for x in range(width)] for row in rows]
