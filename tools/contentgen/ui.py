"""UI sprites: buttons, panels, the dialogue box and date card, bar skins, pips and icons.

Every sprite has rounded corners, the pack's outline and a soft top highlight. The names and
sizes are listed in content/README.md.
"""

import math
import os
import random

import draw
import rabbit
from draw import paint, rounded, ellipse, circle, rect, polygon, line, linear
from palette import (OUTLINE, OUTLINE_SOFT, WHITE, CREAM, PAPER, PEACH, PINK, ROSE, ROSE_DEEP, CORAL, BUTTER,
                     HONEY, MINT, SAGE, LEAF, FOREST_DEEP, SKY, BLUE, LAVENDER, STONE, INK, lighter, darker)

LINE = 4.0


def _pill(ctx, x, y, w, h, colour, r=None, shadow=True):
    """A raised rounded shape: a darker lip below, a gradient face and a highlight."""
    r = h / 2 if r is None else r
    if shadow:
        rounded(ctx, x, y + 6, w, h - 6, r)
        paint(ctx, darker(colour, 0.18), stroke=OUTLINE, width=LINE)
    rounded(ctx, x, y, w, h - 6, r)
    paint(ctx, linear(0, y, 0, y + h, [(0, lighter(colour, 0.35)), (1, colour)]), width=LINE)
    rounded(ctx, x + r * 0.4, y + 6, w - r * 0.8, (h - 6) * 0.32, r * 0.5)
    paint(ctx, WHITE, stroke=None, alpha=0.45)


def _label_pill(ctx, x, y, w, h, colour, r):
    """A raised rounded shape for a button that carries a label: the face keeps one even colour
    where the label sits, with only a thin highlight along its top edge."""
    rounded(ctx, x, y + 6, w, h - 6, r)
    paint(ctx, darker(colour, 0.25), stroke=OUTLINE, width=LINE)
    rounded(ctx, x, y, w, h - 6, r)
    paint(ctx, colour, width=LINE)
    rounded(ctx, x + r * 0.6, y + 5, w - r * 1.2, 7, 3.5)
    paint(ctx, WHITE, stroke=None, alpha=0.35)


def button(colour, w=320, h=112):
    surface, ctx = draw.canvas(w, h)
    _label_pill(ctx, 4, 4, w - 8, h - 8, colour, r=min(40, h / 2 - 4))
    return surface


def flat_button(colour, w, h):
    """A flat face for buttons that carry a label: one even colour behind the text, so the label's
    contrast holds over the whole face."""
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 3, 3, w - 6, h - 6, min(24, h / 2 - 3))
    paint(ctx, colour, width=LINE - 1)
    return surface


def round_button(colour, icon, size=150):
    surface, ctx = draw.canvas(size, size)
    circle(ctx, size / 2, size / 2 + 4, size / 2 - 6)
    paint(ctx, darker(colour, 0.18), width=LINE)
    circle(ctx, size / 2, size / 2, size / 2 - 8)
    paint(ctx, linear(0, 0, 0, size, [(0, lighter(colour, 0.35)), (1, colour)]), width=LINE)
    ellipse(ctx, size / 2, size * 0.28, size * 0.26, size * 0.1)
    paint(ctx, WHITE, stroke=None, alpha=0.45)
    icon(ctx, size / 2, size / 2, size * 0.3)
    return surface


def icon_cross(ctx, x, y, r):
    for a in (math.pi / 4, -math.pi / 4):
        line(ctx, [(x - r * math.cos(a), y - r * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))],
             OUTLINE, r * 0.55)
        line(ctx, [(x - r * math.cos(a), y - r * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))],
             WHITE, r * 0.3)


def icon_lightning(ctx, x, y, r):
    polygon(ctx, [(x + r * 0.2, y - r * 1.1), (x - r * 0.7, y + r * 0.15), (x - r * 0.05, y + r * 0.15),
                  (x - r * 0.3, y + r * 1.1), (x + r * 0.7, y - r * 0.2), (x + r * 0.05, y - r * 0.2)])
    paint(ctx, BUTTER, width=3.5)


def icon_auto(ctx, x, y, r):
    polygon(ctx, [(x - r * 0.35, y - r * 0.55), (x + r * 0.55, y), (x - r * 0.35, y + r * 0.55)])
    paint(ctx, WHITE, width=3.5)
    ctx.new_path()
    ctx.arc(x, y, r * 1.05, -2.4, 1.9)
    draw.rgba(ctx, OUTLINE)
    ctx.set_line_width(r * 0.34)
    ctx.stroke()
    ctx.new_path()
    ctx.arc(x, y, r * 1.05, -2.4, 1.9)
    draw.rgba(ctx, WHITE)
    ctx.set_line_width(r * 0.18)
    ctx.stroke()
    a = 1.9
    tip = (x + r * 1.05 * math.cos(a), y + r * 1.05 * math.sin(a))
    polygon(ctx, [(tip[0] - r * 0.4, tip[1] - r * 0.05), (tip[0] + r * 0.25, tip[1] - r * 0.4),
                  (tip[0] + r * 0.15, tip[1] + r * 0.35)])
    paint(ctx, WHITE, width=3)


def icon_camera(ctx, x, y, r):
    rounded(ctx, x - r * 1.1, y - r * 0.6, r * 2.2, r * 1.5, r * 0.3)
    paint(ctx, WHITE, width=3.5)
    rounded(ctx, x - r * 0.45, y - r * 0.85, r * 0.9, r * 0.35, r * 0.12)
    paint(ctx, WHITE, width=3.5)
    circle(ctx, x, y + r * 0.12, r * 0.5)
    paint(ctx, SKY, width=3.5)
    circle(ctx, x + r * 0.15, y - r * 0.02, r * 0.14)
    paint(ctx, WHITE, stroke=None)


def icon_book(ctx, x, y, r):
    polygon(ctx, [(x, y - r * 0.7), (x - r * 1.1, y - r * 0.9), (x - r * 1.1, y + r * 0.8), (x, y + r)])
    paint(ctx, WHITE, width=3.5)
    polygon(ctx, [(x, y - r * 0.7), (x + r * 1.1, y - r * 0.9), (x + r * 1.1, y + r * 0.8), (x, y + r)])
    paint(ctx, WHITE, width=3.5)
    for k in range(3):
        line(ctx, [(x - r * 0.85, y - r * 0.4 + k * r * 0.4), (x - r * 0.2, y - r * 0.3 + k * r * 0.4)],
             OUTLINE_SOFT, 2.4)
    draw.heart(ctx, x + r * 0.55, y, r * 0.32)
    paint(ctx, PINK, width=2)


def icon_picture(ctx, x, y, r):
    rounded(ctx, x - r * 1.1, y - r * 0.85, r * 2.2, r * 1.7, r * 0.25)
    paint(ctx, WHITE, width=3.5)
    circle(ctx, x + r * 0.5, y - r * 0.35, r * 0.22)
    paint(ctx, BUTTER, stroke=None)
    polygon(ctx, [(x - r * 0.9, y + r * 0.65), (x - r * 0.3, y - r * 0.1), (x + r * 0.2, y + r * 0.65)])
    paint(ctx, LEAF, stroke=None)
    polygon(ctx, [(x, y + r * 0.65), (x + r * 0.45, y + r * 0.1), (x + r * 0.9, y + r * 0.65)])
    paint(ctx, SAGE, stroke=None)


def icon_gear(ctx, x, y, r):
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = r * (1.05 if i % 2 == 0 else 0.8)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    polygon(ctx, pts)
    paint(ctx, WHITE, width=3.5)
    circle(ctx, x, y, r * 0.35)
    paint(ctx, STONE, width=3)


def icon_share(ctx, x, y, r):
    pts = [(x - r * 0.7, y), (x + r * 0.6, y - r * 0.7), (x + r * 0.6, y + r * 0.7)]
    for a, b in ((0, 1), (0, 2)):
        line(ctx, [pts[a], pts[b]], WHITE, r * 0.22)
    for p in pts:
        circle(ctx, p[0], p[1], r * 0.3)
        paint(ctx, WHITE, width=3.5)


def icon_arrow(ctx, x, y, r, direction=1):
    d = direction
    polygon(ctx, [(x - r * 0.5 * d, y - r * 0.9), (x + r * 0.7 * d, y), (x - r * 0.5 * d, y + r * 0.9)])
    paint(ctx, WHITE, width=4)


def icon_lock(ctx, x, y, r):
    ctx.new_path()
    ctx.arc(x, y - r * 0.2, r * 0.55, math.pi, 2 * math.pi)
    draw.rgba(ctx, OUTLINE)
    ctx.set_line_width(r * 0.3)
    ctx.stroke()
    rounded(ctx, x - r * 0.85, y - r * 0.25, r * 1.7, r * 1.3, r * 0.25)
    paint(ctx, HONEY, width=3.5)
    circle(ctx, x, y + r * 0.28, r * 0.18)
    paint(ctx, OUTLINE, stroke=None)


def panel(w, h, colour=PAPER, header=None):
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 6, 12, w - 12, h - 16, 40)
    paint(ctx, darker(colour, 0.12), width=LINE)
    rounded(ctx, 6, 6, w - 12, h - 18, 40)
    paint(ctx, linear(0, 0, 0, h, [(0, colour), (1, lighter(colour, 0.2))]), width=LINE)
    rounded(ctx, 22, 22, w - 44, h - 50, 28)
    paint(ctx, None, stroke=darker(colour, 0.1), width=2.5)
    if header:
        rounded(ctx, w * 0.2, 0, w * 0.6, 18, 9)
        paint(ctx, header, width=3)
    return surface


def dialog_box(w=700, h=330):
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 6, 14, w - 12, h - 18, 36)
    paint(ctx, darker(PEACH, 0.1), width=LINE)
    rounded(ctx, 6, 6, w - 12, h - 20, 36)
    paint(ctx, linear(0, 0, 0, h, [(0, (1, 1, 1)), (1, CREAM)]), width=LINE, alpha=0.96)
    rounded(ctx, 20, 20, w - 40, h - 48, 26)
    paint(ctx, None, stroke=PINK, width=3)
    for x in (44, w - 44):
        draw.heart(ctx, x, h - 46, 8)
        paint(ctx, PINK, stroke=None)
    return surface


def name_plate(w=280, h=70):
    surface, ctx = draw.canvas(w, h)
    _pill(ctx, 4, 4, w - 8, h - 8, ROSE)
    return surface


def date_field(w, h):
    """One blank field of the date card, for its text."""
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 2, 2, w - 4, h - 4, 24)
    paint(ctx, lighter(PEACH, 0.6), stroke=lighter(ROSE, 0.3), width=2.5)
    return surface


def date_card(w=720, h=1280):
    """The full-screen date card: a paper calendar page on a soft backdrop; the month and day
    texts go on its two blank fields (centred at y 640 and 860). The year's field (date_card_year,
    centred at y 420) is a sprite of its own, hidden where no year is known."""
    surface, ctx = draw.canvas(w, h, opaque=True)
    rect(ctx, 0, 0, w, h)
    paint(ctx, linear(0, 0, 0, h, [(0, lighter(PEACH, 0.4)), (1, lighter(PINK, 0.3))]), stroke=None)
    rng = random.Random(7)
    for _ in range(40):
        draw.heart(ctx, rng.uniform(0, w), rng.uniform(0, h), rng.uniform(8, 18))
        paint(ctx, WHITE, stroke=None, alpha=0.35)
    cx, top, cw, ch = w / 2, 240, 480, 760
    rounded(ctx, cx - cw / 2 + 10, top + 16, cw, ch, 40)
    paint(ctx, INK, stroke=None, alpha=0.12)
    rounded(ctx, cx - cw / 2, top, cw, ch, 40)
    paint(ctx, PAPER, width=LINE)
    ctx.save()
    rounded(ctx, cx - cw / 2, top, cw, ch, 40)
    ctx.clip()
    rect(ctx, cx - cw / 2, top, cw, 110)
    paint(ctx, ROSE, stroke=None)
    ctx.restore()
    line(ctx, [(cx - cw / 2, top + 110), (cx + cw / 2, top + 110)], OUTLINE, LINE)
    for x in (cx - 140, cx + 140):
        rounded(ctx, x - 14, top - 40, 28, 80, 14)
        paint(ctx, STONE, width=3)
    for y, fw, fh in ((640, 360, 150), (860, 300, 150)):
        rounded(ctx, cx - fw / 2, y - fh / 2, fw, fh, 24)
        paint(ctx, lighter(PEACH, 0.6), stroke=lighter(ROSE, 0.3), width=2.5)
    rabbit.draw_rabbit(ctx, rabbit.pose(eyes="happy", shadow=False), cx + 170, top + ch + 30, 0.7)
    return surface


def next_marker(w=56, h=48):
    surface, ctx = draw.canvas(w, h)
    polygon(ctx, [(6, 8), (w - 6, 8), (w / 2, h - 6)])
    draw.smooth(ctx, [(6, 8), (w - 6, 8), (w / 2, h - 6)], closed=True, tension=0.25)
    paint(ctx, ROSE, width=3.5)
    return surface


def arrow(direction, size=96):
    return round_button(SKY, lambda c, x, y, r: icon_arrow(c, x, y, r, direction), size)


def tab(active, w=240, h=96):
    """A book tab: the chosen one deep rose (white label) running on into its book, the other pale
    stone (dark label) and outlined all round, so its edge shows against the page."""
    surface, ctx = draw.canvas(w, h)
    colour = ROSE_DEEP if active else lighter(STONE, 0.3)
    rounded(ctx, 4, 4, w - 8, h + 30 if active else h - 8, 30)
    paint(ctx, colour, width=LINE)
    return surface


def input_field(focused, w=480, h=96):
    """A name field: white with a border that shows its edge, deep rose and thicker while typing."""
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 4, 4, w - 8, h - 8, 22)
    paint(ctx, WHITE, stroke=ROSE_DEEP if focused else OUTLINE_SOFT, width=6 if focused else 3.5)
    return surface


def hint_bubble(w=560, h=130):
    """A first-time hint: white with a deep rose border, so it stands apart from the room."""
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 4, 4, w - 8, h - 8, 28)
    paint(ctx, WHITE, stroke=ROSE_DEEP, width=5)
    return surface


def locked_tile(w=200, h=200):
    """A locked album entry in the shape of its slot, the lock at its middle."""
    surface, ctx = draw.canvas(w, h)
    rounded(ctx, 4, 4, w - 8, h - 8, 28)
    paint(ctx, linear(0, 0, 0, h, [(0, lighter(STONE, 0.4)), (1, STONE)]), width=LINE)
    for i in range(-h, w + h, 28):
        line(ctx, [(i, h), (i + h, 0)], WHITE, 8, 0.25)
    rounded(ctx, 4, 4, w - 8, h - 8, 28)
    paint(ctx, None, width=LINE)
    icon_lock(ctx, w / 2, h / 2, min(w, h) * 0.28)
    return surface


def flash(size=32):
    surface, ctx = draw.canvas(size, size, opaque=True)
    rect(ctx, 0, 0, size, size)
    paint(ctx, WHITE, stroke=None)
    return surface


# ---------------------------------------------------------------- progress bar skins

BAR_W, BAR_H = 600, 72


def _bar_shape(ctx, inset=0):
    rounded(ctx, 8 + inset, 8 + inset, BAR_W - 16 - 2 * inset, BAR_H - 16 - 2 * inset, (BAR_H - 16) / 2 - inset)


def bar_background(tint):
    surface, ctx = draw.canvas(BAR_W, BAR_H)
    _bar_shape(ctx)
    paint(ctx, linear(0, 0, 0, BAR_H, [(0, darker(tint, 0.1)), (1, tint)]), stroke=None)
    return surface


def bar_mask():
    """The fill's mask: opaque where the fill shows."""
    surface, ctx = draw.canvas(BAR_W, BAR_H)
    _bar_shape(ctx, 5)
    paint(ctx, WHITE, stroke=None)
    return surface


def bar_outline(segments):
    """The frame drawn over the fill, with a notch at every episode threshold."""
    surface, ctx = draw.canvas(BAR_W, BAR_H)
    _bar_shape(ctx)
    paint(ctx, None, width=LINE + 1)
    inner = BAR_W - 32
    for k in range(1, segments):
        x = 16 + inner * k / segments
        line(ctx, [(x, 12), (x, BAR_H - 12)], OUTLINE, 2.4, 0.55)
        draw.heart(ctx, x, 10, 6)
        paint(ctx, PINK, width=2)
    draw.heart(ctx, BAR_W - 30, BAR_H / 2, 16)
    paint(ctx, ROSE, width=3)
    return surface


def bar_fill():
    surface, ctx = draw.canvas(BAR_W, BAR_H)
    _bar_shape(ctx, 5)
    paint(ctx, linear(0, 0, 0, BAR_H, [(0, lighter(PINK, 0.3)), (0.55, PINK), (1, ROSE)]), stroke=None)
    rounded(ctx, 24, 16, BAR_W - 48, 10, 5)
    paint(ctx, WHITE, stroke=None, alpha=0.5)
    return surface


def turbo_pip(on, size=44):
    surface, ctx = draw.canvas(size, size)
    draw.star(ctx, size / 2, size / 2 + 1, size * 0.46, size * 0.22)
    paint(ctx, BUTTER if on else lighter(STONE, 0.2), width=3, alpha=1.0 if on else 0.8)
    return surface


def full_marker(size=128):
    surface, ctx = draw.canvas(size, size)
    draw.star(ctx, size / 2, size / 2, size * 0.48, size * 0.3, points=10)
    paint(ctx, BUTTER, width=LINE)
    draw.heart(ctx, size / 2, size / 2 + 2, size * 0.2)
    paint(ctx, ROSE, width=3)
    return surface


def sprites():
    """name -> surface, for every UI sprite."""
    out = {
        "btn_primary": button(ROSE_DEEP),
        "btn_secondary": button(FOREST_DEEP),
        "btn_cancel": button(lighter(STONE, 0.1)),
        "btn_small": button(SKY, 200, 88),
        "btn_close": round_button(CORAL, icon_cross, 96),
        "btn_auto": round_button(SAGE, icon_auto),
        "btn_turbo": round_button(HONEY, icon_lightning),
        "btn_photo": round_button(SKY, icon_camera, 128),
        "btn_diary": round_button(PINK, icon_book, 128),
        "btn_album": round_button(LAVENDER, icon_picture, 128),
        "btn_settings": round_button(lighter(BLUE, 0.2), icon_gear, 128),
        "btn_share": round_button(MINT, icon_share, 128),
        "btn_action": round_button(CORAL, lambda c, x, y, r: None, 128),
        "arrow_left": arrow(-1),
        "arrow_right": arrow(1),
        "tab_on": tab(True),
        "tab_off": tab(False),
        "input_field": input_field(False),
        "input_field_focused": input_field(True),
        "panel": panel(640, 960),
        "panel_small": panel(600, 400, header=ROSE),
        "dialog_box": dialog_box(),
        "name_plate": name_plate(),
        "date_card": date_card(),
        "date_card_year": date_field(304, 84),
        "next_marker": next_marker(),
        "hint_bubble": hint_bubble(),
        "locked_tile": locked_tile(180, 320),
        "locked_tile_square": locked_tile(draw.ANIMATION_TILE, draw.ANIMATION_TILE),
        "flash": flash(),
        "bar_fill": bar_fill(),
        "full_marker": full_marker(),
        "turbo_pip_on": turbo_pip(True),
        "turbo_pip_off": turbo_pip(False),
        "segment": flat_button(ROSE_DEEP, 112, 88),
        "btn_wide": flat_button(ROSE_DEEP, 520, 88),
    }
    # Skin s fits a chapter of 1, 5 or 6 episodes (s = 0, 1, 2).
    for skin, (segments, tint) in enumerate(((1, lighter(LAVENDER, 0.4)), (5, lighter(MINT, 0.4)),
                                              (6, CREAM))):
        out["bar_bg_%d" % skin] = bar_background(tint)
        out["bar_mask_%d" % skin] = bar_mask()
        out["bar_outline_%d" % skin] = bar_outline(segments)
    return out


def generate(content):
    for name, surface in sprites().items():
        draw.save(surface, os.path.join(content, "Image/UI", name + ".png"))
