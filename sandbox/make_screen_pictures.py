#!/usr/bin/env python3
"""Writes the drawn pictures of the screens that show pictures from the asset bundles:
- assets/TEXTURE_MAP/region_map_1.png to _7.png (680 x 600): the world map's regions, a land of
  meadows, woods, dunes, snow, rock or ash under a shaded sea, with forests, mountains, a river
  and the road that joins the region's chapter places: one place for each chapter of the region
  the stage table (sandbox/data/tables/stageData.tsv) serves at any difficulty, where the map
  puts its nodes (up to five in a row across the middle, more in two rows of five, the second
  running back);
- assets/TEXTURE/tuto_pic_{page}.png (600 x 1000): the picture tutorials' pages (battles, team
  cost, guild war, Sanctuary, sky arena): a framed page with a scene of hero tokens, floors,
  banners and towers in its upper part and room for the page's text below.
The tokens are drawn as the client draws them: a face on a disc in an element's ring.
Standard library only; the same bytes on every run. Run from the repository root:
python3 sandbox/make_screen_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png_file  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def mix(a, b, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def noise(x, y, seed):
    """A repeatable value in [0, 1) per point."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def smooth_noise(x, y, scale, seed):
    """Value noise between grid points `scale` pixels apart."""
    gx, gy = x / scale, y / scale
    ix, iy = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - ix, gy - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = noise(ix, iy, seed)
    b = noise(ix + 1, iy, seed)
    c = noise(ix, iy + 1, seed)
    d = noise(ix + 1, iy + 1, seed)
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


class Picture:
    """RGBA pixels as floats, drawn with smoothed edges."""

    def __init__(self, w, h, background=None):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]
        if background:
            for y in range(h):
                for x in range(w):
                    self.put(x, y, background(x, y), 1.0)

    def put(self, x, y, colour, cover):
        if x < 0 or y < 0 or x >= self.w or y >= self.h or cover <= 0:
            return
        a = (colour[3] / 255.0 if len(colour) > 3 else 1.0) * min(1.0, cover)
        p = self.px[y * self.w + x]
        out = a + p[3] * (1 - a)
        if out <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * p[3] * (1 - a)) / out
        p[3] = out

    def shape(self, x0, y0, x1, y1, dist, colour):
        """Fills where dist(x, y) < 0 (pixels; negative inside), smoothed over a pixel;
        colour is a tuple or a function of the point."""
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                fx, fy = x + 0.5, y + 0.5
                cover = 0.5 - dist(fx, fy)
                if cover > 0:
                    self.put(x, y, colour(fx, fy) if callable(colour) else colour, cover)

    def circle(self, cx, cy, r, colour):
        self.shape(cx - r, cy - r, cx + r, cy + r, lambda x, y: math.hypot(x - cx, y - cy) - r, colour)

    def ring(self, cx, cy, r, t, colour):
        self.shape(cx - r, cy - r, cx + r, cy + r,
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - (r - t / 2)) - t / 2, colour)

    def box(self, x0, y0, x1, y1, rad, colour):
        cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
        rad = min(rad, hw, hh)

        def d(x, y):
            qx, qy = abs(x - cx) - hw + rad, abs(y - cy) - hh + rad
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
        self.shape(x0, y0, x1, y1, d, colour)

    def polygon(self, pts, colour):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[j]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    c = not c
                j = i
            return c
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            for x in range(max(0, int(min(xs))), min(self.w, int(max(xs)) + 1)):
                n = sum(inside(x + (sx + 0.5) / 3, y + (sy + 0.5) / 3) for sx in range(3) for sy in range(3))
                if n:
                    self.put(x, y, colour, n / 9.0)

    def line(self, ax, ay, bx, by, width, colour):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1.0

        def d(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - width / 2
        self.shape(min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width, d, colour)

    def star(self, cx, cy, r, colour, points=5):
        pts = []
        for i in range(points * 2):
            a = math.pi * i / points
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + math.sin(a) * rr, cy - math.cos(a) * rr))
        self.polygon(pts, colour)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                p = other.px[y * other.w + x]
                self.put(ox + x, oy + y, (p[0], p[1], p[2], p[3] * 255), 1.0)

    def rows(self, alpha=True):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw += bytes(int(max(0.0, min(255.0, v)) + 0.5) for v in p[:3])
                if alpha:
                    raw.append(int(max(0.0, min(1.0, p[3])) * 255 + 0.5))
        return raw

    def save(self, path, alpha=True):
        with open(path, "wb") as f:
            f.write(png_file.png(self.rows(alpha), self.w, self.h, alpha))


# --- Hero tokens, as the client draws them ---

SKINS = [(250, 217, 184), (230, 184, 143), (184, 133, 97), (133, 92, 66), (245, 204, 204)]
HAIR = [(51, 36, 26), (230, 199, 102), (179, 56, 41), (64, 77, 140), (217, 217, 230), (102, 158, 77), (140, 77, 153)]
RINGS = {"F": (235, 90, 60), "W": (70, 150, 235), "T": (90, 190, 90), "L": (250, 210, 80), "K": (150, 90, 200)}


def token(pic, cx, cy, r, n, ring="L", foe=False):
    """A token of number n: a disc, the face and hair (horns and slanted eyes for a foe), the ring."""
    h = (n * 2654435761 + 17) & 0xFFFFFFFF
    back = (40, 30, 34) if foe else mix((60, 70, 100), RINGS[ring], 0.3)
    pic.circle(cx, cy, r, back)
    skin = [(110, 158, 90), (140, 102, 158), (158, 77, 71)][h % 3] if foe else SKINS[h % 5]
    if foe:
        for s in (-1, 1):
            pic.polygon([(cx + s * r * 0.55, cy - r * 0.25), (cx + s * r * 0.25, cy - r * 0.5),
                         (cx + s * r * 0.75, cy - r * 0.95)], (235, 225, 200))
    pic.circle(cx, cy + r * 0.08, r * 0.62, skin)
    if not foe:
        hair = HAIR[(h >> 3) % 7]
        pic.shape(cx - r, cy - r, cx + r, cy + r,
                  lambda x, y: max(math.hypot(x - cx, y - (cy + r * 0.08)) - r * 0.66, y - (cy - r * 0.18)), hair)
    ex, ey, er = r * 0.24, cy + r * 0.08, r * 0.09
    if foe:
        for s in (-1, 1):
            pic.polygon([(cx + s * (ex + er * 1.3), ey - er), (cx + s * (ex - er * 1.3), ey + er * 0.3),
                         (cx + s * (ex + er), ey + er)], (255, 217, 38))
    else:
        for s in (-1, 1):
            pic.circle(cx + s * ex, ey, er, (31, 31, 41))
            pic.circle(cx + s * ex + er * 0.35, ey - er * 0.35, er * 0.35, (255, 255, 255))
    pic.line(cx - r * 0.16, cy + r * 0.38, cx + r * 0.16, cy + r * 0.38, max(1.5, r * 0.05), (115, 38, 38))
    pic.ring(cx, cy, r, max(2.0, r * 0.14), (120, 20, 20) if foe else RINGS[ring])


def floor(pic, y0, top, bottom, pattern):
    """A stage floor from y0 to the bottom: a gradient with tiles."""
    for y in range(int(y0), pic.h):
        t = (y - y0) / max(1.0, pic.h - y0)
        for x in range(pic.w):
            c = mix(top, bottom, t)
            if (x // 40 + y // 24) % 2 == 0:
                c = mix(c, pattern, 0.18)
            pic.put(x, y, c, 1.0)


def sky(top, bottom):
    return lambda x, y: mix(top, bottom, y / 560.0)


def arrow(pic, ax, ay, bx, by, colour, width=10):
    pic.line(ax, ay, bx, by, width, colour)
    a = math.atan2(by - ay, bx - ax)
    s = width * 2.2
    pic.polygon([(bx + math.cos(a) * s, by + math.sin(a) * s),
                 (bx + math.cos(a + 2.3) * s, by + math.sin(a + 2.3) * s),
                 (bx + math.cos(a - 2.3) * s, by + math.sin(a - 2.3) * s)], colour)


def banner(pic, x, y, colour, emblem_colour):
    """A guild's banner on its pole."""
    pic.line(x, y - 70, x, y + 90, 6, (120, 90, 60))
    pic.polygon([(x + 3, y - 66), (x + 70, y - 66), (x + 70, y + 20), (x + 36, y + 4), (x + 3, y + 20)], colour)
    pic.star(x + 36, y - 30, 16, emblem_colour)


def tower(pic, cx, base, floors, colour):
    """A camp's tower of floors, a crown over each cleared one."""
    for i in range(floors):
        y = base - i * 62
        pic.box(cx - 70 + i * 6, y - 56, cx + 70 - i * 6, y, 6, mix(colour, (255, 255, 255), 0.08 * i))
        pic.box(cx - 20, y - 40, cx + 20, y - 8, 4, (40, 30, 30))


def crown(pic, cx, cy, s, colour=(250, 210, 90)):
    pic.polygon([(cx - s, cy + s * 0.5), (cx - s, cy - s * 0.5), (cx - s * 0.5, cy), (cx, cy - s * 0.8),
                 (cx + s * 0.5, cy), (cx + s, cy - s * 0.5), (cx + s, cy + s * 0.5)], colour)


def tutorial_pages():
    pages = {}

    def battle():
        p = Picture(560, 560, sky((40, 60, 110), (120, 140, 190)))
        floor(p, 300, (90, 110, 70), (50, 60, 40), (140, 160, 110))
        for i, (x, y) in enumerate([(120, 330), (80, 400), (150, 460)]):
            token(p, x, y, 40, 429 + i * 7, ring="FWT"[i])
        for i, (x, y) in enumerate([(420, 330), (470, 400), (400, 460)]):
            token(p, x, y, 40, 17 + i, foe=True)
        p.star(280, 360, 50, (255, 230, 120))
        p.star(280, 360, 26, (255, 255, 230))
        return p

    def skill_tap():
        p = battle()
        p.box(20, 480, 540, 550, 14, (20, 24, 40, 230))
        for i in range(5):
            token(p, 70 + i * 105, 515, 28, 429 + i * 7, ring="FWTLK"[i])
        p.ring(70 + 2 * 105, 515, 40, 6, (255, 230, 120))
        # The finger tapping the portrait.
        p.circle(250, 470, 16, (250, 217, 184))
        p.box(236, 420, 264, 470, 12, (250, 217, 184))
        return p

    def waves():
        p = Picture(560, 560, sky((30, 40, 80), (90, 70, 120)))
        floor(p, 360, (80, 90, 70), (40, 45, 35), (120, 130, 100))
        for i in range(3):
            x = 100 + i * 180
            p.box(x - 60, 150, x + 60, 270, 16, (40, 50, 90))
            p.ring(x, 210, 46, 6, (250, 210, 90))
            for k in range(i + 1):
                p.star(x - (i * 14) + k * 28, 210, 14, (250, 210, 90))
            token(p, x, 420, 36, 17 + i, foe=True)
            if i < 2:
                arrow(p, x + 66, 210, x + 112, 210, (250, 230, 150), 8)
        crown(p, 280, 90, 40)
        return p

    def cost():
        p = Picture(560, 560, sky((40, 40, 70), (70, 60, 100)))
        for i in range(5):
            x = 70 + i * 105
            p.box(x - 46, 120, x + 46, 240, 12, (30, 36, 60))
            if i < 4:
                token(p, x, 170, 36, 101 + i * 11, ring="FWTLK"[i])
                p.box(x - 30, 214, x + 30, 236, 8, (250, 210, 90))
        # The cost gauge: the team's cost below the limit mark.
        p.box(40, 330, 520, 380, 20, (20, 20, 30))
        p.box(44, 334, 400, 376, 18, (90, 200, 120))
        p.box(440, 310, 450, 400, 4, (235, 80, 70))
        arrow(p, 280, 460, 280, 400, (250, 230, 150), 10)
        return p

    def guild_apply():
        p = Picture(560, 560, sky((60, 40, 60), (140, 90, 80)))
        floor(p, 380, (110, 90, 70), (60, 45, 35), (150, 130, 100))
        banner(p, 90, 220, (60, 110, 200), (250, 230, 150))
        for i in range(4):
            token(p, 220 + i * 80, 420, 32, 429 + i * 13, ring="LFWT"[i])
        arrow(p, 200, 300, 480, 300, (250, 230, 150), 10)
        tower(p, 470, 280, 2, (110, 100, 120))
        return p

    def guild_camps():
        p = Picture(560, 560, sky((40, 30, 50), (120, 60, 50)))
        floor(p, 470, (100, 80, 60), (50, 40, 30), (140, 120, 90))
        tower(p, 400, 470, 5, (120, 80, 80))
        for i in range(2):
            crown(p, 520, 440 - i * 62, 18)
        banner(p, 80, 300, (60, 110, 200), (250, 230, 150))
        for i in range(3):
            token(p, 170 + i * 50, 420 - i * 40, 28, 101 + i * 9, ring="WTL"[i])
        arrow(p, 250, 330, 320, 300, (250, 230, 150), 8)
        return p

    def sanctuary():
        p = Picture(560, 560, sky((20, 30, 60), (60, 40, 90)))
        # The portal to the other worlds.
        for k in range(6):
            p.ring(420, 200, 110 - k * 16, 10, mix((120, 200, 255), (200, 120, 255), k / 5.0))
        p.circle(420, 200, 28, (230, 240, 255))
        for row in range(3):
            for i in range(5):
                token(p, 50 + i * 56, 330 + row * 75, 24, 100 + row * 30 + i * 7, ring="FWTLK"[(i + row) % 5])
        return p

    def season():
        p = Picture(560, 560, sky((30, 40, 70), (90, 80, 130)))
        # One attribute (a sun) and one hero made stronger.
        p.circle(150, 170, 70, (250, 210, 90))
        for k in range(12):
            a = k * math.pi / 6
            p.line(150 + math.cos(a) * 80, 170 + math.sin(a) * 80, 150 + math.cos(a) * 105,
                   170 + math.sin(a) * 105, 8, (250, 210, 90))
        token(p, 400, 170, 64, 664, ring="L")
        arrow(p, 490, 230, 490, 110, (120, 230, 120), 12)
        # The grades to climb.
        for i in range(4):
            p.box(60 + i * 110, 470 - i * 50, 160 + i * 110, 500, 6, mix((90, 90, 120), (250, 210, 90), i / 3.0))
        crown(p, 440, 300, 28)
        return p

    def sky_arena():
        p = Picture(560, 560, sky((90, 150, 230), (200, 225, 250)))
        for cx, cy, r in [(90, 120, 40), (140, 110, 50), (420, 90, 36), (470, 100, 44), (300, 500, 60)]:
            p.circle(cx, cy, r, (255, 255, 255, 220))
        # Two floating islands, a team on each.
        for side, x in ((0, 140), (1, 420)):
            p.polygon([(x - 110, 330), (x + 110, 330), (x + 60, 420), (x, 450), (x - 60, 420)], (120, 90, 60))
            p.box(x - 112, 318, x + 112, 340, 10, (110, 170, 90))
            for i in range(3):
                token(p, x - 60 + i * 60, 290, 26, 101 + side * 40 + i * 5, ring="WTL"[i], foe=side == 1)
        p.star(280, 250, 34, (255, 230, 120))
        return p

    def page(scene):
        """The whole page: a framed panel with the scene in its upper part, room for the text below."""
        def draw():
            p = Picture(600, 1000)
            p.box(0, 0, 600, 1000, 24, (70, 80, 110))
            p.box(4, 4, 596, 996, 21, lambda x, y: mix((34, 40, 58), (20, 24, 36), y / 1000.0))
            p.box(16, 26, 584, 594, 14, (90, 100, 130))
            p.paste(scene(), 20, 30)
            return p
        return draw

    pages[201] = skill_tap
    pages[202] = waves
    pages[401] = guild_apply
    pages[402] = guild_camps
    pages[501] = cost
    pages[801] = sanctuary
    pages[802] = season
    pages[901] = sky_arena
    return {n: page(scene) for n, scene in pages.items()}


# --- The world map's regions ---

REGIONS = {
    1: {"sea": ((40, 90, 130), (20, 50, 90)), "land": ((120, 170, 90), (80, 130, 60)), "feature": "forest"},
    2: {"sea": ((40, 100, 140), (20, 60, 100)), "land": ((220, 190, 120), (180, 150, 90)), "feature": "dunes"},
    3: {"sea": ((60, 90, 130), (30, 50, 80)), "land": ((220, 230, 240), (170, 185, 205)), "feature": "peaks"},
    4: {"sea": ((30, 80, 110), (15, 45, 75)), "land": ((70, 120, 70), (40, 85, 50)), "feature": "forest"},
    5: {"sea": ((70, 70, 110), (40, 35, 70)), "land": ((150, 120, 90), (110, 85, 70)), "feature": "peaks"},
    6: {"sea": ((40, 110, 130), (20, 70, 95)), "land": ((230, 200, 150), (200, 160, 110)), "feature": "dunes"},
    7: {"sea": ((50, 50, 80), (20, 20, 45)), "land": ((120, 110, 130), (80, 70, 95)), "feature": "peaks"},
}


STAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "tables", "stageData.tsv")


def chapter_count(region):
    """The region's chapters: 1 to the last whose first stage the stage table holds at any
    difficulty (normal chapter ids region x 100 + c, hard + 10000, hell + 20000)."""
    firsts = set()
    with open(STAGES, encoding="utf-8") as table:
        for line in table:
            cells = line.rstrip("\n").split("\t")
            if len(cells) > 1 and cells[0].isdigit() and cells[1] == "1":
                firsts.add(int(cells[0]))
    count = 0
    for c in range(1, 11):
        if any(region * 100 + c + level in firsts for level in (0, 10000, 20000)):
            count = c
    return count


def node_place(i, n):
    """Place i of a region of n chapters on the page in pixels (the client's places from the
    page's middle, y up): up to five in one row across the middle, more in two rows of five."""
    if n <= 5:
        x, y = 120 * (i - (n - 1) / 2.0), 0
    else:
        col = i if i < 5 else 9 - i
        x, y = -240 + 120 * col, 150 if i < 5 else -150
    return 340 + x, 300 - y


def segment_distance(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def region_map(number):
    looks = REGIONS[number]
    w, h = 680, 600
    sea_top, sea_bottom = looks["sea"]
    land_a, land_b = looks["land"]

    def land_height(x, y):
        # The land: a wide island whose coast wanders, higher in its middle.
        dx, dy = (x - 340) / 330.0, (y - 300) / 285.0
        coast = 1.0 - 0.18 * math.sin(math.atan2(dy, dx) * 5 + number) - 0.1 * smooth_noise(x, y, 60, number)
        return coast - math.hypot(dx, dy)

    def background(x, y):
        e = land_height(x, y)
        if e < 0:
            wave = 0.06 * math.sin(x * 0.08 + y * 0.05 + number)
            return mix(sea_top, sea_bottom, y / h + wave)
        if e < 0.03:
            return (230, 215, 170)
        n = smooth_noise(x, y, 24, number * 7)
        return mix(land_a, land_b, n * 0.8 + e * 0.4)
    p = Picture(w, h, background)
    # Features scattered where there is land and no road nearby.
    count = chapter_count(number)
    places = [node_place(i, count) for i in range(count)]
    # The road comes in from the left to the first place, as the first node's dots do.
    road = [(places[0][0] - 60, places[0][1])] + places if places else []

    def near_road(x, y):
        return any(math.hypot(x - px, y - py) < 60 for px, py in places) or any(
            segment_distance(x, y, a, b) < 40 for a, b in zip(road, road[1:]))
    seed = number * 31
    for k in range(160):
        x = 30 + noise(k, 1, seed) * 620
        y = 30 + noise(k, 2, seed) * 540
        if land_height(x, y) < 0.08 or near_road(x, y):
            continue
        if looks["feature"] == "forest":
            for j in range(3):
                p.circle(x + (j - 1) * 9, y - (j % 2) * 6, 10, (50 + j * 10, 100 + j * 10, 50))
        elif looks["feature"] == "dunes":
            p.shape(x - 24, y - 10, x + 24, y + 4,
                    lambda px, py, x=x, y=y: max(abs(px - x) - 24, (py - y) + 10 * math.cos((px - x) / 16)),
                    (200, 160, 100))
        else:
            p.polygon([(x - 22, y + 12), (x, y - 24), (x + 22, y + 12)], (150, 160, 180))
            p.polygon([(x - 8, y - 11), (x, y - 24), (x + 8, y - 11)], (250, 250, 255))
    # A river from the north to the sea.
    for t in range(0, 60):
        a, b = t / 60.0, (t + 1) / 60.0
        x0, y0 = 560 - 180 * a + 30 * math.sin(a * 7), 40 + 520 * a
        x1, y1 = 560 - 180 * b + 30 * math.sin(b * 7), 40 + 520 * b
        if land_height(x0, y0) > 0:
            p.line(x0, y0, x1, y1, 7 + 5 * a, (70, 130, 190))
    # The road through the chapter places: in from the left, then place to place.
    for (ax, ay), (bx, by) in zip(road, road[1:]):
        p.line(ax, ay, bx, by, 14, (120, 95, 60))
        p.line(ax, ay, bx, by, 8, (200, 170, 110))
    for x, y in places:
        p.circle(x, y, 20, (90, 70, 45))
    return p


def main():
    maps = os.path.join(ROOT, "TEXTURE_MAP")
    os.makedirs(maps, exist_ok=True)
    for number in REGIONS:
        region_map(number).save(os.path.join(maps, "region_map_%d.png" % number), alpha=False)
    textures = os.path.join(ROOT, "TEXTURE")
    for page, draw in tutorial_pages().items():
        draw().save(os.path.join(textures, "tuto_pic_%d.png" % page), alpha=False)


if __name__ == "__main__":
    main()
