#!/usr/bin/env python3
"""Reads a finished build folder and prints what scripts/build-cost reports.

usage: build_cost_report.py ROOT TREE WALL USER SYSTEM
       build_cost_report.py --tree ROOT TREE [HEADER...]
The second form reports on a tree already built: the five most included headers of ours, and for
each HEADER the objects that depend on it and the steps a touch of it makes ninja run."""
import os
import pathlib
import re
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


def print_top_headers(root, tree):
    reach, objects = header_reach(root, tree)
    print(f"the five most included headers of ours, of {objects} objects:")
    for header, count in sorted(reach.items(), key=lambda item: -item[1])[:5]:
        print(f"  {count / objects:4.0%}  {header}")
    return reach, objects


def dry_steps(tree, manifest):
    output = subprocess.run(["ninja", "-C", str(tree), "-f", manifest.name, "-n"],
                            capture_output=True, text=True, check=True).stdout
    return sum(1 for line in output.splitlines() if line.startswith("["))


def touched_steps(tree, headers):
    """(steps of the whole build, {header: steps a touch of it runs}). A dry run of the manifest
    itself stops at regenerating it (the glob check is never up to date in a dry run), so this
    runs a copy without that rule; each header gets its time stamp back before the next."""
    manifest = tree / "build-cost-dry-run.ninja"
    text = (tree / "build.ninja").read_text()
    manifest.write_text(re.sub(r"^build build\.ninja:", "build build-cost-dry-run.stamp:", text,
                               flags=re.M))
    try:
        total = len(subprocess.run(["ninja", "-C", str(tree), "-f", manifest.name, "-t",
                                    "commands", "all"], capture_output=True, text=True,
                                   check=True).stdout.splitlines())
        if dry_steps(tree, manifest):
            sys.exit(f"{tree} is not up to date: build it first")
        steps = {}
        for header in headers:
            stamp = os.stat(header)
            os.utime(header)
            try:
                steps[header] = dry_steps(tree, manifest)
            finally:
                os.utime(header, ns=(stamp.st_atime_ns, stamp.st_mtime_ns))
        return total, steps
    finally:
        manifest.unlink()


def report_tree(root, tree, headers):
    reach, objects = print_top_headers(root, tree)
    if not headers:
        return
    total, steps = touched_steps(tree, [root / header for header in headers])
    print(f"objects that depend on each header, of {objects}, and the steps a touch of it "
          f"runs, of {total}:")
    for header in headers:
        count = reach.get(str((root / header).resolve().relative_to(root)), 0)
        ran = steps[root / header]
        print(f"  {count:4d} {count / objects:4.0%}  {ran:4d} {ran / total:4.0%}  {header}")


def main():
    if sys.argv[1] == "--tree":
        root, tree = pathlib.Path(sys.argv[2]).resolve(), pathlib.Path(sys.argv[3]).resolve()
        report_tree(root, tree, sys.argv[4:])
        return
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
    print_top_headers(root, tree)


main()
