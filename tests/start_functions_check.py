#!/usr/bin/env python3
"""Checks that the program's link laid out the start's functions first, together.

usage: start_functions_check.py PROGRAM LIST
       start_functions_check.py --selftest
LIST is src/App/Entry/start-functions.txt. Passes when most of the names it lists are functions
of PROGRAM (fewer than half: the list is stale; scripts/start-functions writes it again) and every
one of those lies in the first stretch of the program's code, no longer than their sizes and
alignment take. Prints what failed and exits 1 otherwise."""
import subprocess
import sys

# Alignment between functions (16 bytes) and a little slack for what the link puts in between.
PADDING_SHARE = 1.25
PADDING_BYTES = 64 * 1024


def text_section(program):
    out = subprocess.run(["readelf", "-SW", program], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        fields = line.replace("[", " ").replace("]", " ").split()
        if ".text" in fields:
            at = fields.index(".text")
            return int(fields[at + 2], 16), int(fields[at + 4], 16)
    raise SystemExit(f"{program} has no .text")


def functions(program):
    out = subprocess.run(["nm", "--defined-only", "-S", program], capture_output=True,
                         text=True, check=True).stdout
    by_name = {}
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in "tTwW":
            by_name.setdefault(fields[3], []).append((int(fields[0], 16), int(fields[1], 16)))
    return by_name


def problems(listed, by_name, text_start):
    """What is wrong with the layout, as sentences; none when it is right."""
    found = [name for name in listed if name in by_name]
    if len(found) * 2 < len(listed):
        return [f"only {len(found)} of the {len(listed)} listed functions are in the program: "
                "the list is stale (scripts/start-functions writes it again)"]
    placed = [place for name in found for place in by_name[name]]
    room = sum(size for _, size in placed) * PADDING_SHARE + PADDING_BYTES
    far = sorted(name for name in found
                 if any(address + size > text_start + room for address, size in by_name[name]))
    if far:
        return [f"{len(far)} listed functions lie past the first {int(room)} bytes of code, "
                f"the first {far[0]}: the link did not order them"]
    return []


def selftest():
    listed = ["a", "b", "c"]
    together = {"a": [(0x1000, 0x100)], "b": [(0x1100, 0x80)], "c": [(0x1180, 0x10)],
                "other": [(0x900000, 0x10)]}
    assert problems(listed, together, 0x1000) == []
    scattered = dict(together, c=[(0x800000, 0x10)])
    assert "did not order" in problems(listed, scattered, 0x1000)[0]
    assert "stale" in problems(listed + ["gone1", "gone2", "gone3", "gone4"], together, 0x1000)[0]
    print("start functions check: self-test passed")


def main():
    if sys.argv[1:] == ["--selftest"]:
        selftest()
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, listing = sys.argv[1:]
    with open(listing, encoding="utf-8") as lines:
        listed = [line.strip() for line in lines if line.strip()]
    text_start, _ = text_section(program)
    found = problems(listed, functions(program), text_start)
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        sys.exit(1)
    print(f"the start's {len(listed)} listed functions lie together at the start of the code")


if __name__ == "__main__":
    main()
