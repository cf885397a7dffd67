#!/usr/bin/env python3
"""Plays every map, drawn and not drawn, and prints the tables of docs/performance.md.

Build first with ./play.sh or ./test.sh, and leave the machine otherwise idle.
"""

import argparse
import collections
import json
import os
import pathlib
import platform
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor

RIG = pathlib.Path(__file__).resolve().parent.parent / "build/bin/tumbo-rig"


def play(scene, seed, *options):
    """One match's figures, with the process's peak memory added."""
    command = [RIG, "match", "--scene", scene, "--seed", str(seed), *options]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as rig:
        output = rig.stdout.read()
        usage = os.wait4(rig.pid, 0)[2]
    if not output:
        raise SystemExit(f"{scene}, seed {seed}, gave no figures")
    return json.loads(output) | {"mebibytes": usage.ru_maxrss / 1024}


def total(match, figure):
    return sum(character[figure] for character in match["characters"])


def print_row(*cells):
    print("|", " | ".join(str(cell) for cell in cells), "|", flush=True)


def print_head(*titles):
    print()
    print_row(*titles)
    print("|" + "---|" * len(titles))


def print_undrawn(scene, matches):
    placements = collections.Counter(match["placement"] for match in matches)
    print_row(
        scene,
        sum(match["finished"] and not match["faults"] for match in matches),
        " ".join(f"{place}:{count}" for place, count in sorted(placements.items())),
        round(statistics.median(match["gameSeconds"] for match in matches)),
        round(statistics.median(total(match, "knockouts") for match in matches)),
        round(statistics.median(total(match, "wallHits") for match in matches)),
        max(one["longestStuckSeconds"] for match in matches for one in match["characters"]),
        round(statistics.median(match["gameSeconds"] / match["cpuSeconds"] for match in matches)),
        round(max(match["mebibytes"] for match in matches)),
    )


def print_drawn(scene, match, undrawn):
    print_row(
        scene,
        round(match["frameMs"]["median"], 1),
        round(match["frameMs"]["p99"], 1),
        match["drawCalls"],
        match["triangles"],
        round(match["mebibytes"]),
        "yes" if match["digest"] == undrawn["digest"] else "NO",
    )


def print_machine(when):
    """The machine and its load, since the figures mean little without them."""
    model = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                  if line.startswith("model name")), platform.processor())
    load = " ".join(f"{value:.1f}" for value in os.getloadavg())
    print(f"{when}: {os.cpu_count()} cores, {model}; load average {load}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("maps", nargs="*", help="scene names; by default all")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--no-draw", action="store_true", help="skip the slow, drawn matches")
    parser.add_argument("--draw-only", action="store_true",
                        help="play only the drawn matches, against one undrawn seed each")
    parser.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // 2),
                        help="undrawn matches played at once; drawn ones are played one by one")
    arguments = parser.parse_args()
    maps = arguments.maps or subprocess.check_output([RIG, "list", "maps"], text=True).splitlines()

    print_machine("start")
    if arguments.draw_only:
        print_all_drawn(maps, {scene: play(scene, 1) for scene in maps})
        print_machine("end")
        return
    print_head("map", f"clean of {arguments.seeds}", "placements", "seconds", "knock-outs",
               "wall hits", "longest stuck", "game s per CPU s", "MiB")
    first_seed = {}
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for scene in maps:
            matches = list(pool.map(play, [scene] * arguments.seeds, range(1, arguments.seeds + 1)))
            first_seed[scene] = matches[0]
            print_undrawn(scene, matches)
    if not arguments.no_draw:
        print_all_drawn(maps, first_seed)
    print_machine("end")


def print_all_drawn(maps, undrawn):
    print_head("map", "median ms", "p99 ms", "draw calls", "triangles", "MiB", "same digest")
    for scene in maps:
        print_drawn(scene, play(scene, 1, "--draw"), undrawn[scene])


if __name__ == "__main__":
    main()
