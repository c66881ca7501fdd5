#!/usr/bin/env python3
"""The include check, run by CTest: a file may include a header of another target only when its
own target links that target, directly or through what it links. The build writes the map of
its targets (cmake/OrvLayers.cmake): per line a name, its folder, its include path, the targets
of ours it links and its sources. A header belongs to the target whose sources
list it."""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def read_map(path):
    targets = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name, folder, *fields = line.rstrip("\n").split("\t")
            roots, links, sources = ([i for i in f.split(";") if i] for f in fields)
            sources = [os.path.normpath(os.path.join(folder, p)) for p in sources]
            targets[name] = {"roots": roots, "links": links, "sources": sources}
    return targets


def linked(targets, name):
    """The target itself and every target it reaches through its links."""
    seen, pending = set(), [name]
    while pending:
        current = pending.pop()
        if current not in seen:
            seen.add(current)
            pending.extend(targets[current]["links"])
    return seen


def includes(source):
    """(line number, header, whether quoted) of each include in a source file."""
    with open(source, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(2), match.group(1) == '"'


def offences(targets):
    owners = {}
    for name, target in targets.items():
        for source in target["sources"]:
            owners.setdefault(source, set()).add(name)
    # A header is read with its includer's include path, which its own target's may lack.
    every_root = sorted({root for target in targets.values() for root in target["roots"]})
    for name, target in sorted(targets.items()):
        allowed = linked(targets, name)
        for source in (s for s in target["sources"] if s.endswith((".h", ".cpp"))):
            for number, header, quoted in includes(source):
                # Who owns the file the header names: beside the includer, then on the include path.
                local = [os.path.dirname(source)] if quoted else []
                paths = (os.path.normpath(os.path.join(f, header))
                         for f in local + target["roots"] + every_root)
                owner = next((owners[p] for p in paths if p in owners), set())
                if owner and not owner & allowed:
                    yield (f"{os.path.relpath(source)}:{number} includes {header}, "
                           f"but target {name} does not link area {min(owner)}")


def selftest():
    """A high library that links a low one but not a third."""
    with tempfile.TemporaryDirectory() as root:
        files = {"Low/Low.h": "", "Other/Other.h": "",
                 "High/High.cpp": '#include "Low/Low.h"\n #  include <Other/Other.h>\n',
                 "map.tsv": f"Low\t{root}/Low\t{root}\t\tLow.h\n"
                            f"Other\t{root}/Other\t{root}\t\tOther.h\n"
                            f"High\t{root}/High\t{root}\tLow\tHigh.cpp\n"}
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        found = list(offences(read_map(os.path.join(root, "map.tsv"))))
    expected = [f"{os.path.relpath(root)}/High/High.cpp:2 includes Other/Other.h, "
                "but target High does not link area Other"]
    return 0 if found == expected else f"self-test: expected {expected}, found {found}"


def main(arguments):
    if arguments == ["--selftest"]:
        return selftest()
    found = list(offences(read_map(arguments[0])))
    if found:
        print("\n".join(found))
        print("Link the named area in the including target's CMakeLists.txt (when the layer "
              "order allows it), or drop the include.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
