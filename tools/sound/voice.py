"""Speaks one line of the script."""

import pathlib
import re
import tempfile

import numpy as np

import samples
from catalog import SoundError

LEVEL = -17
LONGEST_PAUSE = 0.22
VOICES = {"English": "voice_cmu_us_slt_arctic_hts", "Russian": "voice_msu_ru_nsh_clunits"}
# The English voice reads too fast for a small child; the Russian one keeps the games waiting.
TEMPO = {"English": 0.9, "Russian": 1.05}
# In cents. The English voice is a woman's and the Russian a man's.
PITCH = {
    "fox": {"English": 200, "Russian": 400},
    "mom": {"English": 0, "Russian": 750},
    "dad": {"English": -550, "Russian": 0},
    "big dad": {"English": -750, "Russian": -200},
}
SPEAKABLE = {"English": r"[A-Za-z ,.!?'-]", "Russian": r"[А-Яа-яЁё ,.!?+-]"}


def shorten_pauses(speech):
    window = samples.count(0.01)
    frames = np.pad(speech, (0, -len(speech) % window)).reshape(-1, window)
    peaks = np.abs(frames).max(axis=1)
    reach = round(LONGEST_PAUSE / 0.01)
    near_speech = np.convolve(peaks > peaks.max() * samples.gain(-34), np.ones(reach), "same") > 0
    return frames[near_speech].ravel()


def render(recipe):
    language, text, speaker = recipe["language"], recipe["text"], recipe["speaker"]
    if unspeakable := re.sub(SPEAKABLE[language], "", text):
        raise SoundError(f'the voice cannot read "{unspeakable}"')
    if speaker not in PITCH:
        raise SoundError(f'the speaker must be one of: {", ".join(PITCH)}')
    with tempfile.TemporaryDirectory() as folder:
        wave = pathlib.Path(folder, "line.wav")
        samples.run(["text2wave", "-eval", f"({VOICES[language]})", "-o", wave], text.encode())
        speech = samples.read(wave, "highpass", 80, "pitch", PITCH[speaker][language], "tempo", "-s", TEMPO[language])
    speech = samples.trim(shorten_pauses(samples.trim(speech, -40)), -40)
    return samples.level(samples.round_peaks(speech), LEVEL)
