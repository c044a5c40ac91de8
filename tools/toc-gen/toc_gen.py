#!/usr/bin/env python3
"""Builds the table of contents of the documentation from the SwiftUI API data.

Reads data/swiftui-api.tsv (facts: names, kinds, declarations, availability) and
data/overlays-api.tsv (the same facts for the SwiftUI views of other frameworks),
the editorial choices of curation.py and the page sources under DOCS-src/ (only
to learn which topics and entries have a document), and writes:

  DOCS/TOC/<list>.toc                       the eight lists
  DOCS/TOPICS/<path>/__appendix.toc         entries added to a page from outside its list
  DOCS-src/api-index.tsv                    titles and declarations for tools/docs-build

Run it again by hand whenever the data grows or pages gain or lose entries, and
commit what it writes. `toc_gen.py stub <full code>` prints the skeleton of a
page source with every entry of that page and its declarations.
"""

import argparse
import collections
import csv
import os
import re
import sys

import curation

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

LISTS = ["protocols", "structs", "wrappers", "env-values", "shapes", "views", "scenes", "styles"]
PLATFORM_COLUMNS = ["iOS", "macOS", "tvOS", "watchOS"]  # the column order of a toc line
FUTURE_DEPRECATION = "100000.0"

KIND_ORDER = {"i": 1, "X": 2, "x": 3, "M": 4, "m": 5, "p": 6, "e": 7, "t": 8, "y": 9,
              "u": 10, "s": 11, "c": 12, "w": 13, "-": 15, "=": 16, "k": 17, "v": 0}
KIND_WORDS = {"v": "View", "s": "Shape", "c": "Scene", "w": "Property wrapper", "p": "Protocol",
              "y": "Style protocol", "t": "Structure", "e": "Enumeration", "k": "Class",
              "u": "Environment value", "-": "Topic", "i": "Initializer", "X": "Type property",
              "x": "Instance property", "M": "Type method", "m": "Instance method"}


# ---------------------------------------------------------------------------
# Reading the data

def clean_declaration(text):
    # The interface still spells the result-builder attribute by its underscored early name.
    text = re.sub(r"@_functionBuilder\b", "@resultBuilder", text)
    # The reader writes the code, so access levels and layout promises to the compiler say nothing.
    text = re.sub(r"(?<![\w.])(?:public|@frozen)\s+", "", text)
    text = re.sub(r"(?<=\w)\(unsafe\)", "", text)
    text = re.sub(r"\(unsafe\)\s*", "", text)
    text = re.sub(r"\binit \?\(", "init?(", text)
    text = re.sub(r"@_\w+(\([^()]*\))?\s*", "", text)
    text = re.sub(r"\s+", " ", text).strip()
    # An inlinable body that slipped into the declaration; accessor lists stay.
    m = re.search(r" \{ ?(.*?) ?\}$", text)
    if m and not re.fullmatch(r"(get|set|mutating get|nonmutating set|_modify)( (get|set|nonmutating set))*", m.group(1)):
        text = text[:m.start()]
    return text


def normalise_version(v):
    if v and re.fullmatch(r"\d+", v):
        return v + ".0"
    return v


def labels_from_declaration(declaration):
    """External argument labels of a function, initializer or subscript declaration."""
    m = re.search(r"\b(?:func\s+[^\s(<]+|init[?!]?|subscript)\s*(<[^()]*?>)?\(", declaration)
    if not m:
        return None
    depth, start = 0, m.end() - 1
    for i in range(start, len(declaration)):
        if declaration[i] in "(<[":
            depth += 1
        elif declaration[i] in ")>]" and not (declaration[i] == ">" and declaration[i - 1] == "-"):
            depth -= 1
            if depth == 0:
                inner = declaration[start + 1:i]
                break
    else:
        return None
    labels = []
    for param in (split_top_level(inner) if inner.strip() else []):
        param = re.sub(r"@\w+(<[^>]*>)?(\([^)]*\))?\s*", "", param).strip()
        labels.append(param.split(":")[0].split()[0])
    return labels


def repair_name(name, declaration):
    """Some names in the data took a generic argument of an attribute for a label
    ("init(_:<V>:)"); the declaration says what the labels are."""
    if "<" not in name or "(" not in name:
        return name
    labels = labels_from_declaration(declaration)
    if labels is None:
        return name
    return name.split("(")[0] + "(" + "".join(l + ":" for l in labels) + ")"


def with_extension_constraint(container, name, declaration):
    """A member of a constrained extension, with the extension's constraint as its own where
    clause, as the data writes it for members that carry one themselves."""
    constraint = curation.extension_constraint(container, name, declaration)
    if constraint is None:
        return declaration
    return declaration + (", " if re.search(r"\swhere\s", declaration) else " where ") + constraint


class Row:
    def __init__(self, d):
        self.kind = d["kind"]
        self.container = d["container"]
        self.name = repair_name(d["name"], d["declaration"])
        self.static = d["static"] == "static"
        self.avail = [d[p] for p in PLATFORM_COLUMNS]
        self.declaration = with_extension_constraint(self.container, self.name,
                                                     clean_declaration(d["declaration"]))

    @property
    def full_name(self):
        return f"{self.container}.{self.name}" if self.container else self.name


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [Row(d) for d in csv.DictReader(f, delimiter="\t")]


# ---------------------------------------------------------------------------
# Availability

def parse_column(text):
    """Data column -> None (unavailable) or (introduced, deprecated or None)."""
    if text == "-":
        return None
    if "-" in text:
        introduced, deprecated = text.split("-", 1)
        if deprecated == FUTURE_DEPRECATION:
            deprecated = ""
        return normalise_version(introduced), normalise_version(deprecated)
    return normalise_version(text), None


def version_key(v):
    parts = (v or "").split(".")[:3]
    out = []
    for p in parts:
        out.append(int(p) if p.isdigit() else 0)
    return tuple(out + [0] * (3 - len(out)))


BADGE_ORDER = [("macOS", 1), ("iOS", 0), ("tvOS", 2), ("watchOS", 3)]  # platform, data column


def availability_comment(columns):
    """One overload's availability as a Swift comment, platforms in the order of the badges."""
    parts = []
    for platform, column in BADGE_ORDER:
        parsed = parse_column(columns[column])
        if parsed is None or not parsed[0]:
            continue
        introduced, deprecated = parsed
        if deprecated is None:
            parts.append(f"{platform} {introduced}+")
        elif deprecated:
            parts.append(f"{platform} {introduced}-{deprecated} (deprecated)")
        else:
            parts.append(f"{platform} {introduced}+ (deprecated)")
    return "// " + ", ".join(parts)


def merge_availability(columns_list):
    """Availability of one entry that stands for several overloads."""
    merged = []
    for i in range(4):
        parsed = [parse_column(cols[i]) for cols in columns_list]
        available = [p for p in parsed if p is not None]
        if not available:
            merged.append("!")
            continue
        introduced = min((p[0] for p in available), key=version_key)
        if all(p[1] is not None for p in available):
            deps = [p[1] for p in available]
            deprecated = "" if "" in deps else max(deps, key=version_key)
            merged.append(f"{introduced}-{deprecated}")
        else:
            merged.append(introduced)
    return merged


# ---------------------------------------------------------------------------
# Topic tree

class Topic:
    def __init__(self, kind, name, location, code, anchor=None, avail=None, decls=None, decl_avails=None):
        self.kind = kind
        self.name = name
        self.location = location
        self.code = code
        self.anchor = anchor
        self.avail = avail  # list of four column texts, or None
        self.decls = decls or []
        self.decl_avails = decl_avails or []  # each declaration's own availability columns
        self.children = []
        self.title = name
        self.appendix = None  # (path, section) when written to an appendix file

    @property
    def fullcode(self):
        return f"{self.code}/{self.anchor}" if self.anchor else self.code

    @property
    def page_location(self):
        """Folder of the documents of the page this topic is or belongs to."""
        return self.location

    def add(self, child):
        self.children.append(child)
        return child


def member_kind(row):
    if row.kind == "init":
        return "i"
    if row.kind in ("var", "let", "case"):
        return "X" if (row.static or row.kind == "case") else "x"
    if row.kind in ("func", "subscript"):
        return "M" if row.static else "m"
    return None


def base_and_labels(name):
    if "(" not in name:
        return name, None
    base, rest = name.split("(", 1)
    labels = [l for l in rest.rstrip(")").split(":") if l != ""]
    return base, labels


def assign_anchors(entries):
    """Anchors unique within one page: the base name, or the base name and the
    argument labels where several entries share a base name."""
    by_base = collections.defaultdict(list)
    for e in entries:
        by_base[base_and_labels(e.name)[0]].append(e)
    used = set()
    for base, group in by_base.items():
        for e in group:
            _, labels = base_and_labels(e.name)
            if len(group) == 1 or not labels:
                anchor = base
            else:
                anchor = base + "-" + "-".join(labels)
            if anchor in used:
                anchor += "-static" if e.kind in ("X", "M") else "-2"
            if not re.fullmatch(r"[A-Za-z0-9_.()-]+", anchor):
                sys.exit(f"toc-gen: {e.name} gives the anchor {anchor!r}, which is no folder name")
            used.add(anchor)
            e.anchor = anchor


def entry_title(kind, name, container_title):
    if kind == "i" and name.startswith("init("):
        return name.replace("init(", container_title + "(")
    return name


def sort_entries(entries):
    entries.sort(key=lambda e: (KIND_ORDER[e.kind], e.name.lower()))


def distinct_declarations(rows):
    """A protocol's requirement and its default implementation read the same once access levels
    are gone: the entry shows that declaration once."""
    seen, kept = set(), []
    for r in rows:
        key = (r.declaration, tuple(r.avail))
        if key not in seen:
            seen.add(key)
            kept.append(r)
    return kept


def make_entries(rows, location, code, container_title):
    """One entry per member name (overloads together)."""
    grouped = collections.OrderedDict()
    for r in rows:
        kind = member_kind(r)
        if kind is None or r.name.startswith("_") or re.search(r"[(:]_[A-Za-z]", r.name):
            continue
        grouped.setdefault((kind, r.name), []).append(r)
    entries = []
    for (kind, name), group in grouped.items():
        group = distinct_declarations(group)
        e = Topic(kind, name, location, code,
                  avail=merge_availability([r.avail for r in group]),
                  decls=[r.declaration for r in group], decl_avails=[r.avail for r in group])
        e.title = entry_title(kind, name, container_title)
        entries.append(e)
    sort_entries(entries)
    assign_anchors(entries)
    return entries


class Builder:
    def __init__(self, rows):
        self.rows = rows
        self.members = collections.defaultdict(list)
        for r in rows:
            self.members[r.container].append(r)
        self.types = {}
        for r in rows:
            if r.kind in ("struct", "enum", "class", "protocol", "typealias") and not r.name.startswith("_"):
                if r.kind == "typealias" and r.container:
                    continue
                if r.container.startswith("_"):
                    continue
                self.types[r.full_name] = r
        self.lists = {name: [] for name in LISTS}
        self.by_fullcode = {}
        self.appendices = collections.defaultdict(lambda: collections.defaultdict(list))

    # -- classification ---------------------------------------------------

    @staticmethod
    def conformances(declaration):
        m = re.search(r"\b(?:struct|enum|class|protocol)\s+[\w.]+(?:<.*?>)?\s*:\s*(.*?)(?:\swhere\s|$)",
                      declaration)
        if not m:
            return []
        return [c.strip() for c in m.group(1).split(",")]

    def classify(self, row):
        """The list and kind code of a top-level type."""
        name, decl = row.name, row.declaration
        cs = self.conformances(decl)
        body = [m.declaration for m in self.members[name] if m.name == "body"]
        if row.kind == "protocol":
            return ("styles", "y") if curation.is_style_protocol(name) else ("protocols", "p")
        if "@propertyWrapper" in decl:
            return "wrappers", "w"
        if "Scene" in cs or any("some Scene" in b for b in body):
            return "scenes", "c"
        if ("Shape" in cs or "InsettableShape" in cs
                or any(m.name == "path(in:)" for m in self.members[name])):
            return "shapes", "s"
        if name not in curation.NOT_VIEWS and (
                "View" in cs or name in curation.EXTRA_VIEWS
                or any(("some View" in b or "Never" in b) for b in body)):
            return "views", "v"
        style = [c for c in cs if c.endswith("Style") and curation.is_style_protocol(c)
                 and c in self.types]
        if style:
            return "styles:" + style[0], "t"
        return "structs", {"enum": "e", "class": "k"}.get(row.kind, "t")

    def code_of(self, type_name):
        return curation.CODE_OVERRIDES.get(type_name, type_name)

    # -- building ---------------------------------------------------------

    def type_topic(self, full_name, kind, location, decl, avail):
        code = self.code_of(full_name)
        t = Topic(kind, full_name, location, code,
                  avail=avail, decls=[decl] if decl else [])
        t.title = full_name
        self.by_fullcode[code] = t
        return t

    def add_members(self, topic, type_name):
        rows = list(self.members[type_name])
        for fn, home in curation.FREE_FUNCTION_HOMES.items():
            if home == type_name:
                rows += [r for r in self.members[""] if r.kind == "func" and r.name == fn]
        for e in make_entries(rows, topic.location, topic.code, topic.title):
            topic.add(e)
            self.by_fullcode[e.fullcode] = e

    def add_nested(self, topic, type_name, list_location):
        nested = sorted(n for n, r in self.types.items()
                        if r.container == type_name)
        for n in nested:
            r = self.types[n]
            kind = {"enum": "e", "class": "k"}.get(r.kind, "t")
            child = self.type_topic(n, kind, f"{list_location}/{topic.code}",
                                    r.declaration, merge_availability([r.avail]))
            self.add_members(child, n)
            self.add_nested(child, n, list_location)
            topic.add(child)

    def build(self):
        style_children = collections.defaultdict(list)
        names = sorted(n for n, r in self.types.items() if not r.container)
        names += sorted(n for n in curation.FOREIGN_TYPES if n not in self.types)
        for name in names:
            if name in curation.FOREIGN_TYPES and name not in self.types:
                kind_word, decl = curation.FOREIGN_TYPES[name]
                row = Row({"kind": kind_word, "container": "", "name": name, "static": "",
                           "iOS": "", "macOS": "", "tvOS": "", "watchOS": "", "declaration": decl})
                member_rows = [m for m in self.members[name] if member_kind(m)]
                avail = merge_availability([m.avail for m in member_rows]) if member_rows else None
            else:
                row = self.types[name]
                avail = merge_availability([row.avail])
            list_name, kind = self.classify(row)
            if name in curation.FOREIGN_TYPES and list_name == "structs":
                kind = "e"
            if list_name.startswith("styles:"):
                style_children[list_name.split(":", 1)[1]].append((name, row, avail))
                continue
            t = self.type_topic(name, kind, list_name, row.declaration, avail)
            if name == "View":
                self.add_view_protocol(t)
            elif name == "EnvironmentValues":
                self.add_env_values()
                self.add_members(t, name)
            else:
                self.add_members(t, name)
            self.add_nested(t, name, list_name)
            self.lists[list_name].append(t)
        for proto, children in style_children.items():
            parent = self.by_fullcode[self.code_of(proto)]
            for name, row, avail in children:
                child = self.type_topic(name, "t", f"styles/{parent.code}", row.declaration, avail)
                self.add_members(child, name)
                self.add_nested(child, name, "styles")
                parent.add(child)
        self.add_related_modifiers()
        self.add_categories()

    def add_categories(self):
        """Puts each list's types under the list's category topic. The category has
        no availability of its own, so that no filter can hide a whole list."""
        for list_name, code, title, kind in curation.CATEGORIES:
            if code in self.by_fullcode:
                sys.exit(f"toc-gen: category code {code} is also the code of a type")
            category = Topic(kind, title, list_name, code)
            for t in self.lists[list_name]:
                category.add(t)
            self.by_fullcode[code] = category
            self.lists[list_name] = [category]

    def add_env_values(self):
        for r in self.members["EnvironmentValues"]:
            if r.kind != "var" or r.name == "description":
                continue
            # A value is a property of EnvironmentValues; the list's category carries
            # the environment value badge.
            t = Topic("x", r.name, "env-values", r.name, avail=merge_availability([r.avail]),
                      decls=[r.declaration])
            self.by_fullcode[t.code] = t
            self.lists["env-values"].append(t)
        # The environment values themselves are pages of their own list; the
        # structure keeps only what is not a value.
        self.members["EnvironmentValues"] = [
            r for r in self.members["EnvironmentValues"] if r.kind != "var" or r.name == "description"]

    def add_view_protocol(self, view):
        rows = self.members["View"]
        assigned = {}
        for code, title, parent, members in curation.VIEW_GROUPS:
            for m in members:
                assigned.setdefault(m, code)
        by_group = collections.defaultdict(list)
        own = []
        for r in rows:
            if member_kind(r) is None:
                continue
            group = assigned.get(r.name) or assigned.get(r.name.split("(")[0])
            if r.name == "body":
                own.append(r)
            elif group is None:
                sys.exit(f"toc-gen: View member {r.name} belongs to no group in curation.py")
            else:
                by_group[group].append(r)
        for e in make_entries(own, view.location, view.code, view.title):
            view.add(e)
            self.by_fullcode[e.fullcode] = e
        groups = {}
        for code, title, parent, members in curation.VIEW_GROUPS:
            holder = groups[parent] if parent else view
            location = f"{holder.location}/{holder.code}"
            g = Topic("-", title, location, code)
            groups[code] = g
            self.by_fullcode[code] = g
            for e in make_entries(by_group[code], location, code, "View"):
                g.add(e)
                self.by_fullcode[e.fullcode] = e
            holder.add(g)

    def add_related_modifiers(self):
        view_rows = self.members["View"]
        for path, section, name, anchor in curation.RELATED_MODIFIERS:
            target_code = path.split("/")[-1]
            target = self.by_fullcode.get(target_code)
            rows = [r for r in view_rows if r.name == name]
            if target is None or not rows:
                sys.exit(f"toc-gen: related modifier {name} for {path} has no target or no data")
            e = Topic(member_kind(rows[0]), name, target.location, target.code, anchor,
                      avail=merge_availability([r.avail for r in rows]),
                      decls=[r.declaration for r in rows], decl_avails=[r.avail for r in rows])
            e.appendix = (path, section)
            self.by_fullcode[e.fullcode] = e
            self.appendices[path][section].append(e)

    def walk(self):
        def rec(t):
            yield t
            for c in t.children:
                yield from rec(c)
        for name in LISTS:
            for t in self.lists[name]:
                yield from rec(t)
        for sections in self.appendices.values():
            for entries in sections.values():
                yield from entries


# ---------------------------------------------------------------------------
# Which topics have documents

SECTION_RE = re.compile(r"^== (head|main|tail|entry)(?: +(\S+))?\s*$")


def scan_sources(src_root):
    """Full codes that have a document: a page's code for head/main/tail,
    code/anchor for entries. Keys are (location, code)."""
    documented = set()
    if not os.path.isdir(src_root):
        return documented
    for dirpath, _, files in os.walk(src_root):
        for f in files:
            if not f.endswith(".page"):
                continue
            rel = os.path.relpath(os.path.join(dirpath, f), src_root)
            location = os.path.dirname(rel).replace(os.sep, "/")
            code = f[:-len(".page")]
            with open(os.path.join(dirpath, f), encoding="utf-8") as fh:
                for line in fh:
                    m = SECTION_RE.match(line.rstrip("\n"))
                    if not m:
                        continue
                    if m.group(1) == "entry":
                        documented.add((location, f"{code}/{m.group(2)}"))
                    else:
                        documented.add((location, code))
    return documented


# ---------------------------------------------------------------------------
# Writing

def toc_line(t, marked, indent):
    fields = [t.kind, "1", t.name, f"{t.location}:{t.fullcode}", "1" if marked else "0"]
    if t.avail:
        fields += [("!" if a == "!" else a) for a in t.avail]
    return "    " * indent + "|".join(fields)


def is_marked(t, documented):
    return (t.location, t.fullcode) in documented


def visible(t, documented):
    """Whether a topic survives pruning: marked, or holding a visible child."""
    return is_marked(t, documented) or any(visible(c, documented) for c in t.children)


def write_list(topics, documented):
    lines = [f"// Generated by tools/toc-gen from the SwiftUI API data; do not edit by hand.",
             "// kind|selectable|name|location:code/anchor|marked|iOS|macOS|tvOS|watchOS"]

    def rec(t, indent):
        lines.append(toc_line(t, is_marked(t, documented), indent))
        for c in t.children:
            rec(c, indent + 1)
    for t in topics:
        rec(t, 0)
    return "\n".join(lines) + "\n"


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


WRAP_WIDTH = 72


def split_top_level(text, sep=","):
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch in "([<{":
            depth += 1
        elif ch in ")]>}" and not (ch == ">" and cur.endswith("-")):
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(cur.strip())
            cur = ""
        else:
            cur += ch
    if cur.strip():
        parts.append(cur.strip())
    return parts


def format_declaration(decl):
    """Long declarations get one parameter per line and the where clause on a
    line of its own, so that a card shows them without sideways scrolling."""
    if len(decl) <= WRAP_WIDTH:
        return decl
    head, where = decl, ""
    m = re.search(r" where [^()]*$", decl)
    if m:
        head, where = decl[:m.start()], m.group(0).strip()
    open_at = -1
    m = re.search(r"\b(?:func\s+[^\s(<]+|init[?!]?|subscript)(<[^()]*?>)?\(", head)
    if m:
        open_at = m.end() - 1
    if open_at >= 0 and len(head) > WRAP_WIDTH:
        depth, close_at = 0, -1
        for i in range(open_at, len(head)):
            if head[i] == "(":
                depth += 1
            elif head[i] == ")":
                depth -= 1
                if depth == 0:
                    close_at = i
                    break
        if close_at > open_at + 1:
            params = split_top_level(head[open_at + 1:close_at])
            head = (head[:open_at + 1] + "\n" + ",\n".join("    " + p for p in params)
                    + "\n" + head[close_at:])
    if len(where) > WRAP_WIDTH:
        clauses = split_top_level(where[len("where "):])
        where = "where " + ",\n      ".join(clauses)
    return head + ("\n" + where if where else "")


def declaration_texts(t):
    """The declarations a topic's cards show. Where its overloads arrived at different times, a
    comment above each says when its own one did: the badges give only the earliest."""
    texts = [format_declaration(d) for d in t.decls]
    if len({tuple(a) for a in t.decl_avails}) > 1:
        texts = [availability_comment(a) + "\n" + text for a, text in zip(t.decl_avails, texts)]
    return texts


def escape_tsv(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def write_index(builder):
    lines = ["fullcode\tlocation\tkind\ttitle\tdeclarations"]
    for t in builder.walk():
        lines.append("\t".join([t.fullcode, t.location, t.kind, t.title,
                                escape_tsv("\n\n".join(declaration_texts(t)))]))
    return "\n".join(lines) + "\n"


def read_accessors(path):
    with open(path, newline="", encoding="utf-8") as f:
        return {d["name"]: d["accessors"] for d in csv.DictReader(f, delimiter="\t")}


def with_environment_accessors(rows, accessors):
    """The data drops the accessor lists of the environment values; whether a value can be set
    is what a reader of its page needs to know, so each gets its own from the accessor table."""
    for r in rows:
        if r.container != "EnvironmentValues" or r.kind != "var" or "{" in r.declaration:
            continue
        if r.name not in accessors:
            sys.exit(f"toc-gen: the environment value {r.name} has no accessors in data/environment-accessors.tsv")
        r.declaration += " { " + accessors[r.name] + " }"
    return rows


def read_property_accessors(path):
    with open(path, newline="", encoding="utf-8") as f:
        return {(d["container"], d["name"]): d["accessors"] for d in csv.DictReader(f, delimiter="\t")}


# Members that SwiftUI computes for every type that has them: protocol requirements a type meets with a
# computed property, and collection positions.
READ_ONLY_MEMBERS = {"body", "hashValue", "description", "debugDescription", "customMirror", "magnitudeSquared",
                     "startIndex", "endIndex", "indices", "tableRowBody", "tableColumnBody"}


def property_accessors(r, table):
    """The accessor list of a property whose declaration in the data lacks it, or None for a stored
    property ("-" in the table) and one whose accessors are not known."""
    known = table.get((r.container, r.name))
    if known is not None:
        return None if known == "-" else known
    if r.static:
        return "get"  # SwiftUI's static properties are computed: styles, animations, alignments
    if r.name in READ_ONLY_MEMBERS:
        return "get"
    if r.name == "animatableData":
        return "get set"
    return None


def with_property_accessors(rows, table):
    """A property's declaration says whether a reader may set it ({ get }, { get nonmutating set });
    the data drops the lists, so each comes from the table or from what every such member is."""
    for r in rows:
        if r.kind != "var" or "{" in r.declaration or "=" in r.declaration:
            continue
        accessors = property_accessors(r, table)
        if accessors is None:
            continue
        where = re.search(r"\swhere\s", r.declaration)
        at = where.start() if where else len(r.declaration)
        r.declaration = r.declaration[:at] + " { " + accessors + " }" + r.declaration[at:]
    return rows


def read_all_rows(args):
    rows = with_environment_accessors(read_rows(args.data) + read_rows(args.overlays),
                                      read_accessors(args.accessors))
    return with_property_accessors(rows, read_property_accessors(args.property_accessors))


def generate(args):
    rows = read_all_rows(args)
    b = Builder(rows)
    b.build()
    documented = scan_sources(args.src)
    changed = []
    for name in LISTS:
        text = write_list(b.lists[name], documented)
        path = os.path.join(args.docs, "TOC", f"{name}.toc")
        if write_if_changed(path, text):
            changed.append(path)
    for path, sections in sorted(b.appendices.items()):
        out = ["// Generated by tools/toc-gen; entries this page shows from outside its own list."]
        for section, entries in sections.items():
            shown = entries
            if not shown:
                continue
            out.append("~" + section)
            out += [toc_line(e, is_marked(e, documented), 0) for e in shown]
        file = os.path.join(args.docs, "TOPICS", path, "__appendix.toc")
        if len(out) == 1:
            if os.path.exists(file):
                os.remove(file)
                changed.append(file)
            continue
        if write_if_changed(file, "\n".join(out) + "\n"):
            changed.append(file)
    if write_if_changed(os.path.join(args.src, "api-index.tsv"), write_index(b)):
        changed.append(os.path.join(args.src, "api-index.tsv"))
    all_topics = list(b.walk())
    shown = [t for t in all_topics if visible(t, documented)]
    print(f"toc-gen: {len(all_topics)} topics, {len(shown)} shown, "
          f"{sum(1 for t in all_topics if t.anchor)} entries "
          f"({sum(1 for t in shown if t.anchor)} documented); {len(changed)} files changed")
    for path in changed:
        print("  wrote", os.path.relpath(path, REPO))


def stub(args):
    rows = read_all_rows(args)
    b = Builder(rows)
    b.build()
    t = b.by_fullcode.get(args.fullcode)
    if t is None:
        sys.exit(f"toc-gen: no topic {args.fullcode}")
    print(f"// {t.title}: {KIND_WORDS.get(t.kind, t.kind)}; source DOCS-src/{t.location}/{t.code}.page")
    for d in t.decls:
        print("// " + d)
    print("== head\n")
    entries = [c for c in t.children if c.anchor]
    entries += [e for secs in b.appendices.values() for es in secs.values() for e in es
                if e.code == t.code]
    for e in entries:
        print(f"== entry {e.anchor}")
        print(f"// {e.title}  [{KIND_WORDS.get(e.kind, e.kind)}]  {' '.join(e.avail or [])}")
        for d in e.decls:
            print("// " + d)
        print()
    for c in t.children:
        if not c.anchor:
            print(f"// subpage: {c.fullcode} ({c.title})")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--data", default=os.path.join(HERE, "data", "swiftui-api.tsv"))
    p.add_argument("--overlays", default=os.path.join(HERE, "data", "overlays-api.tsv"))
    p.add_argument("--accessors", default=os.path.join(HERE, "data", "environment-accessors.tsv"))
    p.add_argument("--property-accessors", default=os.path.join(HERE, "data", "property-accessors.tsv"))
    p.add_argument("--docs", default=os.path.join(REPO, "DOCS"))
    p.add_argument("--src", default=os.path.join(REPO, "DOCS-src"))
    sub = p.add_subparsers(dest="command")
    s = sub.add_parser("stub", help="print the skeleton of a page source")
    s.add_argument("fullcode")
    args = p.parse_args()
    if args.command == "stub":
        stub(args)
    else:
        generate(args)


if __name__ == "__main__":
    main()
