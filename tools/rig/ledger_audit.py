"""Holds a player's ledger against what it bought, straight from the backend's file.

Every purchase is stored as one group: its price, what it buys and, for a deal, the deal's mark.
So each price in the ledger has its goods in the player's records, and each good bought has its
price. `audit` names each purchase that has one without the other, and counts the whole ones.
"""

import collections
import datetime
import json
import pathlib
import re
import sqlite3

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SHOP_ROW = re.compile(r"Purchase item (.+) from shop")
PREMIUM_ROW = re.compile(r"Buy premium for season pass (\d+)")
SLOT_ROW = re.compile(r"Unlock (Active|Auto) emote slot (\d)")
UPGRADE_ROW = re.compile(r"Upgrade (.+) to level (\d+)")
SKIP_ROW = re.compile(r"Skip to tier (\d+) of season (\d+)")
LOCKED = "<LOCKED>"
# The slots that a new account has locked: the wheel's last three, and the one for being knocked out.
SLOTS_LOCKED_AT_FIRST = [("Active", 1), ("Active", 2), ("Active", 3), ("Auto", 1)]
AUTO_SLOTS = ["kill", "death", "victory", "defeat"]


def fixed_item_keys():
    table = (ROOT / "content/server/tables/shop_fixed_items.yaml").read_text()
    return set(re.findall(r"\bkey: (\w+)", table))


class Audit:
    def __init__(self):
        self.problems = []
        self.whole = collections.Counter()
        # Lines about days whose deals the player's record no longer keeps.
        self.unchecked = 0

    def price_lost(self, what):
        self.problems.append(f"price lost: {what}")

    def goods_free(self, what):
        self.problems.append(f"goods free: {what}")

    def judge(self, what, kind, has_price, has_goods):
        """Counts a whole purchase of the kind, or names the half that it has."""
        if has_price and has_goods:
            self.whole[kind] += 1
        elif has_price:
            self.price_lost(what)
        elif has_goods:
            self.goods_free(what)


def day_of(posted):
    """The device's day, as the deals name it, of a line posted at this many milliseconds."""
    moment = datetime.datetime.fromtimestamp(posted / 1000, datetime.timezone.utc)
    return moment.strftime("%d/%m/%Y")


def shop_purchases(rows):
    """Each purchase in the shop's lines: (key, day, price lines, goods lines). A line of a price
    and its goods at once is a currency pack; a chest's coins follow its price in its name."""
    purchases = []
    index = 0
    while index < len(rows):
        coins, gems, description, posted = rows[index]
        match = SHOP_ROW.fullmatch(description)
        index += 1
        if not match:
            continue
        is_price = max(coins, gems) <= 0 and min(coins, gems) < 0
        price = [(coins, gems)] if is_price else []
        goods = [] if is_price else [(coins, gems)]
        if is_price or min(coins, gems) >= 0:
            while (index < len(rows) and rows[index][2] == description
                   and min(rows[index][:2]) >= 0 and day_of(rows[index][3]) == day_of(posted)):
                goods.append(rows[index][:2])
                index += 1
        purchases.append((match.group(1), day_of(posted), price, goods))
    return purchases


def deal_days(values):
    deals = values.get("USER_DAILY_DEALS") or {}
    days = {}
    for day in [deals] + list(deals.get("earlierDays") or []):
        if isinstance(day, dict) and day.get("Date"):
            items = day.get("shopDailyItems") or []
            bought = day.get("hasPurchased") or []
            days[day["Date"]] = {item.get("key"): (item, i < len(bought) and bool(bought[i]))
                                 for i, item in enumerate(items)}
    return days


def owns(values, record, key):
    return key in ((values.get(record) or {}).get("own") or [])


def date_of(day):
    """The deals' day as a date, or None where it cannot be read."""
    try:
        return datetime.datetime.strptime(day, "%d/%m/%Y").date()
    except (TypeError, ValueError):
        return None


def judge_deal(audit, what, item, is_marked, price, goods, values):
    kind = (item.get("value_type") or "").split("_")[0]
    if item.get("cost_type") == "Free":
        # The day's free deal is spent by its mark; the goods are its coins or chest.
        audit.judge(what, f"free {kind.lower()} deals", is_marked, bool(goods))
        return
    given = is_marked and {
        "Skin": lambda: owns(values, "USER_SKINS", item["value_type"][len("Skin_"):]),
        "Emote": lambda: owns(values, "USER_EMOTES", item["value_type"][len("Emote_"):]),
    }.get(kind, lambda: True)()
    audit.judge(what, f"{kind.lower()} deals", bool(price), given)


def audit_shop(audit, rows, values):
    fixed = fixed_item_keys()
    days = deal_days(values)
    # Each deal marked bought, once a line has been found for it.
    paid_for = set()
    unplaced = []
    for key, day, price, goods in shop_purchases(rows):
        deal = days.get(day, {}).get(key)
        if deal is None and key in fixed:
            audit_fixed_item(audit, f"{key} on {day}", price, goods)
        elif deal is not None and deal[1] and (day, key) not in paid_for:
            paid_for.add((day, key))
            judge_deal(audit, f"{key} on {day}", *deal, price, goods, values)
        else:
            unplaced.append((key, day, price, goods))
    # A deal on show before midnight can still be bought in the moments after it, until the
    # shop turns its deals over: its mark is on its own day, and its line on a later one.
    for key, posted, price, goods in unplaced:
        earlier = [day for day, deals in days.items()
                   if deals.get(key, (None, False))[1] and (day, key) not in paid_for
                   and None not in (date_of(day), date_of(posted))
                   and date_of(day) < date_of(posted)]
        deal = days.get(posted, {}).get(key)
        if earlier:
            day = max(earlier, key=date_of)
            paid_for.add((day, key))
            judge_deal(audit, f"{key} on {day}, bought on {posted}", *days[day][key], price,
                       goods, values)
        elif deal is not None and (posted, key) in paid_for:
            if deal[0].get("cost_type") == "Free":
                audit.goods_free(f"{key} on {posted}, given twice")
            else:
                audit.price_lost(f"{key} on {posted}, paid twice")
        elif deal is not None:
            judge_deal(audit, f"{key} on {posted}", *deal, price, goods, values)
        elif posted in days:
            audit.problems.append(f"a line for {key} on {posted}, which was never offered")
        else:
            audit.unchecked += 1
    # A deal marked bought must have a line, or it was had for nothing.
    for day, deals in days.items():
        for key, (item, is_marked) in deals.items():
            if is_marked and (day, key) not in paid_for:
                what = f"{key} on {day}"
                if item.get("cost_type") == "Free" and (item.get("value_type") or "").startswith(
                        "Power_"):
                    # Free power is stored with its mark and posts nothing.
                    audit.whole["free power deals"] += 1
                elif item.get("cost_type") == "Free":
                    audit.price_lost(what + ": marked, but its goods were not given")
                else:
                    audit.goods_free(what)


def audit_fixed_item(audit, what, price, goods):
    if len(goods) == 1 and min(goods[0]) < 0 < max(goods[0]):
        audit.whole["currency packs"] += 1
    else:
        audit.judge(what, "chests", bool(price), bool(goods))


def audit_premium(audit, rows, values):
    paid = collections.Counter(int(m.group(1)) for m in
                               (PREMIUM_ROW.fullmatch(r[2]) for r in rows) if m)
    seasons = (values.get("USER_SEASONS") or {}).get("seasons") or []
    premium = {s.get("id") for s in seasons if isinstance(s, dict) and s.get("isPremium")}
    for season in set(paid) | premium:
        if paid[season] > 1:
            audit.price_lost(f"the premium pass of season {season} paid {paid[season]} times")
        elif season in premium and not paid[season]:
            audit.goods_free(f"the premium pass of season {season}")
        elif paid[season] and season not in premium:
            audit.price_lost(f"the premium pass of season {season}")
        else:
            audit.whole["premium passes"] += 1


def audit_slots(audit, rows, values):
    paid = collections.Counter((m.group(1), int(m.group(2))) for m in
                               (SLOT_ROW.fullmatch(r[2]) for r in rows) if m)
    loadout = (values.get("USER_EMOTES") or {}).get("loadout") or {}
    active = list(loadout.get("activeSlots") or [])
    auto = loadout.get("autoSlots") or {}

    def is_open(kind, index):
        if kind == "Active":
            return index < len(active) and active[index] != LOCKED
        return auto.get(AUTO_SLOTS[index], LOCKED) != LOCKED

    for slot in set(paid) | set(SLOTS_LOCKED_AT_FIRST):
        what = f"the {slot[0]} emote slot {slot[1]}"
        if slot not in SLOTS_LOCKED_AT_FIRST or paid[slot] > 1:
            audit.price_lost(f"{what}, paid {paid[slot]} times")
        elif is_open(*slot) and not paid[slot]:
            audit.goods_free(what)
        elif paid[slot] and not is_open(*slot):
            audit.price_lost(what)
        elif paid[slot]:
            audit.whole["emote slots"] += 1


def audit_upgrades(audit, rows, values):
    levels = collections.defaultdict(list)
    for match in (UPGRADE_ROW.fullmatch(r[2]) for r in rows):
        if match:
            levels[match.group(1)].append(int(match.group(2)))
    characters = (values.get("USER_CHARACTERS") or {}).get("characters") or []
    level_of = {c.get("key"): c.get("level", 1) for c in characters if isinstance(c, dict)}
    for character, paid in levels.items():
        if len(set(paid)) != len(paid):
            audit.price_lost(f"{character}'s upgrades, paid twice: {sorted(paid)}")
        elif max(paid) > level_of.get(character, 1):
            audit.price_lost(f"{character}'s upgrade to level {max(paid)}")
        else:
            audit.whole["upgrades"] += len(paid)


def audit_skips(audit, rows):
    skips = collections.Counter(m.groups() for m in (SKIP_ROW.fullmatch(r[2]) for r in rows) if m)
    for (tier, season), times in skips.items():
        if times > 1:
            audit.price_lost(f"the skip to tier {tier} of season {season}, paid {times} times")
        else:
            audit.whole["season skips"] += 1


def audit_welcome_stages(audit, rows, values):
    """Each stage claimed has its gems, and no more: one line for each."""
    paid = sum(1 for row in rows if row[2].startswith("Welcome Challenge: "))
    progresses = (values.get("USER_WELCOME_CHALLENGE") or {}).get("progresses") or []
    claimed = sum(p.get("stage", 0) for p in progresses if isinstance(p, dict))
    if paid > claimed:
        audit.goods_free(f"{paid - claimed} welcome stages paid but left to claim again")
    elif paid < claimed:
        audit.price_lost(f"{claimed - paid} welcome stages claimed without their gems")
    elif claimed:
        audit.whole["welcome stages"] += claimed


def audit(path, account):
    """An `Audit` of the account's purchases in the backend's file."""
    result = Audit()
    with sqlite3.connect(path) as backend:
        rows = backend.execute(
            "SELECT coins, gems, description, posted FROM ledger WHERE account = ? ORDER BY id",
            (account,)).fetchall()
        values = {}
        for key, text in backend.execute(
                "SELECT key, value FROM player_values WHERE account = ?", (account,)):
            try:
                values[key] = json.loads(text)
            except ValueError:
                result.problems.append(f"the stored {key} is not JSON")
    audit_shop(result, rows, values)
    audit_premium(result, rows, values)
    audit_slots(result, rows, values)
    audit_upgrades(result, rows, values)
    audit_skips(result, rows)
    audit_welcome_stages(result, rows, values)
    return result
