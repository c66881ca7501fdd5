#!/usr/bin/env python3
"""Unity batch groups, written at configure time: for each .cpp under the folders given, which of
the headers set apart it reaches, directly or through headers of ours, as one number. The
batches sort their sources by it, so that the sources reading a header set apart share batches
and the other batches never depend on it: an edit of that header rebuilds only its own batches.

The number is the position of the source's set of headers in a reflected Gray code, the first
header the highest bit, counted from the last code down: neighbouring groups differ in one
header, each header's sources lie in as few runs as the order allows, and the sources reading
the first header come first in each target, so that they fill whole batches. A source that
reaches none of them is in group ORV_UNITY_GROUP_NONE, the last.

usage: unity_groups.py OUTPUT ROOT HEADER... -- FOLDER...
HEADER is a path from ROOT; an include is found beside its includer, else as the one file of
ours whose path ends with the name. A guess only costs rebuilds, never a wrong build."""

import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^">]+)[">]', re.M)


def project_files(root, folders):
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(directory, name)


def resolver(files):
    by_suffix = {}
    for path in sorted(files):
        parts = path.split(os.sep)
        for start in range(1, len(parts)):
            by_suffix.setdefault("/".join(parts[start:]), path)

    def resolve(name, includer):
        beside = os.path.normpath(os.path.join(os.path.dirname(includer), name))
        return beside if beside in files else by_suffix.get(os.path.normpath(name))
    return resolve


def reached_headers(files, resolve):
    """Every file's set of files of ours it includes, directly or through others."""
    direct = {}
    for path in files:
        with open(path, encoding="utf-8", errors="replace") as text:
            found = (resolve(name, path) for name in INCLUDE.findall(text.read()))
            direct[path] = {f for f in found if f}
    reached = {}

    def reach(path):
        if path not in reached:
            reached[path] = set()  # a cycle back here stops at what the walk has so far
            result = set(direct[path])
            for included in direct[path]:
                result |= reach(included)
            reached[path] = result
        return reached[path]
    return {path: reach(path) for path in files}


def gray_rank(bits):
    rank = 0
    while bits:
        rank ^= bits
        bits >>= 1
    return rank


def main(arguments):
    output, root, *rest = arguments
    root = os.path.abspath(root)
    split = rest.index("--")
    headers = [os.path.normpath(os.path.join(root, h)) for h in rest[:split]]
    files = set(project_files(root, rest[split + 1:]))
    missing = [h for h in headers if h not in files]
    if missing:
        sys.exit(f"unity_groups.py: no such header to set apart: {', '.join(missing)}")
    reached = reached_headers(files, resolver(files))
    last = (1 << len(headers)) - 1
    lines = [f"set(ORV_UNITY_GROUP_NONE {last})\n"]
    for source in sorted(f for f in files if f.endswith(".cpp")):
        bits = 0
        for header in headers:
            bits = bits << 1 | (header in reached[source])
        if bits:
            group = last - gray_rank(bits)
            lines.append(f'set("ORV_UNITY_GROUP_{os.path.relpath(source, root)}" {group})\n')
    text = "".join(lines)
    previous = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as existing:
            previous = existing.read()
    if text != previous:
        with open(output, "w", encoding="utf-8") as written:
            written.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
