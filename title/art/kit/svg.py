"""Flat shapes, paints and placement. "Art" is SVG text, or any nesting of sequences of it."""

import hashlib
import math
import re

from .palette import INK

_definitions = {}
_REFERENCE = re.compile(r"url\(#(\w+)\)")


def join(*art):
    """The art as one text; None and False draw nothing, so `lit and flame()` works."""
    return "".join(part if isinstance(part, str) else join(*part) for part in art if part)


def _number(value):
    return f"{value:.6g}" if isinstance(value, float) else value


def tag(name, *content, **attributes):
    """Any element; `stroke_width=2` is written as stroke-width="2"."""
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{_number(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{join(content)}</{name}>"


def define(name, *content, **attributes):
    """A reference to a gradient, clip path, mask or filter; equal ones are defined once."""
    identifier = "d" + hashlib.sha1(tag(name, content, **attributes).encode()).hexdigest()[:10]
    _definitions[identifier] = tag(name, content, id=identifier, **attributes)
    return f"url(#{identifier})"


def document(size, *art):
    """A whole SVG document, with just the definitions that the art uses."""
    body = join(art)
    used = list(dict.fromkeys(_REFERENCE.findall(body)))
    for identifier in used:  # Grows while we walk it.
        used += [inner for inner in dict.fromkeys(_REFERENCE.findall(_definitions[identifier]))
                 if inner not in used]
    return tag("svg", tag("defs", map(_definitions.get, used)), body,
               xmlns="http://www.w3.org/2000/svg", width=size[0], height=size[1],
               stroke_linejoin="round", stroke_linecap="round")


def _stops(stops):
    for index, stop in enumerate(stops):
        colour, opacity, *offset = (stop, 1) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset[0] if offset else index / (len(stops) - 1),
                  stop_color=colour, stop_opacity=opacity)


def linear(*stops, to=(0, 1)):
    """A gradient across the shape. A stop is a colour, (colour, opacity) or that and an offset."""
    return define("linearGradient", list(_stops(stops)), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient from `centre` outwards, in fractions of the shape; stops as for `linear`."""
    return define("radialGradient", list(_stops(stops)), cx=centre[0], cy=centre[1], r=radius)


def rect(x, y, width, height, fill, r=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=r or None, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, r, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **attributes)


def circle_line(x, y, r, colour, width, **attributes):
    return circle(x, y, r, "none", stroke=colour, stroke_width=width, **attributes)


def path(d, fill, **attributes):
    return tag("path", d=d, fill=fill, fill_rule="evenodd", **attributes)


def line(d, colour, width=2, opacity=None, **attributes):
    return tag("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity,
               **attributes)


def polar(radius, degrees, x=0, y=0):
    """The point at that distance from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points):
    """Path data through the points, closed."""
    return "M" + "L".join(f"{x:.5g} {y:.5g}" for x, y in points) + "Z"


def polyline(points):
    """Path data through the points, left open."""
    return "M" + "L".join(f"{x} {y}" for x, y in points)


def box_path(x, y, width, height):
    """Path data of a rectangle."""
    return f"M{x} {y}h{width}v{height}h{-width}Z"


def disc_path(x, y, r):
    """Path data of a circle; inside another outline it is a hole."""
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def swag(x1, y1, x2, y2, sag):
    """Path data of a string that hangs between two points, `sag` lower in its middle."""
    return f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}"


def along_swag(x1, y1, x2, y2, sag, share):
    """The point that share of the way along a `swag`."""
    return x1 + (x2 - x1) * share, y1 + (y2 - y1) * share + 4 * sag * share * (1 - share)


def arch(x, y, width, height, rise=None):
    """Path data of a box whose top `rise` is round; by default a half circle."""
    rise = rise or width / 2
    return f"M{x} {y + height}V{y + rise}a{width / 2} {rise} 0 0 1 {width} 0V{y + height}Z"


def group(*art, **attributes):
    return tag("g", art, **attributes)


def at(x, y, *art, scale=1, turn=0, flip=False, **attributes):
    """Art drawn around (0, 0), moved to (x, y); `turn` is clockwise, `flip` mirrors it."""
    return group(art, transform=f"translate({x:.7g} {y:.7g}) rotate({turn:.5g}) "
                                f"scale({-scale if flip else scale:.7g} {scale:.7g})", **attributes)


def turned(degrees, x, y, *art):
    """The art turned clockwise about (x, y)."""
    return group(art, transform=f"rotate({degrees} {x} {y})")


def clipped(d, *art):
    """The art, only inside the outline given as path data."""
    return group(art, clip_path=define("clipPath", path(d, INK, clip_rule="evenodd")))


def _filter(*steps):
    return define("filter", steps, x="-40%", y="-40%", width="180%", height="180%",
                  color_interpolation_filters="sRGB")


def blurred(amount, *art):
    return group(art, filter=_filter(tag("feGaussianBlur", stdDeviation=amount)))


def shadowed(*art, depth=6, opacity=0.4):
    """The art with the soft shadow that it throws on a wall `depth` behind it."""
    return group(art, filter=_filter(
        tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=depth * 0.6),
        tag("feOffset", dx=depth * 0.7, dy=depth, result="shape"),
        tag("feFlood", flood_color=INK, flood_opacity=opacity),
        tag("feComposite", in2="shape", operator="in"),
        tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic"))))


def silhouette(colour, *art):
    """The art's shape in one colour."""
    return group(art, filter=_filter(tag("feFlood", flood_color=colour),
                                     tag("feComposite", in2="SourceAlpha", operator="in")))


def halo(colour, width, *art):
    """A glowing rim around the art's shape, without the art."""
    return group(art, filter=_filter(
        tag("feMorphology", in_="SourceAlpha", operator="dilate", radius=width),
        tag("feGaussianBlur", stdDeviation=width / 2),
        tag("feComposite", in2="SourceAlpha", operator="out", result="rim"),
        tag("feFlood", flood_color=colour),
        tag("feComposite", in2="rim", operator="in")))
