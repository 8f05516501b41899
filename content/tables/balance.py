"""Rough battle simulator for tuning the tables (not part of the build).

    python3 balance.py [trials]

Fights every monster group against the starting party of three (STARTERS,
as in the new-game file) grown to a range of levels by the level-up rule, with the damage, blocking, Special and
behaviour rules of the battle (anger, Weak and Rush left out). Members always
Attack the first living monster after a reaction delay of 30 ticks. Prints the
win rate and the share of the party's hit points left."""

import csv
import random
import sys

HERE = __file__.rsplit("/", 1)[0] if "/" in __file__ else "."


def load():
    ml = {int(r[0]): r for r in csv.reader(open(HERE + "/ml.csv"))}
    groups = []
    for r in csv.reader(open(HERE + "/mg.csv")):
        v = [int(x) for x in r]
        groups.append((v[0], [v[3 + 3 * k] for k in range(v[2])]))
    return ml, groups


# The starting party of the new-game file: HP, STR, DEF, LUCK, CLUTCH, SPEED %.
STARTERS = [(70, 11, 7, 3, 20, 45), (60, 8, 6, 4, 20, 30), (90, 14, 10, 2, 20, 28)]


def member(level, rng, start):
    hp, st, df, luck, clutch, speed = start
    m = dict(hp=hp, maxHp=hp, str=st, df=df, luck=luck, clutch=clutch, speed=speed / 100.0)
    for _ in range(level - 1):
        m["maxHp"] += rng.randrange(25) + 5
        m["str"] += rng.randrange(10)
        m["df"] += rng.randrange(10)
        m["clutch"] += rng.randrange(4)
        m["speed"] += rng.randrange(50) * 0.0005
    m["hp"] = m["maxHp"]
    return m


def monster(row):
    v = [int(x) for x in row[3:14]]
    return dict(beh=v[0], hp=v[1], maxHp=v[1], str=v[3], df=v[4], luck=v[6], clutch=v[7],
                speed=v[8] / 100.0 + 0.1, special=False)


def blow(rng, target, raw, guard=0):
    L = target["luck"]
    block = rng.randrange(L * L + 1) + target["df"] + guard - rng.randrange(5) + rng.randrange(5)
    net = max(0, raw - block)
    target["hp"] -= net


def fight(party, monsters, rng, limit=20000):
    bars = [rng.randrange(100) for _ in party]
    mbars = [rng.randrange(80) for _ in monsters]
    wait = [0] * len(party)
    for tick in range(limit):
        alive = [m for m in monsters if m["hp"] > 0]
        if not alive:
            return True
        standing = [p for p in party if p["hp"] > 0]
        if not standing:
            return False
        for i, p in enumerate(party):
            if p["hp"] <= 0:
                continue
            bars[i] = min(100, bars[i] + p["speed"])
            if bars[i] >= 100:
                wait[i] += 1
                if wait[i] >= 30:
                    L = p["luck"]
                    d = rng.randrange(L * L // 2 + 1) + p["str"] - rng.randrange(5) + rng.randrange(10)
                    blow(rng, alive[0], d)
                    bars[i], wait[i] = 0, 0
                    alive = [m for m in monsters if m["hp"] > 0]
                    if not alive:
                        return True
        for j, m in enumerate(monsters):
            if m["hp"] <= 0:
                continue
            mbars[j] = min(100, mbars[j] + m["speed"])
            if mbars[j] < 100:
                continue
            mbars[j] = 0
            standing = [p for p in party if p["hp"] > 0]
            if not standing:
                return False
            if m["beh"] == 1:
                target = min(standing, key=lambda p: p["hp"])
            elif m["beh"] == 2:
                target = max(standing, key=lambda p: p["hp"])
            elif m["beh"] == 3:
                target = standing[0]
            else:
                target = rng.choice(standing)
            L, K = m["luck"], m["clutch"]
            if m["special"]:
                d = rng.randrange(L * L // 2 + K + 1) + K + m["str"] - rng.randrange(5) + rng.randrange(10)
                blow(rng, target, d)
                h, t = m["hp"] // 2, m["hp"] // 3
                u = rng.randrange(h + 1) - rng.randrange(t + 1)
                s = rng.randrange(h + 1) - rng.randrange(t + 1) if u < h else h
                m["hp"] -= max(0, s)
            else:
                d = rng.randrange(L * L // 2 + 1) + m["str"] - rng.randrange(5) + rng.randrange(10)
                blow(rng, target, d)
            ratio = m["hp"] / m["maxHp"]
            if m["beh"] == 5:
                m["special"] = ratio > 0.75
            elif m["beh"] == 6:
                m["special"] = ratio < 0.25
            else:
                m["special"] = rng.randrange(100) > 90
    return False


def main():
    trials = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    ml, groups = load()
    rng = random.Random(7)
    levels = [int(x) for x in sys.argv[2].split(",")] if len(sys.argv) > 2 else [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
    print("group  members" + "".join("   L%-2d      " % l for l in levels))
    for gid, ids in groups:
        row = "%-5d  %-28s" % (gid, ",".join(ml[i][2].split()[-1][:6] for i in ids))
        for level in levels:
            wins, left = 0, 0.0
            for _ in range(trials):
                party = [member(level, rng, s) for s in STARTERS]
                total = sum(p["maxHp"] for p in party)
                if fight(party, [monster(ml[i]) for i in ids], rng):
                    wins += 1
                    left += sum(max(0, p["hp"]) for p in party) / total
            row += " %3d%%/%3d%%" % (100 * wins // trials, 100 * left // max(1, wins))
        print(row)


if __name__ == "__main__":
    main()
