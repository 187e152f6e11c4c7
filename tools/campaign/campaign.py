#!/usr/bin/env python3
"""Plays the game at random for a long time, across seeds and prepared players, with restarts, clock moves both ways,
time away and outages mixed in (playtest's `monkey N chaos`), and prints a table of what each run found.

    tools/campaign/campaign.py build/sanitize/bin/playtest --actions 100000 --seeds 10 --jobs 4

Each run is one playtest process; a run that fails names the gesture, what the world had just done to the game, and
the error or the scene it was stuck in. The exit status is the number of runs that failed."""
import argparse
import os
import subprocess
import sys
import tempfile
import time

# "" is a player starting afresh; newcomer is in the middle of the tutorial.
PROFILES = ["", "veteran", "champion", "collector", "newcomer", "signed_in", "daily_player"]


def run_one(playtest, profile, seed, actions, folder):
    script = os.path.join(folder, f"{profile or 'new'}_{seed}.txt")
    with open(script, "w", encoding="utf-8") as file:
        file.write(f"monkey {actions} chaos\n")
    command = [playtest, "--seed", str(seed), script]
    if profile:
        command[1:1] = ["--profile", profile]
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def first_lines(text, count=80):
    lines = [line for line in text.splitlines() if line.strip() and not line.startswith("[")]
    return "\n    ".join(lines[:count])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--actions", type=int, default=100000, help="in all, shared out evenly among the runs")
    parser.add_argument("--seeds", type=int, default=10, help="seeds for each profile")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--profiles", default=",".join(PROFILES), help="comma-separated; an empty name is a new player")
    parser.add_argument("--jobs", type=int, default=4)
    arguments = parser.parse_args()

    profiles = arguments.profiles.split(",")
    runs = [(profile, seed) for seed in range(arguments.first_seed, arguments.first_seed + arguments.seeds)
            for profile in profiles]
    per_run = max(1, arguments.actions // len(runs))
    failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        waiting = list(runs)
        running = {}
        while waiting or running:
            while waiting and len(running) < arguments.jobs:
                profile, seed = waiting.pop(0)
                running[(profile, seed)] = (run_one(arguments.playtest, profile, seed, per_run, folder), time.monotonic())
            time.sleep(0.2)
            for key, (process, since) in list(running.items()):
                if process.poll() is None:
                    continue
                del running[key]
                profile, seed = key
                error = process.stderr.read()
                verdict = "ok" if process.returncode == 0 else f"FAILED ({process.returncode})"
                print(f"{profile or 'new':<14}seed {seed:<4}{per_run:>7} actions {time.monotonic() - since:7.0f} s  "
                      f"{verdict}", flush=True)
                if process.returncode != 0:
                    print("    " + first_lines(error), flush=True)
                    failures.append(key)
    print(f"{len(runs)} runs, {per_run * len(runs)} actions, {len(profiles)} profiles, "
          f"{arguments.seeds} seeds each, {len(failures)} failed, {time.monotonic() - started:.0f} s")
    return len(failures)


if __name__ == "__main__":
    sys.exit(main())
