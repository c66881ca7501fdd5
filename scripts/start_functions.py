#!/usr/bin/env python3
"""Prints the symbols of PROGRAM's functions that a callgrind dump counted, one a line, sorted.

usage: start_functions.py PROGRAM DUMP
DUMP is callgrind's output with --demangle=no --compress-strings=no, so that each function is
named by its symbol in full. The functions of other objects (Qt, the C library) are left out, and
so is what callgrind could not name."""
import os
import sys


def program_functions(program, dump):
    program = os.path.realpath(program)
    names = set()
    current_object = None
    # Each function that ran has a block of its own costs, "fn=" under its object's "ob=".
    with open(dump, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            key, _, value = line.rstrip("\n").partition("=")
            if key == "ob":
                current_object = os.path.realpath(value)
            elif key == "fn" and current_object == program:
                # A recursion level callgrind tells apart ends in 'N.
                name = value.split("'", 1)[0]
                if name and not name.startswith("0x"):
                    names.add(name)
    return sorted(names)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    for name in program_functions(sys.argv[1], sys.argv[2]):
        print(name)


if __name__ == "__main__":
    main()
