#!/usr/bin/env python3
"""The include check, a step of the build. The build writes the map of its targets
(cmake/OrvLayers.cmake): per line a name, its folder, its area, whether it is a logic library,
its include path, the targets of ours it links and its sources. A header belongs to the target
whose sources list it. A file may include a header of another target only when its own area
declares that link: its target links the header's target directly, or through libraries of its
own area or of the header's area (a widgets library through its logic, PlatformCore through
PlatformNetwork), never through a third area's link. A logic library includes no QtWidgets
header: one named QtWidgets/..., or a bare name that only QtWidgets' include folder holds."""

import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def read_map(path):
    targets = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name, folder, area, kind, *fields = line.rstrip("\n").split("\t")
            roots, links, sources = ([i for i in f.split(";") if i] for f in fields)
            sources = [os.path.normpath(os.path.join(folder, p)) for p in sources]
            targets[name] = {"area": area, "logic": kind == "logic", "roots": roots,
                             "links": links, "sources": sources}
    return targets


def reachable(targets, name, area):
    """The targets `name` links directly, and those reached through libraries of its own area or
    of `area`."""
    through = {targets[name]["area"], area}
    seen, pending = set(), list(targets[name]["links"])
    while pending:
        current = pending.pop()
        if current not in seen:
            seen.add(current)
            if targets[current]["area"] in through:
                pending.extend(targets[current]["links"])
    return seen


def widget_headers(folder):
    """The bare names only QtWidgets' include folder holds (not also QtCore's, QtGui's...)."""
    own = set(os.listdir(folder))
    qt_root = os.path.dirname(folder)
    for module in os.listdir(qt_root):
        other = os.path.join(qt_root, module)
        if module != os.path.basename(folder) and os.path.isdir(other):
            own -= set(os.listdir(other))
    return own


def includes(source):
    """(line number, header, whether quoted) of each include in a source file."""
    with open(source, encoding="utf-8", errors="replace") as lines:
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(2), match.group(1) == '"'


def where(source, number, header):
    return f"{os.path.relpath(source)}:{number} includes {header}"


def offences(targets, widgets_folder):
    owners = {}
    for name, target in targets.items():
        for source in target["sources"]:
            owners.setdefault(source, set()).add(name)
    widgets = widget_headers(widgets_folder)
    # A header is read with its includer's include path, which its own target's may lack.
    every_root = tuple(sorted({root for target in targets.values() for root in target["roots"]}))
    # Most includes are Qt's or the library's: a name no file of ours ends in is looked up nowhere,
    # and each lookup is made once per list of folders.
    own_names = {os.path.basename(path) for path in owners}
    found_under = {}

    def owner_under(folders, header):
        """The targets owning the first file named `header` in `folders`, or None."""
        if (folders, header) not in found_under:
            paths = (os.path.normpath(os.path.join(f, header)) for f in folders)
            found_under[folders, header] = next((owners[p] for p in paths if p in owners), None)
        return found_under[folders, header]

    for name, target in sorted(targets.items()):
        allowed = {}  # per area of an included header: what may be included from it
        roots = tuple(target["roots"])

        def may_include(owner):
            area = targets[owner]["area"]
            if area not in allowed:
                allowed[area] = reachable(targets, name, area)
            return owner in allowed[area]

        for source in (s for s in target["sources"] if s.endswith((".h", ".cpp"))):
            for number, header, quoted in includes(source):
                if target["logic"] and (header.startswith("QtWidgets/") or header in widgets):
                    yield (f"{where(source, number, header)}, a QtWidgets header, but {name} is a "
                           "logic library")
                    continue
                if os.path.basename(header) not in own_names:
                    continue
                # Who owns the file the header names: beside the includer, then on the include path.
                local = (os.path.dirname(source),) if quoted else ()
                found = (owner_under(f, header) for f in (local, roots, every_root))
                owner = next((o for o in found if o is not None), set())
                if not owner or name in owner:
                    continue
                if not any(may_include(o) for o in owner):
                    yield (f"{where(source, number, header)}, but target {name} does not link "
                           f"area {min(owner)}")


def selftest():
    """A high library that links a low one, a middle one of another area that links a third, a
    high widgets library, and an include folder of QtWidgets beside QtGui's."""
    with tempfile.TemporaryDirectory() as root:
        high = ('#include "Low/Low.h"\n #  include <Other/Other.h>\n#include "Mid/Mid.h"\n'
                '#include "Third/Third.h"\n#include "Low/LowPart.h"\n#include <QtGui/QColor>\n'
                '#include <QAction>\n#include <QtWidgets/QWidget>\n#include <QPushButton>\n')
        files = {"Low/Low.h": '#include "LowPart.h"\n', "Low/LowPart.h": "", "Other/Other.h": "",
                 "Mid/Mid.h": "", "Third/Third.h": "", "High/High.cpp": high,
                 "High/Widgets/View.cpp": '#include <QPushButton>\n#include "Third/Third.h"\n',
                 "qt/QtGui/QColor": "", "qt/QtGui/QAction": "", "qt/QtWidgets/QAction": "",
                 "qt/QtWidgets/QWidget": "", "qt/QtWidgets/QPushButton": "",
                 "map.tsv": f"Low\t{root}/Low\tLow\tlogic\t{root}\tLowPart\tLow.h\n"
                            f"LowPart\t{root}/Low\tLow\tlogic\t{root}\t\tLowPart.h\n"
                            f"Other\t{root}/Other\tOther\tlogic\t{root}\t\tOther.h\n"
                            f"Third\t{root}/Third\tThird\tlogic\t{root}\t\tThird.h\n"
                            f"Mid\t{root}/Mid\tMid\tlogic\t{root}\tThird\tMid.h\n"
                            f"High\t{root}/High\tHigh\tlogic\t{root}\tLow;Mid\tHigh.cpp\n"
                            f"HighWidgets\t{root}/High\tHigh\twidgets\t{root}\tHigh"
                            f"\tWidgets/View.cpp\n"}
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        found = list(offences(read_map(os.path.join(root, "map.tsv")), f"{root}/qt/QtWidgets"))
    high = f"{os.path.relpath(root)}/High/High.cpp"
    expected = [f"{high}:2 includes Other/Other.h, but target High does not link area Other",
                f"{high}:4 includes Third/Third.h, but target High does not link area Third",
                f"{high}:8 includes QtWidgets/QWidget, a QtWidgets header, but High is a logic "
                "library",
                f"{high}:9 includes QPushButton, a QtWidgets header, but High is a logic library",
                f"{os.path.relpath(root)}/High/Widgets/View.cpp:2 includes Third/Third.h, but "
                "target HighWidgets does not link area Third"]
    return 0 if found == expected else f"self-test: expected {expected}, found {found}"


def main(arguments):
    if arguments == ["--selftest"]:
        return selftest()
    if len(arguments) != 2 or not os.path.isdir(arguments[1]):
        return "usage: check_includes.py MAP QTWIDGETS_INCLUDE_FOLDER, or --selftest"
    found = list(offences(read_map(arguments[0]), arguments[1]))
    if found:
        print("\n".join(found))
        print("Link the named area in the including target's own CMakeLists.txt (when the layer "
              "order allows it), drop the include, or move widget code into a Widgets library.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
