"""The story pictures that each episode opens on: one function per picture, in story order.

Each draws a 720 x 1280 scene; the bottom third sits behind the dialogue box, so what matters
is placed above y = 880.
"""

import math
from contextlib import contextmanager

import draw
import rabbit
import scenery as s
from draw import paint, rounded, ellipse, circle, rect, polygon, line, curve, linear, radial, smooth
from palette import (OUTLINE, OUTLINE_SOFT, WHITE, CREAM, PAPER, PEACH, PINK, ROSE, CORAL, BUTTER,
                     HONEY, MINT, SAGE, LEAF, FOREST, SKY, BLUE, DUSK, NIGHT, MIDNIGHT, LAVENDER,
                     LILAC, WOOD, WOOD_DARK, CARAMEL, STONE, GREY, INK, mix, lighter, darker)

W, H = s.W, s.H
P = rabbit.pose


def bunny(ctx, x, y, scale=1.0, flip=False, **pose):
    rabbit.draw_rabbit(ctx, P(**pose), x, y, scale, flip)


@contextmanager
def raised(ctx, dy, k, ax, ay):
    """Draws a group lifted by dy and scaled by k around (ax, ay): keeps the focus of a
    picture above the dialogue box."""
    ctx.save()
    ctx.translate(ax, ay - dy)
    ctx.scale(k, k)
    ctx.translate(-ax, -ay)
    try:
        yield
    finally:
        ctx.restore()


def day_view(ctx, rng, top=SKY, bottom=lighter(SKY, 0.5), hills=SAGE):
    s.sky(ctx, top, bottom)
    s.clouds(ctx, rng, 3, 60, 400, outline=False)
    s.hill(ctx, 520, hills, rng, 30, 3, outline=False)


def evening_view(ctx, rng):
    s.sky(ctx, DUSK, PEACH, middle=ROSE)
    s.sun(ctx, 360, 520, 40, CORAL, 0.5)
    s.city(ctx, rng, 720, darker(DUSK, 0.1), lit=True)


def night_view(ctx, rng):
    s.sky(ctx, MIDNIGHT, NIGHT)
    s.stars(ctx, rng, 40, 0, 600)
    s.moon(ctx, 520, 180, 40)


def room(ctx, wall_colour, floor=WOOD, wall_y=860, **wall):
    s.wall(ctx, wall_colour, wall_y, **wall)
    s.wood_floor(ctx, wall_y, floor)
    s.skirting(ctx, wall_y)


# ---------------------------------------------------------------- prologue and chapter one

def friend_room(ctx, rng):
    room(ctx, PEACH, dots=WHITE, rng=rng)
    s.window(ctx, 420, 170, 220, 280, lambda c: day_view(c, rng), curtains=BUTTER)
    s.shelf(ctx, 60, 240, 250, rng)
    with raised(ctx, 60, 1.25, 360, 930):
        s.rug(ctx, 360, 1010, 300, 90, LAVENDER)
        s.hutch(ctx, 120, 930, 480)
        # the mother and her five kits
        bunny(ctx, 210, 915, 0.72, ear_front=-0.3)
        bunny(ctx, 320, 918, 0.4, eyes="happy")
        bunny(ctx, 390, 916, 0.4, flip=True)
        bunny(ctx, 455, 918, 0.38, eyes="closed", ear_droop=0.4)
        bunny(ctx, 515, 917, 0.4, eyes="happy", flip=True)
        bunny(ctx, 568, 920, 0.34, ear_front=-0.2)
    s.glow(ctx, 530, 300, 420, BUTTER, 0.25)


def spring_street(ctx, rng):
    s.sky(ctx, SKY, lighter(PINK, 0.5))
    s.clouds(ctx, rng, 4, 80, 360)
    s.house(ctx, -30, 760, 220, 200, CREAM, ROSE)
    s.house(ctx, 470, 760, 260, 230, lighter(SKY, 0.3), BLUE)
    s.path(ctx, 360, 120, 700, 720)
    s.ground(ctx, 740, MINT)
    s.path(ctx, 360, 140, 740, 760)
    for x, y, sz in ((90, 860, 190), (640, 880, 210), (200, 760, 120), (540, 760, 130)):
        s.tree(ctx, x, y, sz, lighter(PINK, 0.25), rng=rng, blossoms=WHITE)
    with raised(ctx, 110, 1.2, 360, 1000):
        box_x, box_y = 360, 1000
        s.box(ctx, box_x - 90, box_y, 180, 110, CARAMEL)
        for i in range(3):
            circle(ctx, box_x - 40 + i * 40, box_y - 60, 7)
            paint(ctx, darker(CARAMEL, 0.3), stroke=None)
        bunny(ctx, box_x + 10, box_y - 118, 0.6, ear_front=0.1, ear_back=-0.2, shadow=False)
    s.petals(ctx, rng, 70)


def living_room(ctx, rng):
    room(ctx, lighter(MINT, 0.3), stripes=WHITE)
    s.window(ctx, 220, 140, 280, 320, lambda c: day_view(c, rng), curtains=PINK)
    s.frame_picture(ctx, 560, 240, 110, 90)
    s.plant_pot(ctx, 620, 860, 90, CORAL)
    s.sofa(ctx, 40, 860, 440, SAGE)
    with raised(ctx, 110, 1.3, 400, 1010):
        s.rug(ctx, 380, 1010, 320, 100, PEACH)
        bunny(ctx, 470, 1010, 1.0, ear_front=-0.05)
    s.glow(ctx, 360, 300, 500, BUTTER, 0.2)


def under_sofa(ctx, rng):
    s.wall(ctx, lighter(MINT, 0.2), 520)
    s.wood_floor(ctx, 520)
    rounded(ctx, -40, 120, W + 80, 380, 40)
    paint(ctx, SAGE)
    rect(ctx, -10, 480, W + 20, 300)
    paint(ctx, linear(0, 480, 0, 780, [(0, (0.20, 0.18, 0.25)), (1, (0.30, 0.26, 0.30))]), stroke=None)
    for x in (60, W - 100):
        rect(ctx, x, 480, 40, 330)
        paint(ctx, WOOD_DARK)
    rounded(ctx, -40, 440, W + 80, 70, 30)
    paint(ctx, darker(SAGE, 0.08))
    # two shy eyes and the ear tips in the dark
    for ex in (330, 400):
        ellipse(ctx, ex, 680, 13, 17)
        paint(ctx, WHITE, stroke=None, alpha=0.92)
        circle(ctx, ex + 2, 684, 8)
        paint(ctx, INK, stroke=None)
        circle(ctx, ex + 5, 678, 3)
        paint(ctx, WHITE, stroke=None)
    for ex, a in ((320, -0.5), (410, 0.5)):
        ellipse(ctx, ex, 600, 14, 40, a)
        paint(ctx, (0.45, 0.42, 0.48), stroke=None, alpha=0.8)
    s.plant_pot(ctx, 600, 900, 70, LAVENDER)
    ellipse(ctx, 200, 920, 60, 16)
    paint(ctx, WHITE)
    for i in range(5):
        ellipse(ctx, 180 + i * 10, 905, 14, 6, 0.4)
        paint(ctx, CORAL, width=1.6)


def living_room_evening(ctx, rng):
    room(ctx, lighter(PEACH, 0.1), stripes=CREAM)
    s.window(ctx, 240, 150, 260, 300, lambda c: evening_view(c, rng), curtains=LAVENDER)
    s.lamp(ctx, 620, 860)
    s.sofa(ctx, 20, 860, 380, SAGE)
    with raised(ctx, 110, 1.3, 420, 1010):
        s.rug(ctx, 380, 1010, 320, 100, PINK)
        ellipse(ctx, 520, 990, 46, 14)
        paint(ctx, SKY)
        for i in range(4):
            ellipse(ctx, 505 + i * 10, 978, 12, 5, 0.3 * i)
            paint(ctx, LEAF, width=1.5)
        bunny(ctx, 420, 1010, 0.95, head_dy=6, head_tilt=0.12, eyes="happy")
    s.tint(ctx, CORAL, 0.08)


def pet_shop(ctx, rng):
    room(ctx, lighter(BUTTER, 0.3), floor=CARAMEL, stripes=WHITE)
    rounded(ctx, 90, 80, 540, 90, 30)
    paint(ctx, ROSE)
    draw.text(ctx, "PET SHOP", 360, 125, 44, WHITE)
    for row in range(3):
        y = 330 + row * 170
        rounded(ctx, 40, y, 640, 16, 6)
        paint(ctx, WOOD)
        for i in range(6):
            x = 70 + i * 102
            kind = (row * 6 + i) % 4
            if kind == 0:
                rounded(ctx, x, y - 96, 76, 96, 10)
                paint(ctx, lighter(SAGE, 0.3))
                for k in range(5):
                    line(ctx, [(x + 12 + k * 12, y - 20), (x + 18 + k * 12, y - 70)], HONEY, 2.4)
            elif kind == 1:
                rounded(ctx, x + 8, y - 80, 60, 80, 8)
                paint(ctx, SKY)
                circle(ctx, x + 38, y - 44, 16)
                paint(ctx, WHITE)
            elif kind == 2:
                circle(ctx, x + 38, y - 30, 28)
                paint(ctx, PINK)
                line(ctx, [(x + 12, y - 30), (x + 64, y - 30)], WHITE, 4)
            else:
                for k in range(3):
                    ctx.save()
                    rabbit.carrot(ctx, x + 20 + k * 18, y - 76, 60, 0.1)
                    ctx.restore()
    with raised(ctx, 80, 1.2, 360, 1000):
        s.counter(ctx, 380, 980, 300, 150, MINT)
        bunny(ctx, 200, 1000, 0.85, upright=1.0, ear_front=0.05)


def kitchen(ctx, rng):
    s.wall(ctx, lighter(SKY, 0.4), 860)
    for y in range(520, 860, 60):
        for x in range((y // 60 % 2) * 30, W, 60):
            rect(ctx, x, y, 60, 60)
            paint(ctx, WHITE, stroke=lighter(BLUE, 0.3), width=1.5, alpha=0.9)
    s.window(ctx, 200, 120, 320, 260, lambda c: day_view(c, rng), curtains=None)
    s.tile_floor(ctx, 860, CREAM)
    s.counter(ctx, 40, 860, 640, 300, PEACH)
    rounded(ctx, 160, 520, 300, 40, 10)
    paint(ctx, WOOD)
    for i in range(5):
        ctx.save()
        ctx.translate(210 + i * 50, 525)
        ctx.rotate(0.3)
        smooth(ctx, [(-24, 0), (0, -12), (24, 0), (0, 6)], closed=True, tension=0.8)
        paint(ctx, lighter(BUTTER, 0.4))
        line(ctx, [(-22, 0), (22, 0)], CORAL, 4, 0.9)
        ctx.restore()
    circle(ctx, 540, 500, 44)
    paint(ctx, CORAL)
    line(ctx, [(540, 458), (548, 436)], WOOD_DARK, 4)
    with raised(ctx, 60, 1.2, 360, 1040):
        bunny(ctx, 360, 1040, 1.05, upright=0.7, paws_up=0.0, ear_front=0.1, mouth="open")


def bedroom_night(ctx, rng):
    room(ctx, DUSK, floor=darker(WOOD, 0.25), dots=LAVENDER, rng=rng)
    s.window(ctx, 400, 150, 240, 300, lambda c: night_view(c, rng), curtains=LILAC)
    s.bed(ctx, 20, 900, 300, LAVENDER, LILAC)
    polygon(ctx, [(400, 460), (640, 460), (700, 1000), (260, 1000)])
    paint(ctx, BUTTER, stroke=None, alpha=0.12)
    with raised(ctx, 110, 1.25, 550, 1030):
        s.hutch(ctx, 420, 1030, 260, lighter(DUSK, 0.5))
        bunny(ctx, 560, 1015, 0.7, upright=0.3, ear_front=0.15, ear_back=-0.1)
    s.tint(ctx, NIGHT, 0.18)


def storm_window(ctx, rng):
    def storm(c):
        s.sky(c, (0.25, 0.27, 0.40), (0.40, 0.42, 0.55))
        s.city(c, rng, 560, (0.22, 0.24, 0.33), lit=True)
        polygon(c, [(420, 0), (380, 160), (420, 150), (360, 330), (460, 140), (420, 150), (470, 0)])
        paint(c, lighter(BUTTER, 0.5), stroke=None, alpha=0.95)
        s.rain(c, rng, 90, 0, 600, 0.6)
    room(ctx, (0.48, 0.50, 0.66), floor=darker(WOOD, 0.3))
    s.window(ctx, 150, 120, 420, 420, storm, curtains=DUSK)
    with raised(ctx, 60, 1.25, 360, 1000):
        rounded(ctx, 170, 860, 380, 150, 70)
        paint(ctx, lighter(LAVENDER, 0.2))
        bunny(ctx, 340, 960, 0.85, ear_droop=0.6, eyes="closed", body_ry=44, shadow=False,
              extras=[("sweat", 110, -90, 9)])
        smooth(ctx, [(180, 975), (300, 948), (460, 952), (560, 985), (520, 1010), (200, 1010)], closed=True)
        paint(ctx, PINK)
        for i in range(4):
            circle(ctx, 250 + i * 80, 988, 7)
            paint(ctx, WHITE, stroke=None, alpha=0.8)
    s.tint(ctx, NIGHT, 0.2)


def balcony_garden(ctx, rng):
    s.sky(ctx, SKY, lighter(SKY, 0.6))
    s.clouds(ctx, rng, 3, 80, 300)
    s.city(ctx, rng, 720, lighter(BLUE, 0.45))
    s.ground(ctx, 720, STONE)
    for x in range(-10, W, 48):
        rect(ctx, x, 560, 10, 160)
        paint(ctx, WHITE, width=2)
    rounded(ctx, -10, 546, W + 20, 18, 8)
    paint(ctx, WHITE)
    for i, (x, colour) in enumerate(((60, CORAL), (250, SKY), (470, LAVENDER))):
        rounded(ctx, x, 760, 190, 90, 14)
        paint(ctx, colour)
        for k in range(5):
            s.flower(ctx, x + 25 + k * 36, 740 - (k % 2) * 20, 10, (PINK, BUTTER, WHITE)[(i + k) % 3])
            line(ctx, [(x + 25 + k * 36, 750 - (k % 2) * 20), (x + 25 + k * 36, 762)], LEAF, 3)
    with raised(ctx, 100, 1.25, 360, 1000):
        s.plant_pot(ctx, 620, 960, 110, ROSE)
        bunny(ctx, 300, 1000, 1.0, head_dy=10, head_tilt=0.25, ear_front=-0.35)


def vet_waiting(ctx, rng):
    room(ctx, lighter(MINT, 0.45), floor=lighter(STONE, 0.3))
    s.medical_cross(ctx, 360, 170, 110, ROSE)
    s.window(ctx, 470, 280, 200, 240, lambda c: day_view(c, rng), sill=False)
    rounded(ctx, 60, 300, 320, 240, 16)
    paint(ctx, WHITE)
    for i in range(4):
        rounded(ctx, 90, 330 + i * 50, 260, 22, 8)
        paint(ctx, lighter(SKY, 0.3 - i * 0.05), width=2)
    rounded(ctx, 40, 760, 640, 50, 20)
    paint(ctx, BLUE)
    for x in (80, 620):
        rect(ctx, x, 810, 20, 60)
        paint(ctx, WOOD_DARK)
    rounded(ctx, 250, 610, 220, 150, 30)
    paint(ctx, PEACH)
    rounded(ctx, 290, 650, 140, 80, 20)
    paint(ctx, (0.35, 0.28, 0.30))
    for i in range(4):
        line(ctx, [(310 + i * 33, 650), (310 + i * 33, 730)], PAPER, 4)
    circle(ctx, 360, 690, 10)
    paint(ctx, WHITE, stroke=None, alpha=0.8)
    s.plant_pot(ctx, 620, 1000, 120, SAGE, FOREST)


def vet_exam(ctx, rng):
    room(ctx, lighter(SKY, 0.5), floor=lighter(STONE, 0.4))
    s.medical_cross(ctx, 600, 140, 80, ROSE)
    rounded(ctx, 40, 200, 300, 300, 16)
    paint(ctx, WHITE)
    for i in range(3):
        rounded(ctx, 60, 220 + i * 95, 260, 75, 10)
        paint(ctx, lighter(MINT, 0.3), width=2)
        circle(ctx, 190, 258 + i * 95, 6)
        paint(ctx, OUTLINE, stroke=None)
    rounded(ctx, 140, 760, 440, 60, 16)
    paint(ctx, PAPER)
    rect(ctx, 330, 820, 60, 120)
    paint(ctx, GREY)
    rounded(ctx, 200, 720, 300, 40, 20)
    paint(ctx, lighter(SKY, 0.2))
    bunny(ctx, 340, 730, 0.95, ear_front=0.08, ear_back=-0.2, extras=[("heart", 130, -140, 14)])
    line(ctx, [(560, 520), (560, 620), (520, 690)], GREY, 6)
    circle(ctx, 520, 700, 16)
    paint(ctx, STONE)


def summer_room(ctx, rng):
    def summer(c):
        s.sky(c, BLUE, lighter(SKY, 0.4))
        s.cloud(c, 180, 260, 260)
        s.sun(c, 440, 110, 46)
    room(ctx, lighter(BUTTER, 0.4), stripes=lighter(SKY, 0.3))
    s.window(ctx, 120, 120, 480, 330, summer, curtains=lighter(SKY, 0.2))
    # air conditioner on the wall, blowing cool air
    rounded(ctx, 420, 520, 270, 96, 22)
    paint(ctx, WHITE)
    line(ctx, [(440, 590), (670, 590)], STONE, 4)
    circle(ctx, 660, 548, 6)
    paint(ctx, MINT, stroke=None)
    for i in range(3):
        x = 470 + i * 80
        curve(ctx, (x, 630), (x - 20, 670), (x + 20, 700), (x, 740), lighter(SKY, 0.1), 5, 0.7)
    # cool tile and watermelon
    with raised(ctx, 110, 1.2, 360, 1010):
        rect(ctx, 170, 960, 260, 80)
        paint(ctx, lighter(STONE, 0.3))
        bunny(ctx, 300, 1010, 1.0, body_rx=70, body_ry=38, head_dy=14, ear_front=-0.5, ear_back=-0.7,
              eyes="happy")
        ctx.save()
        ctx.translate(520, 1020)
        ctx.new_path()
        ctx.arc(0, 0, 60, 0, math.pi)
        ctx.close_path()
        paint(ctx, LEAF)
        ctx.new_path()
        ctx.arc(0, 0, 50, 0, math.pi)
        ctx.close_path()
        paint(ctx, CORAL, stroke=None)
        for i in range(5):
            ellipse(ctx, -30 + i * 15, 18 + (i % 2) * 10, 3, 5)
            paint(ctx, INK, stroke=None)
        ctx.restore()


def balcony_fireworks(ctx, rng):
    s.sky(ctx, MIDNIGHT, DUSK)
    s.stars(ctx, rng, 30, 0, 500)
    for x, y, r, c in ((200, 260, 110, PINK), (500, 200, 90, BUTTER), (420, 430, 70, MINT),
                       (120, 470, 60, LAVENDER)):
        s.firework(ctx, x, y, r, c)
    s.city(ctx, rng, 760, (0.18, 0.20, 0.34), lit=True)
    s.ground(ctx, 760, (0.40, 0.40, 0.52))
    for x in range(-10, W, 48):
        rect(ctx, x, 600, 10, 160)
        paint(ctx, lighter(DUSK, 0.3), width=2)
    rounded(ctx, -10, 586, W + 20, 18, 8)
    paint(ctx, lighter(DUSK, 0.4))
    with raised(ctx, 80, 1.2, 360, 960):
        # the player's cushion and cold drink beside the rabbit, who stands up to watch
        rounded(ctx, 400, 900, 230, 70, 30)
        paint(ctx, lighter(ROSE, 0.2))
        rounded(ctx, 560, 850, 44, 56, 10)
        paint(ctx, lighter(SKY, 0.3))
        bunny(ctx, 300, 960, 0.9, upright=1.0, ear_front=0.0, ear_back=-0.18)
    s.tint(ctx, NIGHT, 0.12)


# ---------------------------------------------------------------- chapter two

def park_lawn(ctx, rng):
    s.sky(ctx, SKY, lighter(SKY, 0.6))
    s.clouds(ctx, rng, 4, 80, 380)
    s.hill(ctx, 560, lighter(SAGE, 0.2), rng, 40, 3)
    s.hill(ctx, 660, SAGE, rng, 30, 4)
    for x, y, sz in ((100, 700, 160), (600, 690, 190), (330, 640, 110)):
        s.tree(ctx, x, y, sz, LEAF)
    s.ground(ctx, 760, lighter(LEAF, 0.3))
    s.grass(ctx, rng, 80, 780, 1260, LEAF)
    s.flowers(ctx, rng, 20, 800, 1200)
    with raised(ctx, 110, 1.2, 360, 1000):
        # the harness lead
        ctx.new_path()
        ctx.move_to(720, 780)
        ctx.curve_to(620, 840, 560, 940, 440, 950)
        draw.rgba(ctx, ROSE)
        ctx.set_line_width(4)
        ctx.stroke()
        bunny(ctx, 360, 1000, 1.05, lift=20, body_tilt=-0.1, ear_front=-0.5, ear_back=-0.7, foot_dx=20)
        rounded(ctx, 410, 930, 30, 14, 6)
        paint(ctx, ROSE)


def community_garden(ctx, rng):
    s.sky(ctx, SKY, lighter(BUTTER, 0.5))
    s.clouds(ctx, rng, 3, 60, 300)
    s.house(ctx, 460, 600, 220, 180, CREAM, CORAL)
    s.fence(ctx, 640, PAPER)
    s.ground(ctx, 640, lighter(CARAMEL, 0.2))
    for row in range(4):
        y = 720 + row * 120
        rounded(ctx, 30, y - 26, 660, 52, 26)
        paint(ctx, darker(CARAMEL, 0.15), width=2)
        for i in range(6):
            x = 80 + i * 110 + (row % 2) * 40
            for k, (dx, dy, rr) in enumerate(((0, 0, 30), (-18, -10, 22), (18, -10, 22))):
                circle(ctx, x + dx, y - 20 + dy, rr)
                paint(ctx, lighter(LEAF, 0.25 - k * 0.08), width=2.2)
    # scarecrow
    line(ctx, [(140, 700), (140, 480)], WOOD_DARK, 8)
    line(ctx, [(80, 540), (200, 540)], WOOD_DARK, 7)
    circle(ctx, 140, 470, 30)
    paint(ctx, CREAM)
    polygon(ctx, [(96, 456), (184, 456), (150, 410), (130, 410)])
    paint(ctx, HONEY)
    bunny(ctx, 430, 935, 0.7, head_dy=6, eyes="happy", mouth="munch", shadow=False)
    circle(ctx, 520, 917, 30)
    paint(ctx, lighter(LEAF, 0.3), width=2.2)


def autumn_park(ctx, rng):
    s.sky(ctx, lighter(PEACH, 0.3), lighter(BUTTER, 0.5))
    s.clouds(ctx, rng, 3, 80, 300, colour=lighter(PEACH, 0.6))
    s.hill(ctx, 600, lighter(HONEY, 0.2), rng, 35, 3)
    for x, y, sz, c in ((110, 760, 200, CORAL), (610, 740, 220, HONEY), (370, 680, 140, (0.88, 0.5, 0.38))):
        s.tree(ctx, x, y, sz, c)
    s.ground(ctx, 780, lighter(CARAMEL, 0.35))
    s.path(ctx, 360, 90, 780, 500, lighter(STONE, 0.2))
    with raised(ctx, 80, 1.2, 360, 980):
        for cx, cy in ((200, 960), (520, 1000)):
            for _ in range(40):
                ellipse(ctx, cx + rng.uniform(-110, 110), cy + rng.uniform(-30, 30), 12, 7, rng.uniform(0, 3))
                paint(ctx, rng.choice((CORAL, HONEY, (0.85, 0.45, 0.35))), stroke=OUTLINE_SOFT, width=1.2)
        bunny(ctx, 210, 950, 0.85, eyes="happy", ear_front=-0.3, extras=[("sparkle", 90, -150, 9)])
    s.leaves(ctx, rng, 36, y0=0, y1=900)


def birthday_party(ctx, rng):
    room(ctx, lighter(PINK, 0.35), dots=WHITE, rng=rng)
    s.bunting(ctx, 110)
    s.bunting(ctx, 200, (SKY, MINT, BUTTER, PINK))
    for x, c in ((90, SKY), (150, PINK), (610, BUTTER), (660, MINT)):
        ellipse(ctx, x, 420 + (x % 3) * 20, 34, 42)
        paint(ctx, c)
        line(ctx, [(x, 462 + (x % 3) * 20), (x + 6, 620)], OUTLINE, 1.6, 0.6)
    s.table(ctx, 130, 860, 460, 200, WOOD, cloth=WHITE)
    s.cake(ctx, 360, 650, 200)
    with raised(ctx, 130, 1.2, 360, 1040):
        hay_cake(ctx, 530, 1040)
        bunny(ctx, 330, 1040, 1.0, eyes="happy", mouth="open", extras=[("heart", 20, -190, 14)])
        polygon(ctx, [(355, 910), (390, 900), (366, 840)])
        paint(ctx, BUTTER)
        circle(ctx, 366, 836, 8)
        paint(ctx, PINK)
    s.glow(ctx, 360, 560, 300, BUTTER, 0.3)


def hay_cake(ctx, x, y):
    """The rabbit's birthday cake: two layers of pressed hay with carrot between, and a dried
    apple twig for its one candle."""
    for k, (top, h) in enumerate(((y - 40, 40), (y - 84, 40))):
        rounded(ctx, x - 60, top, 120, h, 10)
        paint(ctx, linear(0, top, 0, top + h, [(0, lighter(HONEY, 0.25)), (1, HONEY)]))
        for i in range(7):
            line(ctx, [(x - 50 + i * 16, top + 8), (x - 44 + i * 16, top + h - 8)], darker(HONEY, 0.15), 1.6, 0.7)
    rect(ctx, x - 56, y - 46, 112, 8)
    paint(ctx, CORAL, width=1.6)
    line(ctx, [(x + 4, y - 84), (x - 4, y - 140), (x + 8, y - 156)], WOOD_DARK, 5)
    line(ctx, [(x - 2, y - 120), (x - 20, y - 132)], WOOD_DARK, 3)


def winter_window(ctx, rng):
    def cold_front(c):
        s.sky(c, (0.62, 0.66, 0.74), lighter(STONE, 0.3))
        s.city(c, rng, 560, (0.50, 0.54, 0.62), lit=True)
        s.rain(c, rng, 70, 0, 560, 0.5)
    room(ctx, lighter(CARAMEL, 0.35), stripes=CREAM)
    s.window(ctx, 140, 140, 440, 380, cold_front, curtains=ROSE)
    for i in range(7):
        circle(ctx, 110 + i * 84, 100, 10)
        paint(ctx, (BUTTER, PINK, MINT)[i % 3], width=2)
        s.glow(ctx, 110 + i * 84, 100, 40, BUTTER, 0.4)
    with raised(ctx, 60, 1.2, 360, 960):
        rounded(ctx, 170, 870, 380, 160, 70)
        paint(ctx, lighter(ROSE, 0.35))
        bunny(ctx, 360, 960, 0.9, eyes="sleepy", body_ry=44, shadow=False, head_dy=8)
        smooth(ctx, [(190, 940), (330, 920), (540, 930), (520, 1030), (210, 1030)], closed=True)
        paint(ctx, linear(0, 920, 0, 1030, [(0, CREAM), (1, PEACH)]))
        for i in range(5):
            line(ctx, [(230 + i * 60, 935), (230 + i * 60, 1025)], ROSE, 3, 0.4)
        rounded(ctx, 560, 940, 80, 70, 14)
        paint(ctx, SKY)
        ellipse(ctx, 600, 930, 40, 10)
        paint(ctx, WHITE, stroke=None, alpha=0.8)


def towel_bunny(ctx, rng):
    def cold_evening(c):
        s.sky(c, DUSK, lighter(LAVENDER, 0.2))
        s.city(c, rng, 480, darker(DUSK, 0.2), count=5, lit=True)
        s.rain(c, rng, 40, 0, 480, 0.5)
    room(ctx, lighter(PEACH, 0.2), stripes=CREAM)
    s.window(ctx, 120, 160, 280, 300, cold_evening, curtains=LAVENDER)
    s.lamp(ctx, 600, 860)
    with raised(ctx, 100, 1.15, 400, 1000):
        s.rug(ctx, 400, 1000, 300, 90, lighter(ROSE, 0.3))
        # a small rolled towel shaped like a rabbit, next to the real one
        ellipse(ctx, 470, 980, 42, 28)
        paint(ctx, WHITE)
        for dy in (-10, 0, 10):
            line(ctx, [(440, 980 + dy), (500, 980 + dy)], STONE, 1.6, 0.6)
        circle(ctx, 496, 940, 24)
        paint(ctx, WHITE)
        for a in (-0.3, 0.1):
            ellipse(ctx, 490 + 24 * a, 904, 7, 20, a)
            paint(ctx, WHITE)
        circle(ctx, 505, 937, 3.4)
        paint(ctx, INK, stroke=None)
        bunny(ctx, 260, 1000, 0.9, ear_front=0.05, extras=[("sparkle", 110, -130, 9)])
    s.tint(ctx, HONEY, 0.08)


def moving_day(ctx, rng):
    room(ctx, lighter(STONE, 0.45), floor=lighter(WOOD, 0.1))
    s.window(ctx, 400, 140, 240, 300, lambda c: day_view(c, rng))
    rect(ctx, 80, 180, 160, 120)
    paint(ctx, None, stroke=OUTLINE_SOFT, width=2, alpha=0.4)
    s.box(ctx, 40, 880, 220, 160, CARAMEL)
    s.box(ctx, 70, 720, 160, 120, lighter(CARAMEL, 0.1))
    s.box(ctx, 470, 900, 200, 140, darker(CARAMEL, 0.05))
    s.box(ctx, 280, 1000, 180, 110, lighter(CARAMEL, 0.15), label=False)
    bunny(ctx, 370, 890, 0.8, upright=1.0, ear_front=0.1, shadow=False)


def new_garden(ctx, rng):
    s.sky(ctx, SKY, lighter(MINT, 0.5))
    s.clouds(ctx, rng, 3, 60, 320)
    s.house(ctx, 400, 660, 300, 280, CREAM, CORAL)
    s.tree(ctx, 110, 650, 200, lighter(PINK, 0.3), rng=rng, blossoms=WHITE)
    s.fence(ctx, 690, PAPER)
    s.ground(ctx, 690, lighter(LEAF, 0.35))
    s.grass(ctx, rng, 70, 720, 1260)
    s.flowers(ctx, rng, 40, 720, 1180)
    s.path(ctx, 520, 60, 690, 360, lighter(STONE, 0.2))
    with raised(ctx, 60, 1.2, 300, 960):
        bunny(ctx, 300, 960, 1.0, lift=46, body_tilt=0.2, head_tilt=-0.2, foot_dx=24, foot_lift=14,
              eyes="happy", extras=[("sparkle", -70, -60, 11), ("sparkle", 100, -150, 9)])
    s.petals(ctx, rng, 30, y0=0, y1=800)


def rainy_reading(ctx, rng):
    def rainy(c):
        s.sky(c, (0.62, 0.68, 0.78), (0.80, 0.84, 0.90))
        s.tree(c, 140, 520, 200, SAGE)
        s.rain(c, rng, 80, 0, 600)
    room(ctx, lighter(SAGE, 0.45), stripes=CREAM)
    s.window(ctx, 120, 120, 480, 400, rainy, curtains=CREAM)
    s.shelf(ctx, 40, 640, 200, rng, rows=1)
    rounded(ctx, 220, 820, 380, 160, 60)
    paint(ctx, HONEY)
    rounded(ctx, 260, 780, 120, 70, 30)
    paint(ctx, CREAM)
    # an open book
    polygon(ctx, [(380, 830), (460, 812), (460, 870), (380, 890)])
    paint(ctx, PAPER, width=2)
    polygon(ctx, [(460, 812), (540, 830), (540, 890), (460, 870)])
    paint(ctx, PAPER, width=2)
    bunny(ctx, 330, 880, 0.75, eyes="sleepy", ear_droop=0.3, shadow=False)
    s.glow(ctx, 600, 700, 280, BUTTER, 0.22)
    rounded(ctx, 560, 880, 90, 80, 12)
    paint(ctx, CORAL)
    for i in range(3):
        ctx.new_path()
        ctx.move_to(590 + i * 14, 860)
        ctx.curve_to(580 + i * 14, 830, 600 + i * 14, 820, 590 + i * 14, 790)
        draw.rgba(ctx, WHITE, 0.7)
        ctx.set_line_width(3)
        ctx.stroke()


def train_window(ctx, rng):
    def fields(c):
        s.sky(c, SKY, lighter(SKY, 0.6))
        s.clouds(c, rng, 2, 40, 160)
        s.hill(c, 240, lighter(SAGE, 0.1), rng, 30, 3)
        s.hill(c, 320, lighter(LEAF, 0.3), rng, 12, 5)
        for k in range(6):
            line(c, [(0, 340 + k * 22), (W, 330 + k * 26)], LEAF, 2, 0.5)
    s.wall(ctx, lighter(STONE, 0.35), 1280)
    s.window(ctx, 70, 160, 580, 400, fields, sill=False)
    rounded(ctx, 40, 600, 640, 40, 12)
    paint(ctx, WOOD)
    rounded(ctx, -20, 680, 300, 420, 40)
    paint(ctx, ROSE)
    rounded(ctx, 440, 680, 300, 420, 40)
    paint(ctx, ROSE)
    rounded(ctx, 220, 700, 280, 200, 30)
    paint(ctx, PEACH)
    rounded(ctx, 255, 740, 210, 120, 20)
    paint(ctx, (0.35, 0.28, 0.30))
    for i in range(5):
        line(ctx, [(275 + i * 42, 740), (275 + i * 42, 860)], PAPER, 4)
    bunny(ctx, 370, 842, 0.45, ear_front=0.1, shadow=False)


def countryside(ctx, rng):
    s.sky(ctx, lighter(SKY, 0.1), lighter(BUTTER, 0.6))
    s.sun(ctx, 560, 180, 44)
    s.hill(ctx, 420, lighter(BLUE, 0.35), rng, 90, 3)
    s.hill(ctx, 520, SAGE, rng, 50, 4)
    s.house(ctx, 420, 620, 220, 170, CREAM, WOOD_DARK)
    s.tree(ctx, 680, 640, 150, FOREST)
    s.ground(ctx, 620, lighter(LEAF, 0.2))
    for k in range(8):
        y = 650 + k * 70
        rect(ctx, 0, y, W, 40)
        paint(ctx, lighter(LEAF, 0.35 - k * 0.02), stroke=None)
        for x in range(10, W, 34):
            line(ctx, [(x, y + 34), (x + 4, y + 6)], FOREST, 2.4, 0.6)
    path_pts = [(340, 620), (400, 620), (470, 1280), (240, 1280)]
    polygon(ctx, path_pts)
    paint(ctx, lighter(CARAMEL, 0.3), stroke=OUTLINE_SOFT, width=2)
    with raised(ctx, 40, 1.2, 340, 940):
        bunny(ctx, 340, 940, 0.9, upright=1.0, ear_front=0.0)


def grandma_house(ctx, rng):
    room(ctx, lighter(CARAMEL, 0.45), floor=lighter(HONEY, 0.35))
    for x in range(0, W, 120):
        line(ctx, [(x, 860), (x, 1280)], darker(HONEY, 0.2), 2, 0.5)
    s.window(ctx, 120, 140, 480, 320, lambda c: day_view(c, rng, hills=LEAF), curtains=None)
    rounded(ctx, 160, 860, 400, 50, 16)
    paint(ctx, WOOD_DARK)
    for x in (190, 510):
        rect(ctx, x, 910, 20, 80)
        paint(ctx, WOOD_DARK)
    # a basket of vegetables and a bowl
    rounded(ctx, 200, 800, 140, 60, 20)
    paint(ctx, HONEY)
    for i, c in enumerate((CORAL, LEAF, CORAL, ROSE)):
        circle(ctx, 228 + i * 28, 796, 18)
        paint(ctx, c, width=2)
    ellipse(ctx, 440, 840, 60, 20)
    paint(ctx, WHITE)
    with raised(ctx, 220, 1.2, 420, 1120):
        bunny(ctx, 600, 1120, 1.0, flip=True, mouth="munch", head_dy=6, extras=[("carrot", 140, -20, 50, 1.5)])
    s.glow(ctx, 360, 300, 480, BUTTER, 0.22)


def starry_garden(ctx, rng):
    s.sky(ctx, MIDNIGHT, DUSK)
    ctx.save()
    ctx.translate(360, 360)
    ctx.rotate(-0.5)
    ellipse(ctx, 0, 0, 600, 90)
    paint(ctx, radial(0, 0, 600, [(0, LAVENDER, 0.35), (1, LAVENDER, 0)]), stroke=None)
    ctx.restore()
    s.stars(ctx, rng, 120, 0, 800, (1.5, 7))
    line(ctx, [(520, 140), (620, 220)], WHITE, 3, 0.8)
    s.house(ctx, 470, 800, 260, 240, (0.55, 0.55, 0.72), (0.35, 0.35, 0.55), windows_lit=True)
    s.fence(ctx, 820, lighter(DUSK, 0.3))
    s.ground(ctx, 820, (0.30, 0.40, 0.45))
    s.grass(ctx, rng, 50, 840, 1260, (0.35, 0.5, 0.5))
    with raised(ctx, 80, 1.2, 360, 1000):
        rounded(ctx, 80, 940, 440, 120, 40)
        paint(ctx, lighter(LAVENDER, 0.1))
        bunny(ctx, 360, 1000, 0.9, upright=1.0, head_tilt=-0.25, ear_front=-0.05)
    for i in range(6):
        s.glow(ctx, 120 + i * 100, 880 - (i % 2) * 40, 16, BUTTER, 0.9)


def old_afternoon(ctx, rng):
    room(ctx, lighter(HONEY, 0.45), stripes=CREAM)
    s.window(ctx, 100, 150, 300, 340, lambda c: day_view(c, rng, BUTTER, lighter(PEACH, 0.5)),
             curtains=CORAL)
    polygon(ctx, [(100, 490), (400, 490), (620, 1100), (160, 1100)])
    paint(ctx, BUTTER, stroke=None, alpha=0.25)
    s.frame_picture(ctx, 480, 200, 180, 140, PINK)
    s.frame_picture(ctx, 520, 380, 120, 100, MINT)
    with raised(ctx, 110, 1.3, 370, 1000):
        rounded(ctx, 200, 960, 340, 90, 45)
        paint(ctx, lighter(ROSE, 0.3))
        bunny(ctx, 370, 1000, 0.95, eyes="sleepy", body_ry=44, ear_front=-0.5, ear_back=-0.7,
              extras=[("zzz", 90, -120, 26)], shadow=False)
    s.tint(ctx, HONEY, 0.08)


def photo_album(ctx, rng):
    s.wood_floor(ctx, 0, WOOD)
    polygon(ctx, [(60, 300), (360, 260), (360, 960), (60, 1000)])
    paint(ctx, PAPER)
    polygon(ctx, [(360, 260), (660, 300), (660, 1000), (360, 960)])
    paint(ctx, PAPER)
    shots = [(100, 340, MINT, 0.3), (200, 620, PINK, 0.5), (410, 340, BUTTER, 0.2), (430, 640, SKY, 0.4)]
    for x, y, c, tilt in shots:
        ctx.save()
        ctx.translate(x + 100, y + 110)
        ctx.rotate(tilt - 0.3)
        rect(ctx, -100, -110, 200, 220)
        paint(ctx, WHITE, width=2.4)
        rect(ctx, -86, -96, 172, 160)
        paint(ctx, c, width=2)
        rabbit.draw_rabbit(ctx, P(eyes="happy" if tilt > 0.3 else "open"), -10, 50, 0.55)
        ctx.restore()
    ctx.save()
    ctx.translate(560, 1040)
    ctx.rotate(-0.2)
    rect(ctx, -60, -10, 200, 24)
    paint(ctx, HONEY)
    ctx.restore()
    s.vignette(ctx, alpha=0.2)


def autumn_garden(ctx, rng):
    s.sky(ctx, lighter(PEACH, 0.2), lighter(BUTTER, 0.6))
    s.house(ctx, 420, 680, 300, 280, CREAM, CORAL)
    s.tree(ctx, 120, 680, 210, HONEY)
    s.fence(ctx, 700, PAPER)
    s.ground(ctx, 700, lighter(CARAMEL, 0.4))
    s.leaves(ctx, rng, 40, y0=720, y1=1250)
    # a small ramp and a soft mat for an older rabbit
    with raised(ctx, 100, 1.2, 360, 990):
        polygon(ctx, [(420, 980), (620, 980), (620, 900)])
        paint(ctx, WOOD)
        rounded(ctx, 100, 960, 300, 60, 24)
        paint(ctx, lighter(SAGE, 0.3))
        bunny(ctx, 260, 990, 0.95, eyes="sleepy", head_dy=8, ear_front=-0.35, ear_back=-0.6)
    s.leaves(ctx, rng, 20, y0=0, y1=700)


def cherry_park(ctx, rng):
    s.sky(ctx, lighter(SKY, 0.2), lighter(PINK, 0.6))
    s.hill(ctx, 640, lighter(SAGE, 0.3), rng, 30, 3)
    for x, y, sz in ((80, 720, 230), (620, 700, 250), (360, 620, 150)):
        s.tree(ctx, x, y, sz, lighter(PINK, 0.2), rng=rng, blossoms=WHITE)
    s.ground(ctx, 740, lighter(LEAF, 0.4))
    s.grass(ctx, rng, 50, 760, 1260)
    with raised(ctx, 110, 1.1, 360, 1000):
        polygon(ctx, [(120, 880), (600, 860), (680, 1080), (60, 1100)])
        paint(ctx, lighter(SKY, 0.2))
        for i in range(5):
            line(ctx, [(130 + i * 110, 875), (80 + i * 140, 1095)], WHITE, 8, 0.8)
        rounded(ctx, 420, 880, 160, 90, 20)
        paint(ctx, HONEY)
        ctx.new_path()
        ctx.arc(500, 880, 70, math.pi, 2 * math.pi)
        draw.rgba(ctx, WOOD_DARK)
        ctx.set_line_width(6)
        ctx.stroke()
        bunny(ctx, 260, 1010, 0.95, eyes="happy", ear_front=-0.1)
    s.petals(ctx, rng, 110)


def vet_night(ctx, rng):
    s.sky(ctx, MIDNIGHT, NIGHT)
    s.stars(ctx, rng, 20, 0, 300)
    rect(ctx, 60, 300, 600, 520)
    paint(ctx, lighter(MINT, 0.1))
    polygon(ctx, [(40, 310), (360, 180), (680, 310)])
    paint(ctx, lighter(SKY, 0.2))
    s.medical_cross(ctx, 360, 260, 70, ROSE)
    rounded(ctx, 120, 420, 200, 200, 12)
    paint(ctx, BUTTER)
    rounded(ctx, 400, 420, 200, 200, 12)
    paint(ctx, BUTTER)
    s.glow(ctx, 360, 520, 360, BUTTER, 0.3)
    rounded(ctx, 300, 640, 120, 180, 10)
    paint(ctx, WOOD)
    s.ground(ctx, 820, (0.35, 0.38, 0.50))
    line(ctx, [(600, 820), (600, 600)], DUSK, 6)
    circle(ctx, 600, 590, 16)
    paint(ctx, BUTTER)
    s.glow(ctx, 600, 590, 80, BUTTER, 0.5)
    with raised(ctx, 100, 1.2, 360, 960):
        rounded(ctx, 60, 880, 220, 150, 30)
        paint(ctx, PEACH)
        rounded(ctx, 100, 920, 140, 80, 20)
        paint(ctx, (0.35, 0.28, 0.30))
        for i in range(4):
            line(ctx, [(120 + i * 33, 920), (120 + i * 33, 1000)], PAPER, 4)
    s.tint(ctx, NIGHT, 0.15)


def quiet_bedroom(ctx, rng):
    room(ctx, lighter(LAVENDER, 0.4), dots=WHITE, rng=rng)
    s.window(ctx, 380, 140, 260, 320, lambda c: day_view(c, rng, lighter(PEACH, 0.4), CREAM),
             curtains=WHITE)
    polygon(ctx, [(380, 460), (640, 460), (560, 1100), (120, 1100)])
    paint(ctx, WHITE, stroke=None, alpha=0.22)
    s.bed(ctx, -20, 900, 280, LAVENDER, lighter(SKY, 0.2))
    with raised(ctx, 110, 1.25, 410, 1000):
        rounded(ctx, 260, 950, 300, 100, 50)
        paint(ctx, lighter(PINK, 0.3))
        bunny(ctx, 420, 995, 0.9, body_ry=40, body_rx=66, head_dy=16, ear_droop=0.8, eyes="sleepy",
              pale=0.6, shadow=False)
    s.plant_pot(ctx, 620, 1000, 70, SKY)
    ellipse(ctx, 610, 900, 28, 10)
    paint(ctx, WHITE)


def garden_sunset(ctx, rng):
    s.sky(ctx, DUSK, BUTTER, middle=CORAL)
    s.sun(ctx, 360, 600, 70, lighter(CORAL, 0.2), 0.6)
    s.clouds(ctx, rng, 4, 120, 440, colour=lighter(PINK, 0.3))
    s.hill(ctx, 660, darker(ROSE, 0.15), rng, 30, 3, outline=False)
    s.fence(ctx, 760, lighter(PEACH, 0.2))
    s.ground(ctx, 760, mix(LEAF, CORAL, 0.35))
    s.grass(ctx, rng, 60, 780, 1260, mix(LEAF, CORAL, 0.2))
    s.tree(ctx, 620, 780, 180, mix(SAGE, CORAL, 0.35))
    with raised(ctx, 110, 1.25, 360, 1005):
        rounded(ctx, 160, 960, 400, 110, 50)
        paint(ctx, CREAM)
        bunny(ctx, 360, 1005, 0.95, body_ry=42, head_dy=10, ear_droop=0.6, eyes="sleepy", pale=0.5,
              shadow=False, extras=[("heart", 60, -150, 13)])
    s.tint(ctx, CORAL, 0.1)


def sunset_sky(ctx, rng):
    s.sky(ctx, LILAC, lighter(BUTTER, 0.3), middle=PINK)
    s.stars(ctx, rng, 16, 0, 260, (1.5, 4))
    s.clouds(ctx, rng, 5, 600, 1100, colour=lighter(PINK, 0.5), alpha=0.8, outline=False)
    # a cloud in the shape of a rabbit
    cx, cy = 360, 470
    ellipse(ctx, cx, cy, 150, 100)
    paint(ctx, WHITE, stroke=OUTLINE_SOFT, width=2.5, alpha=0.92)
    circle(ctx, cx + 130, cy - 80, 80)
    paint(ctx, WHITE, stroke=OUTLINE_SOFT, width=2.5, alpha=0.92)
    for dx, a in ((90, -0.35), (150, 0.0)):
        ellipse(ctx, cx + dx, cy - 220, 32, 90, a)
        paint(ctx, WHITE, stroke=OUTLINE_SOFT, width=2.5, alpha=0.92)
    circle(ctx, cx - 150, cy + 10, 34)
    paint(ctx, WHITE, stroke=OUTLINE_SOFT, width=2.5, alpha=0.92)
    s.glow(ctx, cx, cy, 420, BUTTER, 0.25)
    for k in range(6):
        draw.sparkle(ctx, 120 + k * 100, 800 + (k % 2) * 60, 10, WHITE, 0.9)


# title -> (drawing, description), in list order
# (title, painter, description), in story order
SCENES = [
    ("friend_room", friend_room, "小雨家的客廳：兩個月大的兔寶寶"),
    ("spring_street", spring_street, "櫻花飄落的回家路"),
    ("living_room", living_room, "小小公寓的客廳"),
    ("under_sofa", under_sofa, "沙發底下的一雙眼睛"),
    ("living_room_evening", living_room_evening, "傍晚的客廳，第一次從手上吃東西"),
    ("pet_shop", pet_shop, "街角的寵物用品店"),
    ("kitchen", kitchen, "廚房裡的蘋果片"),
    ("bedroom_night", bedroom_night, "深夜的臥室"),
    ("storm_window", storm_window, "雷雨夜的窗邊"),
    ("balcony_garden", balcony_garden, "陽台上的小花園"),
    ("vet_waiting", vet_waiting, "動物醫院的候診室"),
    ("vet_exam", vet_exam, "診療台上的勇敢兔子"),
    ("summer_room", summer_room, "吹著冷氣吃西瓜的夏天"),
    ("balcony_fireworks", balcony_fireworks, "陽台上看煙火"),
    ("park_lawn", park_lawn, "公園的大草地"),
    ("community_garden", community_garden, "阿伯的菜園"),
    ("autumn_park", autumn_park, "落葉堆裡的秋天"),
    ("winter_window", winter_window, "寒流來的那一天"),
    ("towel_bunny", towel_bunny, "毛巾兔和真正的兔子"),
    ("birthday_party", birthday_party, "一週年的生日派對"),
    ("moving_day", moving_day, "搬家的那一天"),
    ("new_garden", new_garden, "新家的院子"),
    ("rainy_reading", rainy_reading, "下雨天的閱讀角落"),
    ("train_window", train_window, "往鄉下的火車"),
    ("countryside", countryside, "老家附近的稻田"),
    ("grandma_house", grandma_house, "老家的木頭地板"),
    ("starry_garden", starry_garden, "夏夜的滿天星星"),
    ("old_afternoon", old_afternoon, "午後陽光裡的午睡"),
    ("photo_album", photo_album, "一本裝滿回憶的相簿"),
    ("autumn_garden", autumn_garden, "為老兔子做的小斜坡"),
    ("cherry_park", cherry_park, "再一次的櫻花"),
    ("vet_night", vet_night, "夜裡亮著燈的動物醫院"),
    ("quiet_bedroom", quiet_bedroom, "安靜陪伴的日子"),
    ("garden_sunset", garden_sunset, "院子裡的夕陽"),
    ("sunset_sky", sunset_sky, "天空裡的兔子雲"),
]
