#!/usr/bin/env python3
"""The ledger's audit names each purchase that has its price without its goods, or the reverse."""

import json
import pathlib
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "tools/rig"))
import ledger_audit  # noqa: E402
import monkey_kills  # noqa: E402

NOON = 1772625600000  # 2026-03-04T12:00:00Z, in milliseconds
DAY = "04/03/2026"
HOUR = 3600 * 1000
LOCKED = "<LOCKED>"
EMOTES = {"own": [], "loadout": {"activeSlots": ["Happy", LOCKED, LOCKED, LOCKED],
                                 "autoSlots": {"kill": "Happy", "death": LOCKED,
                                               "victory": "Very Happy", "defeat": "Very Sad"}}}


def deals(*items, day=DAY, earlier=()):
    """A day's deals: (key, value type, cost type, is bought), with the days kept before it."""
    return {"Date": day, "earlierDays": list(earlier),
            "shopDailyItems": [{"key": k, "value_type": v, "cost_type": c} for k, v, c, _ in items],
            "hasPurchased": [bought for *_, bought in items]}


def audit(lines, **values):
    """Audits an account with these ledger lines (coins, gems, description[, posted]) and stored
    values. A line without its moment is posted at noon."""
    values.setdefault("USER_EMOTES", EMOTES)
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "backend.sqlite"
        with sqlite3.connect(path) as backend:
            backend.execute("CREATE TABLE ledger (id INTEGER PRIMARY KEY, account TEXT, coins "
                            "INTEGER, gems INTEGER, description TEXT, posted INTEGER)")
            backend.execute("CREATE TABLE player_values (account TEXT, key TEXT, value TEXT)")
            for coins, gems, description, *posted in lines:
                backend.execute("INSERT INTO ledger (account, coins, gems, description, posted) "
                                "VALUES ('a', ?, ?, ?, ?)", (coins, gems, description,
                                                             posted[0] if posted else NOON))
            for key, value in values.items():
                backend.execute("INSERT INTO player_values VALUES ('a', ?, ?)",
                                (key, json.dumps(value)))
        return ledger_audit.audit(path, "a")


def shop(item):
    return f"Purchase item {item} from shop"


class LedgerAudit(unittest.TestCase):
    def test_names_each_half_purchase(self):
        cases = [
            ("a chest's price alone", [(0, -140, shop("ChestT3"))], {}, "price lost"),
            ("a chest's coins alone", [(30, 0, shop("ChestT3"))], {}, "goods free"),
            ("a deal paid for, never marked", [(-40, 0, shop("skin0"))],
             {"USER_DAILY_DEALS": deals(("skin0", "Skin_Sailor Blue", "Coin", False))},
             "price lost"),
            ("a deal marked, never paid for", [],
             {"USER_DAILY_DEALS": deals(("skin0", "Skin_Sailor Blue", "Coin", True)),
              "USER_SKINS": {"own": ["Sailor Blue"]}}, "goods free"),
            ("a free deal's coins given twice", [(25, 0, shop("freeCoins0"))],
             {"USER_DAILY_DEALS": deals(("freeCoins0", "Coin", "Free", False))}, "goods free"),
            ("a premium pass never paid for", [],
             {"USER_SEASONS": {"seasons": [{"id": 1, "isPremium": True}]}}, "goods free"),
            ("a premium pass paid for, not given", [(0, -170, "Buy premium for season pass 1")],
             {"USER_SEASONS": {"seasons": [{"id": 1, "isPremium": False}]}}, "price lost"),
            ("a deal paid for twice", [(-40, 0, shop("power0")), (-40, 0, shop("power0"))],
             {"USER_DAILY_DEALS": deals(("power0", "Power_Tumbo", "Coin", True))}, "price lost"),
            ("a deal paid for after midnight, marked on no day",
             [(-40, 0, shop("power0"), NOON + 13 * HOUR)],
             {"USER_DAILY_DEALS": deals(("power0", "Power_Tumbo", "Coin", False), day="05/03/2026",
                                        earlier=[deals(("power0", "Power_Tumbo", "Coin", False))])},
             "price lost"),
            ("an emote slot opened for nothing", [],
             {"USER_EMOTES": {**EMOTES, "loadout": {**EMOTES["loadout"],
                                                   "activeSlots": ["Happy", "Sad", LOCKED, LOCKED]}}},
             "goods free"),
            ("a welcome stage paid but left to claim again",
             [(0, 3, "Welcome Challenge: Win 1 Game")],
             {"USER_WELCOME_CHALLENGE": {"progresses": [{"type": 2, "stage": 0}]}}, "goods free"),
        ]
        for name, lines, values, problem in cases:
            with self.subTest(name):
                found = audit(lines, **values).problems
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(problem), found)

    def test_counts_whole_purchases(self):
        result = audit(
            [(600, -80, shop("Coin600")), (600, -80, shop("Coin600")),
             (0, -140, shop("ChestT3")), (35, 0, shop("ChestT3")), (30, 0, shop("ChestT3")),
             (0, -50, shop("ChestT2")), (20, 0, shop("ChestT2")),
             (-40, 0, shop("skin0")), (25, 0, shop("freeCoins0")),
             (0, -170, "Buy premium for season pass 1"), (0, -25, "Unlock Active emote slot 1")],
            USER_DAILY_DEALS=deals(("skin0", "Skin_Sailor Blue", "Coin", True),
                                   ("freeCoins0", "Coin", "Free", True)),
            USER_SKINS={"own": ["Sailor Blue"]},
            USER_SEASONS={"seasons": [{"id": 1, "isPremium": True}]},
            USER_EMOTES={**EMOTES, "loadout": {**EMOTES["loadout"],
                                               "activeSlots": ["Happy", "Sad", LOCKED, LOCKED]}})
        self.assertEqual(result.problems, [])
        self.assertEqual(dict(result.whole), {
            "currency packs": 2, "chests": 2, "skin deals": 1, "free coin deals": 1,
            "premium passes": 1, "emote slots": 1})

    def test_a_deal_bought_just_after_midnight_belongs_to_the_day_it_was_shown_on(self):
        # The shop turns its deals over a moment after midnight; until then the day before's
        # deals can be bought, and their marks are on that day, their lines on the next.
        after_midnight = NOON + 12 * HOUR + 500
        two_days_on = NOON + 48 * HOUR
        result = audit(
            [(-40, 0, shop("power0"), after_midnight), (25, 0, shop("freeCoins0"), two_days_on),
             (-40, 0, shop("power0"), two_days_on)],
            USER_DAILY_DEALS=deals(
                ("power0", "Power_Tumbo", "Coin", True), ("freeCoins0", "Coin", "Free", False),
                day="06/03/2026",
                earlier=[deals(("power0", "Power_Tumbo", "Coin", True),
                               ("freeCoins0", "Coin", "Free", True))]))
        self.assertEqual(result.problems, [])
        self.assertEqual(dict(result.whole), {"power deals": 2, "free coin deals": 1})


class BackendCheck(unittest.TestCase):
    def test_a_file_killed_before_its_tables_were_made_holds_no_account(self):
        # A kill in the first moments of a first launch leaves the file without its tables.
        with tempfile.TemporaryDirectory() as folder:
            sqlite3.connect(pathlib.Path(folder) / "backend.sqlite").close()
            self.assertEqual(monkey_kills.check_backend(pathlib.Path(folder), None), ([], None))
            problems, _ = monkey_kills.check_backend(pathlib.Path(folder), "a")
            self.assertEqual(problems, ["the backend has no account a"])

    def test_settings_killed_before_their_table_was_made_remember_no_account(self):
        # The settings' file comes first, a few milliseconds into a first launch.
        with tempfile.TemporaryDirectory() as folder:
            sqlite3.connect(pathlib.Path(folder) / "settings.db").close()
            self.assertIsNone(monkey_kills.remembered_account(pathlib.Path(folder)))


if __name__ == "__main__":
    unittest.main()
