#!/usr/bin/env python3
"""Shares of the CPU that the rasteriser's compiled programs take, from a `perf record` of a drawn match.

The software rasteriser compiles every shader, with the state it is drawn with, into machine code
of its own, which `perf` reports only as addresses outside any library. Each program lands in a
block of that code; this groups the samples there into blocks (addresses less than a page apart
belong together) and prints each block's share of all samples, the largest first, beside the
shares of the libraries. Which block is which program shows by recording again with one pass left
out and seeing which block goes.

    LP_NUM_THREADS=4 perf record -e cpu-clock -F 1000 -o perf.data tumbo-rig match --scene S --draw
    scripts/compiled_programs.py perf.data
"""

import argparse
import collections
import subprocess

# Code of one program lies within a page; two programs' blocks lie farther apart.
GAP = 4096


def samples(perf_data):
    output = subprocess.run(
        ["perf", "script", "-i", perf_data, "-F", "ip,dso"],
        capture_output=True, text=True, check=True,
    ).stdout
    for line in output.splitlines():
        fields = line.split(maxsplit=1)
        if len(fields) == 2:
            yield int(fields[0], 16), fields[1].strip("()")


def blocks(addresses):
    """Runs of sorted addresses, split where two lie more than GAP apart: (count, first, last)."""
    found = []
    for address in sorted(addresses):
        if found and address - found[-1][2] <= GAP:
            count, first, _ = found[-1]
            found[-1] = (count + addresses[address], first, address)
        else:
            found.append((addresses[address], address, address))
    return sorted(found, reverse=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("perf_data", help="what perf record wrote")
    parser.add_argument("--top", type=int, default=8, help="how many blocks to list")
    arguments = parser.parse_args()

    libraries = collections.Counter()
    compiled = collections.Counter()
    for address, library in samples(arguments.perf_data):
        # Code without a file: perf names a map for the process that nobody wrote.
        if "perf-" in library and library.endswith(".map"):
            compiled[address] += 1
            library = "compiled programs"
        libraries[library.rsplit("/", 1)[-1]] += 1
    total = sum(libraries.values())
    if not total:
        raise SystemExit("no samples")

    print("| where | share of all samples |")
    print("|---|---|")
    for library, count in libraries.most_common(5):
        print(f"| {library} | {count / total:.1%} |")
    print()
    print("| compiled block | bytes | share of all samples |")
    print("|---|---|---|")
    for count, first, last in blocks(compiled)[: arguments.top]:
        print(f"| {first:#x} | {last - first} | {count / total:.1%} |")


if __name__ == "__main__":
    main()
