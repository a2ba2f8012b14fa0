"""Cairo helpers shared by every picture: shapes, outlines, gradients, text, PNG output."""

import math
import os

import cairo

from palette import OUTLINE, WHITE, INK

LINE = 3.0  # outline width at design size
# The album's animation tiles are drawn at their pictures' own size, 16 apart in 200-wide columns.
ANIMATION_TILE = 184


def canvas(width, height, opaque=False):
    fmt = cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32
    surface = cairo.ImageSurface(fmt, width, height)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def save(surface, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surface.write_to_png(path)


def rgba(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)


def paint(ctx, fill=None, stroke=OUTLINE, width=LINE, alpha=1.0):
    """Fills and outlines the current path."""
    if fill is not None:
        if isinstance(fill, cairo.Pattern):
            ctx.set_source(fill)
        else:
            rgba(ctx, fill, alpha)
        if stroke is not None:
            ctx.fill_preserve()
        else:
            ctx.fill()
    if stroke is not None:
        rgba(ctx, stroke, alpha)
        ctx.set_line_width(width)
        ctx.stroke()


def linear(x0, y0, x1, y1, stops):
    """A gradient from stops [(offset, colour[, alpha]), ...]."""
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        pattern.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)
    return pattern


def radial(cx, cy, r, stops, r0=0.0):
    pattern = cairo.RadialGradient(cx, cy, r0, cx, cy, r)
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        pattern.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)
    return pattern


def rect(ctx, x, y, w, h):
    ctx.new_path()
    ctx.rectangle(x, y, w, h)


def rounded(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry, angle=0.0):
    ctx.new_path()
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ellipse(ctx, cx, cy, r, r)


def smooth(ctx, points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    ctx.new_path()
    n = len(points)
    if n < 2:
        return
    ctx.move_to(*points[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        ctx.close_path()


def polygon(ctx, points):
    ctx.new_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def line(ctx, points, colour=OUTLINE, width=LINE, alpha=1.0):
    ctx.new_path()
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    rgba(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def curve(ctx, p0, c1, c2, p1, colour=OUTLINE, width=LINE, alpha=1.0):
    ctx.new_path()
    ctx.move_to(*p0)
    ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p1[0], p1[1])
    rgba(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.stroke()


def star(ctx, cx, cy, r_out, r_in, points=5, angle=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = angle + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


def heart(ctx, cx, cy, size):
    s = size
    ctx.new_path()
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def sparkle(ctx, cx, cy, r, colour=WHITE, alpha=1.0):
    """A four-pointed twinkle."""
    ctx.new_path()
    ctx.move_to(cx, cy - r)
    ctx.curve_to(cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy)
    ctx.curve_to(cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r)
    ctx.curve_to(cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy)
    ctx.curve_to(cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r)
    ctx.close_path()
    rgba(ctx, colour, alpha)
    ctx.fill()


def soft_shadow(ctx, cx, cy, rx, ry, alpha=0.22):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.set_source(radial(0, 0, 1, [(0, INK, alpha), (0.6, INK, alpha * 0.7), (1, INK, 0)]))
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


FONT = "Noto Sans CJK TC"


def text(ctx, s, x, y, size, colour=INK, bold=True, align="center", alpha=1.0, outline=None,
         outline_width=6.0):
    """Draws one line of text; (x, y) is the anchor on the baseline's vertical middle."""
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    if align == "center":
        tx = x - ext.x_advance / 2
    elif align == "right":
        tx = x - ext.x_advance
    else:
        tx = x
    ty = y + size * 0.36
    ctx.new_path()
    ctx.move_to(tx, ty)
    ctx.text_path(s)
    if outline is not None:
        rgba(ctx, outline, alpha)
        ctx.set_line_width(outline_width)
        ctx.stroke_preserve()
    rgba(ctx, colour, alpha)
    ctx.fill()
