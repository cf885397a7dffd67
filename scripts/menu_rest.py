#!/usr/bin/env python3
"""Counts the CPU that the real game uses on each menu while nobody touches it.

The game runs under a virtual X server at 1280 x 720 on a returning player's data, without a
keyring or a sound device. The landing page's first popup is closed and a menu is opened by
clicking where its button is; then the game's own processor time is read from /proc over the
given seconds. Give several builds (their bin folders) to measure them in turn, menu by menu, so
that a change in the machine's load falls on all of them alike.
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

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


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cores_at_rest(game, returning, display, menu, seconds):
    """The cores that the game uses on the menu, once it has settled there."""
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder) / "data"
        shutil.copytree(returning, data)
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent",
                   ALSOFT_DRIVERS="null", SDL_VIDEODRIVER="x11", DISPLAY=display)
        process = subprocess.Popen([game, "--data-dir", data, "--size", "1280x720"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(8)
            click(display, POPUP_CLOSE)
            time.sleep(2)
            if MENUS[menu]:
                click(display, MENUS[menu])
            time.sleep(3)
            start, started = cpu_seconds(process.pid), time.monotonic()
            time.sleep(seconds)
            return (cpu_seconds(process.pid) - start) / (time.monotonic() - started)
        finally:
            process.terminate()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="*", default=[str(ROOT / "build/bin")],
                        help="bin folders, each with tumbo-fray and tumbo-rig")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--display", default=":57")
    args = parser.parse_args()

    server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x720x24", "-nolisten",
                               "tcp"], stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory() as folder:
            returning = pathlib.Path(folder) / "returning"
            subprocess.run([pathlib.Path(args.builds[0]) / "tumbo-rig", "run", "-", "--data-dir",
                            returning], check=True, capture_output=True, text=True,
                           input="account veteran\nuntil scene Landing Page\nwait 2\n")
            print("| menu | " + " | ".join(f"cores, {build}" for build in args.builds) +
                  " | load average |")
            print("|---" * (len(args.builds) + 2) + "|")
            for menu in MENUS:
                cores = [cores_at_rest(pathlib.Path(build) / "tumbo-fray", returning, args.display,
                                       menu, args.seconds) for build in args.builds]
                print(f"| {menu} | " + " | ".join(f"{it:.2f}" for it in cores) +
                      f" | {os.getloadavg()[0]:.1f} |", flush=True)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
