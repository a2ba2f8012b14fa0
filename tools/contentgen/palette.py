"""The pack's one palette: soft pastels with a warm cocoa outline."""

OUTLINE = (0.42, 0.31, 0.27)
OUTLINE_SOFT = (0.58, 0.45, 0.40)
INK = (0.33, 0.24, 0.21)

CREAM = (1.00, 0.97, 0.91)
PAPER = (1.00, 0.99, 0.96)
WHITE = (1.00, 1.00, 1.00)
PEACH = (1.00, 0.84, 0.76)
PINK = (0.97, 0.72, 0.77)
ROSE = (0.91, 0.56, 0.65)
ROSE_DEEP = (0.70, 0.27, 0.38)  # carries white text at 4.5:1 and more
CORAL = (0.96, 0.60, 0.52)
BUTTER = (1.00, 0.92, 0.66)
HONEY = (0.96, 0.77, 0.42)
MINT = (0.75, 0.90, 0.82)
SAGE = (0.55, 0.78, 0.65)
LEAF = (0.45, 0.70, 0.52)
FOREST = (0.32, 0.55, 0.43)
FOREST_DEEP = (0.22, 0.45, 0.33)  # carries white text at 4.5:1 and more
SKY = (0.75, 0.89, 0.96)
BLUE = (0.56, 0.77, 0.91)
DUSK = (0.42, 0.47, 0.70)
NIGHT = (0.20, 0.23, 0.42)
MIDNIGHT = (0.12, 0.14, 0.29)
LAVENDER = (0.84, 0.78, 0.94)
LILAC = (0.70, 0.62, 0.86)
WOOD = (0.85, 0.66, 0.47)
WOOD_DARK = (0.66, 0.47, 0.34)
CARAMEL = (0.91, 0.76, 0.62)
STONE = (0.84, 0.82, 0.80)
GREY = (0.70, 0.68, 0.70)

# The rabbit
FUR = (1.00, 0.99, 0.97)
FUR_SHADE = (0.93, 0.89, 0.86)
EAR_INNER = (0.97, 0.71, 0.77)
NOSE = (0.94, 0.55, 0.64)
EYE = (0.24, 0.17, 0.16)
BLUSH = (0.98, 0.62, 0.68)


def mix(a, b, t):
    """Linear blend of two colours."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.3):
    return mix(c, WHITE, t)


def darker(c, t=0.2):
    return mix(c, (0.0, 0.0, 0.0), t)
