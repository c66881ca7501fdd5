#!/usr/bin/env python3
"""Reads a finished build folder and prints what scripts/build-cost reports."""
import pathlib
import subprocess
import sys


def lines_of_code(root):
    total = 0
    for folder in ("src", "packages", "tests"):
        for path in (root / folder).rglob("*"):
            if path.suffix in (".cpp", ".h") and path.is_file():
                with open(path, "rb") as file:
                    total += sum(1 for _ in file)
    return total


def ninja_steps(tree):
    """(seconds, target) for each step of the last build, from .ninja_log. A step with several
    outputs has a line for each, with one command and the same times: it counts once, by its
    first output."""
    steps = {}
    for line in (tree / ".ninja_log").read_text().splitlines()[1:]:
        start, end, _, target, command = line.split("\t")
        steps.setdefault((start, end, command), ((int(end) - int(start)) / 1000, target))
    return sorted(steps.values(), reverse=True)


def kind_of(target):
    """Which part of the build a step's first output belongs to."""
    if target.endswith(("cmake_pch.hxx.gch", "cmake_pch.hxx.pch")):
        return "precompiled headers"
    if "_autogen" in target:
        return "moc and its objects"
    if "_resources/" in target:
        return "resources (rcc and their objects)"
    if target.endswith("/.built"):
        return "the Bible data"
    if target.endswith(".a"):
        return "library archives"
    if not target.endswith(".o"):
        return "program links and other steps"
    if target.startswith("tests/"):
        return "test suites" if "Tests.dir/" in target else "test support"
    if target.startswith("packages/"):
        return "packages"
    if target.startswith("src/"):
        return "src (the libraries and the program)"
    return "build-time programs"


def header_reach(root, tree):
    """How many objects each header of ours is a dependency of, and how many objects there are."""
    output = subprocess.run(["ninja", "-C", str(tree), "-t", "deps"], capture_output=True,
                            text=True, check=True).stdout
    reach, objects, current = {}, 0, None
    for line in output.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            objects += current.endswith(".o")
        elif current and current.endswith(".o") and line.strip().endswith(".h"):
            path = (tree / line.strip()).resolve()
            if path.is_relative_to(root / "src") or path.is_relative_to(root / "packages"):
                key = str(path.relative_to(root))
                reach[key] = reach.get(key, 0) + 1
    return reach, objects


def main():
    root, tree = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    wall, user, system = (float(value) for value in sys.argv[3:6])
    lines = lines_of_code(root)
    cpu = user + system
    print(f"lines of .cpp and .h in src, packages and tests: {lines}")
    print(f"clean build: {wall / 60:.1f} min wall, {cpu / 60:.1f} CPU-min, "
          f"{cpu / lines * 1000:.1f} CPU-s per 1,000 lines")
    steps = ninja_steps(tree)
    print("the ten slowest steps:")
    for seconds, target in steps[:10]:
        print(f"  {seconds:7.1f} s  {target}")
    total = sum(seconds for seconds, _ in steps)
    moc = sum(seconds for seconds, target in steps if "_autogen" in target)
    print(f"moc and its objects: {moc / total:.0%} of the build's step time")
    kinds = {}
    for seconds, target in steps:
        kind = kinds.setdefault(kind_of(target), [0.0, 0])
        kind[0] += seconds
        kind[1] += 1
    print(f"step time by part, of {total:.0f} s:")
    for kind, (seconds, count) in sorted(kinds.items(), key=lambda item: -item[1][0]):
        print(f"  {seconds:7.1f} s {seconds / total:4.0%}  {kind} ({count} steps)")
    reach, objects = header_reach(root, tree)
    print(f"the five most included headers of ours, of {objects} objects:")
    for header, count in sorted(reach.items(), key=lambda item: -item[1])[:5]:
        print(f"  {count / objects:4.0%}  {header}")


main()
