"""The pet rabbit, drawn facing +x from a pose, so every frame and scene shares one look."""

import math
from dataclasses import dataclass, field, replace

import draw
from palette import (FUR, FUR_SHADE, EAR_INNER, NOSE, EYE, BLUSH, OUTLINE, WHITE, PINK, ROSE,
                     CORAL, LEAF, BUTTER, HONEY, SKY, BLUE)


@dataclass
class Pose:
    """Body parts in the rabbit's own units: body centre at (0, 0), ground at y = 50."""
    lift: float = 0.0            # height above the ground
    body_rx: float = 62.0
    body_ry: float = 48.0
    body_tilt: float = 0.0       # radians, positive = nose down
    upright: float = 0.0         # 0 sitting loaf .. 1 standing on hind legs
    head_dx: float = 0.0
    head_dy: float = 0.0
    head_tilt: float = 0.0
    ear_front: float = -0.18     # radians from straight up, negative leans back
    ear_back: float = -0.42
    ear_droop: float = 0.0       # 0 upright .. 1 lying along the back
    eyes: str = "open"           # open, closed, happy, sleepy
    mouth: str = "smile"         # smile, munch, open, none
    paw_dx: float = 0.0
    paw_dy: float = 0.0
    paws_up: float = 0.0         # 0 on the ground .. 1 raised to the face
    foot_dx: float = 0.0         # hind foot stretch backwards
    foot_lift: float = 0.0
    shadow: bool = True
    pale: float = 0.0            # 0 healthy .. 1 pale (sick)
    extras: list = field(default_factory=list)  # ("heart"|"sparkle"|"note"|"carrot"|"towel"|"zzz", ...)


def pose(**changes):
    return replace(Pose(), **changes)


def _ear(ctx, base, angle, length, width, droop, colour, inner):
    """One ear from its base, bent towards the back by `droop`."""
    bx, by = base
    a = angle - droop * 1.25
    tip = (bx + length * math.sin(a), by - length * math.cos(a))
    bend = angle - droop * 0.6
    mid = (bx + length * 0.55 * math.sin(bend), by - length * 0.55 * math.cos(bend))
    nx, ny = math.cos(bend), math.sin(bend)
    pts = [
        (bx - nx * width * 0.42, by - ny * width * 0.42),
        (mid[0] - nx * width * 0.55, mid[1] - ny * width * 0.55),
        tip,
        (mid[0] + nx * width * 0.55, mid[1] + ny * width * 0.55),
        (bx + nx * width * 0.42, by + ny * width * 0.42),
    ]
    draw.smooth(ctx, pts, closed=True, tension=1.1)
    draw.paint(ctx, colour)
    inner_pts = [
        (bx - nx * width * 0.14, by - ny * width * 0.14 - 2),
        (mid[0] - nx * width * 0.26, mid[1] - ny * width * 0.26),
        (bx + (tip[0] - bx) * 0.86, by + (tip[1] - by) * 0.86),
        (mid[0] + nx * width * 0.26, mid[1] + ny * width * 0.26),
        (bx + nx * width * 0.14, by + ny * width * 0.14 - 2),
    ]
    draw.smooth(ctx, inner_pts, closed=True, tension=1.1)
    draw.paint(ctx, inner, stroke=None)


def _fluff_circle(ctx, cx, cy, r, bumps=7):
    pts = []
    for i in range(bumps * 2):
        a = i * math.pi / bumps
        rr = r * (1.08 if i % 2 == 0 else 0.9)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    draw.smooth(ctx, pts, closed=True)


def _eye(ctx, x, y, kind):
    if kind == "open":
        draw.ellipse(ctx, x, y, 6.2, 8.0)
        draw.paint(ctx, EYE, stroke=None)
        draw.circle(ctx, x + 2.0, y - 3.0, 2.4)
        draw.paint(ctx, WHITE, stroke=None)
        draw.circle(ctx, x - 1.8, y + 3.2, 1.1)
        draw.paint(ctx, WHITE, stroke=None, alpha=0.8)
    elif kind == "happy":
        draw.curve(ctx, (x - 7, y + 2), (x - 4, y - 6), (x + 4, y - 6), (x + 7, y + 2), EYE, 3.2)
    elif kind == "sleepy":
        draw.curve(ctx, (x - 7, y), (x - 3, y + 5), (x + 3, y + 5), (x + 7, y), EYE, 3.0)
    else:  # closed, mid-blink
        draw.line(ctx, [(x - 7, y + 1), (x + 7, y + 1)], EYE, 3.0)


def _extra(ctx, kind, x, y, size):
    if kind == "heart":
        draw.heart(ctx, x, y, size)
        draw.paint(ctx, PINK, width=2.2)
    elif kind == "sparkle":
        draw.sparkle(ctx, x, y, size * 1.35, HONEY)
        draw.sparkle(ctx, x, y, size * 1.0, BUTTER)
        draw.sparkle(ctx, x, y, size * 0.45, WHITE)
    elif kind == "note":
        draw.ellipse(ctx, x, y, size * 0.5, size * 0.38, -0.4)
        draw.paint(ctx, ROSE, stroke=None)
        draw.line(ctx, [(x + size * 0.45, y - size * 0.1), (x + size * 0.45, y - size * 1.3),
                        (x + size * 0.95, y - size * 1.0)], ROSE, 2.6)
    elif kind == "zzz":
        ctx.save()
        draw.text(ctx, "z", x, y, size, BLUE, alpha=0.85, outline=WHITE, outline_width=3)
        draw.text(ctx, "z", x + size * 0.6, y - size * 0.7, size * 0.7, BLUE, alpha=0.85,
                  outline=WHITE, outline_width=3)
        ctx.restore()
    elif kind == "sweat":
        ctx.new_path()
        ctx.move_to(x, y - size)
        ctx.curve_to(x + size * 0.7, y, x + size * 0.5, y + size * 0.6, x, y + size * 0.6)
        ctx.curve_to(x - size * 0.5, y + size * 0.6, x - size * 0.7, y, x, y - size)
        ctx.close_path()
        draw.paint(ctx, SKY, stroke=BLUE, width=2)


def carrot(ctx, x, y, length, angle):
    """A carrot with its leaves at (x, y) and its tip `length` away along `angle`."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    for a in (-0.5, 0.0, 0.5):
        draw.ellipse(ctx, -4 + 10 * math.sin(a), -8 * math.cos(a), 5, 11, a)
        draw.paint(ctx, LEAF, width=2.2)
    draw.smooth(ctx, [(-9, 0), (9, 0), (2, length), (-2, length)], closed=True, tension=0.6)
    draw.paint(ctx, CORAL, width=2.4)
    for k in range(1, 4):
        yy = length * k / 4.5
        draw.line(ctx, [(-6 + yy * 0.09, yy), (-1, yy + 2)], OUTLINE, 1.8, 0.7)
    ctx.restore()


def _towel(ctx, x, y):
    draw.rounded(ctx, x - 26, y - 9, 52, 18, 8)
    draw.paint(ctx, SKY, stroke=BLUE, width=2.4)
    draw.line(ctx, [(x - 10, y - 8), (x - 10, y + 8)], BLUE, 2, 0.6)
    draw.line(ctx, [(x + 10, y - 8), (x + 10, y + 8)], BLUE, 2, 0.6)


def _paws(ctx, p, fur, shade):
    """Front paws: on the ground, tucked at the chest when standing, or raised to the face."""
    up, pu = p.upright, p.paws_up
    for i, off in enumerate((0.0, 13.0)):
        px = 30 + off + p.paw_dx - up * 8 + pu * (12 - off * 0.6)
        py = 45 + p.paw_dy - up * 48 - pu * 58 + (pu * 7 if i else 0)
        draw.ellipse(ctx, px, py, 10.5, 8, -0.5 * max(pu, up))
        draw.paint(ctx, fur if i else shade)


def draw_rabbit(ctx, p, x, y, scale=1.0, flip=False):
    """Draws the rabbit with its ground point (below the body centre) at (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-scale if flip else scale, scale)
    ctx.set_line_join(1)
    fur = tuple(a + (b - a) * p.pale * 0.35 for a, b in zip(FUR, (0.90, 0.92, 0.95)))
    shade = tuple(a + (b - a) * p.pale * 0.35 for a, b in zip(FUR_SHADE, (0.80, 0.83, 0.88)))
    up = p.upright

    if p.shadow:
        s = 1.0 / (1.0 + p.lift / 60.0)
        draw.soft_shadow(ctx, -4, 2, 70 * s * (1 - up * 0.3), 12 * s)

    ctx.translate(0, -50 - p.lift)
    # Sitting loaf at up = 0, tall oval standing on the hind legs at up = 1.
    body_cx, body_cy = up * 6, -10 - up * 26
    body_rx, body_ry = p.body_rx - up * 16, p.body_ry + up * 14
    head_base = (46 + p.head_dx - up * 30, -36 + p.head_dy - up * 60)

    # Hind foot (far side shadow first, then body covers the top)
    fx, fy = -22 - p.foot_dx + up * 12, 44 - p.foot_lift + up * 4
    draw.ellipse(ctx, fx - 2, fy + 1, 30 + p.foot_dx * 0.2, 10, -p.foot_lift * 0.01)
    draw.paint(ctx, shade)

    # Back ear, behind everything of the head
    hx, hy = head_base
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(p.head_tilt)
    _ear(ctx, (-10, -26), p.ear_back, 70, 25, p.ear_droop, shade, EAR_INNER)
    ctx.restore()

    # Tail
    tx, ty = -58 + up * 26, 6 + up * 24
    _fluff_circle(ctx, tx, ty, 15)
    draw.paint(ctx, fur)

    # Body
    ctx.save()
    ctx.translate(body_cx, body_cy + 10)
    ctx.rotate(p.body_tilt)
    draw.ellipse(ctx, 0, 0, body_rx, body_ry)
    draw.paint(ctx, draw.linear(0, -body_ry, 0, body_ry, [(0, fur), (0.75, fur), (1, shade)]))
    # haunch line
    draw.curve(ctx, (-36 + up * 14, 18 + up * 20), (-30 + up * 10, -12 + up * 10),
               (-4, -16 + up * 10), (6, 14 + up * 16), OUTLINE, 2.2, 0.35)
    ctx.restore()

    # Near hind foot
    draw.ellipse(ctx, fx + 8, fy + 3, 22 + p.foot_dx * 0.2, 8, -p.foot_lift * 0.01)
    draw.paint(ctx, fur)

    pu = p.paws_up
    if pu <= 0.5:
        _paws(ctx, p, fur, shade)

    # Head
    ctx.save()
    ctx.translate(hx, hy)
    ctx.rotate(p.head_tilt)
    draw.ellipse(ctx, 0, 0, 41, 36)
    draw.paint(ctx, draw.linear(0, -36, 0, 36, [(0, fur), (0.8, fur), (1, shade)]))
    # cheek fluff
    draw.curve(ctx, (-30, 18), (-26, 30), (-12, 34), (0, 33), OUTLINE, 2.0, 0.25)
    # front ear
    _ear(ctx, (4, -28), p.ear_front, 74, 26, p.ear_droop, fur, EAR_INNER)
    # face
    draw.ellipse(ctx, 12, 13, 9, 5.5)
    draw.paint(ctx, BLUSH, stroke=None, alpha=0.55 * (1 - p.pale * 0.6))
    _eye(ctx, 14, -4, p.eyes)
    # nose and mouth at the front of the muzzle
    draw.heart(ctx, 37.5, 5, 4.2)
    draw.paint(ctx, NOSE, stroke=None)
    if p.mouth == "smile":
        draw.curve(ctx, (37.5, 9), (37.5, 13), (33, 15), (31, 12.5), OUTLINE, 2.0)
    elif p.mouth == "munch":
        draw.ellipse(ctx, 35, 13, 3.4, 3.0)
        draw.paint(ctx, ROSE, width=1.8)
    elif p.mouth == "open":
        draw.ellipse(ctx, 35, 13.5, 3.2, 4.2)
        draw.paint(ctx, ROSE, width=1.8)
    # whiskers
    for dy, bend in ((0, -2), (5, 2)):
        draw.curve(ctx, (40, 7 + dy), (47, 5 + dy), (52, 6 + dy + bend), (56, 7 + dy + bend),
                   OUTLINE, 1.3, 0.45)
    ctx.restore()
    if pu > 0.5:
        _paws(ctx, p, fur, shade)

    ctx.save()
    for extra in p.extras:
        kind = extra[0]
        if kind == "carrot":
            carrot(ctx, extra[1], extra[2], extra[3], extra[4])
        elif kind == "towel":
            ctx.save()
            ctx.translate(hx, hy)
            ctx.rotate(p.head_tilt)
            _towel(ctx, -4, -30)
            ctx.restore()
        else:
            _extra(ctx, kind, extra[1], extra[2], extra[3])
    ctx.restore()
    ctx.restore()
