#!/usr/bin/env python3
"""Kills the game at random moments of play and holds that it starts again with its progress.

    tools/campaign/kill.py build/dev/bin/playtest --trials 40

A trial plays `monkey N trace` from a prepared player on a data folder of its own, once to the end and once until a
SIGKILL at a random moment, and then starts the game again on what the killed run left. The game must start without
an error and without finding a damaged file, and the progress it loads (currencies, cards, heroes, decks, rank,
quests, runes, passes, skills, purchases) must be one that the uninterrupted run showed at or after the last gesture
that the killed run completed: what was done is never lost, and nothing half-done or made up appears. Inside a match
the game keeps what the match has counted for the quests only from its last save, and the next start pays the
friendship points of a PVE match that never ended unless it takes the cloud's game. A kill while the store held a
purchase that it was paid for is judged once the store has delivered it again (two starts, each waiting long enough):
the purchase must then be granted exactly once, in a progress that the uninterrupted run showed with it granted (what
the grant drew at random summed up, as a later start draws anew), and nothing may be left with the store. A seed
repeats exactly, so the two runs agree up to the kill. The seeds are drawn afresh for every run of this tool and printed first, with the
moment at which both runs of each trial start; `--first-seed` and `--utc` play the trials again, each killed as long
into play. The exit status is the number of failed trials."""
import argparse
import datetime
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

from stops import TRANSACTION, differences, drawn_summed

PROFILES = ["veteran", "collector", "champion", "signed_in", "newcomer", "daily_player"]
# The game's seconds between the restart and the look at what it loaded; and, after a kill while the store held a paid
# purchase, of each of the two starts that let the store deliver it again.
SETTLE = 3
DELIVERY = 15
# A key of the local database: its moment, which the seed and the clock repeat, then the signature of the game that
# made it, which nothing repeats, so that two games never make the same key.
DATABASE_KEY = re.compile(r'"(k[0-9a-f]{16})[0-9a-f]{8}"')
FRIENDSHIP = "General/FriendshipPoints"
# The quests that a match counts, the player's own and those of the equality events: saved at the match's end.
MATCH_QUEST = re.compile(r"(Quests|Equality/Events/\d+/Quests)/")
STARTED = "[Application] Started with seed"
# Seeds are drawn below this, which keeps them short enough to read and to type again; the restart of a trial takes
# its seed plus RESTART_SEED.
MOST_SEED = 10**9
RESTART_SEED = 1000
CLOUD_GAME_TAKEN = "[Save_Controller_ApplyCloudData] Data Exists"


def command(playtest, folder, script, seed, profile=None, utc=None, more=()):
    line = [playtest, "--seed", str(seed), "--data-dir", os.path.join(folder, "data"), *more]
    if profile:
        line += ["--profile", profile]
    if utc:
        line += ["--utc", utc]
    return line + [script]


class Moment:
    """One progress that a traced run showed, and the match that ran then: where it began in the trace, and the
    friendship points that the next start pays for it if it never ends."""

    def __init__(self, progress, match_began, owed):
        self.progress = progress
        self.match_began = match_began
        self.owed = owed


class Trace:
    """What a traced run printed: each progress in order, and for each completed gesture the moment then."""

    def __init__(self, text):
        self.moments = []
        self.done = {}  # gesture -> (index into moments, UTC)
        match_began, owed = None, 0
        for line in text.splitlines():
            if line.startswith("progress "):
                progress = TRANSACTION.sub("local-*-", DATABASE_KEY.sub(r'"\1"', line[len("progress "):]))
                self.moments.append(Moment(progress, match_began, owed))
            elif line.startswith("match ") and self.moments:
                running, owed = (int(word) for word in line.split()[1:])
                if not running:
                    match_began = None
                elif match_began is None:
                    match_began = len(self.moments) - 1
                self.moments.append(Moment(self.moments[-1].progress, match_began, owed))
            elif line.startswith("done "):
                _, gesture, utc = line.split(" ", 2)
                self.done[int(gesture)] = (len(self.moments) - 1, utc)

    def last_done(self):
        return max(self.done) if self.done else None

    def last(self):
        return self.moments[-1].progress

    def allowed_after(self, gesture):
        """The moment at that gesture's end and every one shown before the next gesture ended."""
        first = self.done[gesture][0]
        last = self.done[gesture + 1][0] if gesture + 1 in self.done else len(self.moments) - 1
        return range(first, last + 1)

    def restarted_from(self, index, took_cloud_game):
        """The progress that a start after a kill at that moment may load, as paths and the values each may have.

        A match saves what it counts for the quests, and for an equality event's quests, only at its end, so that after a kill inside one they hold what
        was last saved since the match began; and the next start pays for a PVE match that never ended, unless the
        cloud's game then takes the place of the device's, which pays nothing."""
        moment = self.moments[index]
        allowed = {path: [value] for path, value in flatten(moment.progress).items()}
        if moment.match_began is not None:
            for earlier in self.moments[moment.match_began:index]:
                for path, value in flatten(earlier.progress).items():
                    if MATCH_QUEST.match(path) and value not in allowed.get(path, [value]):
                        allowed[path].append(value)
        if moment.owed and not took_cloud_game:
            allowed[FRIENDSHIP] = [value + moment.owed for value in allowed[FRIENDSHIP]]
        return allowed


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


def last_start(log):
    """What the game logged since it last started."""
    with open(log, encoding="utf-8", errors="replace") as file:
        text = file.read()
    return text[text.rfind(STARTED):]


def fits(loaded, allowed):
    return loaded.keys() == allowed.keys() and all(value in allowed[path] for path, value in loaded.items())


def paid_transactions(data):
    """The purchases that the store has been paid for and the game has not yet let go."""
    try:
        with open(os.path.join(data, "pending_purchases.json"), encoding="utf-8") as file:
            return [TRANSACTION.sub("local-*-", receipt.get("transactionId", "")) for receipt in
                    json.load(file).get("pending", [])]
    except (OSError, ValueError, AttributeError):
        return []


def granted(progress):
    return {value for path, value in progress.items() if path.startswith("General/GrantedPurchases/")}


def judge_paid(loaded, expected, gesture, paid, took_cloud_game):
    """A kill while the store held paid purchases, once it has delivered them again: each is granted once, in a
    progress that the uninterrupted run showed with it granted."""
    lost = [transaction for transaction in paid if transaction not in granted(loaded)]
    if lost:
        return f"the purchase paid for ({', '.join(lost)}) was not granted once the store delivered it again"
    # The grant comes a few frames after the payment, within the gesture after the last one done or the next.
    last = expected.done.get((gesture or 0) + 2, (len(expected.moments) - 1,))[0]
    window = range(expected.done[gesture][0] if gesture else 0, last + 1)
    moments = [expected.restarted_from(index, took_cloud_game) for index in window]
    with_it = [allowed for allowed in moments
               if set(paid) <= {values[0] for path, values in allowed.items()
                                if path.startswith("General/GrantedPurchases/")}]
    if any(fits(loaded, allowed) for allowed in with_it):
        return None
    summed = drawn_summed(loaded)
    shown = [drawn_summed({path: values[0] for path, values in allowed.items()}) for allowed in with_it]
    if any(not differences(state, summed) for state in shown):
        return None
    if not shown:
        return "the uninterrupted run never granted the purchase that the store was paid for"
    nearest = min(shown, key=lambda state: len(differences(state, summed, most=10**6)))
    return f"the purchase paid for came back otherwise than granted once: {differences(nearest, summed)}"


def trial(playtest, root, number, seed, profile, gestures, match, start, rng, buy=None):
    folder = os.path.join(root, str(number))
    script = os.path.join(folder, "play.txt")
    os.makedirs(os.path.join(folder, "reference"))
    os.makedirs(os.path.join(folder, "killed"))
    with open(script, "w", encoding="utf-8") as file:
        if buy:
            file.write(f"until fight_page 30\nbuy {buy}\nuntil purchase_sheet/buy 5\nwait 0.6\ntap purchase_sheet/buy\n")
        if match:
            file.write(f"autoplay on\nmatch {match}\n")
        file.write(f"monkey {gestures} trace\n")
    with open(os.path.join(folder, "look.txt"), "w", encoding="utf-8") as file:
        file.write(f"wait {SETTLE}\nprogress\n")

    started = time.monotonic()
    writes = ["--trace-writes"] if buy else []
    reference = subprocess.run(command(playtest, os.path.join(folder, "reference"), script, seed, profile, start,
                                       writes), capture_output=True, text=True, check=False)
    if reference.returncode != 0:
        return f"the uninterrupted run failed: {reference.stderr[-2000:]}"
    span = time.monotonic() - started

    if buy:
        # Killed right after one of the writes from the store's record of the payment to the one that lets it go.
        written = [line for line in reference.stdout.splitlines() if line.startswith("wrote ")]
        store = [number for number, line in enumerate(written, 1) if line.endswith("/pending_purchases.json")]
        if len(store) < 2:
            return "the uninterrupted run bought nothing"
        write = rng.randint(store[0], store[1])
        killed = subprocess.run(command(playtest, os.path.join(folder, "killed"), script, seed, profile, start,
                                        ["--stop-after-write", str(write)]), capture_output=True, text=True,
                                check=False)
        output, wait = killed.stdout, None
        moment = f"after write {write}"
    else:
        wait = rng.uniform(0.2, span)
        # To a file rather than a pipe, which would fill up unread and stop the game there until the kill.
        with open(os.path.join(folder, "killed.out"), "w+", encoding="utf-8") as trace:
            killed = subprocess.Popen(command(playtest, os.path.join(folder, "killed"), script, seed, profile, start),
                                      stdout=trace, stderr=subprocess.DEVNULL, text=True)
            time.sleep(wait)
            killed.send_signal(signal.SIGKILL)
            killed.wait()
            trace.seek(0)
            output = trace.read()
        moment = f"after {wait:.2f} s"
    played = Trace(output)
    gesture = played.last_done()
    utc = played.done[gesture][1] if gesture else start

    data = os.path.join(folder, "killed", "data")
    paid = paid_transactions(data)
    if paid:
        with open(os.path.join(folder, "look.txt"), "w", encoding="utf-8") as file:
            file.write(f"wait {DELIVERY}\nprogress\nrestart\nwait {DELIVERY}\nprogress\n")
    look = subprocess.run(command(playtest, os.path.join(folder, "killed"), os.path.join(folder, "look.txt"),
                                  seed + RESTART_SEED, utc=utc), capture_output=True, text=True, check=False)
    where = f"killed {moment}, gesture {gesture or 0} done"
    if look.returncode != 0:
        return f"{where}: the game did not start again: {look.stderr[-2000:]}"
    if paid_transactions(data):
        return f"{where}: the store still holds a paid purchase after two starts"
    damaged = glob.glob(os.path.join(data, "**", "*.damaged-*"), recursive=True)
    if damaged:
        return f"{where}: damaged files {damaged}"
    loaded = flatten(Trace(look.stdout).last())
    expected = Trace(reference.stdout)
    took_cloud_game = CLOUD_GAME_TAKEN in last_start(os.path.join(data, "log.txt"))
    if paid:
        fault = judge_paid(loaded, expected, gesture, paid, took_cloud_game)
        return f"{where}: {fault}" if fault else f"ok, {where}, inside a purchase, granted once"
    if gesture is None:
        return "ok, killed before the first gesture ended"
    if gesture not in expected.done:
        return f"{where}: the uninterrupted run went otherwise"
    fitting = [index for index in expected.allowed_after(gesture)
               if fits(loaded, expected.restarted_from(index, took_cloud_game))]
    if not fitting:
        before = expected.moments[expected.done[gesture][0]].progress
        return f"{where}: the restart changed the progress played: {differences(flatten(before), loaded)}"
    inside = " inside a match" if expected.moments[fitting[0]].match_began is not None else ""
    return f"ok, {where}{inside}, after {expected.done[gesture][0]} changes of the progress"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--trials", type=int, default=12)
    parser.add_argument("--gestures", type=int, default=40, help="for each trial")
    parser.add_argument("--first-seed", type=int, help="plays the trials from this seed again; by default drawn afresh")
    parser.add_argument("--utc", help="when both runs of each trial start, such as 2027-01-15T12:00:00; by default now")
    parser.add_argument("--profiles", default=",".join(PROFILES))
    parser.add_argument("--buy", metavar="PRODUCT",
                        help="each trial first buys that product of the store, and is killed right after one of the "
                             "file writes between the store's record of the payment and its letting go, drawn at random")
    parser.add_argument("--match", choices=["pvp", "pve", "rogue", "equality"],
                        help="each trial starts in a match of that mode, which a bot plays beside the gestures")
    arguments = parser.parse_args()

    profiles = arguments.profiles.split(",")
    first_seed = arguments.first_seed
    if first_seed is None:
        first_seed = random.SystemRandom().randrange(1, MOST_SEED - arguments.trials - RESTART_SEED)
    start = arguments.utc or datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%S")
    print(f"seeds {first_seed} to {first_seed + arguments.trials - 1}, starting at {start} "
          f"(again: --first-seed {first_seed} --utc {start})", flush=True)
    failures = 0
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as root:
        for number in range(arguments.trials):
            seed = first_seed + number
            profile = profiles[number % len(profiles)]
            verdict = trial(arguments.playtest, root, number, seed, profile, arguments.gestures, arguments.match,
                            start, random.Random(seed), arguments.buy)
            failed = not verdict.startswith("ok")
            print(f"{profile:<14}seed {seed:<10}{'FAILED: ' if failed else ''}{verdict}", flush=True)
            failures += failed
    print(f"{arguments.trials} kills from seed {first_seed}, {len(profiles)} profiles, {failures} failed, "
          f"{time.monotonic() - started:.0f} s")
    return failures


if __name__ == "__main__":
    sys.exit(main())
