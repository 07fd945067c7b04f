"""Expands a drawing's shorthand (let, each, {formulas}, templates, colours) to plain SVG."""

import functools
import itertools
import math
import re
from typing import NamedTuple

from lxml import etree

from .errors import Place, SourceError

#: Ids are written "scope--id", so that files and template copies cannot collide.
SCOPE_MARK = "--"
#: Attribute that carries the index of an expanded element's source line.
ORIGIN = "origin"

_FORMULA = re.compile(r"\{([^{}]*)\}")
_RANGE = re.compile(r"(.+)\.\.(.+)")
_URL = re.compile(r"url\(#([^)]+)\)")
_CONTROLS = ("each", "let")
_MAX_TEMPLATE_DEPTH = 32

_FUNCTIONS = {
    "__builtins__": {},
    "enumerate": enumerate,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


def parse(path):
    """The root of an SVG file, without comments or namespaces."""
    try:
        root = etree.fromstring(path.read_bytes(), etree.XMLParser(remove_comments=True, remove_pis=True))
    except etree.XMLSyntaxError as error:
        raise SourceError(Place(path, error.lineno), error.msg) from None
    for element in root.iter():
        element.tag = etree.QName(element).localname
    return root


@functools.cache
def _compile(source, mode):
    return compile(source.strip(), "<drawing>", mode)


def _spell(value):
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)


class _Formulas:
    """The variables of one element, and the Python that reads and sets them."""

    def __init__(self, variables):
        self.variables = dict(variables)

    def value(self, source):
        return eval(_compile(source, "eval"), {**_FUNCTIONS, **self.variables})

    def assign(self, statements):
        exec(_compile(statements, "exec"), {**_FUNCTIONS, **self.variables}, self.variables)

    def fill(self, text):
        return _FORMULA.sub(lambda match: _spell(self.value(match[1])), text)

    def rounds(self, clauses):
        """The variables of each round of "i in 0..3; x, y in (1, 2), (3, 4)"."""
        clause, _, rest = clauses.partition(";")
        targets, found, source = clause.partition(" in ")
        if not found:
            raise ValueError("each takes 'name in 0..9' or 'name in a, b, c'")
        names = [name.strip() for name in targets.split(",")]
        bounds = _RANGE.fullmatch(source)
        values = (range(self.value(bounds[1]), self.value(bounds[2]) + 1) if bounds
                  else self.value(source))
        for value in values:
            bound = zip(names, value if len(names) > 1 else [value], strict=True)
            inner = _Formulas({**self.variables, **dict(bound)})
            yield from inner.rounds(rest) if rest.strip() else [inner]


class _Context(NamedTuple):
    file: object
    variables: dict
    private_ids: dict  # id -> scope, for the ids that a template copy defines
    depth: int = 0


class Expander:
    """Expands the files of one folder, which share their templates and a palette."""

    def __init__(self, roots, palette):
        self._roots = roots
        self._palette = palette
        self._scopes = {path: f"f{index}" for index, path in enumerate(roots)}
        self._templates = {}
        self._copies = itertools.count()
        self._places = []
        for path, root in roots.items():
            for template in root.iter("template"):
                self._templates.setdefault(template.get("id"), {})[path] = template

    def expand(self, path):
        """The file as plain SVG."""
        holder = etree.Element("holder")
        self._expand(self._roots[path], holder, _Context(path, {}, {}))
        root = holder[0]
        holder.remove(root)
        return root

    def place_of(self, element):
        """Where an expanded element that has an id, a reference or a picture name was written."""
        return self._places[int(element.get(ORIGIN))]

    def _expand(self, source, parent, context):
        if source.tag == "template":
            return
        try:
            formulas = _Formulas(context.variables)
            each = source.get("each")
            for formulas in formulas.rounds(each) if each else [formulas]:
                formulas.assign(source.get("let", ""))
                self._copy(source, parent, formulas, context)
        except SourceError:
            raise
        except Exception as error:  # A formula can raise anything.
            raise SourceError(Place(context.file, source.sourceline), error) from None

    def _copy(self, source, parent, formulas, context):
        attributes = {name: self._palette.apply(formulas.fill(value))
                      for name, value in source.items() if name not in _CONTROLS}
        context = context._replace(variables=formulas.variables)
        template = self._find_template(attributes, context.file) if source.tag == "use" else None
        if template:
            del attributes["href"]
            x, y = attributes.pop("x", 0), attributes.pop("y", 0)
            attributes["transform"] = f"{attributes.get('transform', '')} translate({x} {y})".strip()
        if self._qualify(attributes, context) or "picture" in attributes:
            attributes[ORIGIN] = str(len(self._places))
            self._places.append(Place(context.file, source.sourceline))

        element = etree.SubElement(parent, "g" if template else source.tag, attributes)
        if source.tag == "text":
            element.text = source.text
        if template:
            self._instantiate(*template, element, context)
        for child in source:
            self._expand(child, element, context)

    def _find_template(self, attributes, file):
        """(its file, the template) that a <use> names; None when it names a plain element."""
        name = attributes.get("href", "")[1:]
        candidates = self._templates.get(name, {})
        if file in candidates:
            return file, candidates[file]
        if not candidates or self._roots[file].xpath("//*[@id=$name]", name=name):
            return None
        if len(candidates) > 1:
            raise ValueError(f"several files define the template '{name}'")
        return next(iter(candidates.items()))

    def _instantiate(self, file, template, parent, context):
        if context.depth == _MAX_TEMPLATE_DEPTH:
            raise ValueError(f"the template '{template.get('id')}' uses itself without end")
        defaults = _Formulas({})
        defaults.assign(template.get("let", ""))
        scope = f"t{next(self._copies)}"
        inner = _Context(file, {**defaults.variables, **context.variables},
                         dict.fromkeys(template.xpath("*//@id"), scope), context.depth + 1)
        for child in template:
            self._expand(child, parent, inner)

    def _qualify(self, attributes, context):
        """Puts ids and references into their scope; true when there were any."""
        def scoped(name):
            return context.private_ids.get(name, self._scopes[context.file]) + SCOPE_MARK + name

        before = dict(attributes)
        for name, value in before.items():
            if name == "id":
                attributes[name] = scoped(value)
            elif name == "href" and value.startswith("#"):
                attributes[name] = "#" + scoped(value[1:])
            elif "url(#" in value:
                attributes[name] = _URL.sub(lambda match: f"url(#{scoped(match[1])})", value)
        return attributes != before
