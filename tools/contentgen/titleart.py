"""Title and splash art, the nine intro eggs and the logo."""

import os
import random

import draw
import rabbit
import scenery as s
from draw import paint, rounded, ellipse, circle, rect, linear
from palette import (OUTLINE, WHITE, CREAM, PEACH, PINK, ROSE, CORAL, BUTTER, MINT, SAGE, LEAF,
                     SKY, LAVENDER, LILAC, INK, lighter)

SUBTITLE = "與兔子的每一天"


def logotype(ctx, x, y, size, subtitle=True):
    """The game's name in soft rounded letters, with a pair of ears on the 'b'."""
    for dx, a in ((-size * 2.15, -0.25), (-size * 1.85, 0.12)):
        ellipse(ctx, x + dx, y - size * 0.95, size * 0.16, size * 0.42, a)
        paint(ctx, WHITE, width=4)
        ellipse(ctx, x + dx, y - size * 0.93, size * 0.07, size * 0.3, a)
        paint(ctx, PINK, stroke=None)
    draw.text(ctx, "bunnytap", x, y, size, WHITE, outline=ROSE, outline_width=size * 0.22)
    draw.text(ctx, "bunnytap", x, y, size, WHITE, outline=OUTLINE, outline_width=size * 0.08)
    if subtitle:
        rounded(ctx, x - size * 1.6, y + size * 0.55, size * 3.2, size * 0.62, size * 0.31)
        paint(ctx, ROSE, width=3.5)
        draw.text(ctx, SUBTITLE, x, y + size * 0.86, size * 0.36, WHITE)


def title_background():
    surface, ctx = draw.canvas(720, 1280, opaque=True)
    rng = random.Random(11)
    s.sky(ctx, lighter(SKY, 0.1), lighter(PINK, 0.55), middle=lighter(LAVENDER, 0.4))
    s.clouds(ctx, rng, 5, 120, 560)
    s.hill(ctx, 800, lighter(SAGE, 0.25), rng, 50, 3)
    s.hill(ctx, 900, lighter(LEAF, 0.35), rng, 30, 4)
    s.tree(ctx, 110, 900, 210, lighter(PINK, 0.2), rng=rng, blossoms=WHITE)
    s.tree(ctx, 640, 880, 170, lighter(PINK, 0.3), rng=rng, blossoms=WHITE)
    s.ground(ctx, 960, lighter(LEAF, 0.45))
    s.flowers(ctx, rng, 40, 980, 1260)
    rabbit.draw_rabbit(ctx, rabbit.pose(eyes="happy", extras=[("heart", 100, -170, 16)]), 360, 1060, 1.6)
    s.petals(ctx, rng, 80)
    return surface


def title_logo():
    surface, ctx = draw.canvas(640, 340)
    logotype(ctx, 320, 170, 110)
    return surface


def splash():
    surface, ctx = draw.canvas(720, 1280, opaque=True)
    rect(ctx, 0, 0, 720, 1280)
    paint(ctx, linear(0, 0, 0, 1280, [(0, CREAM), (1, lighter(PEACH, 0.4))]), stroke=None)
    s.glow(ctx, 360, 560, 420, BUTTER, 0.45)
    rabbit.draw_rabbit(ctx, rabbit.pose(upright=1.0, ear_front=0.05, eyes="happy"), 360, 640, 1.3)
    logotype(ctx, 360, 800, 90)
    return surface


EGG_COLOURS = [PINK, BUTTER, MINT, SKY, LAVENDER, PEACH, CORAL, SAGE, LILAC]


def egg(index, w=110, h=136, peek=False, headroom=24):
    """Egg n of the intro row: a pastel egg with its own pattern (room above it for ears)."""
    surface, ctx = draw.canvas(w, h + headroom)
    cx, cy = w / 2, headroom + h * 0.56
    colour = EGG_COLOURS[index % len(EGG_COLOURS)]
    draw.smooth(ctx, [(cx, cy - h * 0.5), (cx + w * 0.42, cy - h * 0.05), (cx + w * 0.36, cy + h * 0.34),
                      (cx, cy + h * 0.42), (cx - w * 0.36, cy + h * 0.34), (cx - w * 0.42, cy - h * 0.05)],
                closed=True, tension=1.1)
    ctx.save()
    ctx.clip_preserve()
    paint(ctx, linear(0, 0, 0, h, [(0, lighter(colour, 0.5)), (1, colour)]), stroke=None)
    kind = index % 5
    for k in range(-3, 4):
        y = cy + k * h * 0.16
        if kind == 0:
            rect(ctx, 0, y - 5, w, 10)
            paint(ctx, WHITE, stroke=None, alpha=0.6)
        elif kind == 1:
            for j in range(4):
                circle(ctx, (j + 0.5 + (k % 2) * 0.5) * w / 4, y, 5)
                paint(ctx, WHITE, stroke=None, alpha=0.7)
        elif kind == 2:
            pts = [(x, y + (6 if (x // 14) % 2 else -6)) for x in range(-14, w + 28, 14)]
            draw.line(ctx, pts, WHITE, 4, 0.7)
        elif kind == 3 and k % 2 == 0:
            for j in range(3):
                draw.star(ctx, (j + 0.5) * w / 3, y, 8, 3.5)
                paint(ctx, WHITE, stroke=None, alpha=0.75)
        elif kind == 4 and k % 2 == 0:
            for j in range(3):
                draw.heart(ctx, (j + 0.5) * w / 3, y, 7)
                paint(ctx, WHITE, stroke=None, alpha=0.75)
    ctx.restore()
    draw.smooth(ctx, [(cx, cy - h * 0.5), (cx + w * 0.42, cy - h * 0.05), (cx + w * 0.36, cy + h * 0.34),
                      (cx, cy + h * 0.42), (cx - w * 0.36, cy + h * 0.34), (cx - w * 0.42, cy - h * 0.05)],
                closed=True, tension=1.1)
    paint(ctx, None, width=3.5)
    ellipse(ctx, cx - w * 0.16, cy - h * 0.22, w * 0.08, h * 0.12, 0.4)
    paint(ctx, WHITE, stroke=None, alpha=0.6)
    if peek:
        # the first egg's second look: a rabbit face peeking out
        for dx, a in ((-12, -0.2), (12, 0.2)):
            ellipse(ctx, cx + dx, cy - h * 0.45, 8, 20, a)
            paint(ctx, WHITE, width=3)
            ellipse(ctx, cx + dx, cy - h * 0.44, 3.5, 13, a)
            paint(ctx, PINK, stroke=None)
        for dx in (-12, 12):
            ellipse(ctx, cx + dx, cy - 4, 4, 5.5)
            paint(ctx, INK, stroke=None)
        draw.heart(ctx, cx, cy + 6, 4)
        paint(ctx, ROSE, stroke=None)
    return surface


def intro_logo():
    surface, ctx = draw.canvas(560, 260)
    logotype(ctx, 280, 130, 84)
    return surface


def generate(content):
    draw.save(title_background(), os.path.join(content, "Image/Title/title_bg.png"))
    draw.save(title_logo(), os.path.join(content, "Image/Title/title_logo.png"))
    draw.save(splash(), os.path.join(content, "Image/Title/splash.png"))
    for n in range(1, 10):
        draw.save(egg(n - 1), os.path.join(content, "Image/Intro/egg_%d.png" % n))
    draw.save(egg(0, peek=True), os.path.join(content, "Image/Intro/egg_peek.png"))
    draw.save(intro_logo(), os.path.join(content, "Image/Intro/logo.png"))
