#!/usr/bin/env python3
"""Sums up the frame log of a drawn match (`tumbo-rig match --draw --frame-times FILE`).

Prints, for the frames of each stretch of the game's clock, the median of every column of the
log (the update, the drawing, the whole frame, draw calls, triangles and each stage of the
drawing), and the 99th percentile of the whole frame. `--every SECONDS` cuts the match into
stretches of that length, to see which moments are slow; without it the whole match is one.
The first frames, which make what the match first shows, are left out (`--skip`).
"""

import argparse
import pathlib
import statistics


def quantile(values, share):
    ordered = sorted(values)
    return ordered[int(share * (len(ordered) - 1))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("log", type=pathlib.Path)
    parser.add_argument("--every", type=float, help="seconds of the game's clock a stretch")
    parser.add_argument("--skip", type=int, default=5, help="first frames to leave out")
    arguments = parser.parse_args()

    lines = arguments.log.read_text().splitlines()
    names = lines[0].split()
    rows = [[float(word) for word in line.split()] for line in lines[1:] if line.strip()]
    rows = rows[arguments.skip:]
    clock = names.index("gameSeconds")
    frame = names.index("frameMs")
    shown = [index for index, name in enumerate(names) if name not in ("frame", "gameSeconds")]

    stretches = {}
    for row in rows:
        key = int(row[clock] // arguments.every) * arguments.every if arguments.every else 0
        stretches.setdefault(key, []).append(row)

    print("| seconds | frames | " + " | ".join(names[index] for index in shown) + " | p99 frameMs |")
    print("|---" * (len(shown) + 3) + "|")
    for start, group in sorted(stretches.items()):
        span = f"{start:g}-{start + arguments.every:g}" if arguments.every else "all"
        medians = [statistics.median(row[index] for row in group) for index in shown]
        p99 = quantile([row[frame] for row in group], 0.99)
        cells = " | ".join(f"{value:.2f}".rstrip("0").rstrip(".") for value in medians)
        print(f"| {span} | {len(group)} | {cells} | {p99:.1f} |")


if __name__ == "__main__":
    main()
