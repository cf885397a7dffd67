#!/usr/bin/env python3
"""Shares of the CPU that the rasteriser's compiled programs take, from a `perf record` of a drawn match.

The software rasteriser compiles every shader, with the state it is drawn with, into machine code
of its own, which `perf` reports only as addresses outside any library. Each program lands in a
block of that code; this groups the samples there into blocks (addresses less than a page apart
belong together) and prints each block's share of all samples, the largest first, beside the
shares of the libraries. Which block is which program shows by recording again with one pass left
out and seeing which block goes.

`--threads` lists instead how busy each thread was: the share of the recording's milliseconds,
from its first sample to its last, in which the thread was sampled at least once. Record at
10,000 samples a second for it, so that a thread at work is seen in every millisecond.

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


def busy_threads(perf_data):
    """Each thread's name and the share of the recording's milliseconds in which it ran."""
    output = subprocess.run(
        ["perf", "script", "-i", perf_data, "-F", "comm,tid,time"],
        capture_output=True, text=True, check=True,
    ).stdout
    names, milliseconds = {}, collections.defaultdict(set)
    for line in output.splitlines():
        fields = line.split()
        if len(fields) >= 3:
            thread = int(fields[-2])
            names[thread] = " ".join(fields[:-2])
            milliseconds[thread].add(int(float(fields[-1].rstrip(":")) * 1000))
    everything = set().union(*milliseconds.values())
    if not everything:
        raise SystemExit("no samples")
    span = max(everything) - min(everything) + 1
    return sorted(((len(ran) / span, names[thread], thread) for thread, ran in milliseconds.items()),
                  reverse=True)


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
    parser.add_argument("--threads", action="store_true", help="how busy each thread was instead")
    arguments = parser.parse_args()

    if arguments.threads:
        print("| thread | share of the milliseconds in which it ran |")
        print("|---|---|")
        for share, name, thread in busy_threads(arguments.perf_data)[: arguments.top]:
            print(f"| {name} ({thread}) | {share:.1%} |")
        return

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
