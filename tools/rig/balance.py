#!/usr/bin/env python3
"""Plays seeded Orb Rush matches and prints how often each side and each hero wins.

For every seed it plays one match on each map named (by default every Orb Rush map) and counts,
over all of them, how often the player's side wins and, for each hero that bots played, how often
the team of that bot won. A seed draws the same roster on every map. With --tutorial it also gives
the candies each side held when the match ended. Build first with ./play.sh or ./test.sh.

A change to one hero's values plays again only the matches in which that hero plays: --save keeps
each match's figures, and --reuse takes from such a file every match that none of the --changed
heroes plays in, so that a variant of one hero costs about half the matches.
"""

import argparse
import collections
import json
import math
import pathlib
import subprocess
from concurrent.futures import ThreadPoolExecutor

RIG = pathlib.Path(__file__).resolve().parent.parent.parent / "build/bin/tumbo-rig"


def play(rig, scene, seed, games, player):
    command = [rig, "match", "--scene", scene, "--seed", str(seed), "--games", str(games),
               "--player", player]
    output = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            check=False).stdout
    if not output:
        raise SystemExit(f"{scene}, seed {seed}, gave no figures")
    return json.loads(output)


def orb_rush_maps(rig):
    listed = subprocess.run([rig, "list", "maps"], stdout=subprocess.PIPE, text=True,
                            check=True).stdout.split()
    return [scene for scene in listed if scene.startswith("GameScene_OrbRush")]


def noise(share, count):
    """Two standard errors of a share of this many matches, in points. The matches of one seed
    share a roster, so chance moves a figure from one range of seeds to the next a little more."""
    return 200 * math.sqrt(share * (1 - share) / count)


def candies(match):
    """The candies that the player's side and the other side held at the end."""
    mine = next(one["team"] for one in match["characters"] if not one["bot"])
    held = collections.Counter()
    for one in match["characters"]:
        held["ours" if one["team"] == mine else "theirs"] += one["candies"]
    return held["ours"], held["theirs"]


def seed_ranges(text):
    """"1-200" or "1-200,5001-5200": the seeds in order."""
    seeds = []
    for part in text.split(","):
        first, last = (int(end) for end in part.split("-"))
        seeds.extend(range(first, last + 1))
    return seeds


def kept(match):
    """What --save writes of a match: enough to count it again and to tell it apart."""
    return {"scene": match["scene"], "seed": match["seed"], "placement": match["placement"],
            "digest": match["digest"],
            "characters": [{"key": one["key"], "team": one["team"], "bot": one["bot"],
                            "candies": one["candies"]} for one in match["characters"]]}


def reusable(path, games, player, changed):
    """The matches of an earlier --save in which none of the changed heroes played."""
    earlier = {}
    for line in pathlib.Path(path).read_text().splitlines():
        match = json.loads(line)
        if (match.get("games"), match.get("player")) != (games, player):
            raise SystemExit(f"{path} was played at another tier or by another player")
        if not changed & {one["key"].lower() for one in match["characters"]}:
            earlier[match["scene"], match["seed"]] = match
    return earlier


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("maps", nargs="*", help="by default every Orb Rush map")
    parser.add_argument("--seeds", default="1-40",
                        help="a range, such as 201-400, or several: 1-200,5001-5200")
    parser.add_argument("--games", type=int, default=8, help="games played: the bots' tier")
    parser.add_argument("--player", default="autopilot", choices=["autopilot", "novice"])
    parser.add_argument("--rig", default=str(RIG))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--tutorial", action="store_true",
                        help="also print each lost match's candies, ours to theirs")
    parser.add_argument("--most-lost-by", type=int, metavar="CANDIES",
                        help="fail if any match is lost by more candies than this")
    parser.add_argument("--json", action="store_true", help="one line of JSON instead of a table")
    parser.add_argument("--save", metavar="FILE", help="write each match's figures, one a line")
    parser.add_argument("--reuse", metavar="FILE",
                        help="take from an earlier --save the matches without the --changed heroes")
    parser.add_argument("--changed", default="", metavar="KEY,KEY",
                        help="the heroes whose values differ from those of the --reuse file")
    arguments = parser.parse_args()
    arguments.maps = arguments.maps or orb_rush_maps(arguments.rig)
    if bool(arguments.reuse) != bool(arguments.changed):
        raise SystemExit("--reuse and --changed go together")
    changed = {key.strip().lower() for key in arguments.changed.split(",") if key.strip()}
    earlier = (reusable(arguments.reuse, arguments.games, arguments.player, changed)
               if arguments.reuse else {})

    runs = [(scene, seed) for seed in seed_ranges(arguments.seeds) for scene in arguments.maps]
    with ThreadPoolExecutor(arguments.jobs) as pool:
        matches = list(pool.map(
            lambda run: earlier.get(run) or play(arguments.rig, *run, arguments.games,
                                                 arguments.player), runs))
    if arguments.save:
        with open(arguments.save, "w", encoding="utf-8") as saved:
            for match in matches:
                record = {"games": arguments.games, "player": arguments.player, **kept(match)}
                saved.write(json.dumps(record) + "\n")

    won = [match["placement"] == 1 for match in matches]
    share = sum(won) / len(matches)
    # Wins, matches, and the wins that its side would have had on average.
    heroes = collections.defaultdict(lambda: [0, 0, 0.0])
    for match, is_won in zip(matches, won):
        mine = next(one["team"] for one in match["characters"] if not one["bot"])
        for one in match["characters"]:
            if one["bot"]:
                is_ally = one["team"] == mine
                heroes[one["key"]][0] += is_ally == is_won
                heroes[one["key"]][1] += 1
                heroes[one["key"]][2] += share if is_ally else 1 - share
    losses = [candies(match) for match, is_won in zip(matches, won) if not is_won]
    lost_seeds = [match["seed"] for match, is_won in zip(matches, won) if not is_won]
    worst = max((theirs - ours for ours, theirs in losses), default=None)
    if arguments.json:
        print(json.dumps({"matches": len(matches), "playerWins": sum(won),
                          "heroes": {key: wins / count for key, (wins, count, _) in heroes.items()},
                          "losses": losses}))
    else:
        print_tables(arguments, matches, won, share, heroes, losses, lost_seeds, worst)
    if arguments.most_lost_by is not None and worst is not None and worst > arguments.most_lost_by:
        raise SystemExit(f"a match was lost by {worst} candies, more than {arguments.most_lost_by}")


def print_tables(arguments, matches, won, share, heroes, losses, lost_seeds, worst):
    print(f"{arguments.player} at {arguments.games} games, seeds {arguments.seeds}, "
          f"{' '.join(arguments.maps)}: the player's side won {sum(won)} of {len(matches)} "
          f"({100 * share:.1f}% ±{noise(share, len(matches)):.1f})")
    # A hero that happened to be drawn to the player's side more often seems stronger than it is:
    # the last column takes out what its sides would have won on average.
    print("| hero | matches | its team won | ± | beyond its sides' average |")
    print("|---|---|---|---|---|")
    for key, (wins, count, expected) in sorted(heroes.items(),
                                               key=lambda item: item[1][0] / item[1][1]):
        print(f"| {key} | {count} | {100 * wins / count:.1f}% | {noise(wins / count, count):.1f} | "
              f"{100 * (wins - expected) / count:+.1f} |")
    if arguments.tutorial:
        print("lost, candies ours to theirs (seed):",
              " ".join(f"{ours}-{theirs} ({seed})" for (ours, theirs), seed in zip(losses, lost_seeds)))
        if losses:
            print("worst margin:", worst)


if __name__ == "__main__":
    main()
