#!/usr/bin/env python3
"""Plays every map, drawn and not drawn, and prints the tables of docs/performance.md.

With --loads it times instead how long the menus and maps take to load, and how long the real game
takes from its start to a returning player's landing page. Build first with ./play.sh or ./test.sh,
and leave the machine otherwise idle.
"""

import argparse
import collections
import datetime
import json
import os
import pathlib
import platform
import re
import shutil
import statistics
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

from builds import named

BIN = pathlib.Path(__file__).resolve().parent.parent / "build/bin"
RIG = BIN / "tumbo-rig"

# The screens that players reach, in about the order that they first meet them.
MENUS = [
    "Landing Page", "Select Game Mode", "Matchmaking", "Result Page", "Team Result Page",
    "Single Team Result Page", "Collect Reward", "Settings Page", "Set Nickname Page",
    "Rank Info Popup", "Game Mode Progression Reward", "Popup LTO", "Gold Candy Madness Popup",
    "Shop", "Events", "Character Page", "Character Skins", "Character Stats", "Select Character",
    "Wardrobe", "Change Icon", "Shards", "Battle Pass", "Victory Road", "Quests", "Social",
    "Account Linking", "Coming Soon", "How To Play",
]
LAUNCH_SCENES = ["Intro", "Splash Scene", "Login Page", "Landing Page"]
# The landing page's line is logged as its frame begins to draw it: what a player waits for is
# that frame's picture on the screen, which the game's frame log tells.
LANDING_SHOWN = "Landing Page shown"
LAUNCH_STEPS = LAUNCH_SCENES + [LANDING_SHOWN]

# No shipped map holds twenty characters: --twenty plays Dune Ruins' Battle Royale from a copy of
# the content with room for them and ten more spawn points on open floor, (row, column) in its grid.
CROWD = 20
CROWD_SCENE = "GameScene_BattleRoyale"
CROWD_SPAWNS = [(3, 2), (3, 22), (21, 2), (21, 22), (11, 11), (13, 13), (11, 13), (13, 11),
                (1, 12), (23, 12)]


def play(scene, seed, *options, program=None, cache=None):
    """One match's figures, with the process's peak memory and whole CPU time added."""
    command = [program or RIG, "match", "--scene", scene, "--seed", str(seed), *options]
    env = dict(os.environ, XDG_CACHE_HOME=str(cache)) if cache else None
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          env=env) as rig:
        output = rig.stdout.read()
        usage = os.wait4(rig.pid, 0)[2]
    if not output:
        raise SystemExit(f"{scene}, seed {seed}, gave no figures")
    return json.loads(output) | {"mebibytes": usage.ru_maxrss / 1024,
                                 "processCpuSeconds": usage.ru_utime + usage.ru_stime}


def crowd_rig(bin_folder, folder):
    """A copy of a build's rig beside a copy of its content that holds twenty characters."""
    (folder / "bin").mkdir(parents=True)
    rig = folder / "bin/tumbo-rig"
    shutil.copy2(bin_folder / "tumbo-rig", rig)
    content = folder / "share/tumbo-fray/content"
    shutil.copytree((bin_folder.parent / "share/tumbo-fray/content").resolve(), content)

    def edit(name, change):
        path = content / name
        text = path.read_text()
        changed = change(text)
        if changed == text:
            raise SystemExit(f"{name} no longer reads as the twenty-character copy expects")
        path.write_text(changed)

    edit("match/battle_royale.yaml",
         lambda text: text.replace("maxNumbersOfCharacters: 10", f"maxNumbersOfCharacters: {CROWD}"))
    edit("values/player_session_records.yaml",
         lambda text: re.sub(r"^value: \[.*\]$", "value: [" + ", ".join(["{}"] * CROWD) + "]",
                             text, flags=re.M))

    def add_spawns(text):
        head, grid = text.split("grid: |\n", 1)
        rows = grid.split("\n")
        for row, column in CROWD_SPAWNS:
            line = rows[row]
            at = len(line) - len(line.lstrip()) + column
            if line[at] != ".":
                raise SystemExit(f"Dune Ruins' grid has no open floor at row {row}, column {column}")
            rows[row] = line[:at] + "s" + line[at + 1:]
        return head + "grid: |\n" + "\n".join(rows)

    edit("maps/dune_ruins.yaml", add_spawns)
    return rig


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
        round(statistics.median(match["gameSeconds"] / match["processCpuSeconds"]
                                for match in matches)),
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


def timed_loads(steps, shader_cache=None):
    """Runs rig steps and reads back what each `time scene` printed, in milliseconds.

    Given a folder, the graphics driver keeps its compiled programs there instead of in its own.
    """
    env = dict(os.environ, MESA_SHADER_CACHE_DIR=str(shader_cache)) if shader_cache else None
    output = subprocess.run([RIG, "run", "-"], input=steps, text=True, capture_output=True,
                            check=True, env=env).stdout
    return [(name, float(ms)) for name, ms in re.findall(r"^(.*): (\d+) ms$", output, re.M)]


def print_loads(maps):
    """A returning player's launch in the rig, then every menu twice; every map in a new process.

    The first picture is taken before the timing, so that opening the display counts in none.
    """
    steps = "account veteran\nuntil scene Landing Page\nshot {0}\n".format(
        pathlib.Path(tempfile.gettempdir()) / "tumbo-benchmark.png")
    steps += "".join(f"time scene {scene}\n" for scene in MENUS * 2)
    times = timed_loads(steps)
    print_head("menu scene", "first opening ms", "second opening ms")
    for scene, first, second in zip(MENUS, times, times[len(MENUS):]):
        print_row(scene, round(first[1]), round(second[1]))

    # After a returning player's launch, as a player meets it: first with the driver's store of
    # compiled programs empty, as on a new player's first launch, then with what that one left.
    print_head("map", "first load ms, nothing compiled", "first load ms, compiled before")
    for scene in maps:
        picture = pathlib.Path(tempfile.gettempdir()) / "tumbo-benchmark.png"
        steps = f"account veteran\nuntil scene Landing Page\nshot {picture}\ntime scene {scene}\n"
        with tempfile.TemporaryDirectory() as compiled:
            print_row(scene, *(round(timed_loads(steps, compiled)[0][1]) for _ in range(2)))


def logs_frames(program):
    """Whether the game can write a frame log (builds before it was added cannot)."""
    shown = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    return "--frame-log" in shown


def landing_shown(frame_log, start, landing):
    """Seconds from the start to the screen's first picture of the landing page: the picture of
    the frame whose step logged its line. A frame log's line gives its frame's start on the wall
    clock and, last, the milliseconds from then to its picture's showing (0 if it showed none)."""
    frames = [[float(field) for field in line.split()] for line in frame_log.read_text().split("\n")
              if len(line.split()) == 5]
    at = start.timestamp() + landing
    began = [index for index, frame in enumerate(frames) if frame[0] <= at]
    for frame in frames[began[-1]:] if began else []:
        if frame[4] > 0:
            return frame[0] + frame[4] / 1000 - start.timestamp()
    return None


def launch_once(folder, returning, display, program=None, environment=None):
    """Seconds from starting the real game to each start-up scene's log line, and to the landing
    page's first picture where the game logs its frames."""
    program = program or BIN / "tumbo-fray"
    data = folder / "run"
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(returning, data)
    log = data / "game.log"
    logged = log.stat().st_size if log.exists() else 0
    frame_log = data / "frames.log"
    with_frames = ["--frame-log", frame_log] if logs_frames(program) else []
    # No keyring and no sound device: the same launch on every machine.
    env = dict(environment or os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
               ALSOFT_DRIVERS="null", SDL_VIDEODRIVER="x11", DISPLAY=display)
    start = datetime.datetime.now()
    game = subprocess.Popen([program, "--data-dir", data, "--size", "1280x720", *with_frames],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = {}
    deadline = time.monotonic() + 30
    try:
        while "Landing Page" not in seen and time.monotonic() < deadline and game.poll() is None:
            time.sleep(0.01)
            if not log.exists():
                continue
            with open(log, encoding="utf-8") as lines:
                lines.seek(logged)
                for line in lines:
                    found = re.match(r"(\S+ \S+) \w+: Scene loaded: (.*)$", line)
                    if found and found[2] not in seen:
                        when = datetime.datetime.strptime(found[1], "%Y-%m-%d %H:%M:%S.%f")
                        seen[found[2]] = (when - start).total_seconds()
        if with_frames and "Landing Page" in seen:
            # For the landing page's frame to finish and its line to be written.
            time.sleep(0.5)
    finally:
        game.terminate()
        game.wait()
    if with_frames and "Landing Page" in seen and frame_log.exists():
        seen[LANDING_SHOWN] = landing_shown(frame_log, start, seen["Landing Page"])
    return seen


def print_launches(count, display=None):
    """The real game under a virtual X server, started on a returning player's data folder.

    Without a display of its own choosing, it takes one of :90 to :98 by its process number.
    """
    if not shutil.which("Xvfb"):
        print("\nNo Xvfb, so the launch is not timed.")
        return
    display = display or ":" + str(90 + os.getpid() % 9)
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                              stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            returning = folder / "returning"
            subprocess.run([RIG, "run", "-", "--data-dir", returning], check=True,
                           input="account veteran\nuntil scene Landing Page\nwait 2\n", text=True,
                           capture_output=True)
            print_head("launch", *(f"{step} s" for step in LAUNCH_STEPS), "load average")
            for number in range(1, count + 1):
                seen = launch_once(folder, returning, display)
                print_row(number, *(round(seen[step], 2) if seen.get(step) is not None else "-"
                                    for step in LAUNCH_STEPS), f"{os.getloadavg()[0]:.1f}")
    finally:
        server.terminate()
        server.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("maps", nargs="*", help="scene names; by default all")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--no-draw", action="store_true", help="skip the slow, drawn matches")
    parser.add_argument("--draw-only", action="store_true",
                        help="play only the drawn matches, against one undrawn seed each")
    parser.add_argument("--loads", action="store_true",
                        help="time the loads of menus and maps, and the launch, instead")
    parser.add_argument("--launches", type=int, default=5, help="launches timed with --loads")
    parser.add_argument("--display", metavar=":N",
                        help="the X display that --loads starts its virtual X server on "
                             "(by default one of :90 to :98)")
    parser.add_argument("--beside", action="append", default=[], metavar="BUILD",
                        help="instead, play the undrawn matches with this build and another in "
                             "turn (give it again for more), and print the whole-process speeds "
                             "and ratios; a build is [NAME=]BIN_FOLDER or its rig (see builds.py)")
    parser.add_argument("--at-once", type=int, metavar="N",
                        help="instead, play N undrawn matches at once with each build in turn "
                             "(this one and those of --builds), and print the speeds' spread")
    parser.add_argument("--builds", nargs="+", default=[], metavar="BUILD",
                        help="with --at-once, other builds to play beside this one, given as "
                             "for --beside")
    parser.add_argument("--name", default="this build",
                        help="what the tables of --beside and --at-once call this build")
    parser.add_argument("--twenty", action="store_true",
                        help=f"play {CROWD_SCENE} with {CROWD} characters, from copies of the "
                             "rig and its content made for them")
    parser.add_argument("--twenty-copy", type=pathlib.Path, metavar="FOLDER",
                        help="only make the copy of this build that --twenty plays, in FOLDER "
                             "(which must not exist), and print the path of its rig: for "
                             "callgrind and other runs by hand")
    parser.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // 2),
                        help="undrawn matches played at once; drawn ones are played one by one")
    arguments = parser.parse_args()
    if arguments.twenty_copy:
        if arguments.twenty_copy.exists():
            raise SystemExit(f"{arguments.twenty_copy} exists already")
        print(crowd_rig(BIN, arguments.twenty_copy.resolve()))
        return
    with tempfile.TemporaryDirectory() as folder:
        run(arguments, pathlib.Path(folder))


def run(arguments, folder):
    global RIG
    others = named(arguments.beside or arguments.builds)
    if any(build.name == arguments.name for build in others):
        raise SystemExit(f"another build is called {arguments.name!r} too: name it otherwise")
    rigs = {build.name: build.rig for build in others}
    if arguments.twenty:
        RIG = crowd_rig(BIN, folder / "this")
        for number, build in enumerate(others, 1):
            if not build.bin:
                raise SystemExit(f"{build.name}: --twenty copies a bin folder, not a script")
            rigs[build.name] = crowd_rig(build.bin, folder / f"build{number}")
    maps = [CROWD_SCENE] if arguments.twenty else arguments.maps or subprocess.check_output(
        [RIG, "list", "maps"], text=True).splitlines()

    print_machine("start")
    if arguments.at_once:
        print_at_once(maps, {arguments.name: RIG} | rigs, arguments.seeds, arguments.at_once)
        print_machine("end")
        return
    if arguments.beside:
        print_beside(maps, arguments.name, rigs, arguments.seeds)
        print_machine("end")
        return
    if arguments.loads:
        print_loads(maps)
        print_launches(arguments.launches, arguments.display)
        print_machine("end")
        return
    if arguments.draw_only:
        print_all_drawn(maps, {scene: play(scene, 1) for scene in maps})
        print_machine("end")
        return
    print_head("map", f"clean of {arguments.seeds}", "placements", "seconds", "knock-outs",
               "wall hits", "longest stuck", "game s per CPU s", "the same, whole process", "MiB")
    first_seed = {}
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for scene in maps:
            matches = list(pool.map(play, [scene] * arguments.seeds, range(1, arguments.seeds + 1)))
            first_seed[scene] = matches[0]
            print_undrawn(scene, matches)
    if not arguments.no_draw:
        print_all_drawn(maps, first_seed)
    print_machine("end")


def print_beside(maps, name, others, seeds):
    """This build beside the others, a seed of each in turn, the order turning from seed to seed.

    Each build keeps its own cache folder, filled by a first match of every map, so that none
    bakes or parses what another's program or content left there. One row a map for each other
    build: the speeds of the whole process (medians), this build's over it and the same digests.
    """
    builds = {name: RIG} | others
    with tempfile.TemporaryDirectory() as folder:
        caches = {name: pathlib.Path(folder) / str(number)
                  for number, name in enumerate(builds)}
        for name, rig in builds.items():
            for scene in maps:
                play(scene, 1, program=rig, cache=caches[name])
        this = next(iter(builds))
        print_head("map", "beside", "its game s per CPU s, whole process", this,
                   f"{this} / it", "same digests", "load")
        names = list(builds)
        for scene in maps:
            speeds = {name: [] for name in builds}
            digests = {name: [] for name in builds}
            loads = [os.getloadavg()[0]]
            for seed in range(1, seeds + 1):
                turn = (seed - 1) % len(names)
                for name in names[turn:] + names[:turn]:
                    match = play(scene, seed, program=builds[name], cache=caches[name])
                    speeds[name].append(match["gameSeconds"] / match["processCpuSeconds"])
                    digests[name].append(match["digest"])
                loads.append(os.getloadavg()[0])
            for other in names[1:]:
                ratios = [mine / theirs for theirs, mine in zip(speeds[other], speeds[this])]
                print_row(scene, other, round(statistics.median(speeds[other])),
                          round(statistics.median(speeds[this])),
                          f"{statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})",
                          "yes" if digests[other] == digests[this] else "NO",
                          f"{min(loads):.0f}-{max(loads):.0f}")


def spread(values, digits=0):
    """The median with the range, as "243 (231-260)"."""
    def shown(value):
        return f"{value:.{digits}f}"
    return f"{shown(statistics.median(values))} ({shown(min(values))}-{shown(max(values))})"


def print_at_once(maps, builds, seeds, at_once):
    """Several builds, each playing `at_once` matches at the same moment, one build after another.

    Seeds are played in groups of `at_once`; every group is played by each build in turn, the order
    turning round from one group to the next, so that the machine's load moves all builds alike.
    Each build keeps its own cache folder, filled first as for `--beside`.
    """
    with tempfile.TemporaryDirectory() as folder:
        caches = {name: pathlib.Path(folder) / str(number)
                  for number, name in enumerate(builds)}
        for name, rig in builds.items():
            for scene in maps:
                play(scene, 1, program=rig, cache=caches[name])
        first = next(iter(builds))
        print_head("map", "build", "game s per CPU s", "the same, whole process",
                   f"{first} over it, whole process", "same digests", "load")
        with ThreadPoolExecutor(at_once) as pool:
            for scene in maps:
                matches = {name: [] for name in builds}
                loads = []
                groups = [list(range(start, min(start + at_once, seeds + 1)))
                          for start in range(1, seeds + 1, at_once)]
                for number, group in enumerate(groups):
                    order = list(builds) if number % 2 == 0 else list(builds)[::-1]
                    for name in order:
                        matches[name] += pool.map(
                            lambda seed, name=name: play(scene, seed, program=builds[name],
                                                         cache=caches[name]), group)
                    loads.append(os.getloadavg()[0])
                for name, played in matches.items():
                    whole = [match["gameSeconds"] / match["processCpuSeconds"]
                             for match in played]
                    ratios = [base["gameSeconds"] / base["processCpuSeconds"] / speed
                              for speed, base in zip(whole, matches[first])]
                    print_row(scene, name,
                              spread([match["gameSeconds"] / match["cpuSeconds"]
                                      for match in played]),
                              spread(whole), spread(ratios, 2),
                              "yes" if [m["digest"] for m in played] ==
                              [m["digest"] for m in matches[first]] else "no",
                              f"{min(loads):.0f}-{max(loads):.0f}")


def print_all_drawn(maps, undrawn):
    print_head("map", "median ms", "p99 ms", "draw calls", "triangles", "MiB", "same digest")
    for scene in maps:
        print_drawn(scene, play(scene, 1, "--draw"), undrawn[scene])


if __name__ == "__main__":
    main()
