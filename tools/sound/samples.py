"""What voices, songs and effects share: running the tools, trimming, levelling and encoding mono samples."""

import pathlib
import subprocess
import tempfile

import numpy as np

from catalog import DIGEST_TAG, SPOKEN_PART, SoundError

RATE = 32000
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW = ["-t", "f32", "-c", "1", "-r", str(RATE)]
# Encoding overshoots a little, so the peaks stay well under full scale.
CEILING = 0.75


def run(command, data=b""):
    try:
        result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise SoundError(f"{command[0]} is missing: run tools/install_packages sound") from error
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def count(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def read(path, *sox_effects):
    return np.frombuffer(run(["sox", "-R", "-v", "0.5", path, *RAW, "-", *sox_effects]), np.float32).astype(float)


def spoken_seconds(samples):
    """The length without the quiet at either end, as the sounds check times it."""
    return len(run(["sox", *RAW, "-", *RAW, "-", *SPOKEN_PART], samples.astype(np.float32).tobytes())) / 4 / RATE


def play_midi(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, wave = pathlib.Path(folder, "score.mid"), pathlib.Path(folder, "score.wav")
        score.write_bytes(midi)
        run(["fluidsynth", "-niq", "-C0", "-g0.4", "-Ofloat", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
             "-F", wave, SOUNDFONT, score])
        return read(wave)


def fade(samples, rise, fall):
    position = np.arange(len(samples))
    return samples * np.minimum(1, np.minimum(position / count(rise), position[::-1] / count(fall)))


def trim(samples, floor):
    """Cuts off both ends, as far as they stay `floor` decibels under the peak."""
    if len(samples) == 0 or np.abs(samples).max() < 1e-4:
        raise SoundError("came out silent")
    heard = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(floor))
    return fade(samples[max(0, heard[0] - count(0.01)):heard[-1] + count(0.03)], 0.002, 0.025)


def loudness(samples):
    """The RMS of the 50 ms windows that carry the sound, so that pauses and tails do not count."""
    window = count(0.05)
    power = np.mean(np.pad(samples, (0, -len(samples) % window)).reshape(-1, window) ** 2, axis=1)
    return np.sqrt(power[power >= power.max() / 30].mean())


def round_peaks(samples):
    """Softens the few highest peaks, which would otherwise hold the whole sound under its level."""
    return np.tanh(samples / (6 * loudness(samples)))


def level(samples, decibels):
    if not np.any(samples):
        raise SoundError("came out silent")
    return samples * min(gain(decibels) / loudness(samples), CEILING / np.abs(samples).max())


def encode(samples, digest):
    """A fixed serial number and no dither: the same samples always give the same bytes."""
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    return run(["oggenc", "-Q", "-r", "-C1", f"-R{RATE}", "-q2", "--serial=1", "-c", f"{DIGEST_TAG}={digest}", "-"], pcm)
