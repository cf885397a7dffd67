#!/usr/bin/env python3
"""The layers' check fails on each include against the order that is not listed, on a listed one
that is gone, and on a folder's target that the order does not give, and passes on what the order
and the list allow."""

import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts/check_layers.py"
LAYERS = """\
order low high
low -> high/listed.h: the low folder shows what the high one keeps  # a comment
"""
TARGETS = "tumbo_folder(low services)\ntumbo_folder(high low)\n"
# Every fixture starts from these files, which follow the order.
CLEAN = {
    "engine/core.h": '#include "engine/other.h"\n#include LIBRARY_HEADER\n',
    "services/store.cpp": '#include "engine/core.h"\n#include "services/store.h"\n',
    "low/a.cpp": '#include "low/a.h"\n#include "high/listed.h"\n#include <vector>\n',
    "high/b.cpp": '#include "low/a.h"\n#include "services/store.h"\n#include "engine/core.h"\n',
    # Beside the file: the same folder's header, however it is spelt.
    "high/sub/c.cpp": '#include "d.h"\n#include "../b.h"\n',
    "high/sub/d.h": "",
    # Includes that are commented out, or in a string, read nothing in.
    "low/e.cpp": '// #include "high/x.h"\n/* #include "high/y.h"\n */ const char* t = "#include <high/z.h>";\n',
}


def check(files, layers=LAYERS, targets=TARGETS):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        (src / "layers.txt").write_text(layers)
        (src / "CMakeLists.txt").write_text(targets)
        command = [sys.executable, CHECK, "--src", src, "--cmake", src / "CMakeLists.txt"]
        run = subprocess.run(command, capture_output=True, text=True)
        return run.returncode, run.stdout.replace(f"{src}/", "")


class CheckLayersTest(unittest.TestCase):
    def test_passes_on_the_order_and_the_list(self):
        code, out = check(CLEAN)
        self.assertEqual(code, 0, out)

    def test_fails_on_each_fault_with_its_place(self):
        cases = [
            ("a new include against the order", {"low/c.cpp": '\n #  include "high/new.h"\n'},
             LAYERS, "low/c.cpp:2: low includes high/new.h, which is above it"),
            ("a header in angle brackets", {"low/c.cpp": "#include <high/new.h>\n"}, LAYERS,
             "low/c.cpp:1: low includes high/new.h, which is above it"),
            ("a name relative to the including file",
             {"low/deep/c.h": '#include "../../high/new.h"\n'}, LAYERS,
             "low/deep/c.h:1: low includes high/new.h, which is above it"),
            ("a directive split by a comment and a backslash",
             {"low/c.inl": '\n# /* a */ include \\\n  "high/new.h"\n'}, LAYERS,
             "low/c.inl:2: low includes high/new.h, which is above it"),
            ("a header named by a macro of ours",
             {"low/c.cpp": '#define HEADER <high/new.h>\n#include_next HEADER\n'}, LAYERS,
             "low/c.cpp:2: low includes high/new.h, which is above it"),
            ("a header named by a macro that the check cannot follow",
             {"low/c.cpp": "#import LIBRARY_HEADER\n"}, LAYERS,
             "low/c.cpp:1: low includes LIBRARY_HEADER, a macro that names no header of ours, so "
             "the include cannot be checked"),
            ("the engine reaching the services",
             {"engine/d.cpp": '#include "services/store.h"\n'}, LAYERS,
             "engine/d.cpp:1: engine includes services/store.h"),
            ("the services reaching the game", {"services/e.cpp": '#include "low/a.h"\n'},
             LAYERS, "services/e.cpp:1: services includes low/a.h"),
            ("a listed include that is gone", {"low/a.cpp": '#include "low/a.h"\n'}, LAYERS,
             "layers.txt:2: low no longer includes high/listed.h: drop the line"),
            ("a folder outside the order", {"stray/f.cpp": '#include "low/a.h"\n'}, LAYERS,
             "layers.txt: the order leaves out src/stray"),
            ("an exception without its reason", {}, LAYERS + "low -> high/x.h:\n",
             "layers.txt:3: expected 'order ...' or 'folder -> header: reason'"),
            ("an exception listed twice", {}, LAYERS + "low -> high/listed.h: again\n",
             "layers.txt:3: low -> high/listed.h is listed twice"),
        ]
        for name, files, layers, fault in cases:
            with self.subTest(name):
                code, out = check(CLEAN | files, layers)
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out.splitlines())

    def test_fails_on_a_target_that_the_order_does_not_give(self):
        cases = [
            ("a folder standing on one that is not just below it",
             "tumbo_folder(low services)\ntumbo_folder(high services)\n",
             "CMakeLists.txt:2: high stands on services, where the order puts low below it"),
            ("a folder without a target", "tumbo_folder(low services)\n",
             "CMakeLists.txt: the folder high has no target"),
            ("a target for a folder outside the order", TARGETS + "tumbo_folder(stray high)\n",
             "CMakeLists.txt:3: the target of stray is for no folder of the order"),
            ("a folder given an include folder of its own",
             TARGETS + "target_include_directories(tumbo_low PRIVATE src/high)\n",
             "CMakeLists.txt:3: the target of low is given an include folder of its own, where its "
             "includes would escape the check"),
        ]
        for name, targets, fault in cases:
            with self.subTest(name):
                code, out = check(CLEAN, targets=targets)
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out.splitlines())


if __name__ == "__main__":
    unittest.main()
