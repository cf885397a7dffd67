#!/usr/bin/env python3
"""Runs the monkey over many seeds at once and adds up how many steps it spent on each screen.

Every other seed begins with a veteran account, which has the modes and goods that a first launch
has not. Prints one line for each failed seed, with the end of what it said, and a table of steps
per screen; exits 1 when a seed failed.
"""

import argparse
import collections
import concurrent.futures
import json
import pathlib
import subprocess

RIG = pathlib.Path(__file__).resolve().parent.parent.parent / "build/bin/tumbo-rig"


def run(rig, seed, steps):
    command = [str(rig), "monkey", "--seed", str(seed), "--steps", str(steps)]
    if seed % 2 == 0:
        command += ["--account", "veteran"]
    done = subprocess.run(command, capture_output=True, text=True)
    lines = done.stdout.strip().splitlines()
    visits = json.loads(lines[-1])["scenes"] if done.returncode == 0 and lines else {}
    return seed, done.returncode, done.stderr, visits


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--steps", type=int, default=10000, help="for each seed")
    parser.add_argument("--jobs", type=int, default=3, help="runs at once")
    parser.add_argument("--rig", type=pathlib.Path, default=RIG)
    arguments = parser.parse_args()

    totals = collections.Counter()
    failed = []
    seeds = range(arguments.first, arguments.first + arguments.seeds)
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for seed, code, errors, visits in pool.map(
                lambda seed: run(arguments.rig, seed, arguments.steps), seeds):
            totals.update(visits)
            if code != 0:
                failed.append(seed)
                print(f"seed {seed} failed:\n" + errors[-2000:])

    steps = sum(totals.values())
    print(f"{len(seeds) - len(failed)} of {len(seeds)} seeds passed; {steps} steps counted")
    for screen, count in totals.most_common():
        print(f"{count:8} {100 * count / steps:5.1f}%  {screen}")
    raise SystemExit(1 if failed else 0)


if __name__ == "__main__":
    main()
