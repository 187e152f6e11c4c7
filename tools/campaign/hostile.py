#!/usr/bin/env python3
"""Starts the game on save files that a stranger wrote, one hostile field at a time, and holds that it copes.

    tools/campaign/hostile.py build/dev/bin/playtest --trials 60
    tools/campaign/hostile.py build/sanitize/bin/playtest --all --jobs 4

Each trial takes the files of a prepared player, rewrites one record, well enciphered under the game's own key, with
one field missing, of the wrong type, negative, huge or deeply nested, and starts the game on them. The game must
start and play on for a few gestures, and every other record must keep the progress that the same start on the
untouched files shows. What went wrong is judged as a player would meet it, whatever range a record declares: a
report of the sanitizers, an amount of the player's state below zero or so large that the next reward would overflow
it, and a figure on the screens shown that is negative, not a number, or beyond what a whole number of the game can
hold. The fields are those of every record, as the game itself describes them (`records` in playtest), with one entry
of each list standing for all of them. Every run tries each record at least once, the first trials taking one field
of each, and `--all` tries every field of every record in every way. What a trial tries is drawn afresh from the
seed, which is printed first; `--seed` replays a run. The exit status is the number of failed trials."""
import argparse
import base64
import concurrent.futures
import copy
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

PROFILES = ["veteran", "collector", "season_climber"]
KINDS = ["missing", "wrong_type", "negative", "huge", "deep"]
KEY = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "keys")
# The game's seconds from the start to the look at what it loaded.
SETTLE = 3
# A general record that falls back to its defaults has lost the welcome gift, so that the tutorial starts again, and
# its start draws the day's quests anew, as it does for every new player.
TUTORIAL_AGAIN = ("Quests/Quests/", "Quests/DailyRewardsTaken/", "Quests/AvailableResetsCount", "Quests/LastUpdateDate")
# What the rules rightly make of one record's numbers in another's: a PVE match that never ended is paid at the next
# start, and the rating unlocks the steps of the VIP track.
FOLLOWS = {("Stats", "PVEWavesCompleted"): ("General/FriendshipPoints",),
           ("RatingPoints", "PlayerPoints"): ("VipPass/Rewards/",),
           ("RatingPoints", "PlayerMaxEarnedPoints"): ("VipPass/Rewards/",)}
TRIAL_TIMEOUT = 300  # Seconds that one start may take before it counts as hung.
# What the sanitized build prints when it finds a fault, whether or not it then stops the game.
SANITIZER_REPORTS = ("runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer")
# A figure as the game shows an amount, "1.234.567" or "1234", with a minus sign if it has one.
FIGURE = r"([-\u2212]?)(\d{1,3}(?:\.\d{3})+|\d+)"
ANY_FIGURE = re.compile(rf"(?<![\w.,:]){FIGURE}(?![\d])")
# A text that shows an amount and nothing else: "1.350", "x20", "+20", "5/10". Texts of other figures may well be
# negative: what a level takes off an attack interval, "-0.01s".
AMOUNT_TEXT = re.compile(rf"[x+]?{FIGURE}(?:/{FIGURE})?")
# No whole number that the game keeps holds more: one above it on screen has overflowed, or comes within one large
# reward of the top of an int (as playtest's `amounts` also holds).
MOST_SHOWN = 2**31 - 10**8


def cipher(arguments, data):
    key, iv = (open(os.path.join(KEY, name), "rb").read().hex() for name in ("save.key", "save.iv"))
    return subprocess.run(["openssl", "enc", *arguments, "-aes-256-cbc", "-K", key, "-iv", iv], input=data,
                          capture_output=True, check=True).stdout


def read_record(path):
    with open(path, "rb") as file:
        return json.loads(cipher(["-d"], base64.b64decode(file.read())).decode("utf-8"))


def write_record(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(base64.b64encode(cipher([], text.encode("utf-8"))))


def fields_of(shape, path=()):
    """Every member's path, a list's entries as "[]"."""
    found = []
    if isinstance(shape, dict):
        for key, value in shape.items():
            found.append(path + (key,))
            found += fields_of(value, path + (key,))
    elif isinstance(shape, list) and shape:
        found += fields_of(shape[0], path + ("[]",))
    return found


def reach(record, shape, field, rng):
    """The holder of the field's last step within the record, filling in from the shape whatever the file lacks, and
    that step (a list's entry drawn among those it has)."""
    holder, model = record, shape
    for step in field[:-1]:
        holder, model = enter(holder, model, step, rng)
    last = field[-1]
    if last == "[]":
        if not holder:
            holder.append(copy.deepcopy(model[0]))
        return holder, rng.randrange(len(holder))
    if last not in holder:
        holder[last] = copy.deepcopy(model[last])
    return holder, last


def enter(holder, model, step, rng):
    """The value at that step, given the shape's kind where the file has another (a null optional, say), and a list
    at least one entry."""
    if step == "[]":
        if not holder:
            holder.append(copy.deepcopy(model[0]))
        return holder[rng.randrange(len(holder))], model[0]
    value = holder.get(step)
    if not isinstance(value, type(model[step])):
        holder[step] = value = copy.deepcopy(model[step])
    return value, model[step]


def hostile_value(kind, value, rng):
    """The value as JSON text, and a few words for it."""
    if kind == "wrong_type":
        others = [v for v in ['"x"', "true", "1.5", "{}", "[]", "null", "7", '{"a": [1]}', "[[]]"]
                  if type(json.loads(v)) is not type(value)]
        text = rng.choice(others)
        return text, text
    if kind == "negative":
        text = rng.choice(["-1", "-2", str(-rng.randint(3, 10**9)), str(-2**31), str(-2**31 - 1), str(-2**63),
                           "-1e300", "-0.5"])
        return text, text
    if kind == "huge":
        if isinstance(value, str):
            length = rng.randint(10**5, 10**6)
            return json.dumps("x" * length), f"a text of {length} characters"
        if isinstance(value, list) and value:
            length = rng.randint(10**3, 10**5)
            return json.dumps(value[:1] * length), f"a list of {length} entries"
        text = rng.choice([str(2**31 - 1), str(2**31), str(2**53 + 1), str(2**63), str(2**64), "1e308"])
        return text, text
    depth = rng.choice([64, 1000, 100000])
    return "[" * depth + "]" * depth, f"{depth} lists deep"


def hostile_text(record, shape, field, kind, rng):
    """The record's JSON with that field made hostile, and a few words for what it holds."""
    holder, step = reach(record, shape, field, rng)
    if kind == "missing":
        del holder[step]
        return json.dumps(record), "left out"
    marker = "\u0000hostile\u0000"
    text, words = hostile_value(kind, holder[step], rng)
    holder[step] = marker
    return json.dumps(record).replace(json.dumps(marker), text, 1), words


def run(playtest, folder, script, seed, utc, profile=None):
    line = [playtest, "--seed", str(seed), "--utc", utc, "--data-dir", os.path.join(folder, "data")]
    if profile:
        line += ["--profile", profile]
    try:
        return subprocess.run(line + [script], capture_output=True, text=True, errors="replace", check=False,
                              timeout=TRIAL_TIMEOUT)
    except subprocess.TimeoutExpired:
        return None


def odd_figures(output):
    """The texts of the `tree` listings in the output that show a figure no player should see."""
    found = []
    for line in output.splitlines():
        shown = re.search(r'\] "(.*)"', line)
        if not shown:
            continue
        text = shown.group(1)
        amount = AMOUNT_TEXT.fullmatch(text)
        odd = re.search(r"\b(nan|inf)\b", text, re.IGNORECASE) is not None
        odd |= bool(amount and (amount[1] or amount[3]))
        for _, digits in ANY_FIGURE.findall(text):
            whole = digits.replace(".", "")
            odd |= len(whole) > 10 or int(whole) >= MOST_SHOWN
        if odd and text not in found:
            found.append(text)
    return found


def progress_in(output):
    lines = [line for line in output.splitlines() if line.startswith("progress ")]
    return json.loads(lines[-1][len("progress "):]) if lines else None


class Player:
    """A prepared player's files, and what a start on them untouched shows."""

    def __init__(self, playtest, root, profile, seed, utc, look):
        self.profile, self.seed, self.utc = profile, seed, utc
        self.folder = os.path.join(root, f"base-{profile}")
        prepare = os.path.join(root, "prepare.txt")
        with open(prepare, "w", encoding="utf-8") as file:
            file.write("wait 2\n")
        made = run(playtest, self.folder, prepare, seed, utc, profile)
        if made is None or made.returncode != 0:
            raise RuntimeError(f"{profile} could not be prepared: {made.stderr[-2000:] if made else 'hung'}")
        untouched = os.path.join(root, f"untouched-{profile}")
        shutil.copytree(self.folder, untouched)
        looked = run(playtest, untouched, look, seed + 1, utc)
        if looked is None or looked.returncode != 0 or progress_in(looked.stdout) is None:
            raise RuntimeError(f"{profile} does not start on its own files: {looked.stderr[-2000:] if looked else ''}")
        self.progress = progress_in(looked.stdout)


def flatten(value, path, found):
    if isinstance(value, dict):
        for key, child in value.items():
            flatten(child, f"{path}/{key}", found)
    elif isinstance(value, list):
        for index, child in enumerate(value):
            flatten(child, f"{path}/{index}", found)
    else:
        found[path] = value
    return found


def differences(had, got, members, allowed=()):
    shown = []
    for member in members:
        before, after = flatten(had.get(member), member, {}), flatten(got.get(member), member, {})
        shown += [f"{path}: {before.get(path)} -> {after.get(path)}" for path in sorted(set(before) | set(after))
                  if before.get(path) != after.get(path) and not path.startswith(allowed)]
    return ", ".join(shown[:6]) + (f" and {len(shown) - 6} more" if len(shown) > 6 else "")


def tutorial_again(player, loaded):
    def welcomed(progress):
        return (progress.get("General") or {}).get("HasGotWelcomeGift", False)
    return welcomed(player.progress) and not welcomed(loaded)


def trial(playtest, root, number, player, record, field, kind, seed, look):
    rng = random.Random(seed)
    path, member, shape = record
    folder = os.path.join(root, f"trial-{number}")
    shutil.copytree(player.folder, folder)
    file = os.path.join(folder, "data", path)
    stored = read_record(file) if os.path.exists(file) else copy.deepcopy(shape)
    text, words = hostile_text(stored, shape, field, kind, rng)
    write_record(file, text)
    started = run(playtest, folder, look, player.seed + 1, player.utc)
    shutil.rmtree(folder, ignore_errors=True)
    verdict = judge(player, member, field, started)
    return verdict if verdict == "ok" else f"{verdict} ({words})"


def judge(player, member, field, started):
    if started is None:
        return "hung"
    reports = [line for line in started.stderr.splitlines() if any(word in line for word in SANITIZER_REPORTS)]
    if reports:
        return f"failed: the sanitizers report {' | '.join(reports[:2])[-600:]}"
    if started.returncode != 0:
        why = " | ".join(started.stderr.strip().splitlines()[-3:])[-600:]
        return f"failed with status {started.returncode}: {why}"
    loaded = progress_in(started.stdout)
    if loaded is None:
        return "failed: no progress shown"
    if odd := odd_figures(started.stdout):
        return f"failed: the screen shows {', '.join(json.dumps(text) for text in odd[:4])}"
    own = {member, "MaxRaitngPoints"} if member == "RatingPoints" else {member}
    changed = sorted(key for key in set(loaded) | set(player.progress) if key not in own)
    allowed = FOLLOWS.get((member, field[-1]), ()) + (TUTORIAL_AGAIN if tutorial_again(player, loaded) else ())
    lost = differences(player.progress, loaded, changed, allowed)
    if lost:
        return f"failed: other records changed: {lost}"
    return "ok"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--trials", type=int, default=40, help="at least one for each record")
    parser.add_argument("--all", action="store_true", help="every field of every record, each in every way")
    parser.add_argument("--kinds", default=",".join(KINDS))
    parser.add_argument("--profiles", default=",".join(PROFILES))
    parser.add_argument("--gestures", type=int, default=20, help="played at random after each start")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=random.SystemRandom().randrange(1, 10**9))
    arguments = parser.parse_args()
    print(f"seed {arguments.seed}", flush=True)
    rng = random.Random(arguments.seed)
    kinds = arguments.kinds.split(",")
    started = time.monotonic()

    with tempfile.TemporaryDirectory() as root:
        ask = os.path.join(root, "records.txt")
        with open(ask, "w", encoding="utf-8") as file:
            file.write("records\n")
        listed = subprocess.run([arguments.playtest, ask], capture_output=True, text=True, check=True).stdout
        records = []
        for line in listed.splitlines():
            if line.startswith("record "):
                _, path, member, text = line.split(" ", 3)
                records.append((path, member, json.loads(text)))
        fields = [(record, field) for record in records for field in fields_of(record[2])]

        look = os.path.join(root, "look.txt")
        with open(look, "w", encoding="utf-8") as file:
            file.write(f"wait {SETTLE}\namounts loaded\nprogress\ntree\n")
            if arguments.gestures:
                file.write(f"monkey {arguments.gestures}\namounts\ntree\n")
        # The same day throughout, so that no day's renewal passes for a record's loss.
        utc = f"2027-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}T{rng.randint(1, 12):02d}:00:00"
        players = [Player(arguments.playtest, root, profile, rng.randrange(1, 10**6), utc, look)
                   for profile in arguments.profiles.split(",")]

        if arguments.all:
            plan = [(record, field, kind) for record, field in fields for kind in kinds]
        else:
            each = [rng.choice([(record, field) for record, field in fields if record is of]) for of in records]
            rest = [rng.choice(fields) for _ in range(max(0, arguments.trials - len(each)))]
            plan = [(*step, rng.choice(kinds)) for step in each + rest]
        plan = [(number, rng.choice(players), *step, rng.randrange(1, 10**9)) for number, step in enumerate(plan)]

        failures, tried = 0, set()
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            verdicts = pool.map(lambda step: trial(arguments.playtest, root, *step, look), plan)
            for (number, player, record, field, kind, seed), verdict in zip(plan, verdicts):
                name = f"{record[0]}:{'/'.join(field)}"
                tried.add((record[0], field))
                failed = verdict != "ok"
                failures += failed
                print(f"{player.profile:<15}{kind:<11}{name:<48}{'FAILED ' if failed else ''}{verdict}", flush=True)

    every = len(tried) == len(fields)
    print(f"{len(plan)} trials, {len(tried)} of {len(fields)} fields of {len({path for path, _ in tried})} of "
          f"{len(records)} records tried"
          f"{' (every field of every record)' if every else ''}, {failures} failed, seed {arguments.seed}, "
          f"{time.monotonic() - started:.0f} s")
    return min(failures, 125)


if __name__ == "__main__":
    sys.exit(main())
