#!/usr/bin/env python3
"""Counts with callgrind the instructions that the rasteriser spends on one drawn frame of a match.

Each rig given plays the map to the moment asked for and then draws the frame as it stands, once
with few repeats and once with more (`match S`, `autopilot T`, `draw N`, see docs/rig.md); the
difference of the two counts over the difference of the repeats is one frame's drawing. Of it,
the rasteriser's share is the sum of two objects' own instructions, and of no others: the code
without a file, which is the driver's compiled programs, and the driver's library
(`swrast_dri.so`). Each object's own instructions are summed from the counts' files as they are,
every function of it, so no threshold of a report leaves any out.

Each rig gets a cache folder of its own, filled first by the longer steps under valgrind without
a tool, so that the game's baked paths are there and the driver's store holds every program the
counts draw with, compiled for the processor that valgrind shows (another than the real one's, so
a store filled outside valgrind does not serve). Then neither count compiles a program the other
does not, and both run at once. Where they still compile unlike, the last column, the compiler's
own instructions a frame, is far from nought, and the driver's library may have moved with it:
count again, and take a run whose compiler is at nought.

`--blocks N` also lists the N largest blocks of compiled code of the longer count over its
repeats: a program's block lies at another address in each process, so a program's figure comes
from one count alone.

    scripts/raster_count.py build/bin/tumbo-rig old=OLD/bin/tumbo-rig
    scripts/raster_count.py --size 640x360 --scene GameScene_Pinball
    scripts/raster_count.py --counted SHORT.out LONG.out
"""

import argparse
import collections
import os
import pathlib
import subprocess
import tempfile

from builds import named
from compiled_programs import blocks

DEFAULT_RIG = pathlib.Path(__file__).resolve().parent.parent / "build/bin/tumbo-rig"
# Callgrind's name for code that lies in no file: here, what the driver compiled.
COMPILED = "???"
DRIVER = "swrast_dri.so"
COMPILER = "libLLVM"


def read_names(reference, names):
    """The name of a compressed `(id) name` or `(id)` reference, remembering new ones."""
    if not reference.startswith("("):
        return reference
    close = reference.index(")")
    key, name = reference[1:close], reference[close + 1:].strip()
    if name:
        names[key] = name
    return names[key]


def own_costs(path):
    """Each (object, function)'s own instructions in a callgrind file: the cost lines of the
    function itself, without the line after each `calls=`, which is what the callee spent. They
    add up to the file's summary, or the file was read wrong."""
    objects, functions = {}, {}
    summary = None
    costs = collections.Counter()
    current_object = current_function = None
    after_call = False
    with open(path) as lines:
        for line in lines:
            head = line[:1]
            if head.isdigit() or head in "+-*":
                if after_call:
                    after_call = False
                    continue
                fields = line.split()
                if len(fields) > 1:
                    costs[current_object, current_function] += int(fields[1])
            elif line.startswith("ob="):
                current_object = read_names(line[3:].strip(), objects)
            elif line.startswith("cob="):
                read_names(line[4:].strip(), objects)
            elif line.startswith("fn="):
                current_function = read_names(line[3:].strip(), functions)
            elif line.startswith("cfn="):
                read_names(line[4:].strip(), functions)
            elif line.startswith("calls="):
                after_call = True
            elif line.startswith("summary:"):
                summary = int(line.split()[1])
    if summary != sum(costs.values()):
        raise SystemExit(f"{path}: the functions' own instructions do not add up to its summary")
    return costs


def by_object(costs):
    totals = collections.Counter()
    for (name, _), cost in costs.items():
        totals[pathlib.PurePath(name).name if name != COMPILED else COMPILED] += cost
    return totals


def compiled_blocks(costs):
    """The compiled code's own instructions, in blocks of nearby functions: (cost, first, last)."""
    addresses = collections.Counter()
    for (name, function), cost in costs.items():
        if name == COMPILED and function.startswith("0x"):
            addresses[int(function, 16)] += cost
    return blocks(addresses)


def steps(arguments, repeats):
    return f"match {arguments.scene}\nautopilot {arguments.at:g}\ndraw {repeats}\n"


def count(rig, arguments, folder):
    """Fills the rig's cache folder, then counts both repeats at once; the two files' paths."""
    environment = dict(os.environ, XDG_CACHE_HOME=str(folder / "cache"),
                       LP_NUM_THREADS=str(arguments.threads), SDL_VIDEODRIVER="offscreen")
    short, long = arguments.frames
    scripts = {}
    for repeats in (short, long):
        scripts[repeats] = folder / f"draw{repeats}.txt"
        scripts[repeats].write_text(steps(arguments, repeats))
    size = ["--size", arguments.size]
    subprocess.run(["valgrind", "--tool=none", rig, "run", scripts[long], *size], env=environment,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    outputs, running = {}, []
    for repeats in (short, long):
        outputs[repeats] = folder / f"draw{repeats}.out"
        running.append(subprocess.Popen(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={outputs[repeats]}",
             rig, "run", scripts[repeats], *size],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    for process in running:
        if process.wait():
            raise SystemExit(f"{rig}: callgrind ended with {process.returncode}")
    return outputs[short], outputs[long]


def report(label, short_path, long_path, frames, top):
    short, long = own_costs(short_path), own_costs(long_path)
    before, after = by_object(short), by_object(long)
    span = frames[1] - frames[0]

    def per_frame(name):
        return (after[name] - before[name]) / span / 1e6

    compiled, driver = per_frame(COMPILED), per_frame(DRIVER)
    compiler = sum(per_frame(name) for name in after if name.startswith(COMPILER))
    whole = (sum(after.values()) - sum(before.values())) / span / 1e6
    print(f"| {label} | {compiled + driver:.2f} | {compiled:.2f} | {driver:.2f} | {whole:.2f} "
          f"| {compiler:.2f} |")
    if top:
        for cost, first, _ in compiled_blocks(long)[:top]:
            print(f"| block at {first:#x} | {cost / frames[1] / 1e6:.2f} | | | | |")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("rigs", nargs="*", metavar="BUILD",
                        help="builds to count, each [NAME=]RIG or its bin folder; the rows call "
                             "each by its name (default: this tree's)")
    parser.add_argument("--scene", default="GameScene_OrbRush")
    parser.add_argument("--at", type=float, default=5, help="seconds of play before the frame")
    parser.add_argument("--threads", type=int, default=2, help="the rasteriser's threads")
    parser.add_argument("--size", default="1280x720", help="the screen's size, WxH")
    parser.add_argument("--frames", type=int, nargs=2, default=(2, 12), metavar=("SHORT", "LONG"),
                        help="the repeats of the two counts")
    parser.add_argument("--blocks", type=int, default=0, metavar="N",
                        help="also list the N largest blocks of compiled code")
    parser.add_argument("--keep", type=pathlib.Path, help="keep every rig's folder of counts here")
    parser.add_argument("--counted", nargs=2, type=pathlib.Path, metavar=("SHORT", "LONG"),
                        help="sum two counts taken before instead of counting")
    arguments = parser.parse_args()

    print("| rig | the rasteriser, million instructions a frame | compiled programs | "
          f"{DRIVER} | the whole process | the compiler (nought if both drew alike) |")
    print("|---|---|---|---|---|---|")
    if arguments.counted:
        report(arguments.counted[1].name, *arguments.counted, arguments.frames, arguments.blocks)
        return
    if arguments.keep:
        arguments.keep.mkdir(parents=True, exist_ok=True)
    for index, build in enumerate(named(arguments.rigs or [str(DEFAULT_RIG)])):
        with tempfile.TemporaryDirectory(prefix="raster_count.") as scratch:
            folder = arguments.keep / f"rig{index}" if arguments.keep else pathlib.Path(scratch)
            folder.mkdir(exist_ok=True)
            short, long = count(build.rig.resolve(), arguments, folder)
            report(build.name, short, long, arguments.frames, arguments.blocks)


if __name__ == "__main__":
    main()
