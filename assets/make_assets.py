#!/usr/bin/env python3
"""Draws Tovrin's pictures and its click sound.

Writes, next to this script:
  bead.png, bead@2x.png  the bead, 46 x 28 and 92 x 56 pixels, 24-bit,
                         opaque, every colour from one 256-step ramp
  tovrin.png             the window icon, 32 x 32, 24-bit, opaque
  icons/tovrin-N.png     the same icon drawn for 16, 48, 64, 128 and 256 px
  click2.wav             the click, 16-bit mono PCM

Only the Python standard library is used, so the files can be made again
anywhere: python3 assets/make_assets.py
"""
import math
import os
import random
import struct
import sys
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- PNG writer


def write_png_rgb(path, width, height, rgb_rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    raw = b"".join(b"\x00" + bytes(row) for row in rgb_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- the bead

CORNER = (252, 254, 252)
SHADE_DARK = (20, 22, 24)


def bead_palette():
    """A 256-step ramp from the darkest bead shade to the corner white."""
    return [tuple(round(d + (c - d) * i / 255) for d, c in zip(SHADE_DARK, CORNER))
            for i in range(256)]


def bead_lightness(u, v):
    """Lightness 0..1 of the bead at (u, v): u across, v down, both 0..1,
    or None outside the bicone."""
    dv = abs(v - 0.5) * 2.0                 # 0 at mid-height, 1 at the rims
    half_width = 0.5 - (0.5 - 5.0 / 46.0) * dv   # ~10 px wide at the rims
    du = abs(u - 0.5)
    if du > half_width:
        return None
    across = du / half_width                # 0 on the axis, 1 at the side
    light = 0.10 + 0.30 * (1.0 - dv) ** 1.5  # darkest at the rims
    band = math.exp(-((v - 0.5) / 0.09) ** 2)
    light += 0.22 * band * (1.0 - 0.6 * across)  # the lighter band
    spot = math.exp(-((u - 0.40) / 0.07) ** 2 - ((v - 0.47) / 0.045) ** 2)
    light += 0.45 * spot                    # the small highlight
    light -= 0.08 * across ** 3             # rounder at the sides
    return max(0.0, min(0.80, light))


def draw_bead(scale):
    width, height = 46 * scale, 28 * scale
    samples = 4
    indices = []
    for y in range(height):
        for x in range(width):
            total = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    u = (x + (sx + 0.5) / samples) / width
                    v = (y + (sy + 0.5) / samples) / height
                    light = bead_lightness(u, v)
                    total += 1.0 if light is None else light
            indices.append(round(255 * total / samples ** 2))
    return width, height, indices


# ---------------------------------------------------------------- the icon

BROWN = (132, 60, 36)
BROWN_DARK = (92, 40, 24)
BROWN_LIGHT = (176, 98, 66)
GREY = (128, 128, 128)
BLACK = (0, 0, 0)
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_pixels(size):
    """Four rods of a small frame, every bead at rest, on black, drawn for
    `size` pixels itself: the design lives on a 32-unit grid whose edges are
    rounded to whole pixels at each size, so every size is sharp."""
    img = [[BLACK] * size for _ in range(size)]
    unit = size / 32.0

    def px(v):  # halves up, the same at every edge
        return int(math.floor(v * unit + 0.5))

    def fill(x0, y0, x1, y1, colour):
        for y in range(px(y0), px(y1)):
            for x in range(px(x0), px(x1)):
                img[y][x] = colour

    def bead(x0, y0, x1, y1):
        top, bottom, left, right = px(y0), px(y1), px(x0), px(x1)
        height = bottom - top
        for y in range(top, bottom):
            row = y - top
            if height <= 2:
                colour = BROWN if row == 0 else BROWN_DARK
            else:
                # lit from above: light rim, body, dark lower rim
                t = row / (height - 1)
                colour = BROWN_LIGHT if t < 0.25 else (BROWN if t < 0.75 else BROWN_DARK)
            for x in range(left, right):
                img[y][x] = colour
        if size >= 32:  # round the corners off, more on larger icons
            cut = max(1, (right - left) // 6)
            for y, step in ((top, 0), (bottom - 1, 0)):
                for k in range(cut):
                    img[y][left + k] = BLACK
                    img[y][right - 1 - k] = BLACK
            if cut > 1:
                for y in (top + 1, bottom - 2):
                    img[y][left] = BLACK
                    img[y][right - 1] = BLACK

    for rod in range(4):
        x0 = rod * 8 + 1          # a bead is 6 units wide, rods 8 apart
        rx0, rx1 = x0 + 2, x0 + 4  # the rod itself is 2 units wide
        if size == 16:            # too small for gaps: beads touch
            fill(rx0, 2, rx1, 32, GREY)
            fill(rx0, 10, rx1, 12, BLACK)        # the beam
            bead(x0, 2, x0 + 6, 6)               # five-bead at rest
            for i in range(4):
                bead(x0, 16 + 4 * i, x0 + 6, 20 + 4 * i)
            continue
        fill(rx0, 1, rx1, 32, GREY)
        fill(rx0, 10, rx1, 12, BLACK)            # the beam
        bead(x0, 1, x0 + 6, 4)                   # five-bead at rest
        for i in range(4):                       # one-beads, down at rest
            bead(x0, 16 + 4 * i, x0 + 6, 19 + 4 * i)
    return img


# ---------------------------------------------------------------- the click


def click_samples(rate=44100):
    """50 ms of silence, a ~20 ms wooden click, 250 ms of silence. The
    padding lets sound servers that drop very short streams play it."""
    rng = random.Random(7)
    pre, body, post = int(0.050 * rate), int(0.020 * rate), int(0.250 * rate)
    samples = [0] * pre
    for n in range(body):
        t = n / rate
        envelope = math.exp(-t / 0.0035)
        tone = (0.55 * math.sin(2 * math.pi * 1850 * t)
                + 0.30 * math.sin(2 * math.pi * 3150 * t)
                + 0.15 * math.sin(2 * math.pi * 620 * t))
        noise = rng.uniform(-1.0, 1.0) * math.exp(-t / 0.0008)
        value = 0.5 * envelope * tone + 0.25 * noise
        samples.append(int(max(-1.0, min(1.0, value)) * 32767))
    samples += [0] * post
    return rate, samples


def main():
    # The program reads PNG itself, with no image plugin to load.
    palette = bead_palette()
    for scale, name in ((1, "bead.png"), (2, "bead@2x.png")):
        width, height, indices = draw_bead(scale)
        rows = [[c for i in indices[y * width:(y + 1) * width] for c in palette[i]]
                for y in range(height)]
        write_png_rgb(os.path.join(HERE, name), width, height, rows)

    for size in ICON_SIZES:
        pixels = icon_pixels(size)
        name = "tovrin.png" if size == 32 else "icons/tovrin-%d.png" % size
        os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
        write_png_rgb(os.path.join(HERE, name), size, size,
                      [[c for px in row for c in px] for row in pixels])

    rate, samples = click_samples()
    with wave.open(os.path.join(HERE, "click2.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return 0


if __name__ == "__main__":
    sys.exit(main())
