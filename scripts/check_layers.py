#!/usr/bin/env python3
"""Fails on an include that runs against the order of the layers.

The engine includes only itself, the services only the engine and themselves. The game's folders
build on each other in the order that src/layers.txt gives: a folder includes itself and those
listed before it. The same file lists the includes that still run the other way, each with its
reason; one that is listed but no longer made is reported too, so that the list only shrinks.
The CMake file builds each of these folders as a target that stands on the folder before it.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'\s*#\s*include\s+"([a-z_]+)/([^"]+)"')
EXCEPTION = re.compile(r"([a-z_]+)\s*->\s*(\S+)\s*:\s*(\S.*)")
FOLDER_TARGET = re.compile(r"\s*tumbo_folder\(\s*([a-z_]+)\s+([a-z_]+)")
# What each of the layers below the game may include.
LOWER = {"engine": {"engine"}, "services": {"engine", "services"}}
# The folder of the program's entry point, which is built as the program, not as a folder.
PROGRAM = "app"


def shown(path):
    return path.relative_to(ROOT) if path.is_relative_to(ROOT) else path


def read_layers(path):
    """The order, and the listed exceptions by (folder, header) with their line numbers."""
    order, allowed, faults = [], {}, []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        where = f"{shown(path)}:{number}"
        if not line:
            continue
        if line.startswith("order "):
            order = line.split()[1:]
            continue
        match = EXCEPTION.fullmatch(line)
        if not match:
            faults.append(f"{where}: expected 'order ...' or 'folder -> header: reason'")
        elif (match[1], match[2]) in allowed:
            faults.append(f"{where}: {match[1]} -> {match[2]} is listed twice")
        else:
            allowed[(match[1], match[2])] = number
    if not order:
        faults.append(f"{shown(path)}: names no order")
    return order, allowed, faults


def includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        folder = path.relative_to(src).parts[0]
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield f"{shown(path)}:{number}", folder, match[1], f"{match[1]}/{match[2]}"


def check_targets(cmake, order):
    """Faults in the folders' targets: each folder of the order has one, standing on the folder
    before it, and the lowest on the services."""
    faults, declared = [], set()
    folders = [folder for folder in order if folder != PROGRAM]
    below = dict(zip(folders, ["services"] + folders))
    for number, line in enumerate(cmake.read_text().splitlines(), 1):
        match = FOLDER_TARGET.match(line)
        if not match:
            continue
        name, stands_on, where = match[1], match[2], f"{shown(cmake)}:{number}"
        declared.add(name)
        if name not in below:
            faults.append(f"{where}: the target of {name} is for no folder of the order")
        elif stands_on != below[name]:
            faults.append(f"{where}: {name} stands on {stands_on}, where the order puts "
                          f"{below[name]} below it")
    for folder in folders:
        if folder not in declared:
            faults.append(f"{shown(cmake)}: the folder {folder} has no target")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "src")
    parser.add_argument("--layers", type=pathlib.Path, default=None)
    parser.add_argument("--cmake", type=pathlib.Path, default=ROOT / "CMakeLists.txt",
                        help="the CMake file that declares the folders' targets")
    parser.add_argument("--all", action="store_true",
                        help="list every include against the order, listed or not")
    args = parser.parse_args()
    layers_file = args.layers or args.src / "layers.txt"
    order, allowed, faults = read_layers(layers_file)
    faults += check_targets(args.cmake, order)
    rank = {folder: index for index, folder in enumerate(order)}
    folders = {path.name for path in args.src.iterdir() if path.is_dir()}
    for folder in sorted(folders - rank.keys() - LOWER.keys()):
        faults.append(f"{shown(layers_file)}: the order leaves out src/{folder}")
    for folder in sorted(rank.keys() - folders):
        faults.append(f"{shown(layers_file)}: the order names {folder}, which src lacks")

    used = set()
    for where, folder, target, header in includes(args.src):
        if target not in folders:
            continue
        if folder in LOWER:
            if target not in LOWER[folder]:
                faults.append(f"{where}: {folder} includes {header}")
            continue
        if folder not in rank or target not in rank or rank[target] <= rank[folder]:
            continue
        if (folder, header) in allowed and not args.all:
            used.add((folder, header))
            continue
        faults.append(f"{where}: {folder} includes {header}, which is above it")
    for key, number in sorted(allowed.items(), key=lambda item: item[1]):
        if key not in used and not args.all:
            faults.append(f"{shown(layers_file)}:{number}: {key[0]} no longer includes "
                          f"{key[1]}: drop the line")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults in the layers' order; see {layers_file.name}")
        return 1
    print(f"every include follows the order, but for {len(allowed)} listed in {layers_file.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
