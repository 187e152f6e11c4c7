#!/usr/bin/env python3
"""Sums up the JSON lines that soak prints: tally.py [--waves N] FILE...

For each file of matches: the matches, the wins, the median and the longest match in minutes of game time, and, with
--waves, the matches that reached at least that public wave number. For each file of days (soak --days): on each day,
how many of the players could upgrade something, and how many had finished their daily quests."""
import argparse
import json
import statistics
import sys


def tally(path, waves):
    with open(path, encoding="utf-8") as lines:
        matches = [json.loads(line) for line in lines if line.strip()]
    if not matches:
        return f"{path}: no matches"
    if "day" in matches[0]:
        return tally_days(path, matches)
    minutes = [match["game_seconds"] / 60 for match in matches]
    wins = sum(match["won"] for match in matches)
    text = (f"{path}: {len(matches)} matches, won {wins} ({100 * wins / len(matches):.0f} %), "
            f"median {statistics.median(minutes):.1f} min, longest {max(minutes):.1f} min")
    if waves:
        reached = sum(match["waves"] >= waves for match in matches)
        text += f", wave {waves} reached in {reached} ({100 * reached / len(matches):.0f} %)"
    return text


def tally_days(path, days):
    lines = []
    for day in sorted({line["day"] for line in days}):
        lived = [line for line in days if line["day"] == day]
        upgraded = sum(bool(line["upgradable"]) for line in lived)
        finished = sum(not line["open_quests"] for line in lived)
        matches = statistics.median(line["matches"] for line in lived)
        lines.append(f"{path}: day {day}, {len(lived)} players, {upgraded} could upgrade, {finished} finished the "
                     f"quests, median {matches:g} matches")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--waves", type=int, default=0)
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    for path in arguments.files:
        print(tally(path, arguments.waves))
    return 0


if __name__ == "__main__":
    sys.exit(main())
