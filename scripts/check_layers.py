#!/usr/bin/env python3
"""Fails on an include that runs against the order of the layers.

The engine includes only itself, the services only the engine and themselves. The game's folders
build on each other in the order that src/layers.txt gives: a folder includes itself and those
listed before it. The same file lists the includes that still run the other way, each with its
reason; one that is listed but no longer made is reported too, so that the list only shrinks.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def read_layers(path):
    order, allowed = [], {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("order "):
            order = line.split()[1:]
            continue
        match = re.fullmatch(r"([a-z_]+)\s*->\s*(\S+)\s*:\s*(.+)", line)
        if not match:
            sys.exit(f"{path}:{number}: expected 'order ...' or 'folder -> header: reason'")
        allowed[(match[1], match[2])] = number
    return order, allowed


def includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        folder = path.relative_to(src).parts[0]
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield path, number, folder, match[1], f"{match[1]}/{match[2]}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--src", type=pathlib.Path, default=ROOT / "src")
    parser.add_argument("--layers", type=pathlib.Path, default=None)
    args = parser.parse_args()
    layers_file = args.layers or args.src / "layers.txt"
    order, allowed = read_layers(layers_file)
    rank = {folder: index for index, folder in enumerate(order)}
    lower = {"engine": {"engine"}, "services": {"engine", "services"}}

    faults, used = [], set()
    for path, number, folder, target, header in includes(args.src):
        where = f"{path.relative_to(ROOT) if path.is_relative_to(ROOT) else path}:{number}"
        if folder in lower:
            if target in rank or (target in lower and target not in lower[folder]):
                faults.append(f"{where}: {folder} includes {header}")
            continue
        if folder not in rank:
            if target in rank:
                faults.append(f"{where}: {folder} is in no layer of {layers_file.name}")
            continue
        if target not in rank or rank[target] <= rank[folder]:
            continue
        if (folder, header) in allowed:
            used.add((folder, header))
            continue
        faults.append(f"{where}: {folder} includes {header}, which is above it")
    for key, number in sorted(allowed.items(), key=lambda item: item[1]):
        if key not in used:
            faults.append(f"{layers_file}:{number}: {key[0]} no longer includes {key[1]}: drop it")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes against the layers' order; see {layers_file.name}")
        return 1
    print(f"every include follows the order; {len(allowed)} listed exceptions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
