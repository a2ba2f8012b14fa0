"""The rabbit's eight animations: frame poses, frame pictures, Rabbit.json and album thumbnails."""

import math
import os

import draw
import rabbit
import rabbit_graph
from palette import CREAM, MINT, PEACH, SKY, LAVENDER, BUTTER, PINK, lighter
from writers import write_json

FRAME_W, FRAME_H = 256, 320
PIVOT = (118, 296)   # ground point below the body, in frame pixels
SCALE = 0.82


def _wave(i, n, phase=0.0):
    return math.sin(2 * math.pi * (i / n) + phase)


def idle(n=8):
    frames = []
    for i in range(n):
        b = _wave(i, n)
        frames.append(rabbit.pose(body_ry=48 + b * 1.6, body_rx=62 - b * 0.8, head_dy=-b * 1.5,
                                  ear_front=-0.18 + (0.12 if i in (3, 4) else 0.0),
                                  ear_back=-0.42 + (0.06 if i == 4 else 0.0),
                                  eyes="closed" if i == 6 else "open"))
    return frames


def run():
    lifts = [0, 8, 26, 34, 20, 4]
    tilts = [0.06, -0.16, -0.08, 0.02, 0.14, 0.08]
    feet = [0, 20, 26, 10, 0, 0]
    squash = [-5, 3, 4, 2, 0, -4]
    return [rabbit.pose(lift=lifts[i], body_tilt=tilts[i], foot_dx=feet[i], foot_lift=feet[i] * 0.3,
                        body_ry=48 + squash[i], body_rx=62 - squash[i] * 0.8,
                        ear_front=-0.35 - lifts[i] / 60, ear_back=-0.6 - lifts[i] / 60,
                        paw_dx=8 if i in (3, 4) else (-6 if i in (1, 2) else 0),
                        paw_dy=-lifts[i] * 0.2, head_dy=2 if i in (0, 5) else 0)
            for i in range(6)]


def stand(n=8):
    frames = []
    for i in range(n):
        look = _wave(i, n)
        frames.append(rabbit.pose(upright=1.0, head_tilt=-0.08 * look, ear_front=0.02 + 0.08 * look,
                                  ear_back=-0.22 + 0.05 * look,
                                  mouth="open" if i % 4 == 1 else "smile",
                                  eyes="closed" if i == 5 else "open"))
    return frames


def ch1():
    """A happy hop with hearts."""
    lifts = [0, 0, 22, 44, 50, 40, 16, 0]
    squash = [0, -6, 4, 5, 4, 2, 0, -4]
    frames = []
    for i in range(8):
        extras = []
        if 3 <= i <= 6:
            rise = (i - 3) * 10
            extras = [("heart", 70, -120 - rise, 9 + i), ("heart", -20, -110 - rise * 0.8, 7 + i * 0.6)]
        frames.append(rabbit.pose(lift=lifts[i], body_ry=48 + squash[i], body_rx=62 - squash[i],
                                  ear_front=-0.1 - lifts[i] / 120, ear_back=-0.3 - lifts[i] / 120,
                                  eyes="happy" if 2 <= i <= 6 else "open",
                                  mouth="open" if 3 <= i <= 5 else "smile",
                                  foot_lift=lifts[i] * 0.1, extras=extras))
    return frames


def ch2():
    """Grooming: paws to the face, washing, then back down."""
    paws = [0.0, 0.6, 1.0, 1.0, 1.0, 1.0, 0.6, 0.0]
    frames = []
    for i in range(8):
        rub = (_wave(i, 4) * 6) if 2 <= i <= 5 else 0
        frames.append(rabbit.pose(upright=0.35 * min(1.0, paws[i] * 1.5), paws_up=paws[i],
                                  paw_dy=rub, head_tilt=0.1 * paws[i] + rub * 0.01,
                                  ear_front=-0.3 - 0.2 * paws[i], ear_back=-0.5 - 0.2 * paws[i],
                                  eyes="closed" if paws[i] > 0.5 else "open"))
    return frames


def ch3():
    """A binky: a leap with a twist in the air and a kick."""
    lifts = [0, 10, 36, 58, 62, 46, 18, 0]
    twist = [0, -0.1, -0.28, 0.22, 0.3, -0.16, 0.06, 0]
    frames = []
    for i in range(8):
        extras = [("sparkle", -70, -40 - i * 4, 10), ("sparkle", 80, -120, 8)] if 3 <= i <= 5 else []
        frames.append(rabbit.pose(lift=lifts[i], body_tilt=twist[i], head_tilt=-twist[i] * 0.8,
                                  foot_dx=26 if 3 <= i <= 4 else 0, foot_lift=14 if 3 <= i <= 4 else 0,
                                  ear_front=-0.2 + twist[i] * 1.5, ear_back=-0.5 - twist[i],
                                  eyes="happy" if 2 <= i <= 5 else "open", extras=extras))
    return frames


def ch4():
    """Eating a carrot held in front of the mouth; the carrot gets shorter."""
    frames = []
    for i in range(8):
        length = 46 - i * 4.5
        chew = i % 2
        frames.append(rabbit.pose(head_dy=4 + chew * 2, head_tilt=0.12, paw_dx=10,
                                  mouth="munch" if chew else "smile",
                                  ear_front=-0.22 - chew * 0.05, ear_back=-0.46,
                                  extras=[("carrot", 86 + length, -12 + chew * 2, length, 1.5)]))
    return frames


def sick(n=6):
    frames = []
    for i in range(n):
        b = _wave(i, n)
        frames.append(rabbit.pose(body_ry=38 + b * 1.2, body_rx=68, head_dy=18 + b, head_dx=4,
                                  head_tilt=0.18, ear_droop=1.0, ear_front=-0.5, ear_back=-0.7,
                                  eyes="sleepy", mouth="none", pale=1.0, paw_dx=6,
                                  extras=[("towel",), ("zzz", 90 + i * 2, -100 - i * 4, 22)]))
    return frames


# name -> (poses, fps, loop, thumbnail frame, thumbnail tint)
CLIPS = {
    "Idle": (idle, 6, True, 0, MINT),
    "Run": (run, 12, True, 3, SKY),
    "stand": (stand, 6, True, 0, BUTTER),
    # The actions run 1.6 s, long enough to be seen (and photographed).
    "ch1": (ch1, 5, False, 4, PINK),
    "ch2": (ch2, 5, False, 3, LAVENDER),
    "ch3": (ch3, 5, False, 4, PEACH),
    "ch4": (ch4, 5, False, 3, CREAM),
    "sick": (sick, 4, True, 0, (0.82, 0.88, 0.94)),
}


def render_frame(p):
    surface, ctx = draw.canvas(FRAME_W, FRAME_H)
    rabbit.draw_rabbit(ctx, p, PIVOT[0], PIVOT[1], SCALE)
    return surface


def render_thumbnail(p, tint, size=draw.ANIMATION_TILE):
    surface, ctx = draw.canvas(size, size)
    draw.rounded(ctx, 4, 4, size - 8, size - 8, 28)
    draw.paint(ctx, draw.linear(0, 0, 0, size, [(0, lighter(tint, 0.55)), (1, tint)]), width=4)
    ctx.save()
    draw.rounded(ctx, 6, 6, size - 12, size - 12, 26)
    ctx.clip()
    rabbit.draw_rabbit(ctx, p, size * 0.46, size * 0.9, 0.62 * size / 200)
    ctx.restore()
    return surface


def generate(content):
    clips = {}
    for name, (make, fps, loop, thumb, tint) in CLIPS.items():
        poses = make()
        frames = []
        for i, p in enumerate(poses):
            resource = "Image/Pet/%s_%02d" % (name, i)
            draw.save(render_frame(p), os.path.join(content, resource + ".png"))
            frames.append(resource)
        clips[name] = {"fps": fps, "loop": loop, "frames": frames}
        draw.save(render_thumbnail(poses[thumb], tint), os.path.join(content, "Image/Anim", name + ".png"))
    write_json(os.path.join(content, "Animation/Rabbit.json"),
               {"canvas": [FRAME_W, FRAME_H], "pivot": list(PIVOT), "facing": "+x", "clips": clips,
                **rabbit_graph.graph()})
