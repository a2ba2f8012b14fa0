"""The story picture list, in album order: a picture's position is its index, which a stored game
keeps under its unlock key. The pictures of later packs are appended, so every index keeps
naming the picture it named before."""

import moments
import scenes

PICTURES = scenes.SCENES + moments.MOMENTS
assert len(PICTURES) == 48, "the album holds eight pages of six"
