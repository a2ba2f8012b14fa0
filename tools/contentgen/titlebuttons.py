"""The title screen's buttons and the logo it shows once the start button is pressed.

Player_Btn stands in the middle at first and moves to the left with its play-again picture once
the game has been played to the end, so every button fits 200 x 120 at either place.
"""

import os

import draw
import rabbit
import titleart
from draw import paint, rounded, linear
from palette import OUTLINE, WHITE, ROSE, SAGE, HONEY, PINK, lighter, darker

W, H = 200, 120
LINE = 3.5


def pill(ctx, colour):
    rounded(ctx, 6, 14, W - 12, H - 20, 44)
    paint(ctx, darker(colour, 0.18), stroke=OUTLINE, width=LINE)
    rounded(ctx, 6, 6, W - 12, H - 22, 44)
    paint(ctx, linear(0, 6, 0, H - 16, [(0, lighter(colour, 0.35)), (1, colour)]), width=LINE)
    rounded(ctx, 30, 12, W - 60, 26, 13)
    paint(ctx, WHITE, stroke=None, alpha=0.45)


def label_button(colour, label, size):
    surface, ctx = draw.canvas(W, H)
    pill(ctx, colour)
    draw.text(ctx, label, W / 2, H / 2 - 6, size, WHITE, outline=darker(colour, 0.35), outline_width=5)
    return surface


def rabbit_button():
    surface, ctx = draw.canvas(W, H)
    pill(ctx, HONEY)
    rabbit.draw_rabbit(ctx, rabbit.pose(eyes="happy"), 70, 98, 0.38)
    draw.text(ctx, "兔兔", 140, H / 2 - 6, 34, WHITE, outline=darker(HONEY, 0.35), outline_width=5)
    return surface


def logo_pressed():
    """The title logo with a ring of hearts: the screen's answer to the start button."""
    surface, ctx = draw.canvas(640, 340)
    titleart.logotype(ctx, 320, 170, 110)
    for x, y, size in ((60, 120, 26), (585, 110, 30), (600, 250, 20), (48, 262, 18)):
        draw.heart(ctx, x, y, size)
        paint(ctx, PINK, stroke=OUTLINE, width=2.5)
    return surface


def generate(content):
    folder = os.path.join(content, "Image/Title")
    draw.save(label_button(ROSE, "開始", 44), os.path.join(folder, "btn_start.png"))
    draw.save(label_button(SAGE, "再玩一次", 36), os.path.join(folder, "btn_again.png"))
    draw.save(rabbit_button(), os.path.join(folder, "btn_rabbit.png"))
    draw.save(logo_pressed(), os.path.join(folder, "title_logo_start.png"))
