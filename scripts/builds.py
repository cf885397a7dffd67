"""How the side-by-side scripts are told which builds to run, and what their tables call each.

A build is given by its bin folder, its `bin/tumbo-rig` or its `bin/tumbo-fray`, or by a script
that runs a rig with the arguments it is given; a name may stand before it, `NAME=PATH`, and is
what the tables call it. Without a name a build is called by the folder that holds its bin folder
(the one above, when that is a `build` folder), so `OLD/build/bin` is `OLD`; a script by its own
file name. Two builds that would share a name get their place in the list after it.
"""

import os
import pathlib
import subprocess

PROGRAMS = ("tumbo-rig", "tumbo-fray")


class Build:
    def __init__(self, argument):
        name, separator, path = str(argument).partition("=")
        if not separator or "/" in name or not name:
            name, path = "", str(argument)
        path = pathlib.Path(path)
        if path.is_dir():
            self.bin = path
            self.rig = path / "tumbo-rig"
        elif path.name in PROGRAMS:
            self.bin = path.parent
            self.rig = path.parent / "tumbo-rig"
        else:
            # A script that runs a rig: it has no game beside it.
            self.bin = None
            self.rig = path
        if not os.access(self.rig, os.X_OK):
            raise SystemExit(f"{argument}: no rig to run at {self.rig}")
        self.game = self.bin / "tumbo-fray" if self.bin else None
        self.name = name or self.default_name(path)
        self._options = {}

    def default_name(self, path):
        if not self.bin:
            return path.name
        above = pathlib.Path(os.path.abspath(self.bin))
        if above.name == "bin":
            above = above.parent
        if above.name == "build":
            above = above.parent
        return above.name or str(path)

    def offers(self, subcommand, option):
        """Whether the rig's subcommand takes an option (an older build may not)."""
        if subcommand not in self._options:
            self._options[subcommand] = subprocess.run(
                [str(self.rig), subcommand, "--help"], capture_output=True, text=True).stdout
        return option in self._options[subcommand]


def named(arguments):
    """The builds, every one with a name of its own."""
    builds = [Build(argument) for argument in arguments]
    for index, build in enumerate(builds):
        if any(other.name == build.name for other in builds[:index]):
            build.name += f" ({index + 1})"
    return builds
