"""Building blocks of the story pictures: skies, land, plants, weather and room furniture.

Every block draws in the 720 x 1280 design space with the pack's outline and palette; the
pictures in scenes.py compose them.
"""

import math

import draw
from draw import paint, rounded, ellipse, circle, rect, smooth, polygon, line, linear, radial
from palette import (OUTLINE, OUTLINE_SOFT, WHITE, CREAM, PAPER, PEACH, PINK, ROSE, CORAL, BUTTER,
                     HONEY, MINT, SAGE, LEAF, SKY, BLUE, LAVENDER, WOOD, WOOD_DARK, CARAMEL, STONE,
                     lighter, darker)

W, H = 720, 1280


# ---------------------------------------------------------------- sky and light

def sky(ctx, top, bottom, y0=0, y1=H, middle=None):
    stops = [(0, top), (1, bottom)] if middle is None else [(0, top), (0.55, middle), (1, bottom)]
    rect(ctx, 0, y0, W, y1 - y0)
    paint(ctx, linear(0, y0, 0, y1, stops), stroke=None)


def sun(ctx, x, y, r, colour=BUTTER, glow=0.45):
    circle(ctx, x, y, r * 3.2)
    paint(ctx, radial(x, y, r * 3.2, [(0, colour, glow), (1, colour, 0)]), stroke=None)
    circle(ctx, x, y, r)
    paint(ctx, lighter(colour, 0.3), stroke=None)


def moon(ctx, x, y, r):
    circle(ctx, x, y, r * 3)
    paint(ctx, radial(x, y, r * 3, [(0, BUTTER, 0.35), (1, BUTTER, 0)]), stroke=None)
    circle(ctx, x, y, r)
    paint(ctx, lighter(BUTTER, 0.4), stroke=None)
    for dx, dy, rr in ((-0.3, 0.2, 0.18), (0.25, 0.35, 0.12), (0.1, -0.35, 0.1)):
        circle(ctx, x + r * dx, y + r * dy, r * rr)
        paint(ctx, HONEY, stroke=None, alpha=0.25)


def stars(ctx, rng, count, y0=0, y1=700, size=(2, 6)):
    for _ in range(count):
        x, y = rng.uniform(10, W - 10), rng.uniform(y0, y1)
        r = rng.uniform(*size)
        if r > 4.5:
            draw.sparkle(ctx, x, y, r * 1.8, lighter(BUTTER, 0.5), 0.9)
        else:
            circle(ctx, x, y, r * 0.6)
            paint(ctx, WHITE, stroke=None, alpha=rng.uniform(0.5, 0.95))


def cloud(ctx, x, y, w, colour=WHITE, alpha=0.95, outline=True):
    h = w * 0.36
    pts = [(x - w * 0.5, y + h * 0.3), (x - w * 0.42, y - h * 0.15), (x - w * 0.22, y - h * 0.45),
           (x + w * 0.02, y - h * 0.75), (x + w * 0.26, y - h * 0.45), (x + w * 0.45, y - h * 0.2),
           (x + w * 0.5, y + h * 0.3)]
    smooth(ctx, pts, closed=True, tension=1.2)
    paint(ctx, colour, stroke=OUTLINE_SOFT if outline else None, width=2.5, alpha=alpha)


def clouds(ctx, rng, count, y0, y1, colour=WHITE, alpha=0.95, outline=True):
    for _ in range(count):
        cloud(ctx, rng.uniform(40, W - 40), rng.uniform(y0, y1), rng.uniform(140, 260), colour, alpha,
              outline)


def glow(ctx, x, y, r, colour=BUTTER, alpha=0.35):
    circle(ctx, x, y, r)
    paint(ctx, radial(x, y, r, [(0, colour, alpha), (1, colour, 0)]), stroke=None)


def vignette(ctx, colour=(0.25, 0.18, 0.2), alpha=0.28):
    rect(ctx, 0, 0, W, H)
    paint(ctx, radial(W / 2, H * 0.45, H * 0.75, [(0.55, colour, 0), (1, colour, alpha)]), stroke=None)


def tint(ctx, colour, alpha):
    rect(ctx, 0, 0, W, H)
    paint(ctx, colour, stroke=None, alpha=alpha)


# ---------------------------------------------------------------- land and plants

def hill(ctx, y, colour, rng, amplitude=40, bumps=4, bottom=H, outline=True):
    pts = [(-40, bottom + 40)]
    for i in range(bumps + 1):
        x = -40 + (W + 80) * i / bumps
        pts.append((x, y + rng.uniform(-amplitude, amplitude)))
    pts.append((W + 40, bottom + 40))
    ctx.new_path()
    ctx.move_to(*pts[0])
    top = pts[1:-1]
    ctx.line_to(*top[0])
    for a, b in zip(top, top[1:]):
        mx = (a[0] + b[0]) / 2
        ctx.curve_to(mx, a[1], mx, b[1], b[0], b[1])
    ctx.line_to(*pts[-1])
    ctx.close_path()
    paint(ctx, linear(0, y - amplitude, 0, y + 300, [(0, lighter(colour, 0.12)), (1, colour)]),
          stroke=OUTLINE_SOFT if outline else None, width=2.5)


def ground(ctx, y, colour, y1=H):
    rect(ctx, 0, y, W, y1 - y)
    paint(ctx, linear(0, y, 0, y1, [(0, lighter(colour, 0.1)), (1, darker(colour, 0.06))]), stroke=None)


def grass(ctx, rng, count, y0, y1, colour=LEAF):
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        s = rng.uniform(8, 16)
        line(ctx, [(x - s * 0.5, y - s), (x, y), (x + s * 0.5, y - s * 0.9)], darker(colour, 0.1), 2.4,
             0.7)


def flower(ctx, x, y, r, colour, centre=BUTTER):
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        circle(ctx, x + math.cos(a) * r, y + math.sin(a) * r, r * 0.75)
        paint(ctx, colour, width=1.8)
    circle(ctx, x, y, r * 0.55)
    paint(ctx, centre, width=1.6)


def flowers(ctx, rng, count, y0, y1, colours=(PINK, WHITE, LAVENDER, BUTTER), r=(5, 9)):
    for _ in range(count):
        x, y = rng.uniform(10, W - 10), rng.uniform(y0, y1)
        line(ctx, [(x, y), (x + rng.uniform(-3, 3), y + 16)], LEAF, 2.4)
        flower(ctx, x, y, rng.uniform(*r), rng.choice(colours))


def bush(ctx, x, y, w, colour=SAGE, berries=None, rng=None):
    h = w * 0.55
    pts = [(x - w / 2, y), (x - w * 0.45, y - h * 0.5), (x - w * 0.2, y - h * 0.9), (x + w * 0.1, y - h),
           (x + w * 0.38, y - h * 0.7), (x + w / 2, y - h * 0.2), (x + w * 0.45, y)]
    smooth(ctx, pts, closed=True, tension=1.1)
    paint(ctx, linear(0, y - h, 0, y, [(0, lighter(colour, 0.15)), (1, colour)]))
    if berries and rng:
        for _ in range(6):
            circle(ctx, x + rng.uniform(-w * 0.35, w * 0.35), y - rng.uniform(h * 0.2, h * 0.8), 5)
            paint(ctx, berries, width=1.5)


def tree(ctx, x, y, size, foliage=SAGE, trunk=WOOD_DARK, rng=None, blossoms=None):
    """A tree standing at (x, y): round, or a cherry with blossoms."""
    tw = size * 0.16
    polygon(ctx, [(x - tw, y), (x - tw * 0.6, y - size * 0.9), (x + tw * 0.6, y - size * 0.9), (x + tw, y)])
    paint(ctx, trunk)
    cy = y - size * 1.15
    r = size * 0.62
    pts = []
    bumps = 9
    for i in range(bumps):
        a = i * 2 * math.pi / bumps
        rr = r * (1.0 + 0.08 * math.sin(i * 2.7))
        pts.append((x + rr * math.cos(a), cy + rr * math.sin(a) * 0.88))
    smooth(ctx, pts, closed=True, tension=1.15)
    paint(ctx, radial(x - r * 0.3, cy - r * 0.4, r * 1.6, [(0, lighter(foliage, 0.25)), (1, foliage)]))
    if blossoms and rng:
        for _ in range(int(size * 0.22)):
            a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, r * 0.85)
            circle(ctx, x + d * math.cos(a), cy + d * math.sin(a) * 0.85, rng.uniform(3, 6))
            paint(ctx, blossoms, stroke=None, alpha=0.9)


def fence(ctx, y, colour=PAPER, x0=0, x1=W, spacing=46, height=90):
    rect(ctx, x0, y - height * 0.7, x1 - x0, 12)
    paint(ctx, colour, width=2.2)
    rect(ctx, x0, y - height * 0.3, x1 - x0, 12)
    paint(ctx, colour, width=2.2)
    x = x0 + 10
    while x < x1:
        polygon(ctx, [(x, y), (x, y - height + 10), (x + 14, y - height), (x + 28, y - height + 10), (x + 28, y)])
        paint(ctx, colour, width=2.4)
        x += spacing


def path(ctx, top_x, top_w, y0, bottom_w, colour=STONE, y1=H):
    polygon(ctx, [(top_x - top_w / 2, y0), (top_x + top_w / 2, y0), (W / 2 + bottom_w / 2, y1),
                  (W / 2 - bottom_w / 2, y1)])
    paint(ctx, linear(0, y0, 0, y1, [(0, lighter(colour, 0.1)), (1, colour)]), stroke=OUTLINE_SOFT,
          width=2.5)


def house(ctx, x, y, w, h, wall, roof, rng=None, windows_lit=False):
    """A small house standing at (x, y) with its left edge at x."""
    rect(ctx, x, y - h, w, h)
    paint(ctx, wall)
    polygon(ctx, [(x - 14, y - h + 2), (x + w / 2, y - h - w * 0.42), (x + w + 14, y - h + 2)])
    paint(ctx, roof)
    win = BUTTER if windows_lit else lighter(SKY, 0.2)
    for i in range(2):
        rounded(ctx, x + w * (0.18 + i * 0.44), y - h * 0.72, w * 0.22, h * 0.26, 4)
        paint(ctx, win, width=2.2)
    rounded(ctx, x + w * 0.4, y - h * 0.36, w * 0.2, h * 0.36, 5)
    paint(ctx, WOOD, width=2.2)


def petals(ctx, rng, count, colour=PINK, y0=0, y1=H):
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        ellipse(ctx, x, y, rng.uniform(4, 7), rng.uniform(2.5, 4), rng.uniform(0, math.pi))
        paint(ctx, colour, stroke=None, alpha=0.85)


def leaves(ctx, rng, count, colours=(CORAL, HONEY, (0.85, 0.45, 0.35)), y0=0, y1=H):
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        a = rng.uniform(0, math.pi)
        ellipse(ctx, x, y, rng.uniform(7, 11), rng.uniform(4, 6), a)
        paint(ctx, rng.choice(colours), stroke=OUTLINE_SOFT, width=1.4)


def rain(ctx, rng, count, y0=0, y1=H, alpha=0.45):
    for _ in range(count):
        x, y = rng.uniform(-40, W), rng.uniform(y0, y1)
        l = rng.uniform(18, 34)
        line(ctx, [(x, y), (x - l * 0.25, y + l)], lighter(BLUE, 0.4), 2.2, alpha)


def firework(ctx, x, y, r, colour):
    for i in range(16):
        a = i * 2 * math.pi / 16
        line(ctx, [(x + math.cos(a) * r * 0.3, y + math.sin(a) * r * 0.3),
                   (x + math.cos(a) * r, y + math.sin(a) * r)], colour, 3.2, 0.9)
        circle(ctx, x + math.cos(a) * r * 1.1, y + math.sin(a) * r * 1.1, 3.2)
        paint(ctx, lighter(colour, 0.5), stroke=None)
    glow(ctx, x, y, r * 1.3, colour, 0.25)


def city(ctx, rng, y, colour, count=7, lit=False):
    x = -20
    while x < W:
        w = rng.uniform(70, 130)
        h = rng.uniform(140, 300)
        rect(ctx, x, y - h, w, h + 10)
        paint(ctx, colour, stroke=None)
        if lit:
            for wy in range(int(y - h + 20), int(y - 20), 34):
                for wx in range(int(x + 12), int(x + w - 20), 26):
                    if rng.random() < 0.45:
                        rect(ctx, wx, wy, 12, 16)
                        paint(ctx, BUTTER, stroke=None, alpha=0.75)
        x += w + rng.uniform(-6, 10)


# ---------------------------------------------------------------- rooms

def wall(ctx, colour, y1=860, stripes=None, dots=None, rng=None):
    rect(ctx, 0, 0, W, y1)
    paint(ctx, linear(0, 0, 0, y1, [(0, lighter(colour, 0.12)), (1, colour)]), stroke=None)
    if stripes:
        for x in range(0, W, 60):
            rect(ctx, x, 0, 26, y1)
            paint(ctx, stripes, stroke=None, alpha=0.25)
    if dots and rng:
        for yy in range(30, y1, 70):
            for xx in range(30 + (yy // 70 % 2) * 35, W, 70):
                circle(ctx, xx, yy, 5)
                paint(ctx, dots, stroke=None, alpha=0.35)


def skirting(ctx, y, colour=PAPER):
    rect(ctx, -5, y - 16, W + 10, 20)
    paint(ctx, colour, width=2.5)


def wood_floor(ctx, y0, colour=WOOD, y1=H):
    rect(ctx, 0, y0, W, y1 - y0)
    paint(ctx, linear(0, y0, 0, y1, [(0, darker(colour, 0.05)), (1, lighter(colour, 0.08))]), stroke=None)
    yy, row = y0 + 40, 0
    while yy < y1:
        line(ctx, [(0, yy), (W, yy)], darker(colour, 0.22), 2, 0.5)
        yy += 40 + row * 10
        row += 1
    for i in range(9):
        x = (i * 97 + (i % 3) * 31) % W
        line(ctx, [(x, y0 + (i % 4) * 40), (x, y0 + (i % 4) * 40 + 40)], darker(colour, 0.22), 2, 0.4)


def tile_floor(ctx, y0, colour=CREAM, y1=H, size=90):
    rect(ctx, 0, y0, W, y1 - y0)
    paint(ctx, colour, stroke=None)
    for x in range(0, W + size, size):
        line(ctx, [(x, y0), (x, y1)], darker(colour, 0.12), 2, 0.6)
    for yy in range(int(y0), int(y1), size // 2 + 10):
        line(ctx, [(0, yy), (W, yy)], darker(colour, 0.12), 2, 0.6)


def window(ctx, x, y, w, h, view, curtains=None, frame=PAPER, sill=True):
    """A window whose pane shows view(ctx) clipped to it."""
    rounded(ctx, x - 10, y - 10, w + 20, h + 20, 12)
    paint(ctx, frame)
    ctx.save()
    rounded(ctx, x, y, w, h, 6)
    ctx.clip()
    view(ctx)
    ctx.restore()
    rounded(ctx, x, y, w, h, 6)
    paint(ctx, None, width=3)
    line(ctx, [(x + w / 2, y), (x + w / 2, y + h)], frame, 9)
    line(ctx, [(x, y + h * 0.45), (x + w, y + h * 0.45)], frame, 9)
    line(ctx, [(x + w / 2, y), (x + w / 2, y + h)], OUTLINE, 1.6, 0.5)
    # glass shine
    polygon(ctx, [(x + w * 0.08, y + h * 0.9), (x + w * 0.2, y + h * 0.9), (x + w * 0.42, y + h * 0.1),
                  (x + w * 0.3, y + h * 0.1)])
    paint(ctx, WHITE, stroke=None, alpha=0.18)
    if sill:
        rounded(ctx, x - 26, y + h + 6, w + 52, 20, 8)
        paint(ctx, frame)
    if curtains:
        for side in (0, 1):
            cx = x - 40 if side == 0 else x + w + 40
            sign = 1 if side == 0 else -1
            pts = [(cx - 36 * sign, y - 36), (cx + 60 * sign, y - 36), (cx + 30 * sign, y + h * 0.5),
                   (cx + 58 * sign, y + h + 30), (cx - 36 * sign, y + h + 40)]
            smooth(ctx, pts, closed=True, tension=0.7)
            paint(ctx, linear(cx - 40, 0, cx + 60, 0, [(0, curtains), (1, lighter(curtains, 0.3))]))
        rounded(ctx, x - 90, y - 48, w + 180, 16, 8)
        paint(ctx, WOOD_DARK)


def rug(ctx, cx, cy, rx, ry, colour=PINK, trim=CREAM):
    ellipse(ctx, cx, cy, rx, ry)
    paint(ctx, colour)
    ellipse(ctx, cx, cy, rx * 0.8, ry * 0.72)
    paint(ctx, None, stroke=trim, width=5, alpha=0.9)


def sofa(ctx, x, y, w, colour=SAGE):
    """A sofa whose feet stand on y, left edge x."""
    h = w * 0.42
    rounded(ctx, x + 20, y - h - 40, w - 40, h * 0.75, 26)
    paint(ctx, darker(colour, 0.04))
    rounded(ctx, x + 26, y - h * 0.62, w - 52, h * 0.42, 18)
    paint(ctx, lighter(colour, 0.1))
    for side in (0, 1):
        ax = x if side == 0 else x + w - 48
        rounded(ctx, ax, y - h * 0.95, 48, h * 0.85, 22)
        paint(ctx, colour)
    for fx in (x + 36, x + w - 46):
        rect(ctx, fx, y - 14, 10, 14)
        paint(ctx, WOOD_DARK, width=2)
    rounded(ctx, x + w * 0.22, y - h * 0.95, w * 0.16, h * 0.34, 12)
    paint(ctx, BUTTER)


def table(ctx, x, y, w, h, colour=WOOD, cloth=None):
    rounded(ctx, x, y - h, w, 18, 6)
    paint(ctx, colour)
    for lx in (x + 14, x + w - 28):
        rect(ctx, lx, y - h + 16, 14, h - 16)
        paint(ctx, darker(colour, 0.08))
    if cloth:
        polygon(ctx, [(x - 6, y - h - 2), (x + w + 6, y - h - 2), (x + w + 14, y - h + 46), (x - 14, y - h + 46)])
        paint(ctx, cloth)


def shelf(ctx, x, y, w, rng, rows=2, colour=WOOD):
    for r in range(rows):
        sy = y + r * 110
        rounded(ctx, x, sy, w, 14, 4)
        paint(ctx, colour)
        bx = x + 10
        while bx < x + w - 30:
            bw = rng.uniform(14, 26)
            bh = rng.uniform(50, 84)
            if rng.random() < 0.2:
                plant_pot(ctx, bx + 22, sy, 30, rng.choice((CORAL, LAVENDER, SKY)))
                bx += 50
                continue
            rounded(ctx, bx, sy - bh, bw, bh, 3)
            paint(ctx, rng.choice((ROSE, SKY, BUTTER, MINT, LAVENDER, PEACH)), width=2.2)
            bx += bw + 3


def plant_pot(ctx, x, y, size, pot=CORAL, leaf=LEAF):
    for a in (-0.7, -0.25, 0.25, 0.7):
        ellipse(ctx, x + math.sin(a) * size * 0.6, y - size * 0.9 - math.cos(a) * size * 0.4,
                size * 0.24, size * 0.55, a)
        paint(ctx, leaf, width=2)
    polygon(ctx, [(x - size * 0.45, y - size * 0.62), (x + size * 0.45, y - size * 0.62), (x + size * 0.33, y),
                  (x - size * 0.33, y)])
    paint(ctx, pot, width=2.4)


def frame_picture(ctx, x, y, w, h, inner=SKY, colour=WOOD):
    rounded(ctx, x, y, w, h, 6)
    paint(ctx, colour)
    rect(ctx, x + 10, y + 10, w - 20, h - 20)
    paint(ctx, inner, width=2)
    circle(ctx, x + w * 0.7, y + h * 0.35, min(w, h) * 0.1)
    paint(ctx, BUTTER, stroke=None)
    polygon(ctx, [(x + 12, y + h - 12), (x + w * 0.4, y + h * 0.45), (x + w * 0.65, y + h - 12)])
    paint(ctx, SAGE, stroke=None)


def lamp(ctx, x, y, colour=BUTTER, lit=True):
    line(ctx, [(x, y), (x, y - 170)], WOOD_DARK, 6)
    ellipse(ctx, x, y, 34, 9)
    paint(ctx, WOOD_DARK)
    polygon(ctx, [(x - 46, y - 160), (x + 46, y - 160), (x + 28, y - 230), (x - 28, y - 230)])
    paint(ctx, colour)
    if lit:
        glow(ctx, x, y - 190, 200, BUTTER, 0.35)


def bed(ctx, x, y, w, colour=LAVENDER, blanket=PINK):
    rounded(ctx, x, y - 250, 40, 250, 12)
    paint(ctx, WOOD)
    rounded(ctx, x + 20, y - 120, w, 90, 16)
    paint(ctx, PAPER)
    rounded(ctx, x + 44, y - 160, 140, 60, 26)
    paint(ctx, WHITE)
    smooth(ctx, [(x + 170, y - 128), (x + w + 30, y - 132), (x + w + 34, y - 20), (x + 150, y - 26)],
           closed=True, tension=0.4)
    paint(ctx, linear(0, y - 130, 0, y, [(0, lighter(blanket, 0.2)), (1, blanket)]))
    rect(ctx, x + 20, y - 34, w + 14, 34)
    paint(ctx, WOOD)


def hutch(ctx, x, y, w=220, colour=PAPER):
    """The rabbit's low pen with a hay corner."""
    rounded(ctx, x, y - 70, w, 70, 10)
    paint(ctx, lighter(BUTTER, 0.3))
    for hx in range(int(x + 10), int(x + w * 0.4), 9):
        line(ctx, [(hx, y - 8), (hx + 6, y - 40)], HONEY, 2.4, 0.9)
    for bx in range(int(x), int(x + w) + 1, 22):
        line(ctx, [(bx, y), (bx, y - 90)], colour, 4)
        line(ctx, [(bx, y), (bx, y - 90)], OUTLINE, 1.2, 0.5)
    line(ctx, [(x, y - 90), (x + w, y - 90)], colour, 6)
    line(ctx, [(x, y - 90), (x + w, y - 90)], OUTLINE, 1.4, 0.5)


def box(ctx, x, y, w, h, colour=CARAMEL, label=True):
    rect(ctx, x, y - h, w, h)
    paint(ctx, colour)
    polygon(ctx, [(x, y - h), (x + w * 0.18, y - h - 26), (x + w * 0.82, y - h - 26), (x + w, y - h)])
    paint(ctx, lighter(colour, 0.15))
    line(ctx, [(x + w / 2, y - h - 26), (x + w / 2, y - h + h * 0.4)], darker(colour, 0.2), 6, 0.6)
    if label:
        rect(ctx, x + w * 0.15, y - h * 0.45, w * 0.32, h * 0.2)
        paint(ctx, PAPER, width=2)


def cake(ctx, x, y, w, candles=1):
    h = w * 0.45
    rounded(ctx, x - w / 2, y - h, w, h, 12)
    paint(ctx, CREAM)
    smooth(ctx, [(x - w / 2, y - h + 8), (x - w / 4, y - h + 26), (x, y - h + 10), (x + w / 4, y - h + 26),
                 (x + w / 2, y - h + 8), (x + w / 2, y - h - 6), (x - w / 2, y - h - 6)], closed=True)
    paint(ctx, PINK)
    for i in range(candles):
        cx = x + (i - (candles - 1) / 2) * w * 0.25
        rect(ctx, cx - 4, y - h - 44, 8, 36)
        paint(ctx, SKY, width=2)
        ellipse(ctx, cx, y - h - 54, 6, 10)
        paint(ctx, HONEY, stroke=None)
        glow(ctx, cx, y - h - 54, 30, BUTTER, 0.5)
    ellipse(ctx, x, y + 4, w * 0.62, 12)
    paint(ctx, WHITE)


def counter(ctx, x, y, w, h, colour=MINT):
    rounded(ctx, x, y - h, w, h, 10)
    paint(ctx, colour)
    rounded(ctx, x - 10, y - h - 14, w + 20, 22, 8)
    paint(ctx, PAPER)


def medical_cross(ctx, x, y, s, colour=ROSE):
    rounded(ctx, x - s * 0.18, y - s / 2, s * 0.36, s, 6)
    paint(ctx, colour, stroke=None)
    rounded(ctx, x - s / 2, y - s * 0.18, s, s * 0.36, 6)
    paint(ctx, colour, stroke=None)


def bunting(ctx, y, colours=(PINK, BUTTER, SKY, MINT, LAVENDER)):
    ctx.new_path()
    ctx.move_to(0, y)
    ctx.curve_to(W * 0.3, y + 60, W * 0.7, y + 60, W, y)
    draw.rgba(ctx, OUTLINE)
    ctx.set_line_width(2.4)
    ctx.stroke()
    for i in range(11):
        t = (i + 0.5) / 11
        x = W * t
        yy = y + 4 * 60 * 0.75 * t * (1 - t)
        polygon(ctx, [(x - 22, yy), (x + 22, yy), (x, yy + 44)])
        paint(ctx, colours[i % len(colours)], width=2)
