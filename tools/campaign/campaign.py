#!/usr/bin/env python3
"""Plays the game at random for a long time, across seeds and prepared players, with restarts, clock moves both ways,
time away and outages mixed in (playtest's `monkey N chaos`), and prints a table of what each run found.

    tools/campaign/campaign.py build/sanitize/bin/playtest --actions 100000 --seeds 10 --jobs 4

Each run is one playtest process; a run that fails names the gesture, what the world had just done to the game, and
the error or the scene it was stuck in. The seeds are drawn afresh for every campaign, so that no game is tuned to
them, and printed first with the moment at which every game starts: `--first-seed` and `--utc` play a range again.
The exit status is the number of runs that failed."""
import argparse
import datetime
import os
import random
import subprocess
import sys
import tempfile
import time

# "" is a player starting afresh; newcomer is in the middle of the tutorial.
PROFILES = ["", "veteran", "champion", "collector", "newcomer", "signed_in", "daily_player"]
# Seeds are drawn below this, which keeps them short enough to read and to type again.
MOST_SEED = 10**9
# Gestures between two trips back to the main menu in a long game. A shorter game takes at least this many trips
# before its last, so that a way home that is shut only now and then is seen in a short campaign too.
GESTURES_BETWEEN_TRIPS_HOME = 250
LEAST_TRIPS_BEFORE_THE_LAST = 7


def options(profile, seed, utc):
    return (["--profile", profile] if profile else []) + ["--seed", str(seed), "--utc", utc]


def monkey_line(actions):
    between = min(GESTURES_BETWEEN_TRIPS_HOME, max(1, actions // (LEAST_TRIPS_BEFORE_THE_LAST + 1)))
    return f"monkey {actions} chaos home {between}"


def run_one(playtest, profile, seed, utc, actions, folder):
    script = os.path.join(folder, f"{profile or 'new'}_{seed}.txt")
    with open(script, "w", encoding="utf-8") as file:
        file.write(monkey_line(actions) + "\n")
    command = [playtest, *options(profile, seed, utc), script]
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def draw_first_seed(count):
    """The first of count seeds in a row that nobody chose."""
    return random.SystemRandom().randrange(1, MOST_SEED - count)


def first_lines(text, count=80):
    lines = [line for line in text.splitlines() if line.strip() and not line.startswith("[")]
    return "\n    ".join(lines[:count])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--actions", type=int, default=100000, help="in all, shared out evenly among the runs")
    parser.add_argument("--seeds", type=int, default=10, help="seeds for each profile")
    parser.add_argument("--first-seed", type=int, help="plays the seeds from this one again; by default drawn afresh")
    parser.add_argument("--utc", help="when every game starts, such as 2027-01-15T12:00:00; by default now")
    parser.add_argument("--profiles", default=",".join(PROFILES), help="comma-separated; an empty name is a new player")
    parser.add_argument("--jobs", type=int, default=4)
    arguments = parser.parse_args()

    profiles = arguments.profiles.split(",")
    first_seed = arguments.first_seed if arguments.first_seed is not None else draw_first_seed(arguments.seeds)
    utc = arguments.utc or datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S")
    runs = [(profile, seed) for seed in range(first_seed, first_seed + arguments.seeds) for profile in profiles]
    per_run = max(1, arguments.actions // len(runs))
    print(f"seeds {first_seed} to {first_seed + arguments.seeds - 1}, starting at {utc} "
          f"(again: --first-seed {first_seed} --utc {utc}); each game plays `{monkey_line(per_run)}`", flush=True)
    failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        waiting = list(runs)
        running = {}
        while waiting or running:
            while waiting and len(running) < arguments.jobs:
                profile, seed = waiting.pop(0)
                process = run_one(arguments.playtest, profile, seed, utc, per_run, folder)
                running[(profile, seed)] = (process, time.monotonic())
            time.sleep(0.2)
            for key, (process, since) in list(running.items()):
                if process.poll() is None:
                    continue
                del running[key]
                profile, seed = key
                error = process.stderr.read()
                verdict = "ok" if process.returncode == 0 else f"FAILED ({process.returncode})"
                print(f"{profile or 'new':<14}seed {seed:<10}{per_run:>7} actions {time.monotonic() - since:7.0f} s  "
                      f"{verdict}", flush=True)
                if process.returncode != 0:
                    again = " ".join(options(profile, seed, utc))
                    print(f"    again: a script of `{monkey_line(per_run)}` with {again}", flush=True)
                    print("    " + first_lines(error), flush=True)
                    failures.append(key)
    print(f"{len(runs)} runs, {per_run * len(runs)} actions, {len(profiles)} profiles, "
          f"{arguments.seeds} seeds each from {first_seed}, {len(failures)} failed, {time.monotonic() - started:.0f} s")
    return len(failures)


if __name__ == "__main__":
    sys.exit(main())
