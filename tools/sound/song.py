"""Plays an ABC tune as a loop without a seam."""

import fractions
import pathlib
import re
import tempfile

import numpy as np

import samples
from catalog import SoundError

# The game plays songs at volume 0.15, which is 16 dB less and puts them under the effects.
LEVEL = -15
SEAM = 0.02


def duration(header, body):
    metre = re.search(r"^M:(\d+/\d+)$", header, re.M)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)$", header, re.M)
    if not metre or not tempo:
        raise SoundError("needs a metre like M:3/4 and a tempo like Q:1/4=120")
    beats = body.count("|") * fractions.Fraction(metre[1]) / fractions.Fraction(tempo[1])
    return float(beats * 60 / int(tempo[2]))


def to_midi(abc):
    with tempfile.TemporaryDirectory() as folder:
        tune, score = pathlib.Path(folder, "tune.abc"), pathlib.Path(folder, "tune.mid")
        tune.write_text(abc, encoding="utf-8")
        report = samples.run(["abc2midi", tune, "-o", score]).decode()
        # A bar of the wrong length is only a warning to abc2midi, but it would break the loop.
        if complaint := re.search(r"^(Error|Warning).*", report, re.M):
            raise SoundError(complaint[0])
        return score.read_bytes()


def render(recipe):
    key = re.search(r"^K:.*\n", recipe["abc"], re.M)
    if not key:
        raise SoundError("needs a key like K:G")
    header, body = recipe["abc"][:key.end()], recipe["abc"][key.end():]
    length, seam = samples.count(duration(header, body)), samples.count(SEAM)
    # The second pass begins with the echo of the first one's end, and is blended in from the start of the third.
    passes = samples.play_midi(to_midi(header + body * 3))
    loop = passes[length:2 * length].copy()
    blend = np.linspace(0, 1, seam)
    loop[:seam] = loop[:seam] * blend + passes[2 * length:2 * length + seam] * (1 - blend)
    return samples.level(samples.round_peaks(loop), LEVEL)
