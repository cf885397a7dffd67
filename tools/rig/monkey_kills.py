#!/usr/bin/env python3
"""Kills game runs with SIGKILL at random moments, and checks that nothing is lost or given away.

All runs share one data folder. A run is the monkey, or with --purchases a rich player who buys
things of every kind one after another (the rig's step "buy at random"), each run on a day after
the one before, so that every run has new deals. After each kill the backend's file must pass
SQLite's integrity check and hold the one account that the device remembers, and the ledger must
agree with what was bought: every price with its goods, every good with its price. The next run
starts on that file, and fails on a fault or on a cache that differs from a fresh login. A last
run plays to its end.
"""

import argparse
import collections
import datetime
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import ledger_audit  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
FIRST_DAY = datetime.datetime(2026, 3, 4, 12, tzinfo=datetime.timezone.utc)


def remembered_account(folder):
    """The gamer id in the stored settings, or None before the first login."""
    path = folder / "settings.db"
    if not path.exists():
        return None
    with sqlite3.connect(path) as settings:
        # A kill in the first moments of a first launch leaves the file without its table.
        if not settings.execute("SELECT 1 FROM sqlite_master WHERE name = 'settings'").fetchone():
            return None
        row = settings.execute("SELECT value FROM settings WHERE key = 'GamerId'").fetchone()
    return row[0] if row else None


def check_backend(folder, account):
    """Names what is wrong with the backend's file, and audits the account's purchases."""
    path = folder / "backend.sqlite"
    if not path.exists():
        return [], None
    with sqlite3.connect(path) as backend:
        problems = [f"integrity: {row[0]}" for row in backend.execute("PRAGMA integrity_check")
                    if row[0] != "ok"]
        # A kill before the backend has made its tables leaves a file without them.
        tables = {row[0] for row in backend.execute("SELECT name FROM sqlite_master")}
        accounts, overdrawn = set(), []
        if {"accounts", "ledger"} <= tables:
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
    audit = ledger_audit.audit(path, account) if account in accounts else None
    if audit:
        problems += audit.problems
    return problems, audit


def command_for(arguments, folder, seed, run):
    common = [str(arguments.rig), "--seed", str(seed), "--data-dir", str(folder)]
    if not arguments.purchases:
        return common + ["monkey", "--steps", str(10**9)], None
    now = (FIRST_DAY + datetime.timedelta(days=run)).strftime("%Y-%m-%dT%H:%M:%SZ")
    return common + ["--now", now, "run", "-", "--first-scene", ""], b"buy at random 1000000\n"


def run_and_kill(command, script, after, log):
    """Starts a run and kills it after `after` seconds. False if it stopped by itself."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=log, stderr=log) as run:
        if script:
            run.stdin.write(script)
        run.stdin.close()
        try:
            run.wait(after)
        except subprocess.TimeoutExpired:
            run.send_signal(signal.SIGKILL)
            run.wait()
            return True
    return False


def purchases_made(log_path):
    """How often each kind of purchase was done, by the runs' own reports."""
    counts = collections.Counter()
    for line in log_path.read_text(errors="replace").splitlines():
        if line.startswith("purchase: ") and line.endswith(": done"):
            what = line[len("purchase: "):-len(": done")]
            counts[what.rstrip("0123456789")] += 1
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1, help="picks the moments and the runs")
    parser.add_argument("--longest", type=float, default=8, help="seconds before a kill, at most")
    parser.add_argument("--purchases", action="store_true", help="buy instead of tapping at random")
    parser.add_argument("--keep-going", action="store_true",
                        help="count what the audits find instead of stopping at the first")
    parser.add_argument("--data-dir", type=pathlib.Path, help="by default a fresh one")
    parser.add_argument("--rig", type=pathlib.Path, default=ROOT / "build/bin/tumbo-rig")
    arguments = parser.parse_args()
    dice = random.Random(arguments.seed)

    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.data_dir or pathlib.Path(scratch)
        log_path = pathlib.Path(scratch) / "runs.log"
        account = None
        audit = None
        found = {}
        with open(log_path, "wb") as log:
            for kill in range(1, arguments.kills + 1):
                after = dice.uniform(0.1, arguments.longest)
                command, script = command_for(arguments, folder, dice.randrange(1 << 30), kill)
                if not run_and_kill(command, script, after, log):
                    log.flush()
                    sys.exit(f"kill {kill}: the run stopped by itself\n"
                             + log_path.read_text(errors="replace")[-3000:])
                remembered = remembered_account(folder)
                account = account or remembered
                problems, audit = check_backend(folder, account)
                if remembered is not None and remembered != account:
                    problems.append(f"the device remembers {remembered}, not {account}")
                if problems and not arguments.keep_going:
                    sys.exit(f"kill {kill}, after {after:.2f} s: " + "; ".join(problems))
                for problem in problems:
                    found.setdefault(problem, kill)
            command, script = command_for(arguments, folder, arguments.seed, arguments.kills + 1)
            if script:
                script = b"buy at random 100\n"
            else:
                command[-1] = "300"
            final = subprocess.run(command, input=script, capture_output=True)
        if final.returncode != 0:
            sys.exit(f"after {arguments.kills} kills: " + final.stderr.decode()[-3000:])
        if remembered_account(folder) != account:
            sys.exit(f"after {arguments.kills} kills the account changed")
        problems, audit = check_backend(folder, account)
        for problem in problems:
            found.setdefault(problem, arguments.kills + 1)
        print(f"{arguments.kills} kills, one account throughout: {account}")
        kinds = collections.Counter(problem.split(":")[0] for problem in found)
        print(f"prices lost: {kinds['price lost']}, goods free: {kinds['goods free']}, "
              f"integrity errors: {kinds['integrity']}, other: "
              f"{len(found) - sum(kinds[k] for k in ('price lost', 'goods free', 'integrity'))}")
        for problem, kill in found.items():
            print(f"  from kill {kill}: {problem}")
        if audit:
            print("whole in the ledger: " + ", ".join(
                f"{count} {kind}" for kind, count in sorted(audit.whole.items())))
            print(f"lines of days whose deals are no longer kept: {audit.unchecked}")
        if arguments.purchases:
            made = purchases_made(log_path)
            print("done before a kill: " + ", ".join(
                f"{count} {kind}" for kind, count in sorted(made.items())))
        if found:
            sys.exit(1)


if __name__ == "__main__":
    main()
