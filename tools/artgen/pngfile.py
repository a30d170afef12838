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
