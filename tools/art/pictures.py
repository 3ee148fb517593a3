"""Reads an SVG file as one picture or as a sheet of them."""

import copy
import dataclasses
import re
import xml.etree.ElementTree as xml

from outlines import SVG, reweigh

DEFAULT_DENSITY = 110
LARGEST_SIDE = 4096
# A picture is drawn a second time for small windows, at a share of its size but no coarser than a 1280x720 screen,
# unless that would save next to nothing. engine/draw/texture_cache.cpp chooses between the two.
SMALL_SHARE = 0.75
LEAST_SMALL_DENSITY = 72
MOST_SMALL_SHARE = 0.9
LEAST_PIXELS_TO_SHRINK = 100 * 100

xml.register_namespace("", SVG)
xml.register_namespace("xlink", "http://www.w3.org/1999/xlink")


class ArtError(Exception):
    """A fault in a source file; the text starts with its file and line."""


@dataclasses.dataclass
class Picture:
    origin: str
    symbol: str | None
    box: list[float]
    pixels: list[int]
    border: float
    svg: bytes
    small_svg: bytes | None


# How many numbers each command of path data takes at a time.
PATH_ARGUMENTS = {"m": 2, "l": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "t": 2, "a": 7, "z": 0}
PATH_NUMBER = re.compile(r"[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?")
PATH_SPACE = re.compile(r"[\s,]*")
PATH_FLAG = re.compile(r"[01]")
# A paint, as an attribute or in a style sheet, and what the art writes as one. The converter draws one that it cannot
# read in black.
PAINTED = re.compile(
    r"\b(?:fill|stroke|stop-color|flood-color|lighting-color|color)(?:\s*=\s*([\"'])(.*?)\1|\s*:\s*([^;}\"']*))"
)
PAINTS = "#rrggbb, #rgb, none, currentColor or url(#id)"
PAINT = re.compile(r"#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|none|currentColor|url\(#[^)]+\)")


def read_numbers(data, position, command):
    """The position after one group of the command's numbers, or None if none follows."""
    for index in range(PATH_ARGUMENTS[command]):
        position = PATH_SPACE.match(data, position).end()
        # An arc's two flags may stand without a space between them.
        found = (PATH_FLAG if command == "a" and index in (3, 4) else PATH_NUMBER).match(data, position)
        if not found:
            return None
        position = found.end()
    return position


def path_fault(data):
    """The path data from where it stops being path data, or None. The converter draws up to there without a word."""
    start = position = PATH_SPACE.match(data).end()
    while position < len(data):
        command = data[position].lower()
        if command not in PATH_ARGUMENTS or (position == start and command != "m"):
            return data[position:]
        position += 1
        # A command repeats for as many groups of numbers as follow it.
        after = position if command == "z" else read_numbers(data, position, command)
        if after is None:
            return data[position - 1 :]
        while after is not None and command != "z":
            position, after = after, read_numbers(data, after, command)
        position = PATH_SPACE.match(data, position).end()
    return None


def place(source, text, position):
    return f"{source}:{text.count(chr(10), 0, max(position, 0)) + 1}"


def refuse_what_vanishes(source, text):
    """The converter drops these without a word, or draws them with whatever font the machine has."""
    if found := re.search(r"<(text|feDropShadow)\b", text):
        raise ArtError(f"{place(source, text, found.start())}: <{found[1]}> cannot be used; draw it with shapes")
    for found in re.finditer(r"<path\b[^>]*?\sd=([\"'])(.*?)\1", text, re.DOTALL):
        if (rest := path_fault(found[2])) is not None:
            raise ArtError(f"{place(source, text, found.start())}: the path data is broken at \"{rest[:20]}\"")
    for found in PAINTED.finditer(text):
        paint = (found[2] if found[1] else found[3]).strip()
        if not PAINT.fullmatch(paint):
            raise ArtError(f"{place(source, text, found.start())}: \"{paint}\" is not a paint: {PAINTS}")
    ids = set(re.findall(r'\bid="([^"]+)"', text))
    for found in re.finditer(r'(?:href="|url\()#([^")]+)', text):
        if found[1] not in ids:
            raise ArtError(f"{place(source, text, found.start())}: nothing has the id {found[1]}")


def make_picture(origin, root, shared, element):
    settings = {**root.attrib, **element.attrib}
    try:
        left, top, width, height = map(float, element.get("viewBox", "").replace(",", " ").split())
        density = float(settings.get("data-density", DEFAULT_DENSITY))
        border = float(settings.get("data-border", 0))
        outline = float(settings["data-outline"]) if "data-outline" in settings else None
    except ValueError as error:
        raise ArtError(f"{origin}: viewBox needs four numbers, and data-density, -border and -outline one each") from error
    pixels = [round(side * density / 100) for side in (width, height)]
    if min(pixels) < 1 or max(pixels) > LARGEST_SIDE:
        raise ArtError(f"{origin}: {pixels[0]}x{pixels[1]} pixels; a side must be from 1 to {LARGEST_SIDE}")

    def sized(across, down):
        size = {"width": str(across), "height": str(down), "preserveAspectRatio": "none"}
        document = xml.Element(root.tag, settings | size)
        document.extend([*shared, *element])
        if outline is not None:
            document = copy.deepcopy(document)
            reweigh(document, outline)
        return xml.tostring(document)

    share = max(SMALL_SHARE, LEAST_SMALL_DENSITY / density)
    shrinks = share <= MOST_SMALL_SHARE and pixels[0] * pixels[1] >= LEAST_PIXELS_TO_SHRINK
    small = sized(*(round(side * share) for side in pixels)) if shrinks else None
    symbol = None if element is root else element.get("id")
    return Picture(origin, symbol, [left, top, width, height], pixels, border, sized(*pixels), small)


def read_pictures(source):
    text = source.read_text()
    try:
        root = xml.fromstring(text)
    except xml.ParseError as error:
        raise ArtError(f"{source}:{error.position[0]}: {error}") from error
    refuse_what_vanishes(source, text)
    symbols = root.findall(f"{{{SVG}}}symbol")
    if not symbols:
        return [make_picture(f"{source}:1", root, [], root)]
    if any("id" not in symbol.attrib for symbol in symbols):
        raise ArtError(f"{source}:1: every symbol needs an id")
    shared = [child for child in root if child not in symbols]
    return [
        make_picture(place(source, text, text.find(f'id="{symbol.get("id")}"')), root, shared, symbol)
        for symbol in symbols
    ]
