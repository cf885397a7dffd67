#!/usr/bin/env python3
"""Draws the same seeded matches with two builds of the rig, map by map, and compares their frames.

For each map the two builds play seed 1 drawn at 1280 x 720, one after the other, alternating which
goes first from map to map, so that a change in the machine's load falls on both alike. Each run
can be pinned to some cores (`--cores`, for taskset) and given a number of rasteriser threads
(`--threads`, four by default). Prints one row a map: the medians and 99th percentiles of the
frame times, their ratios (new over old), the ratio of the CPU seconds, whether the digests agree,
and the one-minute load average over the pair. `--beside OTHER` adds a third build (or more) to
the same run: every map is then played by all of them in turn, the order turning from map to map,
and the new build is compared with each of the others on a row of its own.

A build is its bin folder or its rig, with a name before it if wanted (`start=OLD/bin`; see
`builds.py`); the tables call it by that name. Each build gets a cache folder of its own, filled
before the first drawn match by one undrawn match of every map, so that no build bakes or parses
what another's program or content left, and the driver's compiled programs of one are not another's.
`--caches DIR` keeps those folders there for the next run. `--logs DIR` keeps there every match's
figures, as the rig printed them, and its frame log where its rig writes one (`scripts/frame_log.py`
reads them), named by map and build: `SCENE-NAME.json` and `SCENE-NAME.txt`.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

from builds import named


def load_average():
    return float(pathlib.Path("/proc/loadavg").read_text().split()[0])


def play(build, scene, cores, threads, cache, kept=None, drawn=True, logged=False):
    """One match's figures; given a path without its suffix, they are kept there as .json, and
    the frame log as .txt when the rig writes one."""
    command = [str(build.rig), "match", "--scene", scene]
    if drawn:
        command.append("--draw")
    if kept and logged:
        command += ["--frame-times", f"{kept}.txt"]
    if cores:
        command = ["taskset", "-c", cores] + command
    environment = dict(os.environ, LP_NUM_THREADS=str(threads), XDG_CACHE_HOME=str(cache))
    result = subprocess.run(command, env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{build.name}, {scene}: the rig failed:\n{result.stderr[-2000:]}")
    if kept:
        pathlib.Path(f"{kept}.json").write_text(result.stdout)
    return json.loads(result.stdout)


def file_name(text):
    return "".join(letter if letter.isalnum() or letter in "-_." else "_" for letter in text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old", help="the build to compare against: [NAME=]BIN_FOLDER or RIG")
    parser.add_argument("new", help="the build to judge, the same way")
    parser.add_argument("maps", nargs="*", help="scene names; every map when none is given")
    parser.add_argument("--cores", help="run each match on these cores, as taskset takes them")
    parser.add_argument("--threads", type=int, default=4, help="rasteriser threads")
    parser.add_argument("--beside", action="append", default=[], metavar="BUILD",
                        help="another build to compare against in the same run")
    parser.add_argument("--logs", type=pathlib.Path,
                        help="keep each match's figures and frame log here, named by map and build")
    parser.add_argument("--caches", type=pathlib.Path,
                        help="keep each build's cache folder in this directory (a new one is "
                             "made for each run when not given)")
    arguments = parser.parse_args()
    rigs = named([arguments.old, *arguments.beside, arguments.new])
    olds, new = rigs[:-1], rigs[-1]

    maps = arguments.maps or subprocess.run(
        [str(new.rig), "list", "maps"], capture_output=True, text=True, check=True
    ).stdout.split()
    logged = {build.name: build.offers("match", "--frame-times") for build in rigs}
    if arguments.logs:
        arguments.logs.mkdir(parents=True, exist_ok=True)
        for build in rigs:
            if not logged[build.name]:
                print(f"{build.name}'s rig writes no frame log: only its figures are kept",
                      file=sys.stderr)

    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.caches or pathlib.Path(scratch)
        caches = {build.name: folder / file_name(build.name) for build in rigs}
        for build in rigs:
            for scene in maps:
                play(build, scene, arguments.cores, arguments.threads, caches[build.name],
                     drawn=False)

        print(f"| map | beside | median ms, it | {new.name} | ratio | p99 ms, it | {new.name} "
              "| ratio | CPU s ratio | same digest | load |")
        print("|---|---|---|---|---|---|---|---|---|---|---|")
        for index, scene in enumerate(maps):
            loads = [load_average()]
            turn = index % len(rigs)
            runs = {}
            for build in rigs[turn:] + rigs[:turn]:
                kept = arguments.logs and arguments.logs / f"{scene}-{file_name(build.name)}"
                runs[build.name] = play(build, scene, arguments.cores, arguments.threads,
                                        caches[build.name], kept, logged=logged[build.name])
                loads.append(load_average())
            mine = runs[new.name]
            for build in olds:
                old = runs[build.name]
                print(
                    f"| {scene} | {build.name} | {old['frameMs']['median']:.1f} "
                    f"| {mine['frameMs']['median']:.1f} "
                    f"| {mine['frameMs']['median'] / old['frameMs']['median']:.2f} "
                    f"| {old['frameMs']['p99']:.1f} | {mine['frameMs']['p99']:.1f} "
                    f"| {mine['frameMs']['p99'] / old['frameMs']['p99']:.2f} "
                    f"| {mine['cpuSeconds'] / old['cpuSeconds']:.2f} "
                    f"| {'yes' if old['digest'] == mine['digest'] else 'no'} "
                    f"| {min(loads):.0f}-{max(loads):.0f} |",
                    flush=True,
                )


if __name__ == "__main__":
    main()
