"""Speaks one line of the script."""

import pathlib
import re
import tempfile

import numpy as np

import samples
from catalog import FASTEST_PACE, PACED_WORDS, SoundError, word_count

LEVEL = -17
LONGEST_PAUSE = 0.22
VOICES = {"English": "voice_cmu_us_slt_arctic_hts", "Russian": "voice_msu_ru_nsh_clunits"}
# Against the voice's own. The English voice is made from a model, which can itself speak slower; the Russian one joins
# recorded sounds, so sox stretches it. The English reads too fast for a small child, the Russian keeps the games waiting.
SPEED = {"English": 0.47, "Russian": 1.05}
# Words a minute. A line that comes out faster over its whole length is spoken again, slower. One that outlasts its
# bound hurries, but its spoken part never past the most that the sounds check allows, less a little, since a change of
# speed does not stretch the quiet ends exactly as much.
HIGHEST_PACE = 160
HURRIED_PACE = FASTEST_PACE - 4
# The bound less what the last try may still be off.
BOUND_MARGIN = 0.04
TRIES = 4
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


def speak(recipe, speed):
    language, speaker = recipe["language"], recipe["speaker"]
    voice, stretch = f"({VOICES[language]})", []
    if language == "English":
        voice = f'(begin {voice} (set! hts_engine_params (append hts_engine_params (list (list "-r" {speed:.4f})))))'
    else:
        stretch = ["tempo", "-s", f"{speed:.4f}"]
    with tempfile.TemporaryDirectory() as folder:
        wave = pathlib.Path(folder, "line.wav")
        samples.run(["text2wave", "-eval", voice, "-o", wave], recipe["text"].encode())
        speech = samples.read(wave, "highpass", 80, "pitch", PITCH[speaker][language], *stretch)
    return samples.trim(shorten_pauses(samples.trim(speech, -40)), -40)


def wanted_seconds(recipe, seconds, spoken):
    """The length that the line should have, close enough to this one to keep it."""
    words = word_count(recipe["text"])
    wanted = max(seconds, words * 60 / HIGHEST_PACE) if words >= PACED_WORDS else seconds
    if wanted > recipe["longest"] - BOUND_MARGIN:
        # The check times the spoken part, which a change of speed stretches about as much as the whole.
        wanted = max(recipe["longest"] - BOUND_MARGIN, words * 60 / HURRIED_PACE * seconds / spoken)
    return seconds if abs(wanted - seconds) < 0.01 * seconds else wanted


def render(recipe):
    language, text, speaker = recipe["language"], recipe["text"], recipe["speaker"]
    if unspeakable := re.sub(SPEAKABLE[language], "", text):
        raise SoundError(f'the voice cannot read "{unspeakable}"')
    if speaker not in PITCH:
        raise SoundError(f'the speaker must be one of: {", ".join(PITCH)}')
    speed = SPEED[language]
    for _ in range(TRIES):
        line = samples.level(samples.round_peaks(speak(recipe, speed)), LEVEL)
        seconds = len(line) / samples.RATE
        wanted = wanted_seconds(recipe, seconds, samples.spoken_seconds(line))
        if wanted == seconds:
            break
        speed *= seconds / wanted
    return line
