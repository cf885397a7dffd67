#!/usr/bin/env python3
"""Kills monkey runs with SIGKILL at random moments, and checks that the game always starts again.

All runs share one data folder. After each kill, the backend's file must be whole and hold the one
account that the device remembers; the next run starts from launch on it, and fails on a fault or
a cache that differs from a fresh login, as every monkey run does. A last run plays to its end.
"""

import argparse
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent


def remembered_account(folder):
    """The gamer id in the stored settings, or None before the first login."""
    path = folder / "settings.db"
    if not path.exists():
        return None
    with sqlite3.connect(path) as settings:
        row = settings.execute("SELECT value FROM settings WHERE key = 'GamerId'").fetchone()
    return row[0] if row else None


def check_backend(folder, account):
    """Names what is wrong with the backend's file, or returns an empty list."""
    path = folder / "backend.sqlite"
    if not path.exists():
        return []
    with sqlite3.connect(path) as backend:
        problems = [row[0] for row in backend.execute("PRAGMA integrity_check") if row[0] != "ok"]
        accounts = {row[0] for row in backend.execute("SELECT id FROM accounts")}
        overdrawn = backend.execute(
            "SELECT account FROM ledger GROUP BY account HAVING SUM(coins) < 0 OR SUM(gems) < 0"
        ).fetchall()
    # A kill between the making of an account and its answer leaves one that nobody remembers,
    # which is harmless; losing the remembered one is not.
    if account is not None and account not in accounts:
        problems.append(f"the backend has no account {account}")
    if overdrawn:
        problems.append(f"overdrawn: {overdrawn}")
    return problems


def monkey(rig, folder, seed, steps):
    return [str(rig), "monkey", "--seed", str(seed), "--steps", str(steps),
            "--data-dir", str(folder)]


def run_and_kill(command, after, log):
    """Starts a run and kills it after `after` seconds. False if it stopped by itself."""
    with subprocess.Popen(command, stdout=log, stderr=log) as run:
        try:
            run.wait(after)
        except subprocess.TimeoutExpired:
            run.send_signal(signal.SIGKILL)
            run.wait()
            return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1, help="picks the moments and the runs")
    parser.add_argument("--longest", type=float, default=8, help="seconds before a kill, at most")
    parser.add_argument("--data-dir", type=pathlib.Path, help="by default a fresh one")
    parser.add_argument("--rig", type=pathlib.Path, default=ROOT / "build/bin/tumbo-rig")
    arguments = parser.parse_args()
    dice = random.Random(arguments.seed)

    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.data_dir or pathlib.Path(scratch)
        log_path = pathlib.Path(scratch) / "runs.log"
        account = None
        with open(log_path, "w") as log:
            for kill in range(1, arguments.kills + 1):
                after = dice.uniform(0.1, arguments.longest)
                command = monkey(arguments.rig, folder, dice.randrange(1 << 30), 10**9)
                if not run_and_kill(command, after, log):
                    log.flush()
                    sys.exit(f"kill {kill}: the run stopped by itself\n" + log_path.read_text()[-3000:])
                remembered = remembered_account(folder)
                account = account or remembered
                problems = check_backend(folder, account)
                if remembered is not None and remembered != account:
                    problems.append(f"the device remembers {remembered}, not {account}")
                if problems:
                    sys.exit(f"kill {kill}, after {after:.2f} s: " + "; ".join(problems))
            final = subprocess.run(monkey(arguments.rig, folder, arguments.seed, 300),
                                   capture_output=True, text=True)
        if final.returncode != 0:
            sys.exit(f"after {arguments.kills} kills: " + final.stderr[-3000:])
        if remembered_account(folder) != account:
            sys.exit(f"after {arguments.kills} kills the account changed")
        print(f"{arguments.kills} kills, one account throughout: {account}")


if __name__ == "__main__":
    main()
