#!/usr/bin/env python3
"""Draws the same seeded matches with two builds of the rig, map by map, and compares their frames.

For each map the two builds play seed 1 drawn at 1280 x 720, one after the other, alternating which
goes first from map to map, so that a change in the machine's load falls on both alike. Each run
can be pinned to some cores (`--cores`, for taskset) and given a number of rasteriser threads
(`--threads`, four by default). Prints one row a map: the medians and 99th percentiles of the
frame times, their ratios (new over old), the ratio of the CPU seconds, whether the digests agree,
and the one-minute load average over the pair. `--beside OTHER` adds a third build (or more) to
the same run: every map is then played by all of them in turn, the order turning from map to map,
and the new build is compared with each of the others on a row of its own. `--logs DIR` keeps
every match's frame log there (`scripts/frame_log.py` reads them).
"""

import argparse
import json
import os
import pathlib
import subprocess


def load_average():
    return float(pathlib.Path("/proc/loadavg").read_text().split()[0])


def play(rig, scene, cores, threads, log=None):
    command = [str(rig), "match", "--scene", scene, "--draw"]
    if log:
        command += ["--frame-times", str(log)]
    if cores:
        command = ["taskset", "-c", cores] + command
    environment = dict(os.environ, LP_NUM_THREADS=str(threads))
    result = subprocess.run(command, env=environment, capture_output=True, text=True, check=True)
    return json.loads(result.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old", type=pathlib.Path, help="the rig of the build to compare against")
    parser.add_argument("new", type=pathlib.Path, help="the rig of the build to judge")
    parser.add_argument("maps", nargs="*", help="scene names; every map when none is given")
    parser.add_argument("--cores", help="run each match on these cores, as taskset takes them")
    parser.add_argument("--threads", type=int, default=4, help="rasteriser threads")
    parser.add_argument("--beside", type=pathlib.Path, action="append", default=[],
                        help="another build to compare against in the same run")
    parser.add_argument("--logs", type=pathlib.Path,
                        help="keep each match's frame log in this directory, named by its turn and map")
    arguments = parser.parse_args()
    olds = [arguments.old] + arguments.beside

    maps = arguments.maps or subprocess.run(
        [str(arguments.new), "list", "maps"], capture_output=True, text=True, check=True
    ).stdout.split()

    print("| map | median ms old | new | ratio | p99 ms old | new | ratio | CPU s ratio "
          "| same digest | load |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for index, scene in enumerate(maps):
        loads = [load_average()]
        rigs = olds + [arguments.new]
        turn = index % len(rigs)
        runs = {}
        for position in list(range(turn, len(rigs))) + list(range(turn)):
            log = None
            if arguments.logs:
                arguments.logs.mkdir(parents=True, exist_ok=True)
                name = "new" if position == len(rigs) - 1 else f"old{position}"
                log = arguments.logs / f"{scene}-{name}.txt"
            runs[position] = play(rigs[position], scene, arguments.cores, arguments.threads, log)
            loads.append(load_average())
        new = runs[len(rigs) - 1]
        for position, rig in enumerate(olds):
            old = runs[position]
            label = scene if len(olds) == 1 else f"{scene} beside {rig.parent.parent.parent.name}"
            print(
                f"| {label} | {old['frameMs']['median']:.1f} | {new['frameMs']['median']:.1f} "
                f"| {new['frameMs']['median'] / old['frameMs']['median']:.2f} "
                f"| {old['frameMs']['p99']:.1f} | {new['frameMs']['p99']:.1f} "
                f"| {new['frameMs']['p99'] / old['frameMs']['p99']:.2f} "
                f"| {new['cpuSeconds'] / old['cpuSeconds']:.2f} "
                f"| {'yes' if old['digest'] == new['digest'] else 'no'} "
                f"| {min(loads):.0f}-{max(loads):.0f} |",
                flush=True,
            )


if __name__ == "__main__":
    main()
