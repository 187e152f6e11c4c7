#!/usr/bin/env python3
"""Kills the game at random moments of play and holds that it starts again with its progress.

    tools/campaign/kill.py build/dev/bin/playtest --trials 40 --jobs 4

A trial plays `monkey N trace` from a prepared player on a data folder of its own, once to the end and once until a
SIGKILL at a random moment, and then starts the game again on what the killed run left. The game must start without
an error and without finding a damaged file, and the progress it loads (currencies, cards, heroes, decks, rank, quests,
runes, passes, skills, purchases) must be one that the uninterrupted run showed at or after the last gesture that the
killed run completed: what was done is never lost, and nothing half-done or made up appears. A seed repeats exactly,
so the two runs agree up to the kill. The exit status is the number of failed trials."""
import argparse
import glob
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

PROFILES = ["veteran", "collector", "champion", "signed_in", "newcomer", "daily_player"]
# The game's seconds between the restart and the look at what it loaded.
SETTLE = 3
# A key of the local database: its moment, which the seed and the clock repeat, then the signature of the game that
# made it, which nothing repeats, so that two games never make the same key.
DATABASE_KEY = re.compile(r'"(k[0-9a-f]{16})[0-9a-f]{8}"')


def command(playtest, folder, script, seed, profile=None, utc=None):
    line = [playtest, "--seed", str(seed), "--data-dir", os.path.join(folder, "data")]
    if profile:
        line += ["--profile", profile]
    if utc:
        line += ["--utc", utc]
    return line + [script]


class Trace:
    """What a traced run printed: each progress in order, and for each completed gesture the progress then."""

    def __init__(self, text):
        self.progress = []
        self.done = {}  # gesture -> (index into progress, UTC)
        for line in text.splitlines():
            if line.startswith("progress "):
                self.progress.append(DATABASE_KEY.sub(r'"\1"', line[len("progress "):]))
            elif line.startswith("done "):
                _, gesture, utc = line.split(" ", 2)
                self.done[int(gesture)] = (len(self.progress) - 1, utc)

    def last_done(self):
        return max(self.done) if self.done else None

    def allowed_after(self, gesture):
        """The progress at that gesture's end and every one shown before the next gesture ended."""
        first = self.done[gesture][0]
        last = self.done[gesture + 1][0] if gesture + 1 in self.done else len(self.progress) - 1
        return self.progress[first:last + 1]


def flatten(text):
    found = {}

    def walk(value, path):
        if isinstance(value, dict):
            for key, child in value.items():
                walk(child, f"{path}/{key}" if path else key)
        else:
            found[path] = value

    walk(json.loads(text), "")
    return found


def differences(had, got):
    had, got = flatten(had), flatten(got)
    return ", ".join(f"{path}: {had.get(path)} -> {got.get(path)}" for path in sorted(set(had) | set(got))
                     if had.get(path) != got.get(path))


def trial(playtest, root, number, seed, profile, gestures, rng):
    folder = os.path.join(root, str(number))
    script = os.path.join(folder, "play.txt")
    os.makedirs(os.path.join(folder, "reference"))
    os.makedirs(os.path.join(folder, "killed"))
    with open(script, "w", encoding="utf-8") as file:
        file.write(f"monkey {gestures} trace\n")
    with open(os.path.join(folder, "look.txt"), "w", encoding="utf-8") as file:
        file.write(f"wait {SETTLE}\nprogress\n")

    started = time.monotonic()
    reference = subprocess.run(command(playtest, os.path.join(folder, "reference"), script, seed, profile),
                               capture_output=True, text=True, check=False)
    if reference.returncode != 0:
        return f"the uninterrupted run failed: {reference.stderr[-2000:]}"
    span = time.monotonic() - started

    wait = rng.uniform(0.2, span)
    # To a file rather than a pipe, which would fill up unread and stop the game there until the kill.
    with open(os.path.join(folder, "killed.out"), "w+", encoding="utf-8") as trace:
        killed = subprocess.Popen(command(playtest, os.path.join(folder, "killed"), script, seed, profile),
                                  stdout=trace, stderr=subprocess.DEVNULL, text=True)
        time.sleep(wait)
        killed.send_signal(signal.SIGKILL)
        killed.wait()
        trace.seek(0)
        output = trace.read()
    played = Trace(output)
    gesture = played.last_done()
    utc = played.done[gesture][1] if gesture else None

    data = os.path.join(folder, "killed", "data")
    look = subprocess.run(command(playtest, os.path.join(folder, "killed"), os.path.join(folder, "look.txt"),
                                  seed + 1000, utc=utc), capture_output=True, text=True, check=False)
    where = f"killed after {wait:.2f} s, gesture {gesture or 0} done"
    if look.returncode != 0:
        return f"{where}: the game did not start again: {look.stderr[-2000:]}"
    damaged = glob.glob(os.path.join(data, "**", "*.damaged-*"), recursive=True)
    if damaged:
        return f"{where}: damaged files {damaged}"
    if gesture is None:
        return "ok, killed before the first gesture ended"
    loaded = Trace(look.stdout).progress[-1]
    expected = Trace(reference.stdout)
    if gesture not in expected.done:
        return f"{where}: the uninterrupted run went otherwise"
    if loaded not in expected.allowed_after(gesture):
        before = expected.progress[expected.done[gesture][0]]
        return f"{where}: the restart changed the progress played: {differences(before, loaded)}"
    changes = expected.done[gesture][0]
    return f"ok, {where}, after {changes} changes of the progress"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--trials", type=int, default=12)
    parser.add_argument("--gestures", type=int, default=40, help="for each trial")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--profiles", default=",".join(PROFILES))
    arguments = parser.parse_args()

    profiles = arguments.profiles.split(",")
    failures = 0
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as root:
        for number in range(arguments.trials):
            seed = arguments.first_seed + number
            profile = profiles[number % len(profiles)]
            verdict = trial(arguments.playtest, root, number, seed, profile, arguments.gestures, random.Random(seed))
            failed = not verdict.startswith("ok")
            print(f"{profile:<14}seed {seed:<5}{'FAILED: ' if failed else ''}{verdict}", flush=True)
            failures += failed
    print(f"{arguments.trials} kills, {len(profiles)} profiles, {failures} failed, {time.monotonic() - started:.0f} s")
    return failures


if __name__ == "__main__":
    sys.exit(main())
