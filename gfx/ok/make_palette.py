#!/usr/bin/env python3
"""Writes palette.png: the colour strip the user picks the screen light from.

740 x 50, every row the same:
  columns 0..639   a hue circle (HSL, saturation 0.9, lightness 0.5),
  columns 640..739 a grey ramp from black to white.

The program reads colours straight off these pixels, so the PNG is plain 8-bit
RGB with no gamma or colour-profile chunks that a loader might "correct".
Standard library only, so it runs on any python3.
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 740, 50
HUE_COLUMNS = 640
GREY_COLUMNS = WIDTH - HUE_COLUMNS  # 100

# HSL with L = 0.5, S = 0.9
M2 = 0.95
M1 = 0.05


def round_half_up(x):
    return int(math.floor(x + 0.5))


def hue2rgb(m1, m2, t):
    t -= math.floor(t)  # wrap into [0, 1)
    if t < 1.0 / 6.0:
        return m1 + (m2 - m1) * 6.0 * t
    if t < 0.5:
        return m2
    if t < 2.0 / 3.0:
        return m1 + (m2 - m1) * (2.0 / 3.0 - t) * 6.0
    return m1


def column_colour(c):
    if c < HUE_COLUMNS:
        h = c / HUE_COLUMNS
        return tuple(round_half_up(255.0 * hue2rgb(M1, M2, t))
                     for t in (h + 1.0 / 3.0, h, h - 1.0 / 3.0))
    v = round_half_up(255.0 * (c - HUE_COLUMNS) / (GREY_COLUMNS - 1))
    return (v, v, v)


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, row):
    # colour type 2 (RGB), 8 bits, no interlace; filter byte 0 on every row
    raw = (b"\x00" + row) * height
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n"
           + png_chunk(b"IHDR", ihdr)
           + png_chunk(b"IDAT", zlib.compress(raw, 9))
           + png_chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def main():
    colours = [column_colour(c) for c in range(WIDTH)]

    # the program relies on these exact values at the primary/secondary hues
    anchors = {
        0: (242, 13, 13),
        107: (242, 242, 13),
        213: (13, 242, 13),
        320: (13, 242, 242),
        427: (13, 13, 242),
        533: (242, 13, 242),
        640: (0, 0, 0),
        739: (255, 255, 255),
    }
    for c, want in anchors.items():
        assert colours[c] == want, f"column {c}: {colours[c]} != {want}"
    assert all(13 <= v <= 242 for rgb in colours[:HUE_COLUMNS] for v in rgb)

    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "palette.png")
    write_png(out, WIDTH, HEIGHT, bytes(v for rgb in colours for v in rgb))


if __name__ == "__main__":
    main()
