#!/usr/bin/env python3
"""Times the fixed costs of two or more builds side by side: first openings, the Shop's turns,
drawn memory, maps' first loads and the launch.

Every build is given by its bin folder (holding `tumbo-rig`, and `tumbo-fray` for the launch), with
a name before it if wanted (`start=OLD/bin`, see builds.py), and reads the content beside it. Each figure is taken in rounds: in every round each build runs once,
in a new process, and the order turns from round to round, so that a change in the machine's load
falls on all of them alike. Each build keeps a cache folder of its own through the run (parsed
content, navigation meshes and the graphics driver's compiled programs), filled once before the
first round, as a returning player's device has it. Every table gives, for each figure, the range
over the rounds and the one-minute load average over them; the last build is the one judged, and
the median of its ratio to each other build is given with the ratio's range.

- openings: a returning player's launch in the rig, then the first opening of every menu in turn
  (the rig's `time scene`: from asking for the screen to its first picture).
- shop: the same launch, then the Shop and the landing page in turn, four times the Shop.
- memory: the same launch and turns, then a drawn Battle Royale match for five seconds, and the
  process's resident memory.
- maps: the same launch, then one map, first with the driver's store of compiled programs empty
  (a new player's first launch), then on what that left; one map a process.
- launch: the real game under Xvfb at 1280 x 720 on a returning player's data folder, seconds from
  starting the process to each start-up scene's log line (needs Xvfb and a free display number).

Run it pinned to the cores it may use (`taskset -c 0-9 scripts/load_pairs.py ...`); `--threads`
sets the rasteriser's threads (by default, one for each core it may use).
"""

import argparse
import datetime
import os
import pathlib
import re
import statistics
import subprocess
import tempfile
import time

import benchmark
from benchmark import LAUNCH_STEPS, MENUS
from builds import named

TURNS = ["Shop", "Landing Page"] * 3 + ["Shop"]
LAUNCHED = "account veteran\nuntil scene Landing Page\nshot {picture}\n"


def load_average():
    return os.getloadavg()[0]


class Build:
    def __init__(self, given, folder, threads):
        if not given.game:
            raise SystemExit(f"{given.name}: give its bin folder, which holds the game")
        self.bin = given.bin.resolve()
        self.name = given.name
        self.folder = folder
        self.cache = folder / "cache"
        self.picture = folder / "first.png"
        self.environment = dict(os.environ, XDG_CACHE_HOME=str(self.cache),
                                LP_NUM_THREADS=str(threads))

    def rig(self, steps, environment=None, data=None):
        """Runs rig steps; returns what each `time scene` printed (ms) and the resident memory."""
        command = [str(self.bin / "tumbo-rig"), "run", "-"]
        if data:
            command += ["--data-dir", str(data)]
        result = subprocess.run(command, input=steps.format(picture=self.picture), text=True,
                                capture_output=True, env=environment or self.environment)
        if result.returncode != 0:
            raise SystemExit(f"{self.name}: the rig failed:\n{result.stderr[-2000:]}")
        times = [(name, float(ms)) for name, ms in
                 re.findall(r"^(.*): (\d+(?:\.\d+)?) ms$", result.stdout, re.M)]
        memory = re.findall(r"^resident memory: *(\d+) kB$", result.stdout, re.M)
        return times, int(memory[-1]) / 1024 if memory else None


def in_rounds(builds, rounds, measure):
    """Each round runs every build once, the order turning; returns figures and the loads."""
    figures = {build.name: [] for build in builds}
    loads = [load_average()]
    for number in range(rounds):
        turn = number % len(builds)
        for build in builds[turn:] + builds[:turn]:
            figures[build.name].append(measure(build))
            loads.append(load_average())
    return figures, loads


def spread(values, digits=0):
    values = [value for value in values if value is not None]
    if not values:
        return "-"
    low, high = min(values), max(values)
    show = (lambda value: f"{value:.{digits}f}") if digits else (lambda value: str(round(value)))
    return show(low) if show(low) == show(high) else f"{show(low)}-{show(high)}"


def ratio(news, olds):
    pairs = [new / old for new, old in zip(news, olds) if new is not None and old]
    if not pairs:
        return "-"
    if len(pairs) == 1:
        return f"{pairs[0]:.2f}"
    return f"{statistics.median(pairs):.2f} ({min(pairs):.2f}-{max(pairs):.2f})"


def print_table(title, builds, rows, loads, digits=0):
    """One row a figure: each build's range, then the judged build over each other one."""
    judged = builds[-1].name
    others = [build.name for build in builds[:-1]]
    print(f"\n{title}, load {min(loads):.1f}-{max(loads):.1f}\n")
    heads = [build.name for build in builds] + [f"{judged} / {other}" for other in others]
    print("| | " + " | ".join(heads) + " |")
    print("|---" * (len(heads) + 1) + "|")
    for label, values in rows:
        cells = [spread(values[build.name], digits) for build in builds]
        cells += [ratio(values[judged], values[other]) for other in others]
        print(f"| {label} | " + " | ".join(cells) + " |", flush=True)


def by_step(figures, labels):
    """Turns each run's list of figures into one row for each step, over the runs."""
    return [(label, {name: [run[index] if index < len(run) else None for run in runs]
                     for name, runs in figures.items()})
            for index, label in enumerate(labels)]


def openings(builds, rounds):
    steps = LAUNCHED + "".join(f"time scene {menu}\n" for menu in MENUS)
    figures, loads = in_rounds(builds, rounds,
                               lambda build: [ms for _, ms in build.rig(steps)[0]])
    print_table("First openings after a returning player's launch, ms", builds,
                by_step(figures, MENUS), loads)


def shop(builds, rounds):
    steps = LAUNCHED + "".join(f"time scene {scene}\n" for scene in TURNS)
    figures, loads = in_rounds(builds, rounds,
                               lambda build: [ms for _, ms in build.rig(steps)[0]])
    labels = [f"{number}. {scene}" for number, scene in enumerate(TURNS, 1)]
    print_table("The Shop and the landing page in turn, ms", builds,
                by_step(figures, labels), loads)


def memory(builds, rounds):
    steps = (LAUNCHED + "".join(f"time scene {scene}\n" for scene in TURNS[:4])
             + "resident memory\nmatch GameScene_BattleRoyale\nautopilot 5\nresident memory\n")
    figures, loads = in_rounds(builds, rounds, lambda build: [build.rig(steps)[1]])
    print_table("Resident memory after the Shop's turns and five seconds of a drawn match, MiB",
                builds, by_step(figures, ["in the match"]), loads)


def maps(builds, rounds, names):
    rows = []
    loads = []
    for scene in names:
        steps = LAUNCHED + f"time scene {scene}\n"

        def measure(build):
            times = []
            with tempfile.TemporaryDirectory() as compiled:
                environment = dict(build.environment, MESA_SHADER_CACHE_DIR=compiled)
                for _ in range(2):
                    times.append(build.rig(steps, environment)[0][-1][1])
            return times

        figures, scene_loads = in_rounds(builds, rounds, measure)
        loads += scene_loads
        rows += by_step(figures, [f"{scene}, nothing compiled", f"{scene}, compiled before"])
    print_table("Maps' first loads after a returning player's launch, ms", builds, rows, loads)


def launch_once(build, returning, display):
    seen = benchmark.launch_once(build.folder, returning, display,
                                 program=build.bin / "tumbo-fray", environment=build.environment)
    return [seen.get(step) for step in LAUNCH_STEPS]


def launches(builds, rounds, display):
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten",
                               "tcp"], stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        for build in builds:
            build.returning = build.folder / "returning"
            build.rig(LAUNCHED + "wait 2\n", data=build.returning)
        figures, loads = in_rounds(
            builds, rounds, lambda build: launch_once(build, build.returning, display))
    finally:
        server.terminate()
        server.wait()
    print_table("The real game's launch on a returning player's data, seconds to each scene",
                builds, by_step(figures, LAUNCH_STEPS), loads, digits=2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("builds", nargs="+", metavar="BUILD",
                        help="each build's [NAME=]BIN_FOLDER; the last one is judged against "
                             "the others")
    parser.add_argument("--figures", default="openings,shop,memory,launch",
                        help="which, of openings, shop, memory, maps and launch (comma-separated)")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--maps", nargs="*", help="maps for `maps`; every map when none is given")
    parser.add_argument("--threads", type=int, help="rasteriser threads (LP_NUM_THREADS)")
    parser.add_argument("--display", default=":" + str(90 + os.getpid() % 9),
                        help="a free X display number for the launch")
    arguments = parser.parse_args()
    figures = arguments.figures.split(",")
    threads = arguments.threads or len(os.sched_getaffinity(0))
    print(f"{datetime.datetime.now():%d %B %H:%M}, {len(os.sched_getaffinity(0))} cores allowed "
          f"of {os.cpu_count()}, {threads} rasteriser threads, {arguments.rounds} rounds")

    with tempfile.TemporaryDirectory() as folder:
        builds = []
        for index, given in enumerate(named(arguments.builds)):
            build = Build(given, pathlib.Path(folder) / str(index), threads)
            build.folder.mkdir()
            builds.append(build)
        # Fills each build's caches as a returning player's device has them.
        for build in builds:
            build.rig(LAUNCHED + "".join(f"time scene {menu}\n" for menu in MENUS)
                      + "match GameScene_BattleRoyale\nautopilot 1\n")
        if "openings" in figures:
            openings(builds, arguments.rounds)
        if "shop" in figures:
            shop(builds, arguments.rounds)
        if "memory" in figures:
            memory(builds, arguments.rounds)
        if "maps" in figures:
            names = arguments.maps or subprocess.run(
                [str(builds[-1].bin / "tumbo-rig"), "list", "maps"], capture_output=True,
                text=True, check=True).stdout.split()
            maps(builds, arguments.rounds, names)
        if "launch" in figures:
            launches(builds, arguments.rounds, arguments.display)


if __name__ == "__main__":
    main()
