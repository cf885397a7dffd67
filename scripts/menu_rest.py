#!/usr/bin/env python3
"""Counts the CPU that the real game uses on each menu while nobody touches it.

The game runs under a virtual X server at 1280 x 720 on a returning player's data, without a
keyring or a sound device. The landing page's first popup is closed and a menu is opened by
clicking where its button is; then the game's own processor time is read from /proc over the
given seconds, and the pictures that it sends to the X server are counted by a small library
preloaded into it (tools/frame_count, built here with the C compiler). Give several builds (their
bin folders, each with a name before it if wanted: `start=OLD/bin`, see builds.py) to measure them
in turn, menu by menu, so that a change in the machine's load falls on all of them alike; each
round after the first takes them in the opposite order. Each build keeps a cache folder of its
own, filled before the first round by its rig opening every menu measured.
"""

import argparse
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import time

from builds import named

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Where each menu's button is on the landing page at 1280 x 720, after its popup is closed.
MENUS = {
    "Landing Page": None,
    "Quests": (1190, 330),
    "Shop": (88, 190),
    "Character Page": (88, 330),
    "Events": (1190, 190),
    "Battle Pass": (195, 635),
    "Settings Page": (1225, 55),
}
POPUP_CLOSE = (1010, 120)


def click(display, point):
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"],
                   env=dict(os.environ, DISPLAY=display), check=True)


def wait_for_server(display):
    """Returns once the virtual server takes connections; a busy machine may take seconds."""
    for _ in range(100):
        if subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True).returncode == 0:
            return
        time.sleep(0.1)
    raise RuntimeError(f"No X server answers on {display}")


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def build_frame_counter(folder):
    """The preloaded library that counts pictures, or None without a C compiler."""
    library = pathlib.Path(folder) / "frame_count.so"
    compiler = shutil.which("cc") or shutil.which("gcc")
    if not compiler:
        return None
    subprocess.run([compiler, "-shared", "-fPIC", "-O2", "-o", library,
                    ROOT / "tools/frame_count/frame_count.c", "-ldl"], check=True)
    return library


def pictures(counter):
    data = counter.read_bytes() if counter.exists() else b""
    return struct.unpack("Q", data[:8])[0] if len(data) >= 8 else 0


def at_rest(game, cache, returning, display, menu, seconds, frame_counter):
    """The cores that the game uses on the menu once it has settled there, and its pictures a
    second (None when they are not counted)."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder) / "data"
        counter = pathlib.Path(folder) / "pictures"
        shutil.copytree(returning, data)
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   ALSOFT_DRIVERS="null", SDL_VIDEODRIVER="x11", DISPLAY=display,
                   XDG_CACHE_HOME=str(cache))
        if frame_counter:
            env.update(LD_PRELOAD=str(frame_counter), FRAME_COUNT_FILE=str(counter))
        process = subprocess.Popen([game, "--data-dir", data, "--size", "1280x720"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(8)
            click(display, POPUP_CLOSE)
            time.sleep(2)
            if MENUS[menu]:
                click(display, MENUS[menu])
            time.sleep(3)
            start, shown, started = cpu_seconds(process.pid), pictures(counter), time.monotonic()
            time.sleep(seconds)
            elapsed = time.monotonic() - started
            cores = (cpu_seconds(process.pid) - start) / elapsed
            rate = (pictures(counter) - shown) / elapsed if frame_counter else None
            return cores, rate
        finally:
            process.terminate()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="*", default=[str(ROOT / "build/bin")],
                        help="[NAME=]BIN_FOLDER, each with tumbo-fray and tumbo-rig")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--display", default=":57",
                        help="a free X display number for the virtual server")
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("--menus", nargs="+", choices=list(MENUS), default=list(MENUS))
    args = parser.parse_args()
    builds = named(args.builds)
    for build in builds:
        if not build.game:
            raise SystemExit(f"{build.name}: give its bin folder, which holds the game")

    server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x720x24", "-nolisten",
                               "tcp"], stderr=subprocess.DEVNULL)
    try:
        wait_for_server(args.display)
        with tempfile.TemporaryDirectory() as folder:
            returning = pathlib.Path(folder) / "returning"
            frame_counter = build_frame_counter(folder)
            # Dealt at the present time, so that the game deals no new quests at launch and every
            # build shows the same tags.
            now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
            subprocess.run([builds[0].rig, "--now", now, "run", "-", "--data-dir", returning],
                           check=True, capture_output=True, text=True,
                           input="account veteran\nuntil scene Landing Page\nwait 2\n")
            caches = {build.name: pathlib.Path(folder) / f"cache{index}"
                      for index, build in enumerate(builds)}
            fill = "account veteran\nuntil scene Landing Page\n" + "".join(
                f"time scene {menu}\ntime scene Landing Page\n" for menu in args.menus
                if menu != "Landing Page")
            for build in builds:
                subprocess.run([build.rig, "run", "-"], check=True, capture_output=True, text=True,
                               input=fill, env=dict(os.environ,
                                                    XDG_CACHE_HOME=str(caches[build.name])))
            print("| round | menu | " +
                  " | ".join(f"cores, pictures a second, ms a picture, {build.name}"
                             for build in builds) +
                  " | load average |")
            print("|---" * (len(builds) + 3) + "|")
            for round_number in range(args.rounds):
                for menu in args.menus:
                    order = list(range(len(builds)))
                    if round_number % 2:
                        order.reverse()
                    figures = [None] * len(order)
                    for it in order:
                        figures[it] = at_rest(builds[it].game, caches[builds[it].name],
                                              returning, args.display, menu, args.seconds,
                                              frame_counter)
                    # On busy cores an old build that draws every frame whole gets what the
                    # machine lends it and shows fewer pictures, so the processor time a picture
                    # compares builds more fairly there than the cores do.
                    shown = [f"{cores:.2f}, " + ("-, -" if not rate else
                                                 f"{rate:.0f}, {1000 * cores / rate:.0f}")
                             for cores, rate in figures]
                    print(f"| {round_number + 1} | {menu} | " + " | ".join(shown) +
                          f" | {os.getloadavg()[0]:.1f} |", flush=True)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
