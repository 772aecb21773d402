#!/usr/bin/env python3
"""Writes the sample event banners (assets/TEXTURE/event_banner_001.png to _005.png), 360 x 110
each: a rounded gold-edged plate, a lit gradient with light rays from the emblem's side, and a
drawn emblem (a treasure chest, crossed swords, a star, a gem, a crown). Standard library only;
the same bytes on every run. Run from the repository root: python3 sandbox/make_banner_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_file  # noqa: E402

W, H = 360, 110

# top colour, bottom colour, ray colour, emblem
BANNERS = {
    1: ((200, 60, 60), (90, 20, 30), (255, 180, 120), "chest"),
    2: ((60, 110, 200), (20, 30, 90), (160, 210, 255), "swords"),
    3: ((120, 70, 190), (40, 20, 80), (230, 190, 255), "star"),
    4: ((40, 150, 120), (10, 60, 50), (170, 255, 220), "gem"),
    5: ((210, 150, 40), (110, 60, 10), (255, 240, 170), "crown"),
}
GOLD = (250, 215, 110)
DARK_GOLD = (150, 110, 40)


def mix(a, b, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def inside_rounded(x, y, r):
    cx = min(max(x, r), W - 1 - r)
    cy = min(max(y, r), H - 1 - r)
    return math.hypot(x - cx, y - cy) <= r


def emblem(kind, x, y):
    """The emblem's colour at (x, y) around its centre at (70, 55), or None outside it."""
    dx, dy = x - 70, y - 55
    if kind == "chest":
        if -30 <= dx <= 30 and -6 <= dy <= 24:
            return (150, 90, 40) if abs(dy - 9) > 2 else GOLD
        if -30 <= dx <= 30 and -24 <= dy < -6 and dx * dx / 900 + (dy + 6) ** 2 / 324 <= 1:
            return (170, 105, 50)
        if abs(dx) <= 5 and -4 <= dy <= 8:
            return GOLD
    elif kind == "swords":
        for s in (1, -1):
            u = (dx * s + dy) / math.sqrt(2)
            v = (dx * s - dy) / math.sqrt(2)
            if abs(v) <= 3.5 and -34 <= u <= 26:
                return (225, 230, 240)
            if abs(u - 26) <= 3 and abs(v) <= 12:
                return GOLD
            if abs(v) <= 3 and 29 <= u <= 38:
                return (120, 70, 40)
    elif kind == "star":
        a = math.atan2(dy, dx)
        d = math.hypot(dx, dy)
        k = math.cos(2.5 * (a + math.pi / 2))
        if d <= 18 + 18 * max(0.0, k) ** 3:
            return mix(GOLD, (255, 250, 220), 1 - d / 36)
    elif kind == "gem":
        if abs(dx) * 0.8 + abs(dy - 8) * 0.0 <= 30 and -20 <= dy <= -6 and abs(dx) <= 30 - (dy + 20) * 0.0:
            return (140, 250, 230) if dx < 0 else (90, 210, 200)
        if -6 < dy <= 34 and abs(dx) <= 30 * (1 - (dy + 6) / 40):
            return (60, 200, 190) if dx < 0 else (30, 150, 150)
    elif kind == "crown":
        if -30 <= dx <= 30 and 6 <= dy <= 22:
            return GOLD
        for px in (-30, 0, 30):
            if 6 > dy >= -26 + abs(dx - px) * 1.4 and abs(dx - px) <= 15:
                return GOLD
        for px in (-30, 0, 30):
            if math.hypot(dx - px, dy + 28) <= 5:
                return (230, 60, 70)
    return None


def banner(top, bottom, ray, kind):
    raw = bytearray()
    for y in range(H):
        raw.append(0)
        for x in range(W):
            if not inside_rounded(x, y, 12):
                raw += bytes((0, 0, 0, 0))
                continue
            edge = not inside_rounded(x, y, 12) or x < 4 or y < 4 or x > W - 5 or y > H - 5
            inner = inside_rounded(x, y, 12) and 4 <= x <= W - 5 and 4 <= y <= H - 5
            if not inner or edge:
                c = mix(GOLD, DARK_GOLD, y / H)
            else:
                c = mix(top, bottom, y / H)
                # Rays from behind the emblem, fading to the right.
                a = math.atan2(y - 55, x - 70)
                if math.cos(a * 9) > 0.55:
                    c = mix(c, ray, 0.28 * max(0.0, 1 - (x - 70) / 300))
                glow = math.hypot(x - 70, y - 55)
                c = mix(c, ray, 0.5 * max(0.0, 1 - glow / 60) ** 2)
                # A lit band on the top half and a thin inner line.
                if y < 30:
                    c = mix(c, (255, 255, 255), 0.10 * (1 - y / 30))
                if 5 <= x <= W - 6 and y in (7, H - 8):
                    c = mix(c, GOLD, 0.6)
                e = emblem(kind, x, y)
                if e is None and emblem(kind, x - 2, y - 2) is not None:
                    c = mix(c, (0, 0, 0), 0.45)  # the emblem's shadow
                if e is not None:
                    c = e
                # A row of bright dots on the right, the banner's sparkle.
                for i in range(5):
                    sx, sy = 170 + i * 38, 30 + (i % 2) * 48
                    d = math.hypot(x - sx, y - sy)
                    if d < 3.5:
                        c = mix(c, (255, 255, 240), 1 - d / 3.5)
            raw += bytes((int(c[0]), int(c[1]), int(c[2]), 255))
    return raw


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "TEXTURE")
    for number, (top, bottom, ray, kind) in BANNERS.items():
        with open(os.path.join(out, "event_banner_%03d.png" % number), "wb") as f:
            f.write(png_file.png(banner(top, bottom, ray, kind), W, H, True))


if __name__ == "__main__":
    main()
