"""The second picture of the episodes that showed one scene: the moment each one turns on.

Drawn like the pictures in scenes.py (720 x 1280, the focus above the dialogue box) and listed
after them, so the pictures of a stored game keep their places in the album.
"""

import math

import draw
import rabbit
import scenery as s
from draw import paint, rounded, ellipse, circle, rect, polygon, line, curve, linear, radial, smooth
from palette import (OUTLINE, OUTLINE_SOFT, WHITE, CREAM, PAPER, PEACH, PINK, ROSE, CORAL, BUTTER,
                     HONEY, MINT, SAGE, LEAF, FOREST, SKY, BLUE, DUSK, NIGHT, MIDNIGHT, LAVENDER,
                     LILAC, WOOD, WOOD_DARK, CARAMEL, STONE, GREY, INK, mix, lighter, darker)
from scenes import bunny, raised, day_view, room

W, H = s.W, s.H
DOG = (0.86, 0.70, 0.50)
DOG_EAR = (0.66, 0.48, 0.33)
CHALKBOARD = (0.27, 0.38, 0.33)


def dog(ctx, x, y, scale=1.0, flip=False, tail_tucked=False):
    """小光's shy dog, sitting with its ground point at (x, y), facing +x."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-scale if flip else scale, scale)
    draw.soft_shadow(ctx, 0, 0, 90, 14)
    if tail_tucked:
        curve(ctx, (-60, -20), (-40, 0), (-20, 6), (0, -4), DOG_EAR, 10)
    else:
        curve(ctx, (-70, -60), (-110, -90), (-100, -140), (-80, -150), DOG_EAR, 12)
    ellipse(ctx, -10, -70, 80, 66)
    paint(ctx, linear(0, -136, 0, 0, [(0, lighter(DOG, 0.15)), (1, DOG)]))
    for px in (30, 58):
        rounded(ctx, px - 14, -50, 28, 50, 12)
        paint(ctx, lighter(DOG, 0.1))
    circle(ctx, 50, -150, 56)
    paint(ctx, lighter(DOG, 0.12))
    ellipse(ctx, 92, -132, 30, 22)
    paint(ctx, CREAM)
    circle(ctx, 116, -140, 9)
    paint(ctx, INK, stroke=None)
    circle(ctx, 64, -166, 7)
    paint(ctx, INK, stroke=None)
    circle(ctx, 66, -169, 2.4)
    paint(ctx, WHITE, stroke=None)
    ellipse(ctx, 14, -138, 22, 48, 0.35)
    paint(ctx, DOG_EAR)
    ctx.restore()


def chalk_text(ctx, text, x, y, size):
    draw.text(ctx, text, x, y, size, (0.96, 0.95, 0.90), bold=False, alpha=0.9)


# ---------------------------------------------------------------- chapter one

def balcony_blackboard(ctx, rng):
    """Story 4: the first evening's blackboard line, and its culprit."""
    s.sky(ctx, DUSK, lighter(LAVENDER, 0.1), middle=lighter(LILAC, 0.2))
    s.stars(ctx, rng, 14, 0, 360)
    s.city(ctx, rng, 640, darker(DUSK, 0.15), lit=True)
    rect(ctx, 0, 640, W, 40)
    paint(ctx, PAPER)
    for x in range(20, W, 56):
        rect(ctx, x, 680, 12, 140)
        paint(ctx, PAPER, width=2)
    s.ground(ctx, 820, lighter(STONE, 0.1))
    # the small blackboard on its easel
    polygon(ctx, [(170, 880), (230, 260), (250, 260), (200, 880)])
    paint(ctx, WOOD_DARK)
    polygon(ctx, [(550, 880), (490, 260), (470, 260), (520, 880)])
    paint(ctx, WOOD_DARK)
    rounded(ctx, 150, 240, 420, 330, 16)
    paint(ctx, WOOD)
    rounded(ctx, 172, 262, 376, 286, 8)
    paint(ctx, CHALKBOARD)
    chalk_text(ctx, "菜園日記", 360, 320, 40)
    line(ctx, [(250, 350), (470, 350)], (0.96, 0.95, 0.90), 2, 0.7)
    chalk_text(ctx, "第一天", 360, 410, 46)
    chalk_text(ctx, "薄荷陣亡", 360, 490, 58)
    for dx, dy in ((460, 400), (480, 420)):
        draw.sparkle(ctx, dx, dy, 7, WHITE, 0.6)
    s.glow(ctx, 360, 420, 260, BUTTER, 0.12)
    with raised(ctx, 90, 1.2, 380, 990):
        # the eaten mint: a pot of bare stems and one last leaf
        for a in (-0.4, 0.0, 0.35):
            line(ctx, [(540, 930), (540 + 40 * math.sin(a), 930 - 70 * math.cos(a))], FOREST, 3)
        ellipse(ctx, 556, 872, 9, 14, 0.6)
        paint(ctx, LEAF, width=1.6)
        polygon(ctx, [(490, 920), (590, 920), (575, 990), (505, 990)])
        paint(ctx, CORAL)
        bunny(ctx, 330, 990, 0.95, mouth="munch", eyes="happy", head_dy=4,
              extras=[("heart", 20, -170, 12)])
        ellipse(ctx, 408, 963, 12, 6, 0.5)
        paint(ctx, LEAF, width=1.6)
    s.tint(ctx, NIGHT, 0.1)


def happy_jump(ctx, rng):
    """Story 7: the first happy jump on real grass."""
    day_view(ctx, rng, SKY, lighter(SKY, 0.55), lighter(SAGE, 0.2))
    s.tree(ctx, 600, 720, 230, SAGE)
    s.tree(ctx, 90, 700, 170, lighter(SAGE, 0.1))
    s.ground(ctx, 720, lighter(LEAF, 0.3))
    s.grass(ctx, rng, 90, 740, 1260)
    for _ in range(26):
        x, y = rng.uniform(40, 680), rng.uniform(780, 1240)
        for k in range(3):
            circle(ctx, x + 6 * math.cos(k * 2.1), y + 6 * math.sin(k * 2.1), 5)
            paint(ctx, lighter(LEAF, 0.1), stroke=FOREST, width=1)
    with raised(ctx, 80, 1.25, 360, 990):
        draw.soft_shadow(ctx, 360, 992, 70, 12, 0.3)
        bunny(ctx, 360, 990, 1.0, lift=150, body_tilt=-0.35, head_tilt=0.3, foot_dx=34, foot_lift=28,
              ear_front=-0.6, ear_back=-0.9, eyes="happy", shadow=False,
              extras=[("sparkle", -90, -90, 12), ("sparkle", 120, -170, 10), ("heart", 110, -40, 12)])


def cabbage_tail(ctx, rng):
    """Story 8: the white tail behind the biggest cabbage."""
    s.sky(ctx, SKY, lighter(BUTTER, 0.4))
    s.clouds(ctx, rng, 2, 80, 260)
    s.house(ctx, 60, 560, 240, 200, CREAM, CORAL)
    s.fence(ctx, 600, lighter(WOOD, 0.3))
    s.ground(ctx, 600, lighter(CARAMEL, 0.1))
    for row, y in enumerate((660, 760, 880)):
        rect(ctx, 0, y - 12, W, 24)
        paint(ctx, darker(CARAMEL, 0.08), stroke=None)
        for i in range(6):
            cx = 60 + i * 125 + (row % 2) * 50
            r = 26 + row * 10
            circle(ctx, cx, y - r * 0.6, r)
            paint(ctx, radial(cx - 8, y - r, r * 1.4, [(0, lighter(SAGE, 0.35)), (1, SAGE)]))
    with raised(ctx, 130, 1.3, 360, 1020):
        bunny(ctx, 480, 1030, 0.9, flip=True, mouth="munch", head_dy=10, ear_droop=0.85)
        # the biggest cabbage hides the head: only the back and the tail show
        cx, cy = 330, 960
        for k in range(9):
            a = -math.pi + k * math.pi / 8
            lx, ly = cx + 92 * math.cos(a), cy + 50 * math.sin(a) + 20
            ellipse(ctx, lx, ly, 70, 56, a + math.pi / 2)
            paint(ctx, radial(lx, ly - 30, 90, [(0, lighter(SAGE, 0.4)), (1, SAGE)]))
        for r, c in ((84, lighter(LEAF, 0.45)), (56, lighter(LEAF, 0.6))):
            ellipse(ctx, cx, cy - 10, r, r * 0.8)
            paint(ctx, c)
            curve(ctx, (cx - r * 0.5, cy - 10), (cx - r * 0.2, cy - r * 0.5), (cx + r * 0.2, cy - r * 0.5),
                  (cx + r * 0.5, cy - 10), FOREST, 2, 0.4)
        draw.sparkle(ctx, 560, 940, 10, HONEY)
    s.leaves(ctx, rng, 10, (LEAF, SAGE), 0, 600)


def leaf_standoff(ctx, rng):
    """Story 9: a stamp in the leaf pile, and a big dog behind a bench."""
    s.sky(ctx, lighter(PEACH, 0.3), lighter(BUTTER, 0.5))
    s.hill(ctx, 600, lighter(HONEY, 0.25), rng, 30, 3)
    for x, y, sz, c in ((110, 740, 200, (0.80, 0.45, 0.38)), (600, 720, 220, HONEY)):
        s.tree(ctx, x, y, sz, c)
        for _ in range(14):
            a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, sz * 0.5)
            ellipse(ctx, x + d * math.cos(a), y - sz * 1.15 + d * math.sin(a) * 0.8, 6, 8, a)
            paint(ctx, (0.72, 0.32, 0.28), width=1)
    s.ground(ctx, 760, lighter(CARAMEL, 0.3))
    with raised(ctx, 90, 1.2, 360, 980):
        # the bench, with the dog peeking out behind its leg
        dog(ctx, 610, 920, 0.75, flip=True, tail_tucked=True)
        rounded(ctx, 470, 820, 250, 26, 8)
        paint(ctx, WOOD)
        rounded(ctx, 470, 860, 250, 22, 8)
        paint(ctx, WOOD)
        for lx in (490, 690):
            rect(ctx, lx, 880, 18, 60)
            paint(ctx, WOOD_DARK)
        bunny(ctx, 280, 1000, 0.95, eyes="happy", ear_front=-0.05, ear_back=-0.3,
              extras=[("sparkle", 120, -160, 10)])
        for _ in range(60):
            ellipse(ctx, 280 + rng.uniform(-150, 150), 1000 + rng.uniform(-40, 20), 13, 7, rng.uniform(0, 3))
            paint(ctx, rng.choice((CORAL, HONEY, BUTTER)), stroke=OUTLINE_SOFT, width=1.2)
        ellipse(ctx, 318, 880, 22, 10, -0.3)
        paint(ctx, BUTTER, width=1.6)
    # the leaves the stamp threw up
    for _ in range(30):
        x, y = 340 + rng.uniform(-200, 200), rng.uniform(560, 860)
        ellipse(ctx, x, y, 11, 6, rng.uniform(0, 3))
        paint(ctx, rng.choice((CORAL, HONEY, BUTTER)), stroke=OUTLINE_SOFT, width=1.2)


def birthday_popper(ctx, rng):
    """Story 11: the popper's streamers, and a startled birthday rabbit."""
    room(ctx, lighter(PINK, 0.35), dots=WHITE, rng=rng)
    s.bunting(ctx, 110)
    s.glow(ctx, 200, 420, 260, BUTTER, 0.3)
    # the popper, bursting from the left
    polygon(ctx, [(100, 500), (160, 580), (40, 660)])
    paint(ctx, SKY)
    line(ctx, [(85, 560), (120, 605)], WHITE, 5, 0.8)
    colours = (PINK, BUTTER, SKY, MINT, LAVENDER, CORAL)
    for i in range(14):
        a = -1.0 + i * 0.12
        x1, y1 = 130 + 560 * math.cos(a), 540 + 560 * math.sin(a) * 0.7
        curve(ctx, (135, 535), (240, 460 + i * 14), (x1 - 120, y1 + 60), (x1, y1), colours[i % 6], 5)
    for _ in range(70):
        x, y = rng.uniform(120, 700), rng.uniform(150, 860)
        rect(ctx, x, y, 10, 6)
        paint(ctx, rng.choice(colours), stroke=None)
    with raised(ctx, 110, 1.25, 380, 1010):
        s.rug(ctx, 380, 1010, 300, 90, lighter(LAVENDER, 0.2))
        bunny(ctx, 420, 1010, 1.0, lift=40, flip=True, eyes="open", mouth="open", ear_front=0.15,
              ear_back=0.05, foot_lift=10, extras=[("sweat", 60, -170, 12)])
        polygon(ctx, [(392, 880), (430, 872), (400, 808)])
        paint(ctx, BUTTER)
        circle(ctx, 400, 804, 8)
        paint(ctx, PINK)


# ---------------------------------------------------------------- chapter two

def fence_tunnel(ctx, rng):
    """Story 13: a nose full of soil at the end of the tunnel, in the neighbour's carrot bed."""
    s.sky(ctx, SKY, lighter(MINT, 0.5))
    s.clouds(ctx, rng, 2, 60, 280)
    s.house(ctx, 430, 640, 280, 260, lighter(PEACH, 0.4), ROSE)
    s.ground(ctx, 660, lighter(CARAMEL, 0.2))
    # the neighbour's carrot rows
    for row, y in enumerate((720, 790, 1090, 1170)):
        for i in range(8):
            x = 40 + i * 90 + row * 40
            for a in (-0.5, 0.0, 0.5):
                ellipse(ctx, x + 12 * math.sin(a), y - 22, 7, 20, a)
                paint(ctx, LEAF, width=1.8)
            ellipse(ctx, x, y, 12, 5)
            paint(ctx, CORAL, width=1.6)
    with raised(ctx, 110, 1.2, 360, 960):
        # the fence between the two yards, with the tunnel's mouth at its foot
        s.fence(ctx, 930, PAPER, spacing=52, height=200)
        ellipse(ctx, 360, 930, 110, 36)
        paint(ctx, darker(CARAMEL, 0.5))
        for dx, r in ((-140, 22), (-110, 16), (120, 20), (150, 15)):
            circle(ctx, 360 + dx, 928, r)
            paint(ctx, darker(CARAMEL, 0.12), width=2)
        # only what is above the hole's near lip shows
        ctx.save()
        rect(ctx, 0, 0, W, 946)
        ctx.clip()
        bunny(ctx, 370, 1000, 0.85, upright=0.6, head_tilt=-0.1, ear_front=0.05, ear_back=-0.25,
              eyes="happy", shadow=False, extras=[("sparkle", 120, -200, 10)])
        ctx.restore()
        smooth(ctx, [(240, 948), (300, 936), (420, 936), (480, 948), (420, 962), (300, 962)], closed=True)
        paint(ctx, darker(CARAMEL, 0.25))
        circle(ctx, 408, 880, 5)
        paint(ctx, darker(CARAMEL, 0.4), stroke=None)
        rabbit.carrot(ctx, 560, 990, 70, 1.9)


def moon_rabbit(ctx, rng):
    """Story 14: the picture book's page, the rabbit in the moon."""
    s.wood_floor(ctx, 0, lighter(WOOD, 0.1))
    s.vignette(ctx, alpha=0.15)
    # the open book
    polygon(ctx, [(40, 180), (360, 150), (360, 900), (40, 930)])
    paint(ctx, linear(40, 0, 360, 0, [(0, PAPER), (1, CREAM)]))
    polygon(ctx, [(360, 150), (680, 180), (680, 930), (360, 900)])
    paint(ctx, linear(360, 0, 680, 0, [(0, CREAM), (1, PAPER)]))
    # left page: a night sky and the moon
    rounded(ctx, 80, 220, 250, 560, 14)
    paint(ctx, linear(0, 220, 0, 780, [(0, MIDNIGHT), (1, NIGHT)]), width=2)
    for _ in range(30):
        draw.sparkle(ctx, rng.uniform(95, 315), rng.uniform(240, 760), rng.uniform(3, 6), WHITE, 0.8)
    circle(ctx, 205, 470, 100)
    paint(ctx, radial(180, 440, 130, [(0, WHITE), (1, BUTTER)]))
    s.glow(ctx, 205, 470, 200, BUTTER, 0.3)
    # the rabbit in the moon, pounding with its pestle
    ctx.save()
    ctx.translate(0, 0)
    rabbit.draw_rabbit(ctx, rabbit.pose(upright=1.0, paws_up=0.6, shadow=False, eyes="happy"), 180, 540, 0.55)
    ctx.restore()
    rounded(ctx, 210, 500, 50, 40, 10)
    paint(ctx, WOOD)
    line(ctx, [(215, 440), (240, 500)], WOOD_DARK, 6)
    # right page: the lines of the story
    for k in range(8):
        y = 260 + k * 62
        line(ctx, [(400, y), (640 - (k % 3) * 40, y)], OUTLINE_SOFT, 4, 0.35)
    draw.text(ctx, "月亮上的兔子", 520, 760, 38, INK, bold=True, alpha=0.8)
    line(ctx, [(360, 150), (360, 900)], OUTLINE_SOFT, 3, 0.5)
    # the real rabbit's chin on the corner of the page
    with raised(ctx, 60, 1.2, 560, 1000):
        bunny(ctx, 560, 1010, 0.8, flip=True, head_dy=14, eyes="sleepy", ear_front=-0.45, ear_back=-0.7,
              shadow=False)
    s.tint(ctx, HONEY, 0.06)


def shooting_stars(ctx, rng):
    """Story 16: lying on the mat, looking up, and three meteors at once."""
    s.sky(ctx, MIDNIGHT, mix(NIGHT, DUSK, 0.5))
    ctx.save()
    ctx.translate(360, 520)
    ctx.rotate(0.6)
    ellipse(ctx, 0, 0, 700, 110)
    paint(ctx, radial(0, 0, 700, [(0, LAVENDER, 0.3), (1, LAVENDER, 0)]), stroke=None)
    ctx.restore()
    s.stars(ctx, rng, 150, 0, 880, (1.5, 6))
    for x, y, length in ((520, 120, 260), (300, 260, 200), (610, 380, 170)):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(2.3)
        rect(ctx, 0, -2, length, 4)
        paint(ctx, linear(0, 0, length, 0, [(0, WHITE, 1.0), (1, WHITE, 0.0)]), stroke=None)
        ctx.restore()
        draw.sparkle(ctx, x, y, 12, WHITE)
    # the roof line and the rabbit's ears against the sky
    polygon(ctx, [(0, 1000), (0, 900), (180, 820), (360, 900), (360, 1000)])
    paint(ctx, darker(NIGHT, 0.3), stroke=None)
    s.tint(ctx, NIGHT, 0.15)
    with raised(ctx, 60, 1.2, 470, 1040):
        # the picnic mat, checked, in the starlight
        polygon(ctx, [(300, 980), (720, 960), (720, 1120), (240, 1120)])
        paint(ctx, mix(LAVENDER, DUSK, 0.5))
        for k in range(1, 5):
            line(ctx, [(300 - k * 12, 980 + k * 28), (720, 960 + k * 32)], mix(PINK, DUSK, 0.4), 6, 0.7)
        bunny(ctx, 480, 1020, 1.0, upright=1.0, head_tilt=-0.4, ear_front=-0.02, ear_back=-0.2,
              shadow=False)
        s.glow(ctx, 480, 900, 120, LAVENDER, 0.15)


# ---------------------------------------------------------------- chapters three and four

def fresh_hay(ctx, rng):
    """Story 17: home from the vet, and eating again."""
    room(ctx, lighter(PEACH, 0.15), stripes=CREAM)
    s.window(ctx, 400, 160, 260, 300, lambda c: s.sky(c, DUSK, lighter(CORAL, 0.3)), curtains=LAVENDER)
    s.lamp(ctx, 110, 860)
    with raised(ctx, 110, 1.3, 360, 1000):
        s.rug(ctx, 360, 1000, 320, 96, lighter(SAGE, 0.3))
        # a pile of fresh green hay
        for _ in range(70):
            x0, y0 = 480 + rng.uniform(-70, 70), 990 + rng.uniform(-14, 10)
            a = rng.uniform(-1.2, 1.2)
            line(ctx, [(x0, y0), (x0 + 50 * math.sin(a), y0 - 40 * math.cos(a))],
                 rng.choice((LEAF, SAGE, HONEY)), 2.4)
        bunny(ctx, 330, 1000, 1.0, mouth="munch", head_dy=10, head_tilt=0.15,
              extras=[("heart", 40, -170, 12)])
    s.glow(ctx, 110, 660, 280, BUTTER, 0.3)
    s.tint(ctx, HONEY, 0.08)


def long_stretch(ctx, rng):
    """Story 19: a long, lazy stretch on the soft mat under the golden-rain tree."""
    s.sky(ctx, lighter(SKY, 0.3), lighter(BUTTER, 0.5))
    s.ground(ctx, 700, lighter(CARAMEL, 0.4))
    # the golden-rain tree with its red paper-lantern seed pods
    s.tree(ctx, 360, 700, 330, mix(SAGE, HONEY, 0.3))
    for _ in range(60):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0, 190)
        x, y = 360 + d * math.cos(a), 320 + d * math.sin(a) * 0.85
        ellipse(ctx, x, y, 7, 10)
        paint(ctx, rng.choice((CORAL, ROSE, (0.85, 0.45, 0.40))), width=1.2)
    s.fence(ctx, 720, PAPER)
    s.leaves(ctx, rng, 24, (CORAL, ROSE, HONEY), 740, 1250)
    with raised(ctx, 110, 1.25, 360, 990):
        rounded(ctx, 110, 950, 500, 80, 36)
        paint(ctx, lighter(SAGE, 0.3))
        bunny(ctx, 360, 990, 1.0, body_rx=84, body_ry=38, foot_dx=40, paw_dx=26, paw_dy=2, head_dx=22,
              head_dy=18, eyes="closed", ear_droop=0.7, shadow=False, extras=[("sparkle", 150, -110, 10)])
    s.glow(ctx, 360, 800, 360, BUTTER, 0.18)


def petal_crown(ctx, rng):
    """Story 20: the photo, a petal on the head of a seven-year-old."""
    s.sky(ctx, lighter(SKY, 0.3), lighter(PINK, 0.6))
    for x, y, sz in ((70, 800, 260), (650, 780, 280)):
        s.tree(ctx, x, y, sz, lighter(PINK, 0.2), rng=rng, blossoms=WHITE)
    s.ground(ctx, 800, lighter(LEAF, 0.4))
    with raised(ctx, 100, 1.35, 360, 1000):
        # the bamboo basket with its blanket
        rounded(ctx, 190, 900, 340, 140, 40)
        paint(ctx, HONEY)
        for i in range(7):
            line(ctx, [(220 + i * 46, 910), (220 + i * 46, 1030)], WOOD_DARK, 2, 0.5)
        bunny(ctx, 360, 950, 0.95, eyes="happy", head_dy=6, body_ry=40, shadow=False)
        smooth(ctx, [(186, 944), (360, 926), (534, 944), (528, 982), (192, 982)], closed=True, tension=0.6)
        paint(ctx, lighter(ROSE, 0.4))
        # the one petal it let stay
        ellipse(ctx, 404, 836, 12, 8, 0.4)
        paint(ctx, PINK, stroke=ROSE, width=1.6)
    # the photo's frame corners
    for x, y, dx, dy in ((40, 120, 1, 1), (680, 120, -1, 1), (40, 880, 1, -1), (680, 880, -1, -1)):
        line(ctx, [(x, y + dy * 70), (x, y), (x + dx * 70, y)], WHITE, 6, 0.9)
    s.petals(ctx, rng, 90)


def night_ride(ctx, rng):
    """Story 21: the taxi home at night, the carrier held on the lap."""
    s.sky(ctx, MIDNIGHT, NIGHT)
    # blurred lights passing outside the taxi's window
    for _ in range(26):
        circle(ctx, rng.uniform(60, 660), rng.uniform(240, 620), rng.uniform(16, 44))
        paint(ctx, rng.choice((BUTTER, CORAL, HONEY, SKY)), stroke=None, alpha=rng.uniform(0.15, 0.4))
    s.city(ctx, rng, 700, darker(NIGHT, 0.2), lit=True)
    # the window frame and the seat
    rect(ctx, 0, 0, W, 180)
    paint(ctx, darker(NIGHT, 0.45), stroke=None)
    rect(ctx, 0, 700, W, H - 700)
    paint(ctx, darker(NIGHT, 0.35), stroke=None)
    rounded(ctx, 30, 170, 660, 540, 60)
    paint(ctx, None, stroke=darker(NIGHT, 0.5), width=26)
    with raised(ctx, 100, 1.2, 360, 980):
        rounded(ctx, 80, 860, 560, 200, 50)
        paint(ctx, mix(DUSK, NIGHT, 0.4))
        # the carrier, and the rabbit's ears inside it
        rounded(ctx, 200, 800, 320, 200, 30)
        paint(ctx, PEACH)
        rounded(ctx, 250, 840, 220, 120, 20)
        paint(ctx, (0.35, 0.28, 0.30))
        bunny(ctx, 360, 965, 0.55, eyes="sleepy", ear_droop=0.5, pale=0.6, shadow=False)
        for i in range(5):
            line(ctx, [(270 + i * 45, 840), (270 + i * 45, 960)], PAPER, 4)
        rounded(ctx, 320, 776, 80, 30, 12)
        paint(ctx, darker(PEACH, 0.1))
    s.tint(ctx, NIGHT, 0.12)


def dandelions(ctx, rng):
    """Story 22: the small bunch of dandelions by the rabbit's bed."""
    room(ctx, lighter(LAVENDER, 0.45), dots=WHITE, rng=rng)
    s.window(ctx, 80, 140, 260, 320, lambda c: day_view(c, rng, lighter(PEACH, 0.4), CREAM),
             curtains=WHITE)
    polygon(ctx, [(80, 460), (340, 460), (560, 1100), (160, 1100)])
    paint(ctx, WHITE, stroke=None, alpha=0.2)
    with raised(ctx, 110, 1.3, 360, 1000):
        # a glass of water with the bunch in it
        for i, (a, h) in enumerate(((-0.35, 170), (-0.1, 200), (0.15, 185), (0.4, 150), (0.0, 140))):
            x1, y1 = 520 + h * math.sin(a), 930 - h * math.cos(a)
            line(ctx, [(520, 930), (x1, y1)], LEAF, 3)
            circle(ctx, x1, y1, 16)
            paint(ctx, radial(x1, y1, 18, [(0, HONEY), (1, BUTTER)]), width=1.8)
        for a in (-0.7, 0.6):
            ellipse(ctx, 520 + 40 * math.sin(a), 900, 10, 34, a)
            paint(ctx, LEAF, width=1.6)
        rounded(ctx, 480, 900, 80, 100, 12)
        paint(ctx, lighter(SKY, 0.5), alpha=0.85)
        rounded(ctx, 150, 960, 300, 90, 45)
        paint(ctx, lighter(PINK, 0.3))
        bunny(ctx, 290, 1000, 0.9, body_ry=40, body_rx=66, head_dy=12, ear_droop=0.7, eyes="open",
              mouth="munch", pale=0.55, shadow=False)
        ellipse(ctx, 350, 965, 9, 6, 0.3)
        paint(ctx, BUTTER, width=1.4)
    s.tint(ctx, HONEY, 0.05)


# (title, painter, description), in play order
MOMENTS = [
    ("balcony_blackboard", balcony_blackboard, "小黑板上的菜園日記"),
    ("happy_jump", happy_jump, "草地上的第一次快樂跳"),
    ("cabbage_tail", cabbage_tail, "高麗菜後面的小尾巴"),
    ("leaf_standoff", leaf_standoff, "落葉堆裡的一聲「咚」"),
    ("birthday_popper", birthday_popper, "被拉炮嚇一跳的壽星"),
    ("fence_tunnel", fence_tunnel, "圍籬底下的地道"),
    ("moon_rabbit", moon_rabbit, "月亮上搗藥的兔子"),
    ("shooting_stars", shooting_stars, "一起劃過夜空的流星"),
    ("fresh_hay", fresh_hay, "又開始吃東西的那一刻"),
    ("long_stretch", long_stretch, "台灣欒樹下的懶腰"),
    ("petal_crown", petal_crown, "頂著櫻花瓣的七歲生日"),
    ("night_ride", night_ride, "夜裡回家的計程車"),
    ("dandelions", dandelions, "床邊的一小束蒲公英"),
]
