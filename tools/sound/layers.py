"""The three things an effect is layered from: soundfont notes, shaped noise and gliding tones."""

import re
import struct

import numpy as np

import samples
from catalog import SoundError

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "guitar": 24,
    "bass": 32, "pizzicato": 45, "harp": 46, "trumpet": 56, "horn": 60, "flute": 73, "bottle": 76, "ocarina": 79,
    "kalimba": 108, "bell": 112, "steel drum": 114, "woodblock": 115, "tom": 117,
}
FORMANTS = {"a": (1000, 1600, 3300), "e": (650, 2400, 3400), "i": (420, 2900, 3700), "o": (600, 1050, 3200),
            "u": (420, 850, 3000), "m": (300, 350, 1200)}
SHAPES = {
    "hit": lambda x: np.exp(-5 * x) * (1 - x),
    "puff": lambda x: np.sin(np.pi * np.sqrt(x)) ** 2,
    "swell": lambda x: np.sin(np.pi * x),
    "hold": lambda x: np.minimum(1, 8 * np.minimum(x, 1 - x)),
}


def _lookup(table, word):
    if word not in table:
        raise SoundError(f'"{word}" is not one of: {", ".join(table)}')
    return table[word]


def _key(note):
    parts = re.fullmatch(r"([A-G])(#?)(\d)", note)
    if not parts:
        raise SoundError(f'"{note}" is not a note like C5 or F#4')
    return "C D EF G A B".index(parts[1]) + len(parts[2]) + 12 * (int(parts[3]) + 1)


def _midi(events):
    """One track at a tick a millisecond."""
    track, now = b"", 0
    for time, message in sorted(events):
        wait, now = round(time * 1000) - now, round(time * 1000)
        track += bytes([0x80 | wait >> 7, wait & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _curve(points, length):
    """Frequencies that pass through the points at even steps."""
    points = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, length), np.arange(len(points)), points))


def _band(frequency, centre, octaves):
    return np.exp(-2 * (np.log2(np.maximum(frequency, 1) / centre) / octaves) ** 2)


def _shaped(wave, layer):
    wave = wave / np.abs(wave).max() * _lookup(SHAPES, layer.get("shape", "hit"))(np.linspace(0, 1, len(wave)))
    if "flutter" in layer:
        wave *= 0.7 + 0.3 * np.sin(2 * np.pi * layer["flutter"] * np.arange(len(wave)) / samples.RATE)
    return samples.fade(wave, 0.002, 0.002)


def notes(layer, pitch, _random):
    step, ring, start = layer.get("step", 0.08), layer["for"], 0.05
    events = [(0, (0xC0, _lookup(INSTRUMENTS, layer.get("with"))))]
    chords = layer["notes"].split()
    for index, chord in enumerate(chords):
        for note in chord.split("+") if chord != "-" else ():
            key, time = _key(note) + round(12 * np.log2(pitch)), start + index * step
            events += [(time, (0x90, key, 88)), (time + ring, (0x80, key, 0))]
    length = (len(chords) - 1) * step + 1.5 * ring
    events.append((start + length + 0.2, (0xB0, 123, 0)))
    wave = samples.play_midi(_midi(events))[samples.count(start):samples.count(start + length)]
    if not np.any(wave):
        raise SoundError(f'the {layer["with"]} cannot play {layer["notes"]}')
    return samples.fade(wave / np.abs(wave).max(), 0.001, 0.7 * ring)


def noise(layer, pitch, random):
    """White noise through a band that moves, frame by frame."""
    length, size, hop = samples.count(layer["for"]), 512, 128
    white, wave = random.standard_normal(length + 2 * size), np.zeros(length + 2 * size)
    window, frequency = np.hanning(size), np.fft.rfftfreq(size, 1 / samples.RATE)
    starts = range(0, length + size, hop)
    for start, centre in zip(starts, _curve(layer["noise"], len(starts)) * pitch):
        spectrum = np.fft.rfft(white[start:start + size] * window) * _band(frequency, centre, layer.get("width", 1.5))
        wave[start:start + size] += np.fft.irfft(spectrum) * window / np.sqrt(centre)
    return _shaped(wave[size:size + length], layer)


def _overtone(number, frequency, layer, vowel):
    if not vowel:
        return layer.get("bright", 0.25) ** (number - 1)
    resonance = sum(weight * _band(frequency, formant, 0.6) for weight, formant in zip((1, 0.6, 0.2), vowel))
    return (0.2 / number + resonance) / number


def tone(layer, pitch, random):
    frequency = _curve(layer["tone"], samples.count(layer["for"])) * pitch
    if "vibrato" in layer:
        frequency *= 1 + 0.035 * np.sin(2 * np.pi * layer["vibrato"] * np.arange(len(frequency)) / samples.RATE)
    vowel = _lookup(FORMANTS, random.choice(list(layer["vowel"]))) if "vowel" in layer else None
    phase = 2 * np.pi * np.cumsum(frequency) / samples.RATE
    overtones = range(1, min(24, max(1, int(9000 / frequency.max()))) + 1)
    return _shaped(sum(np.sin(n * phase) * _overtone(n, n * frequency, layer, vowel) for n in overtones), layer)


# For each kind of layer: what makes it, and the fields that only it takes.
KINDS = {
    "notes": (notes, ("with", "step")),
    "noise": (noise, ("width", "shape", "flutter")),
    "tone": (tone, ("bright", "vowel", "vibrato", "shape", "flutter")),
}
