#!/usr/bin/env python3
"""Fails on an include that runs against the order of the layers.

The engine includes only itself, the services only the engine and themselves. The game's folders
build on each other in the order that src/layers.txt gives: a folder includes itself and those
listed before it. The same file lists the includes that still run the other way, each with its
reason; one that is listed but no longer made is reported too, so that the list only shrinks.
The CMake file builds each of these folders as a target that stands on the folder before it.

An include is judged by the file it reaches, as the compiler finds it: in quotes or in angle
brackets, by a relative name, split by a backslash or a comment, or through a macro of ours.
"""

import argparse
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Every directive that reads another file in: the header's name, quoted, in angle brackets or
# given by a macro.
DIRECTIVE = re.compile(r"\s*#\s*(?:include|include_next|import)\b\s*(.*)")
OPERAND = re.compile(r'"([^"]+)"|<([^>]+)>|([A-Za-z_]\w*)')
DEFINE = re.compile(r'\s*#\s*define\s+([A-Za-z_]\w*)\s+("[^"]+"|<[^>]+>)')
SOURCE_SUFFIXES = {".cpp", ".h", ".cc", ".cxx", ".hpp", ".hh", ".hxx", ".inl", ".ipp", ".tpp", ".inc"}
INCLUDE_FOLDERS = re.compile(r"\s*target_include_directories\(\s*tumbo_([a-z_]+)\b")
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


def logical_lines(text):
    """The lines of a source with comments blanked and continued lines joined, each with the
    number of the line where it starts, so that no comment or backslash hides a directive."""
    out, chars, quote, i, n = [], [], None, 0, len(text)
    while i < n:
        c = text[i]
        if quote:
            chars.append(c)
            if c == "\\" and i + 1 < n:
                chars.append(text[i + 1])
                i += 1
            elif c == quote or c == "\n":
                quote = None
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                # A comment is continued by a backslash too.
                if text[i] == "\\" and text.startswith("\n", i + 1):
                    chars.append("\\\n")
                    i += 1
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            chars.append(" " + "\n" * text.count("\n", i, end))
            i = end
            continue
        elif c in "\"'" and not (c == "'" and chars and chars[-1].isalnum()):
            quote = c
            chars.append(c)
        else:
            chars.append(c)
        i += 1
    joined, start, pending = [], 1, ""
    for number, line in enumerate("".join(chars).split("\n"), 1):
        if not pending:
            start = number
        if line.endswith("\\"):
            pending += line[:-1]
            continue
        joined.append((start, pending + line))
        pending = ""
    if pending:
        joined.append((start, pending))
    return joined


def sources(src):
    return [path for path in sorted(src.rglob("*"))
            if path.is_file() and path.suffix in SOURCE_SUFFIXES]


def macros(files):
    """The header names that the sources' own macros stand for."""
    defined = {}
    for path in files:
        for _, line in logical_lines(path.read_text(errors="replace")):
            match = DEFINE.match(line)
            if match:
                defined[match[1]] = match[2]
    return defined


def resolve(src, path, name, quoted):
    """The file that an include reaches, as the compiler finds it: a quoted name beside the
    including file first, then on the include path, which for the game is src alone."""
    places = ([path.parent] if quoted else []) + [src]
    for place in places:
        candidate = place / name
        if candidate.is_file():
            return candidate.resolve()
    # A header that is made by the build, or not there at all, is taken from the include path;
    # a relative name is taken from beside the including file.
    relative = name.startswith(("./", "../"))
    return pathlib.Path(os.path.normpath((path.parent if relative and quoted else src) / name))


def includes(src):
    """Each include of the sources below src: its place, the including folder and the folder and
    header that it reaches, however the name is spelt; a header given by a macro that no source
    defines, which the check cannot follow, has None for both."""
    files = sources(src)
    defined = macros(files)
    root = src.resolve()
    for path in files:
        folder = path.relative_to(src).parts[0]
        for number, line in logical_lines(path.read_text(errors="replace")):
            match = DIRECTIVE.match(line)
            if not match:
                continue
            where = f"{shown(path)}:{number}"
            operand = OPERAND.match(match[1])
            spelt = operand and (operand[0] if operand[3] is None else defined.get(operand[3]))
            if not spelt:
                yield where, folder, None, match[1].strip()
                continue
            reached = resolve(src, path, spelt[1:-1], spelt[0] == '"')
            if not reached.is_relative_to(root) and not reached.is_relative_to(src):
                continue
            base = root if reached.is_relative_to(root) else src
            header = reached.relative_to(base).as_posix()
            yield where, folder, header.split("/", 1)[0], header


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
    # The includes are found on src alone, as the game's folders find them.
    for number, line in enumerate(cmake.read_text().splitlines(), 1):
        match = INCLUDE_FOLDERS.match(line)
        if match and match[1] in below:
            faults.append(f"{shown(cmake)}:{number}: the target of {match[1]} is given an include "
                          "folder of its own, where its includes would escape the check")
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
        if target is None:
            # The engine and the services wrap the libraries, whose headers may be named by macro.
            if folder not in LOWER:
                faults.append(f"{where}: {folder} includes {header}, a macro that names no "
                              "header of ours, so the include cannot be checked")
            continue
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
    if allowed:
        print(f"every include follows the order, but for {len(allowed)} listed in "
              f"{layers_file.name}")
    else:
        print("every include follows the order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
