"""Finds how wide a picture's dark-brown outlines are, in its own units, after every transform inside it."""

import math
import re
import xml.etree.ElementTree as xml

from copy import deepcopy

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
# Marks the group that stands for a <use>, so that two copies of one shape are still known as the same shape.
COPY_OF = "data-copy-of"

OUTLINE = "#4a2c2a"
SHAPES = {"path", "circle", "ellipse", "rect", "line", "polyline", "polygon"}
# Inherited presentation attributes that decide whether a stroke is an outline.
INHERITED = ("stroke", "stroke-width", "color", "stroke-opacity", "fill")
GEOMETRY = ("d", "cx", "cy", "r", "rx", "ry", "x", "y", "width", "height", "x1", "y1", "x2", "y2", "points", "transform")
# A path that goes nowhere, drawn with a round cap: a dot.
DOT = re.compile(r"^(?:\s*M\s*[-\d.,\s]+[hv]\s*0(?![\d.]))+\s*$")
# Fainter strokes are shading, not outlines.
LEAST_OPACITY = 0.5
# An unfilled brown stroke this wide is a band that others are drawn over, such as a letter or a handle, and its rim
# cannot be told from its own width.
WIDEST_LINE = 12
NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"


def local(tag):
    return tag.rsplit("}", 1)[-1]


def multiply(a, b):
    """Two affine matrices (a, b, c, d, e, f) as SVG writes them; b is applied first."""
    return (
        a[0] * b[0] + a[2] * b[1],
        a[1] * b[0] + a[3] * b[1],
        a[0] * b[2] + a[2] * b[3],
        a[1] * b[2] + a[3] * b[3],
        a[0] * b[4] + a[2] * b[5] + a[4],
        a[1] * b[4] + a[3] * b[5] + a[5],
    )


def parse_transform(text):
    matrix = (1, 0, 0, 1, 0, 0)
    for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        values = [float(value) for value in re.findall(NUMBER, arguments)]
        if name == "translate":
            step = (1, 0, 0, 1, values[0], values[1] if len(values) > 1 else 0)
        elif name == "scale":
            step = (values[0], 0, 0, values[1] if len(values) > 1 else values[0], 0, 0)
        elif name == "rotate":
            turn = math.radians(values[0])
            step = (math.cos(turn), math.sin(turn), -math.sin(turn), math.cos(turn), 0, 0)
            if len(values) == 3:
                around = values[1:]
                step = multiply(multiply((1, 0, 0, 1, *around), step), (1, 0, 0, 1, -around[0], -around[1]))
        elif name in ("skewX", "skewY"):
            slope = math.tan(math.radians(values[0]))
            step = (1, 0, slope, 1, 0, 0) if name == "skewX" else (1, slope, 0, 1, 0, 0)
        else:
            step = tuple(values)
        matrix = multiply(matrix, step)
    return matrix


def styled(element, rules):
    """The element's presentation attributes, with its classes' rules and its style attribute over them."""
    attributes = dict(element.attrib)
    for name in element.get("class", "").split():
        attributes.update(rules.get(name, {}))
    for declaration in element.get("style", "").split(";"):
        if ":" in declaration:
            key, value = declaration.split(":", 1)
            attributes[key.strip()] = value.strip()
    return attributes


def class_rules(root):
    rules = {}
    for style in root.iter(f"{{{SVG}}}style"):
        for selector, body in re.findall(r"\.([\w-]+)\s*\{([^}]*)\}", style.text or ""):
            rules.setdefault(selector, {}).update(
                (key.strip(), value.strip()) for key, value in (item.split(":", 1) for item in body.split(";") if ":" in item)
            )
    return rules


def paint(state, key):
    value = state[key].lower()
    return state["color"].lower() if value == "currentcolor" else value


def is_outline(state, element):
    """Brown on something that is not itself brown, and a line rather than a dot."""
    if paint(state, "stroke") != OUTLINE or paint(state, "fill") == OUTLINE or DOT.match(element.get("d", "x")):
        return False
    return state["opacity"] >= LEAST_OPACITY and float(state["stroke-opacity"]) >= LEAST_OPACITY


def covered_by(element, later, rules):
    """A thick brown stroke under a thinner one of the same shape draws a band with a brown rim: the other's width."""
    tag = local(element.tag)
    same = ("href", f"{{{XLINK}}}href") if tag == "use" else (COPY_OF,) if element.get(COPY_OF) else GEOMETRY
    for other in later:
        if local(other.tag) != tag or any(element.get(key) != other.get(key) for key in same):
            continue
        attributes = styled(other, rules)
        if attributes.get("stroke", OUTLINE).lower() != OUTLINE and "stroke-width" in attributes:
            return float(attributes["stroke-width"])
    return None


def strokes(root):
    """(element, width, scale, cover) for each outline stroke that the document draws, following its uses.

    The width is the element's own, the scale that of every transform above it, and the cover the width of the
    stroke that lies over it to make a band, or None."""
    ids = {element.get("id"): element for element in root.iter() if element.get("id")}
    rules = class_rules(root)

    def walk(element, matrix, state, cover=None):
        tag = local(element.tag)
        attributes = styled(element, rules)
        state = dict(state)
        for key in INHERITED:
            if key in attributes:
                state[key] = attributes[key]
        state["opacity"] *= float(attributes.get("opacity", 1))
        matrix = multiply(matrix, parse_transform(attributes.get("transform")))
        if tag == "use":
            if (target := ids.get(reference(element))) is not None:
                yield from walk(target, multiply(matrix, shift_of(element)), state, cover)
        elif tag in SHAPES:
            width = float(re.match(NUMBER, state["stroke-width"])[0])
            scale = math.sqrt(abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]))
            band = cover is None and paint(state, "fill") == "none" and width * scale >= WIDEST_LINE
            if width > (cover or 0) and is_outline(state, element) and not band:
                yield element, width, scale, cover
        elif tag in ("svg", "g", "symbol", "a"):
            children = list(element)
            if cover is not None and len(children) == 1:
                yield from walk(children[0], matrix, state, cover)
                return
            for index, child in enumerate(children):
                yield from walk(child, matrix, state, covered_by(child, children[index + 1 :], rules))

    start = {"stroke": "none", "stroke-width": "1", "color": "#000", "stroke-opacity": "1", "fill": "#000", "opacity": 1.0}
    yield from walk(root, (1, 0, 0, 1, 0, 0), start)


def reference(use):
    return (use.get("href") or use.get(f"{{{XLINK}}}href", "#"))[1:]


def shift_of(use):
    return (1, 0, 0, 1, float(use.get("x", 0)), float(use.get("y", 0)))


def outline_widths(svg):
    """The widths of all outline strokes in a picture's SVG document, as they are drawn in its viewBox's units."""
    return [(width - (cover or 0)) / (1 if cover is None else 2) * scale for _, width, scale, cover in strokes(xml.fromstring(svg))]


def copy_uses(root):
    """Puts a copy of what each drawn <use> shows in its place, so that each copy can have a stroke of its own."""
    ids = {element.get("id"): element for element in root.iter() if element.get("id")}

    def expand(parent):
        for index, child in enumerate(list(parent)):
            tag = local(child.tag)
            if tag in ("defs", "clipPath", "mask", "pattern", "style"):
                continue
            target = ids.get(reference(child)) if tag == "use" else None
            if target is not None and local(target.tag) != "symbol":
                x, y = child.get("x", "0"), child.get("y", "0")
                keep = {key: value for key, value in child.attrib.items() if key not in ("href", f"{{{XLINK}}}href", "x", "y")}
                keep["transform"] = f"{child.get('transform', '')} translate({x} {y})".strip()
                group = xml.Element(f"{{{SVG}}}g", keep | {COPY_OF: reference(child)})
                copy = deepcopy(target)
                for part in copy.iter():
                    part.attrib.pop("id", None)
                group.append(copy)
                parent[index] = group
                child = group
            expand(child)

    expand(root)


def reweigh(root, width):
    """Draws every outline of the document `width` units wide in its own units, whatever the transforms above it."""
    copy_uses(root)
    for element, _, scale, cover in list(strokes(root)):
        wanted = width / scale
        element.set("stroke-width", f"{wanted if cover is None else cover + 2 * wanted:.4g}")
