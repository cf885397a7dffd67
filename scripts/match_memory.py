#!/usr/bin/env python3
"""Plays many matches in one rig process and tells how much its resident memory grew.

The baseline is taken once every map has been played, so that what loads once is counted in it.
`--rig` plays another build's rig (give it a cache folder of its own with XDG_CACHE_HOME). Exits 1
when the last match leaves the process more than --limit per cent above the baseline.
"""

import argparse
import pathlib
import re
import subprocess

RIG = pathlib.Path(__file__).resolve().parent.parent / "build/bin/tumbo-rig"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--matches", type=int, default=50)
    parser.add_argument("--limit", type=float, default=10, help="the growth allowed, in per cent")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--every", type=int, metavar="N",
                        help="also print the memory after every N-th match")
    parser.add_argument("--rig", type=pathlib.Path, default=RIG,
                        help="the rig to play (this tree's)")
    arguments = parser.parse_args()

    maps = subprocess.check_output([arguments.rig, "list", "maps"], text=True).splitlines()
    played = [maps[index % len(maps)] for index in range(arguments.matches)]
    steps = "".join(f"match {scene}\nautopilot 600\nresident memory\n" for scene in played)
    output = subprocess.run([arguments.rig, "run", "-", "--seed", str(arguments.seed)],
                            input=steps, text=True, capture_output=True, check=True).stdout
    kibibytes = [int(value) for value in re.findall(r"resident memory: (\d+) kB", output)]
    if len(kibibytes) != len(played):
        raise SystemExit(f"{len(kibibytes)} readings for {len(played)} matches")

    if arguments.every:
        print(" ".join(f"{number}: {kibibytes[number - 1] / 1024:.1f}"
                       for number in range(arguments.every, len(kibibytes) + 1, arguments.every)))
    baseline = kibibytes[min(len(maps), len(kibibytes)) - 1]
    growth = 100 * (kibibytes[-1] - baseline) / baseline
    print(f"after match 1: {kibibytes[0] / 1024:.1f} MiB; after the first {len(maps)}, "
          f"one on each map: {baseline / 1024:.1f} MiB; after match {len(played)}: "
          f"{kibibytes[-1] / 1024:.1f} MiB; growth {growth:+.1f}%; most {max(kibibytes) / 1024:.1f} MiB")
    raise SystemExit(1 if growth > arguments.limit else 0)


if __name__ == "__main__":
    main()
