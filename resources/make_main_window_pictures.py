#!/usr/bin/python3
"""Draws the main window's pictures and writes them next to this script.

Output (committed; run again after a change, needs python3-pil and
fonts-dejavu-core):
  window_background.jpg     1280 x 800 background of the window skin
  window_frame.png          82 x 82 nine-grid: border and title band
  caption_minimise_*.png    28 x 20 minimise button: normal, hot, pressed
  caption_close_*.png       39 x 20 close button: normal, hot, pressed
  button_*.png              104 x 36 push button: normal, hot, pressed, disabled
  check_*.png               15 x 15 check box: unchecked and checked, each
                            normal, hot, pressed
  group_notice.png          48 x 48 icon of the notice group box
  group_forum.png           48 x 48 icon of the forum group box
  home_key.gif              323 x 95, 27 frames, looping, every delay 0:
                            a Home key being pressed, drawn for a box of
                            46 x 24 it is stretched over
  main_window.ico           the window's icon, 16, 32 and 48 pixels

Shapes are drawn 4 times larger and scaled down, so edges are smooth; the
output is the same on every run.
"""
import math
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersampling factor
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

BLUE_DARK = (38, 92, 156)
BLUE = (52, 120, 196)
BLUE_LIGHT = (98, 160, 226)


def path(name):
    return os.path.join(HERE, name)


def canvas(width, height, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (width * SS, height * SS), colour)


def finish(image, width, height):
    return image.resize((width, height), Image.LANCZOS)


def vertical_gradient(width, height, top, bottom):
    """RGBA image going from colour top to colour bottom."""
    image = Image.new("RGBA", (width, height))
    pixels = image.load()
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        for x in range(width):
            pixels[x, y] = colour
    return image


def rounded_mask(width, height, radius, inset=0):
    mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        (inset, inset, width - 1 - inset, height - 1 - inset), radius=radius, fill=255)
    return mask


def save_png(image, name):
    image.save(path(name), optimize=True)


# ------------------------------------------------------------- background

def background():
    width, height = 1280, 800
    image = vertical_gradient(width, height, (214, 232, 250, 255), (244, 249, 253, 255)).convert("RGB")
    # A soft light from the upper left and large out-of-focus circles: the
    # window shows the picture at about a third of its size.
    glow = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(glow)
    circles = [(180, 120, 420, 70), (900, 80, 300, 45), (1100, 620, 380, 40), (420, 640, 260, 35),
               (700, 330, 200, 25), (60, 520, 180, 30)]
    for cx, cy, r, alpha in circles:
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=alpha)
    glow = glow.filter(ImageFilter.GaussianBlur(60))
    white = Image.new("RGB", (width, height), (255, 255, 255))
    image = Image.composite(white, image, glow)
    # Two faint diagonal bands of blue for depth.
    bands = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(bands)
    draw.polygon([(0, 560), (1280, 250), (1280, 330), (0, 700)], fill=38)
    draw.polygon([(0, 760), (1280, 470), (1280, 500), (0, 800)], fill=26)
    bands = bands.filter(ImageFilter.GaussianBlur(40))
    tint = Image.new("RGB", (width, height), (150, 190, 235))
    image = Image.composite(tint, image, bands)
    image.save(path("window_background.jpg"), quality=90, optimize=True)


# --------------------------------------------------------- frame and title

def frame():
    size = 82
    band = 28
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    title = vertical_gradient(size, band, (58, 128, 204, 240), (40, 100, 172, 240))
    image.paste(title, (0, 0))
    draw = ImageDraw.Draw(image)
    draw.line((1, 1, size - 2, 1), fill=(255, 255, 255, 70))           # highlight under the top edge
    draw.line((0, band, size - 1, band), fill=(30, 78, 138, 200))       # foot of the title band
    draw.line((1, band + 1, size - 2, band + 1), fill=(255, 255, 255, 60))
    # The border, and a light line inside it along the body.
    draw.rectangle((0, 0, size - 1, size - 1), outline=(33, 78, 132, 255))
    draw.line((1, band + 1, 1, size - 2), fill=(255, 255, 255, 90))
    draw.line((size - 2, band + 1, size - 2, size - 2), fill=(255, 255, 255, 90))
    draw.line((1, size - 2, size - 2, size - 2), fill=(255, 255, 255, 90))
    save_png(image, "window_frame.png")


def caption_button(width, height, state, glyph, hot_fill, pressed_fill, name):
    image = canvas(width, height)
    draw = ImageDraw.Draw(image)
    fill = {"normal": None, "hot": hot_fill, "pressed": pressed_fill}[state]
    if fill:
        draw.rectangle((0, 0, width * SS, height * SS), fill=fill)
    white = (255, 255, 255, 255)
    cx, cy = width * SS / 2, height * SS / 2
    if glyph == "minimise":
        draw.rectangle((cx - 5 * SS, cy + 2 * SS, cx + 5 * SS, cy + 3.4 * SS), fill=white)
    else:
        d = 4.2 * SS
        w = int(1.5 * SS)
        draw.line((cx - d, cy - d, cx + d, cy + d), fill=white, width=w)
        draw.line((cx - d, cy + d, cx + d, cy - d), fill=white, width=w)
    save_png(finish(image, width, height), name)


def caption_buttons():
    for state in ("normal", "hot", "pressed"):
        caption_button(28, 20, state, "minimise", (255, 255, 255, 56), (0, 0, 0, 46),
                       "caption_minimise_%s.png" % state)
        caption_button(39, 20, state, "close", (224, 67, 67, 255), (178, 44, 44, 255),
                       "caption_close_%s.png" % state)


# ------------------------------------------------------- push button, check

def push_button(state):
    width, height = 104, 36
    looks = {
        "normal": ((92, 160, 228), (44, 108, 184), (34, 88, 156)),
        "hot": ((116, 180, 240), (58, 128, 204), (40, 100, 172)),
        "pressed": ((40, 100, 170), (48, 112, 186), (28, 76, 136)),
        "disabled": ((196, 204, 214), (170, 180, 192), (150, 160, 172)),
    }
    top, bottom, border = looks[state]
    w, h = width * SS, height * SS
    body = vertical_gradient(w, h, top + (255,), bottom + (255,))
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    image.paste(body, (0, 0), rounded_mask(w, h, 5 * SS))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((SS // 2, SS // 2, w - 1 - SS // 2, h - 1 - SS // 2), radius=5 * SS,
                           outline=border + (255,), width=SS)
    if state != "pressed":
        # A light line along the top inside edge.
        draw.line((6 * SS, int(1.6 * SS), w - 6 * SS, int(1.6 * SS)), fill=(255, 255, 255, 90), width=SS)
    else:
        draw.line((6 * SS, int(1.6 * SS), w - 6 * SS, int(1.6 * SS)), fill=(0, 0, 0, 50), width=SS)
    save_png(finish(image, width, height), "button_%s.png" % state)


def check_box(checked, state):
    size = 15
    image = canvas(size, size)
    draw = ImageDraw.Draw(image)
    if checked:
        fill = {"normal": (52, 120, 196), "hot": (84, 150, 224), "pressed": (36, 92, 160)}[state]
        border = (30, 82, 146)
    else:
        fill = {"normal": (255, 255, 255), "hot": (240, 247, 255), "pressed": (212, 230, 250)}[state]
        border = {"normal": (136, 160, 190), "hot": (58, 128, 204), "pressed": (44, 108, 184)}[state]
    s = size * SS
    draw.rounded_rectangle((SS // 2, SS // 2, s - 1 - SS // 2, s - 1 - SS // 2), radius=int(2.5 * SS),
                           fill=fill + (255,), outline=border + (255,), width=SS)
    if checked:
        tick = [(3.6 * SS, 7.6 * SS), (6.3 * SS, 10.4 * SS), (11.4 * SS, 4.6 * SS)]
        draw.line(tick, fill=(255, 255, 255, 255), width=int(1.9 * SS), joint="curve")
    suffix = ("checked" if checked else "unchecked") + ("" if state == "normal" else "_" + state)
    save_png(finish(image, size, size), "check_%s.png" % suffix)


# ------------------------------------------------------------------ icons

def notice_icon():
    size = 48
    s = size * SS
    image = canvas(size, size)
    draw = ImageDraw.Draw(image)
    draw.ellipse((2 * SS, 2 * SS, s - 2 * SS, s - 2 * SS), fill=BLUE + (255,), outline=BLUE_DARK + (255,),
                 width=2 * SS)
    bolt = [(27, 7), (14, 27), (23, 27), (19, 41), (34, 20), (25, 20), (29, 7)]
    draw.polygon([(x * SS, y * SS) for x, y in bolt], fill=(255, 214, 64, 255))
    save_png(finish(image, size, size), "group_notice.png")


def forum_icon():
    size = 48
    s = size * SS
    image = canvas(size, size)
    draw = ImageDraw.Draw(image)
    teal = (34, 150, 130)
    draw.rounded_rectangle((3 * SS, 6 * SS, s - 3 * SS, 34 * SS), radius=9 * SS, fill=teal + (255,))
    draw.polygon([(12 * SS, 32 * SS), (12 * SS, 44 * SS), (24 * SS, 32 * SS)], fill=teal + (255,))
    for cx in (14, 24, 34):
        draw.ellipse(((cx - 3.5) * SS, 16.5 * SS, (cx + 3.5) * SS, 23.5 * SS), fill=(255, 255, 255, 255))
    save_png(finish(image, size, size), "group_forum.png")


def window_icon(size):
    """Two equal tiles joined by a link, on a blue rounded square."""
    s = 64 * SS
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    back = vertical_gradient(s, s, BLUE_LIGHT + (255,), BLUE_DARK + (255,))
    image.paste(back, (0, 0), rounded_mask(s, s, 14 * SS))
    draw = ImageDraw.Draw(image)
    for x in (8, 36):
        draw.rounded_rectangle((x * SS, 18 * SS, (x + 20) * SS, 46 * SS), radius=4 * SS, fill=(255, 255, 255, 255))
        draw.ellipse(((x + 5) * SS, 27 * SS, (x + 15) * SS, 37 * SS), fill=(226, 72, 72, 255))
    link = [(18 * SS, 18 * SS), (18 * SS, 10 * SS), (46 * SS, 10 * SS), (46 * SS, 18 * SS)]
    draw.line(link, fill=(255, 200, 60, 255), width=4 * SS, joint="curve")
    return image.resize((size, size), Image.LANCZOS)


def icon_file():
    big = window_icon(48)
    big.save(path("main_window.ico"), sizes=[(16, 16), (32, 32), (48, 48)],
             append_images=[window_icon(16), window_icon(32)])


# -------------------------------------------------------- animated picture

def home_key_frame(index, frames):
    """The box shows the picture squeezed to 46 x 24: each frame is drawn in
    those proportions (8 times larger) and then stretched to 323 x 95."""
    w, h = 46 * 8, 24 * 8
    image = Image.new("RGBA", (w, h), (247, 251, 255, 255))
    draw = ImageDraw.Draw(image)
    t = index / frames
    # Pressed during frames 16 to 20.
    press = 1.0 if 16 <= index <= 20 else 0.0
    depth = int(10 * press)
    # A soft halo breathing round the key, different in every frame.
    halo = 60 + round(50 * math.sin(2 * math.pi * t))
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(layer).rounded_rectangle((14, 12, w - 14, h - 6), radius=32, outline=BLUE_LIGHT + (halo,), width=6)
    image.alpha_composite(layer)
    # Key cap: a darker base and a lighter top that sinks when pressed.
    draw.rounded_rectangle((24, 22, w - 24, h - 14), radius=26, fill=(150, 170, 196, 255))
    top = (34, 16 + depth, w - 34, h - 26 + depth)
    cap = vertical_gradient(top[2] - top[0], top[3] - top[1], (255, 255, 255, 255), (222, 232, 244, 255))
    image.paste(cap, (top[0], top[1]), rounded_mask(top[2] - top[0], top[3] - top[1], 22))
    draw.rounded_rectangle(top, radius=22, outline=(110, 136, 170, 255), width=4)
    font = ImageFont.truetype(BOLD_FONT, 64)
    text = "HOME"
    box = draw.textbbox((0, 0), text, font=font)
    tx = (w - (box[2] - box[0])) / 2 - box[0]
    ty = (top[1] + top[3]) / 2 - (box[3] - box[1]) / 2 - box[1]
    colour = (226, 72, 72, 255) if press else BLUE_DARK + (255,)
    draw.text((tx, ty), text, font=font, fill=colour)
    # A shine sweeping across the cap before the press.
    if index < 14:
        x = -60 + (w + 120) * (index / 13)
        shine = Image.new("L", (w, h), 0)
        ImageDraw.Draw(shine).polygon([(x, top[1]), (x + 40, top[1]), (x - 10, top[3]), (x - 50, top[3])], fill=120)
        # Only on the cap.
        clip = Image.new("L", (w, h), 0)
        clip.paste(rounded_mask(top[2] - top[0], top[3] - top[1], 22), (top[0], top[1]))
        shine = Image.composite(shine, Image.new("L", (w, h), 0), clip)
        white = Image.new("RGBA", (w, h), (255, 255, 255, 255))
        image = Image.composite(white, image, shine)
    # Ripples after the press.
    if index > 16:
        grow = (index - 16) * 7
        alpha = max(0, 200 - (index - 16) * 20)
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(layer).rounded_rectangle(
            (24 - grow // 2, 18 - grow // 3, w - 24 + grow // 2, h - 10 + grow // 3), radius=30,
            outline=(226, 72, 72, alpha), width=4)
        image.alpha_composite(layer)
    return image.convert("RGB").resize((323, 95), Image.LANCZOS)


def home_key_gif():
    frames = [home_key_frame(i, 27) for i in range(27)]
    palette_source = frames[17]
    paletted = [f.quantize(colors=64, palette=palette_source.quantize(colors=64)) for f in frames]
    paletted[0].save(path("home_key.gif"), save_all=True, append_images=paletted[1:], duration=0, loop=0,
                     disposal=1, optimize=False)


def main():
    background()
    frame()
    caption_buttons()
    for state in ("normal", "hot", "pressed", "disabled"):
        push_button(state)
    for checked in (False, True):
        for state in ("normal", "hot", "pressed"):
            check_box(checked, state)
    notice_icon()
    forum_icon()
    icon_file()
    home_key_gif()


if __name__ == "__main__":
    main()
