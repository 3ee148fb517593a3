"""Mixes the layers of an effect."""

import json
import zlib

import numpy as np

import samples
from catalog import SoundError, check_fields
from layers import KINDS

LEVEL = -23
PLACING = ("at", "gain", "times", "every", "scatter", "vary", "climb")


def strokes(layer):
    """Each repetition of a layer, with the sample at which it starts."""
    kind = next((kind for kind in KINDS if kind in layer), None)
    if not kind:
        raise SoundError(f'a layer needs one of: {", ".join(KINDS)}')
    make, fields = KINDS[kind]
    check_fields(f"a {kind} layer", layer, (kind, "for"), (*fields, *PLACING))
    # Seeded by the layer itself, so that editing one layer leaves the others as they were.
    random = np.random.RandomState(zlib.crc32(json.dumps(layer, sort_keys=True).encode()))
    vary = layer.get("vary", 0)
    for index in range(layer.get("times", 1)):
        start = layer.get("at", 0) + index * layer.get("every", 0) + random.uniform(0, layer.get("scatter", 0))
        semitones = index * layer.get("climb", 0) + random.uniform(-vary, vary)
        decibels = layer.get("gain", 0) - random.uniform(0, vary)
        yield samples.count(start), make(layer, 2 ** (semitones / 12), random) * samples.gain(decibels)


def render(recipe):
    placed = [stroke for layer in recipe["layers"] for stroke in strokes(layer)]
    mix = np.zeros(max(start + len(wave) for start, wave in placed))
    for start, wave in placed:
        mix[start:start + len(wave)] += wave
    if "loop" in recipe:
        # What rings past the end is laid over the start, so the loop has no seam.
        length = samples.count(recipe["loop"])
        mix = np.pad(mix, (0, -len(mix) % length)).reshape(-1, length).sum(axis=0)
    else:
        mix = samples.trim(mix, -48)
    return samples.level(mix, recipe.get("level", LEVEL))
