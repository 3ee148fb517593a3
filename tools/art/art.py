#!/usr/bin/env python3
"""Turns the SVG art into the PNG files and the index that the game reads, or into a sheet to look at."""

import argparse
import base64
import concurrent.futures
import contextlib
import hashlib
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile

from pictures import ArtError, read_pictures

INDEX = "pictures.json"
SMALL_ENDING = ".small.png"


def render(svg, target):
    result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise ArtError(f"{target}: {result.stderr.decode().strip()}")
    return result.stdout


def render_once(svg, origin):
    """All build trees need the same pictures, so they share a cache."""
    cache = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "foodstands-art"
    cached = cache / f"{hashlib.sha1(svg).hexdigest()}.png"
    with contextlib.suppress(OSError):
        return cached.read_bytes()
    png = render(svg, origin)
    with contextlib.suppress(OSError):
        cache.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as draft:
            draft.write(png)
        os.replace(draft.name, cached)
    return png


def update(picture, png, known_hash):
    """Draws the picture unless its PNG files already show it, and returns its entry in the index."""
    digest = hashlib.sha1(picture.svg).hexdigest()
    for svg, file in (picture.svg, png), (picture.small_svg, png.with_suffix(SMALL_ENDING)):
        if svg is None:
            file.unlink(missing_ok=True)
        elif digest != known_hash or not file.exists():
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(render_once(svg, picture.origin))
    left, top, width, height = picture.box
    return {
        "bounds": [left / 100, -(top + height) / 100, (left + width) / 100, -top / 100],
        "pixels": picture.pixels,
        "border": picture.border / 100,
        "hash": digest,
    }


def build(content, out, jobs):
    index = out / INDEX
    known = {entry["path"]: entry["hash"] for entry in json.loads(index.read_text())} if index.exists() else {}
    pictures = {}
    for source in sorted(content.rglob("*.svg")):
        stem = source.relative_to(content).with_suffix("").as_posix()
        for picture in read_pictures(source):
            path = f"{stem}/{picture.symbol}" if picture.symbol else stem
            if path in pictures:
                raise ArtError(f"{picture.origin}: there is already a picture {path}")
            pictures[path] = picture

    def entry(path):
        return {"path": path, **update(pictures[path], out / f"{path}.png", known.get(path))}

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        entries = list(pool.map(entry, pictures))
    for path in known.keys() - pictures.keys():
        for ending in ".png", SMALL_ENDING:
            (out / f"{path}{ending}").unlink(missing_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    index.write_text("[\n" + ",\n".join(json.dumps(entry) for entry in entries) + "\n]\n")


def preview_cell(picture, name, x, y, cell):
    left, top, width, height = picture.box
    zoom = min((cell - 30) / max(width, height), 1.5)
    png = base64.b64encode(render(picture.svg, picture.origin)).decode()
    return (
        f'<g transform="translate({x + cell / 2} {y + cell / 2 - 8}) scale({zoom}) '
        f'translate({-left - width / 2} {-top - height / 2})">'
        f'<rect x="{left}" y="{top}" width="{width}" height="{height}" fill="#d5e3ea"/>'
        f'<image x="{left}" y="{top}" width="{width}" height="{height}" href="data:image/png;base64,{png}"/>'
        f'<circle r="{2.5 / zoom}" fill="#f0f"/></g>'
        f'<text x="{x + cell / 2}" y="{y + cell - 6}" text-anchor="middle" font-size="13">{name}</text>'
    )


def preview(sources, out):
    named = [(picture, picture.symbol or source.stem) for source in sources for picture in read_pictures(source)]
    columns = math.ceil(math.sqrt(len(named)))
    cell = 1500 // max(columns, 1 if len(named) == 1 else 3)
    cells = "".join(
        preview_cell(picture, name, i % columns * cell, i // columns * cell, cell)
        for i, (picture, name) in enumerate(named)
    )
    size = f'width="{columns * cell}" height="{math.ceil(len(named) / columns) * cell}"'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size}><rect {size} fill="#eef4f7"/>{cells}</svg>'
    out.write_bytes(render(svg.encode(), out))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    building = commands.add_parser("build", help="draw what has changed under CONTENT into OUT")
    building.add_argument("content", type=pathlib.Path)
    building.add_argument("out", type=pathlib.Path)
    building.add_argument("--jobs", type=int, default=4)
    previewing = commands.add_parser("preview", help="draw the pictures of some files side by side")
    previewing.add_argument("out", type=pathlib.Path)
    previewing.add_argument("sources", type=pathlib.Path, nargs="+")
    arguments = parser.parse_args()
    try:
        if arguments.command == "build":
            build(arguments.content, arguments.out, arguments.jobs)
        else:
            preview(arguments.sources, arguments.out)
    except ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
