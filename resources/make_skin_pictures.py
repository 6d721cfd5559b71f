#!/usr/bin/env python3
"""Draws the skinned window module's pictures and writes them as PNG files.

Output (next to this script, committed; run again after a change):
  caption_sprite.bin        729 x 20 caption-button sprite, a PNG stored
                            without its 8-byte signature (the module puts it
                            back when it decodes the sprite)
  msgbox_background.png     2 x 160 frosted strip behind message boxes
  msgbox_icons.png          200 x 40 strip of five round message-box icons
  menu_check.png            20 x 20 check mark of checked menu items

Everything is drawn with plain Python (anti-aliasing by 4 x 4 supersampling)
and written with zlib, so the output is the same on every run.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SUB = 4  # samples per pixel along each axis


# ---------------------------------------------------------------- PNG output

def png_bytes(width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) ints 0-255."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# ------------------------------------------------------------------ drawing

class Canvas:
    """Straight-alpha RGBA canvas with source-over painting of shapes."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(width)] for _ in range(height)]

    def paint(self, inside, colour, box=None):
        """Paints colour (r, g, b, a; a 0-255; or a function (x, y) -> colour)
        where inside(x, y) holds, weighted by the covered share of each pixel."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for py in range(max(0, y0), min(self.height, y1)):
            for px in range(max(0, x0), min(self.width, x1)):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB):
                            hits += 1
                if hits == 0:
                    continue
                c = colour(px + 0.5, py + 0.5) if callable(colour) else colour
                self.blend(px, py, c, hits / (SUB * SUB))

    def blend(self, x, y, colour, coverage):
        r, g, b, a = colour
        sa = a / 255.0 * coverage
        dr, dg, db, da = self.px[y][x]
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        mix = lambda s, d: (s * sa + d * da * (1 - sa)) / oa
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), oa)

    def set(self, x, y, colour):
        r, g, b, a = colour
        self.px[y][x] = (float(r), float(g), float(b), a / 255.0)

    def rows(self):
        out = []
        for row in self.px:
            line = []
            for r, g, b, a in row:
                alpha = int(round(a * 255))
                if alpha == 0:
                    line.append((0, 0, 0, 0))
                else:
                    line.append((int(round(r)), int(round(g)), int(round(b)), alpha))
            out.append(line)
        return out


# Shapes: functions (x, y) -> bool.

def segment(x1, y1, x2, y2, width):
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy
    half = width / 2.0

    def inside(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        ex, ey = x1 + t * dx - x, y1 + t * dy - y
        return ex * ex + ey * ey <= half * half
    return inside


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return union(*parts)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def frame(x0, y0, x1, y1, side, top=None):
    top = side if top is None else top
    return difference(rect(x0, y0, x1, y1), rect(x0 + side, y0 + top, x1 - side, y1 - side))


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def difference(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = min(1.0, max(0.0, (y - y0) / float(y1 - y0)))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return colour


# ------------------------------------------------------ caption-button sprite

SPRITE_W, SPRITE_H = 729, 20
WHITE = (255, 255, 255, 255)
LOOKS = ["close", "maximise", "restore", "minimise", "custom1", "custom2", "custom3", "custom4"]
BACKGROUNDS = {
    # (hover top, hover bottom, pressed top, pressed bottom)
    "blue": ((96, 166, 236, 235), (34, 104, 196, 235), (28, 84, 164, 240), (12, 52, 118, 240)),
    "red": ((236, 88, 76, 235), (196, 36, 28, 235), (168, 28, 20, 240), (120, 12, 8, 240)),
}


def sprite_cells():
    """(look, state, left, width) for every cell, left to right."""
    cells, x = [], 0
    for look in LOOKS:
        width = 39 if look == "close" else 28
        for state in range(3):
            cells.append((look, state, x, width))
            x += width + 1  # one transparent column after every cell
    assert x == SPRITE_W
    return cells


def glyph(look, cx, cy):
    if look == "close":
        return union(segment(cx - 4.5, cy - 4.5, cx + 4.5, cy + 4.5, 1.8),
                     segment(cx - 4.5, cy + 4.5, cx + 4.5, cy - 4.5, 1.8))
    if look == "maximise":
        return frame(cx - 5, cy - 4.5, cx + 5, cy + 4.5, 1.2, 2.2)
    if look == "restore":
        front = frame(cx - 5, cy - 2, cx + 2.5, cy + 4.5, 1.2, 2.0)
        back = difference(frame(cx - 2.5, cy - 4.5, cx + 5, cy + 2, 1.2, 2.0), rect(cx - 5, cy - 2, cx + 2.5, cy + 4.5))
        return union(front, back)
    if look == "minimise":
        return rect(cx - 5, cy + 2.6, cx + 5, cy + 4.4)
    if look == "custom1":  # a tray with a downward arrow into it
        tray = polyline([(cx - 5, cy + 0.5), (cx - 5, cy + 4.8), (cx + 5, cy + 4.8), (cx + 5, cy + 0.5)], 1.3)
        shaft = rect(cx - 0.7, cy - 5.5, cx + 0.7, cy)
        head = polygon([(cx - 3.2, cy - 1.2), (cx + 3.2, cy - 1.2), (cx, cy + 2.6)])
        return union(tray, shaft, head)
    if look == "custom2":  # a shirt
        body = polygon([(cx - 2.2, cy - 5), (cx - 6.2, cy - 3), (cx - 4.8, cy + 0.2), (cx - 3.4, cy - 0.6),
                        (cx - 3.4, cy + 5), (cx + 3.4, cy + 5), (cx + 3.4, cy - 0.6), (cx + 4.8, cy + 0.2),
                        (cx + 6.2, cy - 3), (cx + 2.2, cy - 5)])
        neck = ellipse(cx, cy - 5, 2.0, 1.4)
        return difference(body, neck)
    if look == "custom3":  # a speech bubble
        bubble = ellipse(cx, cy - 1.2, 6.2, 4.2)
        tail = polygon([(cx - 3.2, cy + 1.5), (cx - 4.6, cy + 5.2), (cx - 0.2, cy + 2.6)])
        return union(bubble, tail)
    if look == "custom4":  # a gear
        def gear(x, y):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            if r < 1.7:
                return False
            if r <= 3.8:
                return True
            if r > 5.6:
                return False
            angle = math.degrees(math.atan2(dy, dx)) % 45.0
            return angle < 22.5
        return gear
    raise ValueError(look)


def make_sprite():
    canvas = Canvas(SPRITE_W, SPRITE_H)
    for look, state, left, width in sprite_cells():
        box = (left, 0, left + width, SPRITE_H)
        if state > 0:
            hover_top, hover_bottom, pressed_top, pressed_bottom = BACKGROUNDS["red" if look == "close" else "blue"]
            top, bottom = (hover_top, hover_bottom) if state == 1 else (pressed_top, pressed_bottom)
            # Row 0 stays transparent.
            canvas.paint(rounded_rect(left, 1, left + width, SPRITE_H, 3),
                         vertical_gradient(top, bottom, 1, SPRITE_H), box)
        cx = left + width / 2.0
        cy = 10.5
        canvas.paint(glyph(look, cx, cy), WHITE, box)
    return png_bytes(SPRITE_W, SPRITE_H, canvas.rows())


# ------------------------------------------------------- message-box pictures

BACKGROUND_ALPHA_STOPS = [(0, 58), (7, 81), (20, 153), (30, 194), (50, 218), (88, 231), (96, 234)]


def strip_alpha(row):
    for (r0, a0), (r1, a1) in zip(BACKGROUND_ALPHA_STOPS, BACKGROUND_ALPHA_STOPS[1:]):
        if r0 <= row <= r1:
            return int(round(a0 + (a1 - a0) * (row - r0) / float(r1 - r0)))
    raise ValueError(row)


def make_msgbox_background():
    canvas = Canvas(2, 160)
    for y in range(160):
        if y <= 96:
            colour = (255, 255, 255, strip_alpha(y))
        elif y <= 128:
            colour = (252 + y % 3, 253 + (y + 1) % 3, 254 + y % 2, 233 + int(round(7 * (y - 97) / 31.0)))
        elif y == 129:
            colour = (253, 254, 255, 250)
        elif y == 130:
            colour = (255, 255, 255, 165)
        else:
            colour = (252, 253, 254, 204)
        for x in range(2):
            canvas.set(x, y, colour)
    return png_bytes(2, 160, canvas.rows())


def lighter(colour, amount):
    r, g, b, a = colour
    return (r + (255 - r) * amount, g + (255 - g) * amount, b + (255 - b) * amount, a)


def darker(colour, amount):
    r, g, b, a = colour
    return (r * (1 - amount), g * (1 - amount), b * (1 - amount), a)


def icon_glyph(kind, cx, cy):
    if kind == "hand":  # white cross
        return union(segment(cx - 7, cy - 7, cx + 7, cy + 7, 4.2), segment(cx - 7, cy + 7, cx + 7, cy - 7, 4.2))
    if kind == "exclamation":
        return union(rounded_rect(cx - 2.2, cy - 12, cx + 2.2, cy + 4, 2.0), disc(cx, cy + 8.6, 2.5))
    if kind == "question":
        arc_cy, radius, half = cy - 4.5, 5.6, 1.9

        def arc(x, y):
            r = math.hypot(x - cx, y - arc_cy)
            if abs(r - radius) > half:
                return False
            angle = math.degrees(math.atan2(y - arc_cy, x - cx))
            return angle <= 70 or angle >= 170
        end_x = cx + radius * math.cos(math.radians(70))
        end_y = arc_cy + radius * math.sin(math.radians(70))
        stem = polyline([(end_x, end_y), (cx, cy + 2.5), (cx, cy + 4)], 3.8)
        return union(arc, stem, disc(cx, cy + 9, 2.5))
    if kind == "information":
        return union(disc(cx, cy - 9, 2.6), rounded_rect(cx - 2.1, cy - 4.5, cx + 2.1, cy + 11, 1.0))
    if kind == "check":
        return polyline([(cx - 8.5, cy + 0.5), (cx - 2.5, cy + 6.5), (cx + 9, cy - 7)], 4.2)
    raise ValueError(kind)


# In the order of the strip: the cell at 0 (16), 40 (48), 80 (32), 120 (64), 160.
ICONS = [
    ("hand", (214, 48, 44, 255)),
    ("exclamation", (240, 98, 34, 255)),
    ("question", (36, 108, 212, 255)),
    ("information", (28, 124, 222, 255)),
    ("check", (56, 168, 72, 255)),
]


def make_msgbox_icons():
    canvas = Canvas(200, 40)
    for i, (kind, colour) in enumerate(ICONS):
        left = 40 * i
        cx, cy = left + 20.0, 20.0
        box = (left, 0, left + 40, 40)
        canvas.paint(disc(cx, cy, 18), darker(colour, 0.25), box)  # rim
        canvas.paint(disc(cx, cy, 17), vertical_gradient(lighter(colour, 0.35), colour, 3, 37), box)
        canvas.paint(icon_glyph(kind, cx, cy), WHITE, box)
    return png_bytes(200, 40, canvas.rows())


def make_menu_check():
    canvas = Canvas(20, 20)
    canvas.paint(polyline([(4.5, 10.5), (8.5, 14.5), (15.5, 5.5)], 2.4), (110, 122, 135, 255))
    return png_bytes(20, 20, canvas.rows())


def main():
    sprite = make_sprite()
    write("caption_sprite.bin", sprite[8:])  # stored without the PNG signature
    write("msgbox_background.png", make_msgbox_background())
    write("msgbox_icons.png", make_msgbox_icons())
    write("menu_check.png", make_menu_check())


if __name__ == "__main__":
    main()
