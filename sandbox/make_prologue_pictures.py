#!/usr/bin/env python3
"""Writes the prologue's four pictures (assets/TEXTURE/prologue_*.png), 720 x 1280 each: drawn
story scenes of layered silhouettes under a lit sky. 01: a castle on its hill under the moon;
02: the village burning at night, embers rising; 03: a pine forest at dusk over a river;
up: dawn over the clouds, a lone figure on the cliff. Standard library only; the same bytes on
every run. Run from the repository root: python3 sandbox/make_prologue_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_file  # noqa: E402

W, H = 720, 1280


def mix(a, b, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def noise(x, y, seed):
    """A repeatable value in [0, 1) per pixel."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def ridge(base, waves, seed):
    """Heights (y of the top edge, from the top) of a silhouette across the picture."""
    out = []
    for x in range(W):
        y = base
        for i, (amp, period) in enumerate(waves):
            y += amp * math.sin(x * 2 * math.pi / period + seed * 1.7 + i * 2.3)
        out.append(y)
    return out


def pines(base, height, spacing, seed):
    """A row of pine trees: a jagged top of triangles of varied heights."""
    out = []
    for x in range(W):
        cell = x // spacing
        local = (x % spacing) / spacing
        tall = height * (0.6 + 0.4 * noise(cell, 7, seed))
        peak = 1.0 - abs(local - 0.5) * 2.0
        teeth = 0.06 * height * (1 if (x // 3) % 2 else 0)
        out.append(base - tall * peak + teeth * (1 - peak))
    return out


def houses(base, seed):
    """Roofs of a village: boxes with pointed roofs."""
    out = [float(base)] * W
    x = 0
    i = 0
    while x < W:
        w = 60 + int(noise(i, 3, seed) * 70)
        h = 50 + noise(i, 5, seed) * 90
        for k in range(w):
            if x + k >= W:
                break
            t = k / w
            roof = (1.0 - abs(t - 0.5) * 2.0) * w * 0.45
            out[x + k] = base - h - roof
        x += w + int(noise(i, 9, seed) * 20)
        i += 1
    return out


def castle(base, centre, seed):
    """A castle on a hill: the hill's curve, walls with crenels and three towers."""
    out = []
    for x in range(W):
        d = (x - centre) / 260.0
        hill = base - 120 * math.exp(-d * d * 2.5)
        top = hill
        if abs(x - centre) < 170:
            top = hill - 90 - (14 if (x // 18) % 2 == 0 else 0)
        for tx, tw, th in ((centre - 150, 38, 190), (centre + 150, 38, 190), (centre, 60, 230)):
            if abs(x - tx) < tw:
                top = min(top, hill - th - (16 if (x // 12) % 2 == 0 else 0))
            if abs(x - tx) < tw * 0.9:
                spire = th + 70 * (1 - abs(x - tx) / (tw * 0.9))
                top = min(top, hill - spire) if tx == centre else top
        out.append(top)
    return out


def figure(base, centre):
    """A cloaked figure with a sword, standing on the cliff's edge."""
    out = [None] * W
    for x in range(W):
        dx = x - centre
        if abs(dx) <= 7:
            out[x] = base - 96 + dx * dx * 0.3  # head
        elif abs(dx) <= 20:
            out[x] = base - 80 + (abs(dx) - 7) * 1.6  # shoulders and cloak
        elif 21 <= dx <= 23:
            out[x] = base - 140  # the raised sword
    return out


def picture(sky, layers, lights, stars, seed, ground_glow=None):
    """sky: [(y fraction, colour)...]; layers: [(heights, colour, edge colour)] back to front;
    lights: [(cx, cy, radius, colour, strength)] glows (moon, sun, fire); stars: count."""
    star_map = set()
    for i in range(stars):
        sx = int(noise(i, 1, seed) * W)
        sy = int(noise(i, 2, seed) * H * 0.55)
        star_map.add((sx, sy))
        if noise(i, 4, seed) > 0.8:
            star_map.update({(sx + 1, sy), (sx - 1, sy), (sx, sy + 1), (sx, sy - 1)})
    raw = bytearray()
    for y in range(H):
        f = y / (H - 1)
        for i in range(len(sky) - 1):
            if sky[i][0] <= f <= sky[i + 1][0]:
                base = mix(sky[i][1], sky[i + 1][1], (f - sky[i][0]) / (sky[i + 1][0] - sky[i][0]))
                break
        else:
            base = sky[-1][1]
        raw.append(0)
        for x in range(W):
            c = base
            for cx, cy, rad, col, strength in lights:
                d = math.hypot(x - cx, y - cy)
                if d < rad:
                    c = col
                elif d < rad * 6:
                    c = mix(c, col, strength * (1 - (d - rad) / (rad * 5)) ** 2)
            if (x, y) in star_map:
                c = mix(c, (255, 250, 230), 0.9)
            for k, (heights, col, edge) in enumerate(layers):
                top = heights[x]
                if top is not None and y >= top:
                    depth = min(1.0, (y - top) / 220.0)
                    c = mix(edge, col, depth ** 0.5)
                    if ground_glow and k == len(layers) - 1:
                        c = mix(c, ground_glow, 0.25 * (1 - depth))
            n = 0.0
            raw.append(max(0, min(255, int(c[0] + n))))
            raw.append(max(0, min(255, int(c[1] + n))))
            raw.append(max(0, min(255, int(c[2] + n))))
    return raw


def sparks(raw, count, seed, colour):
    """Rising embers over a finished picture."""
    for i in range(count):
        x = int(noise(i, 11, seed) * W)
        y = int(H * 0.25 + noise(i, 12, seed) * H * 0.45)
        for dy in range(-2, 3):
            for dx in range(-1, 2):
                px, py = x + dx, y + dy
                if 0 <= px < W and 0 <= py < H:
                    o = py * (W * 3 + 1) + 1 + px * 3
                    raw[o:o + 3] = bytes(colour)


def scenes():
    yield "prologue_01", picture(
        sky=[(0.0, (10, 14, 40)), (0.45, (36, 44, 96)), (0.7, (90, 80, 120))],
        layers=[(ridge(720, [(60, 500), (25, 170)], 1), (40, 44, 80), (70, 74, 116)),
                (castle(900, 430, 2), (16, 16, 32), (40, 40, 66)),
                (ridge(1060, [(30, 400), (12, 90)], 3), (8, 10, 20), (24, 28, 44))],
        lights=[(180, 250, 60, (250, 244, 214), 0.5)], stars=420, seed=11), None
    yield "prologue_02", picture(
        sky=[(0.0, (30, 8, 12)), (0.4, (110, 30, 20)), (0.62, (230, 110, 40)), (1.0, (60, 20, 10))],
        layers=[(ridge(760, [(40, 600), (20, 140)], 4), (70, 24, 20), (120, 44, 26)),
                (houses(900, 5), (22, 10, 10), (70, 30, 16)),
                (ridge(1100, [(20, 300), (8, 60)], 6), (12, 6, 6), (40, 18, 10))],
        lights=[(250, 820, 40, (255, 200, 80), 0.7), (560, 860, 30, (255, 170, 60), 0.6)],
        stars=60, seed=22, ground_glow=(255, 120, 40)), ((255, 190, 90), 140, 23)
    yield "prologue_03", picture(
        sky=[(0.0, (20, 40, 56)), (0.5, (60, 120, 120)), (0.66, (200, 170, 110)), (1.0, (20, 40, 40))],
        layers=[(pines(760, 160, 46, 7), (40, 80, 76), (70, 120, 110)),
                (pines(880, 240, 64, 8), (20, 50, 44), (40, 80, 70)),
                (ridge(1010, [(10, 500)], 9), (60, 110, 130), (150, 200, 210)),
                (pines(1120, 300, 90, 10), (6, 18, 16), (18, 40, 34))],
        lights=[(520, 700, 50, (255, 230, 170), 0.55)], stars=90, seed=33), None
    yield "prologue_up", picture(
        sky=[(0.0, (60, 110, 180)), (0.5, (170, 200, 230)), (0.68, (255, 226, 180)), (1.0, (230, 230, 240))],
        layers=[(ridge(860, [(18, 260), (10, 80)], 12), (240, 240, 248), (255, 255, 255)),
                (ridge(980, [(24, 330), (12, 110)], 13), (214, 220, 236), (250, 250, 255)),
                ([900 + max(0, x - 520) ** 1.4 * 0.3 if x > 260 else 1400 for x in range(W)], (40, 40, 56),
                 (90, 80, 90)),
                (figure(900, 400), (40, 40, 56), (70, 64, 76))],
        lights=[(360, 860, 70, (255, 248, 220), 0.8)], stars=0, seed=44), None


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "TEXTURE")
    for name, raw, embers in scenes():
        if embers:
            sparks(raw, embers[1], embers[2], embers[0])
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png_file.png(raw, W, H, False))


if __name__ == "__main__":
    main()
