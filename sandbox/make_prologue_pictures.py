#!/usr/bin/env python3
"""Writes the prologue's four pictures (assets/TEXTURE/prologue_*.png): a plain 720 x 1280
sky-to-ground gradient each, in its own colours, with a horizon band. Standard library only.
Run from the repository root: python3 sandbox/make_prologue_pictures.py"""
import os
import struct
import zlib

W, H = 720, 1280
# top colour, bottom colour, horizon colour
PICTURES = {
    "prologue_01": ((24, 32, 64), (90, 60, 40), (200, 140, 80)),
    "prologue_02": ((60, 20, 20), (30, 30, 30), (230, 90, 40)),
    "prologue_03": ((20, 50, 40), (10, 20, 30), (120, 200, 160)),
    "prologue_up": ((70, 110, 170), (200, 210, 230), (250, 240, 200)),
}


def row(y, top, bottom, band):
    t = y / (H - 1)
    c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    if abs(y - H * 0.62) < 6:
        c = band
    return b"\x00" + bytes(c) * W


def png(top, bottom, band):
    raw = b"".join(row(y, top, bottom, band) for y in range(H))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "TEXTURE")
    for name, colours in PICTURES.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(*colours))


if __name__ == "__main__":
    main()
