"""Reads the sources under content/sound into a list of sounds. Needs none of the sound tools."""

import dataclasses
import hashlib
import json
import pathlib
import statistics

import yaml

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = ROOT / "content" / "sound"
LANGUAGES = ("English", "Russian")
# Raise a number when the generator changes how that kind sounds: all its files are then made again. Each language
# has a voice of its own, so it has a number of its own.
REVISIONS = {"English voice": 4, "Russian voice": 3, "song": 2, "effect": 1}
LONGEST = {"voice": 4.5, "song": 45.0, "effect": 3.0}
SHORTEST = {"voice": 0.3, "song": 20.0, "effect": 0.05}
DIGEST_TAG = "SOURCE"
# Words a minute. Small children follow speech at about 100 to 140.
CALM_PACE = 140
FASTEST_PACE = 180
# A shorter line is mostly its onset and its fall, so its pace says little.
PACED_WORDS = 4
# Pace is timed on what is spoken: sox's effects that trim the quiet at either end.
SPOKEN_PART = ("silence", "1", "0", "1%", "reverse") * 2


class SoundError(Exception):
    pass


@dataclasses.dataclass
class Sound:
    name: str
    kind: str
    source: pathlib.Path
    ogg: pathlib.Path
    recipe: dict  # All that decides how it sounds, and nothing else.
    limits: dict

    @property
    def label(self):
        language = f" in {self.recipe['language']}" if self.kind == "voice" else ""
        return f'{self.source.relative_to(ROOT)}: "{self.name}"{language}'

    @property
    def loops(self):
        return self.kind == "song" or "loop" in self.recipe

    @property
    def shortest(self):
        return self.limits.get("shortest", SHORTEST[self.kind])

    @property
    def longest(self):
        return self.limits.get("longest", max(LONGEST[self.kind], self.recipe.get("loop", 0) + 0.01))

    @property
    def revision(self):
        return REVISIONS[f"{self.recipe['language']} voice" if self.kind == "voice" else self.kind]

    @property
    def digest(self):
        return hashlib.sha1(json.dumps([self.revision, self.recipe], sort_keys=True).encode()).hexdigest()

    def is_current(self):
        """Each file carries the digest of its recipe as a comment, so there is no shared index to merge."""
        return self.ogg.exists() and f"{DIGEST_TAG}={self.digest}".encode() in self.ogg.read_bytes()[:1024]


class _StrictLoader(yaml.SafeLoader):
    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if key.value in seen:
                raise SoundError(f'{key.start_mark.name}:{key.start_mark.line + 1}: "{key.value}" is given twice')
            seen.add(key.value)
        return super().construct_mapping(node, deep)


def check_fields(where, entry, required, optional):
    for field in required:
        if not isinstance(entry, dict) or not entry.get(field):
            raise SoundError(f'{where} lacks "{field}"')
    for field in entry:
        if field not in required and field not in optional:
            raise SoundError(f'{where} has the unknown field "{field}"')


def _entries(path, required, optional):
    with path.open(encoding="utf-8") as file:
        try:
            entries = yaml.load(file, _StrictLoader) or {}
        except yaml.YAMLError as error:
            raise SoundError(str(error)) from error
    for name, entry in entries.items():
        check_fields(f'{path.relative_to(ROOT)}: "{name}"', entry, required, (*optional, "shortest", "longest"))
        yield name, entry


def word_count(text):
    return sum(any(letter.isalpha() for letter in word) for word in text.split())


def pace(sound, seconds):
    """Words a minute, or None for a line too short to tell."""
    words = word_count(sound.recipe["text"]) if sound.kind == "voice" else 0
    return words * 60 / seconds if words >= PACED_WORDS else None


def median_paces(paces):
    """Of (language, words a minute) pairs, the median of each language."""
    languages = sorted({language for language, _ in paces})
    return {language: statistics.median(p for spoken, p in paces if spoken == language) for language in languages}


def _pick(entry, *fields):
    return {field: entry[field] for field in fields if field in entry}


def _resource(path):
    return FOLDER / "resources" / f"{path}.ogg"


def _voices():
    script = FOLDER / "voice.yaml"
    for name, line in _entries(script, ("when", *LANGUAGES), ("speaker", "file")):
        for language in LANGUAGES:
            path = line.get("file", "Sounds/MultiLanguage/{language}/{name}").format(language=language, name=name)
            recipe = {"language": language, "text": line[language], "speaker": line.get("speaker", "fox")}
            # The voice hurries only as far as its bound needs.
            recipe["longest"] = line.get("longest", LONGEST["voice"])
            yield Sound(name, "voice", script, _resource(path), recipe, _pick(line, "shortest", "longest"))


def _songs():
    for path in sorted(FOLDER.glob("music/*.abc")):
        recipe = {"abc": path.read_text(encoding="utf-8")}
        yield Sound(path.stem, "song", path, _resource(f"Sounds/NonLanguage/{path.stem}"), recipe, {})


def _effects():
    for path in sorted(FOLDER.glob("effects/*.yaml")):
        for name, effect in _entries(path, ("is", "layers"), ("loop", "level")):
            recipe = _pick(effect, "layers", "loop", "level")
            limits = _pick(effect, "shortest", "longest")
            yield Sound(name, "effect", path, _resource(f"Sounds/NonLanguage/{name}"), recipe, limits)


def read_sounds():
    sounds = [*_voices(), *_songs(), *_effects()]
    owners = {}
    for sound in sounds:
        # The game looks sounds up without regard to case.
        owner = owners.setdefault(sound.name.lower(), sound)
        if (owner.source, owner.name) != (sound.source, sound.name):
            raise SoundError(f"{sound.label} has the name of {owner.label}")
    return sounds


def stray_files(sounds):
    return sorted(set(FOLDER.glob("resources/**/*.ogg")) - {sound.ogg for sound in sounds})
