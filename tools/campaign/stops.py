#!/usr/bin/env python3
"""Stops the game right after each of its file writes in turn, as a power cut would, starts it again on what was left,
and holds that every change of the player's state reached the disk whole or not at all.

    tools/campaign/stops.py build/bin/playtest                     every script, every write
    tools/campaign/stops.py build/bin/playtest --sample 6 --scripts pass_with_levels,daily_reward

Each script in tools/campaign/stops/ leads a prepared player (its first line, `#! --profile NAME ...`) through changes
of the player's state: purchases from the store, gifts, prizes, rewards, chests, crafts, videos, matches and spendings.
Its lines that make a change say which in a comment, and the trial names each stop after the change in which it came.

For each script the player is prepared once, and then the calm run plays the script to its end, tracing each change of
the progress frame by frame and each file written (`--trace-writes`). Then, for each N from 1 to the calm run's last
write (or a sample of them, drawn afresh), a run of the same script on a copy of the prepared folder is stopped right
after its Nth write (`--stop-after-write N`), and the game is started twice on what it left, each time only waiting,
so that the store delivers what it holds, and reading the progress. The same two starts follow the calm run. The
progress after a stop must be one that the calm run showed while it played the line in which that write came: the
state when the line began, when it ended, one it held for more than a frame in between (a state held for a
single frame is half of one change), or the next one it showed, as a start acts on a mark that the line saved, such
as a gift paid and not yet shown. A stop inside a match may also come back to the progress before the match, as the
match saves the quests' counts at its end, and a PVE match that never ended is paid at the next start. Across the stops
of one script, a later stop never comes back to an earlier state than an earlier stop did (what reached the disk is
never lost), the store holds no purchase once the game has started twice, and no file is found damaged.

Seeds and the moment of the first start are drawn afresh for every run of this tool and printed first;
`--first-seed` and `--utc` play the same games again, and `--stops` the same writes. The exit status is the number of
failed stops and calm runs."""
import argparse
import collections
import concurrent.futures
import datetime
import glob
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "stops")
STOPPED = 86
# Seeds are drawn below this, which keeps them short enough to read and to type again.
MOST_SEED = 10**9
# Each start after a stop takes the script's seed plus this, the second one more.
RESTART_SEED = 1000
# The game's seconds of each start after a stop: enough for the store to deliver what it holds, once the menu shows.
SETTLE = 15
# A key of the local database and a transaction of the local store hold parts that no seed repeats.
DATABASE_KEY = re.compile(r'"(k[0-9a-f]{16})[0-9a-f]{8}"')
TRANSACTION = re.compile(r"local-[0-9a-f]+-")
FRIENDSHIP = "General/FriendshipPoints"
STARTED = "[Application] Started with seed"
# The local store's file of purchases paid and not yet let go.
STORE_STATE = "pending_purchases.json"
GRANTED = "[IAP]: ProcessPurchase. Id:"
DRAWN = re.compile(r"^(General/(?:Cards|Heroes)|Crafting/Runes|Quests/(?:Weekly)?Quests)/[^/]+/(.+)$")
DRAWN_AT_RANDOM = {"Unlocked", "DropCooldown", "ID"}
# Follows from the cards drawn, and from the quests dealt.
DRAWN_ALONE = {"General/TotalCriticalDamage"}
DEALT = "Quests/UsedWeeklyQuestIds/"
MATCH_QUEST = re.compile(r"(Quests|Equality/Events/\d+/Quests)/")
# A word that begins with # begins a comment, as in row#2 it does not.
COMMENT = re.compile(r"(?:^|\s)#(.*)$")
UTC_SHOWN = "%m/%d/%Y %H:%M:%S"
MOMENT_SHOWN = re.compile(r"\d\d/\d\d/\d{4} \d\d:\d\d:\d\d")
UTC_GIVEN = "%Y-%m-%dT%H:%M:%S"
# A placeholder in a script for a moment in milliseconds since 1970, so many days from the calm run's start.
MOMENT = re.compile(r"\{ms([+-]\d+(?:\.\d+)?)d\}")


def normalised(text):
    return TRANSACTION.sub("local-*-", DATABASE_KEY.sub(r'"\1"', text))


def flatten(text):
    found = {}

    def walk(value, path):
        if isinstance(value, dict) and value:
            for key, child in value.items():
                walk(child, f"{path}/{key}" if path else key)
        else:
            found[path] = value

    walk(json.loads(normalised(text)), "")
    return found


class Step:
    """One thing that a traced run printed: a write, a change of the progress, a line played or a match's state."""

    def __init__(self, kind, value, frame=None):
        self.kind, self.value, self.frame = kind, value, frame


def read_trace(text):
    steps, frame = [], None
    for line in text.splitlines():
        word, _, rest = line.partition(" ")
        if word == "wrote":
            steps.append(Step("wrote", rest))
        elif word == "frame":
            frame = int(rest)
        elif word == "progress":
            steps.append(Step("progress", normalised(rest), frame))
        elif word == "done":
            what, utc = rest.rsplit(" ", 2)[0], " ".join(rest.rsplit(" ", 2)[1:])
            steps.append(Step("done", (what, utc)))
        elif word == "match":
            steps.append(Step("match", tuple(int(number) for number in rest.split())))
    return steps


class Calm:
    """The calm run's trace, and what a stop after each of its writes may come back to."""

    def __init__(self, steps):
        self.steps = steps
        self.writes = [index for index, step in enumerate(steps) if step.kind == "wrote"]

    def progress_at(self, index):
        """The last progress shown at or before that step, and where."""
        for at in range(index, -1, -1):
            if self.steps[at].kind == "progress":
                return at
        return None

    def line_of(self, write):
        """The steps of the line in which the write came: from the end of the line before to the end of its own."""
        index = self.writes[write - 1]
        begin = next((at for at in range(index, -1, -1) if self.steps[at].kind == "done"), 0)
        end = next((at for at in range(index, len(self.steps)) if self.steps[at].kind == "done"), len(self.steps) - 1)
        return begin, end

    def change_of(self, write):
        """The comment of the line that made the change in which the write came, or of the last one before it."""
        _, end = self.line_of(write)
        for at in range(end, -1, -1):
            step = self.steps[at]
            comment = COMMENT.search(step.value[0]) if step.kind == "done" else None
            if comment:
                return comment.group(1).strip()
        return "the start"

    def match_at(self, index):
        """Whether a match runs at that step, since which step, and what the next start would pay for it."""
        began, owed = None, 0
        for at in range(index + 1):
            step = self.steps[at]
            if step.kind == "match":
                running, owed = step.value
                began = (began if began is not None else at) if running else None
        return began, owed

    def allowed(self, write):
        """The progress states, by step, that a stop after that write may come back to, each as paths and values."""
        begin, end = self.line_of(write)
        index = self.writes[write - 1]
        shown = [at for at in range(begin, end + 1) if self.steps[at].kind == "progress"]
        first = self.progress_at(begin)
        last = self.progress_at(end)
        # A mark that a start acts on, such as a gift paid and not yet shown, may be saved in the line after the one
        # that set it: the start then does what the calm run did next.
        following = next((at for at in range(end + 1, len(self.steps)) if self.steps[at].kind == "progress"), None)
        held = [at for position, at in enumerate(shown)
                if position + 1 < len(shown) and self.steps[shown[position + 1]].frame - self.steps[at].frame > 1]
        chosen = sorted({at for at in [first, last, *held, following] if at is not None})
        # A write made in the frame in which a match began or counted a wave comes before the line that says so,
        # which follows that frame's writes and its change of the progress.
        seen = index
        while seen + 1 < len(self.steps) and self.steps[seen + 1].kind == "wrote":
            seen += 1
        # The writes after this one never came: where one of them was the frame's count of the match, the disk holds
        # the count of the frame before.
        cut_short = seen > index
        if seen + 1 < len(self.steps) and self.steps[seen + 1].kind == "progress":
            seen += 1
        if seen + 1 < len(self.steps) and self.steps[seen + 1].kind == "match":
            seen += 1
        began, owed = self.match_at(seen)
        owing = {owed}
        if cut_short and self.match_at(index)[0] is not None:
            owing.add(self.match_at(index)[1])
        owing.discard(0)
        candidates = []
        for at in chosen:
            values = {path: [value] for path, value in flatten(self.steps[at].value).items()}
            if began is not None and at >= began:
                for earlier in range(began, at):
                    if self.steps[earlier].kind != "progress":
                        continue
                    for path, value in flatten(self.steps[earlier].value).items():
                        if MATCH_QUEST.match(path) and path in values and value not in values[path]:
                            values[path].append(value)
            if began is not None and FRIENDSHIP in values:
                values[FRIENDSHIP] += [value + due for value in values[FRIENDSHIP] for due in sorted(owing)]
            candidates.append((at, values))
        # Where the match ended in the writes that never came, the disk holds it still running, and the next start
        # pays it as a match that never ended.
        stopped_in = self.match_at(index)[0] if cut_short else None
        if began is None and stopped_in is not None and self.progress_at(stopped_in) is not None:
            before = self.progress_at(stopped_in)
            values = {path: [value] for path, value in flatten(self.steps[before].value).items()}
            if FRIENDSHIP in values:
                values[FRIENDSHIP] += [value + due for value in values[FRIENDSHIP] for due in sorted(owing)]
            candidates.insert(0, (before, values))
        if began is not None and self.progress_at(began) is not None:
            before = self.progress_at(began)
            if before not in chosen:
                values = {path: [value] for path, value in flatten(self.steps[before].value).items()}
                if FRIENDSHIP in values:
                    values[FRIENDSHIP] += [value + due for value in values[FRIENDSHIP] for due in sorted(owing)]
                candidates.insert(0, (before, values))
        return candidates


def is_moment(value):
    return isinstance(value, str) and MOMENT_SHOWN.fullmatch(value) is not None


def drawn_summed(state, with_points=True):
    """The state with what a grant draws at random summed up: the points and levels of cards and heroes together and
    the runes, leaving out which of them are new, their cooldowns and which quests were dealt. A grant that a later
    start makes again draws anew, but no more and no less. Without the points: a pack's new cards draw their points
    as they come."""
    summed = {}
    for path, value in state.items():
        match = DRAWN.match(path)
        if not match and path not in DRAWN_ALONE and not path.startswith(DEALT):
            summed[path] = value
        elif (match and match.group(2) not in DRAWN_AT_RANDOM and isinstance(value, (int, float))
              and (with_points or match.group(2) != "Points")):
            key = f"{'General/Cards and Heroes' if match.group(1).startswith('General/') else match.group(1)}/*/{match.group(2)}"
            summed[key] = summed.get(key, 0) + (value or 0)
    return summed


def fits(loaded, allowed):
    """A change made again at a later start, such as a purchase that the store delivers again, stamps its moment
    anew: a moment fits where the calm run had one too."""
    return loaded.keys() == allowed.keys() and all(
        value in allowed[path] or (is_moment(value) and any(is_moment(other) for other in allowed[path]))
        for path, value in loaded.items())


def differences(expected, got, most=8):
    paths = [path for path in sorted(set(expected) | set(got)) if expected.get(path) != got.get(path)
             and not (is_moment(expected.get(path)) and is_moment(got.get(path)))]
    shown = ", ".join(f"{path}: {expected.get(path)} -> {got.get(path)}" for path in paths[:most])
    return shown + (f" and {len(paths) - most} more" if len(paths) > most else "")


def run(command, timeout=900):
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=timeout, check=False)
    except subprocess.TimeoutExpired as expired:
        return subprocess.CompletedProcess(command, "timeout", expired.stdout or "", f"timed out after {timeout} s")


class Script:
    def __init__(self, path):
        self.name = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding="utf-8") as file:
            lines = file.read().splitlines()
        options = lines[0][2:].split() if lines and lines[0].startswith("#!") else []
        self.profile = options[options.index("--profile") + 1] if "--profile" in options else None
        if self.profile:
            at = options.index("--profile")
            del options[at:at + 2]
        self.options = options
        self.body = lines[1:] if lines and lines[0].startswith("#!") else lines

    def text(self, start):
        def moment(match):
            return str(int((start + datetime.timedelta(days=float(match.group(1)))).timestamp() * 1000))

        return "trace\n" + "\n".join(MOMENT.sub(moment, line) for line in self.body) + "\n"


class Trial:
    """One script: its prepared folder, its calm run and the stops."""

    def __init__(self, playtest, root, script, seed, start):
        self.playtest, self.script, self.seed, self.start = playtest, script, seed, start
        self.folder = os.path.join(root, script.name)
        os.makedirs(self.folder)
        self.play = os.path.join(self.folder, "play.txt")
        with open(self.play, "w", encoding="utf-8") as file:
            file.write(script.text(start))
        self.look = os.path.join(self.folder, "look.txt")
        with open(self.look, "w", encoding="utf-8") as file:
            file.write(f"wait {SETTLE}\nprogress\n")

    def game(self, folder, script, seed, utc, *more):
        return [self.playtest, "--seed", str(seed), "--utc", utc.strftime(UTC_GIVEN), "--data-dir",
                os.path.join(folder, "data"), *self.script.options, *more, script]

    def prepare(self):
        prepared = os.path.join(self.folder, "prepared")
        wait = os.path.join(self.folder, "wait.txt")
        with open(wait, "w", encoding="utf-8") as file:
            file.write("wait 2\n")
        more = ["--profile", self.script.profile] if self.script.profile else []
        done = run(self.game(prepared, wait, self.seed, self.start - datetime.timedelta(minutes=1), *more))
        if done.returncode != 0:
            return f"the player could not be prepared: {done.stderr[-1500:]}"
        return None

    def copy(self, name):
        folder = os.path.join(self.folder, name)
        shutil.copytree(os.path.join(self.folder, "prepared"), folder)
        return folder

    def calm(self):
        folder = self.copy("calm")
        done = run(self.game(folder, self.play, self.seed, self.start, "--trace-writes"))
        if done.returncode != 0:
            return None, f"the calm run failed: {done.stderr[-1500:]}"
        self.calm_out = done.stdout
        calm = Calm(read_trace(done.stdout))
        shown = [step.value[1] for step in calm.steps if step.kind == "done"]
        restarted, error = self.restart(folder, datetime.datetime.strptime(shown[-1], UTC_SHOWN) +
                                        datetime.timedelta(minutes=1))
        if error:
            return None, f"the calm run's folder did not start again: {error}"
        self.calm_restarted = restarted
        return calm, None

    def restart(self, folder, at):
        """Starts the game twice on the folder, only waiting, and gives the progress that the second start shows."""
        loaded = None
        for again in range(2):
            utc = at + datetime.timedelta(seconds=(SETTLE + 5) * again)
            done = run(self.game(folder, self.look, self.seed + RESTART_SEED + again, utc))
            if done.returncode != 0:
                return None, done.stderr[-1500:]
            lines = [line for line in done.stdout.splitlines() if line.startswith("progress ")]
            loaded = lines[-1][len("progress "):]
        return flatten(loaded), None

    def stop(self, write):
        """Stops a run after that write and starts the game twice on what it left."""
        outcome = Outcome(write)
        folder = self.copy(f"stop{write}")
        done = run(self.game(folder, self.play, self.seed, self.start, "--trace-writes", "--stop-after-write",
                             str(write)))
        try:
            if done.returncode != STOPPED:
                outcome.error = f"did not stop there (exit {done.returncode}): {done.stderr[-800:]}"
                return outcome
            # The backend writes on a thread of its own, so that its writes may come a little earlier or later among
            # the game's: the run must show what the calm run showed, but its writes are only counted.
            expected = self.calm_out.splitlines()
            end = [index for index, line in enumerate(expected) if line.startswith("wrote ")][write - 1] + 1
            mine = [normalised(line) for line in done.stdout.splitlines() if not line.startswith("wrote ")]
            calm_all = [normalised(line) for line in expected if not line.startswith("wrote ")]
            calm_lines = [normalised(line) for line in expected[:end] if not line.startswith("wrote ")]
            # The line played, or the one before, may end just before or after a write of the backend's thread.
            if mine != calm_all[:len(mine)] or abs(len(mine) - len(calm_lines)) > 2:
                at = next((index for index, (a, b) in enumerate(zip(mine, calm_lines)) if a != b),
                          min(len(mine), len(calm_lines)))
                shown = lambda lines: lines[at][:160] if at < len(lines) else "its end"
                outcome.error = (f"the stopped run went otherwise than the calm run before its stop: {shown(mine)} "
                                 f"against the calm run's {shown(calm_lines)}")
                return outcome
            outcome.written = done.stderr.strip().splitlines()[-1].removeprefix("Stopped after writing ")
            # A minute after the last line that the run finished, as a player would start the game again.
            shown = [step.value[1] for step in read_trace(done.stdout) if step.kind == "done"]
            last = datetime.datetime.strptime(shown[-1], UTC_SHOWN) if shown else self.start
            again_at = last + datetime.timedelta(minutes=1)
            outcome.loaded, error = self.restart(folder, again_at)
            if error:
                outcome.error = f"the game did not start again: {error}"
                return outcome
            damaged = glob.glob(os.path.join(folder, "**", "*.damaged-*"), recursive=True)
            if damaged:
                outcome.error = f"damaged files: {[os.path.relpath(path, folder) for path in damaged]}"
            elif holds_purchase(folder):
                outcome.error = "the store still holds a purchase after two starts"
            outcome.again = granted_again(folder)
            return outcome
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class Outcome:
    """What came back after a stop: the progress after the two starts, whether they granted a purchase that the store
    delivered again, or what went wrong."""

    def __init__(self, write):
        self.write = write
        self.written = None
        self.error = None
        self.loaded = None
        self.again = False


def judge(calm, outcome, paid):
    """(the calm run's steps that the outcome matched, or None, and the verdict). `paid` is the outcome of the stop
    right after the store took the payment of the purchase that the stop came in, if one did.

    A purchase that the store delivers again is granted at a later start, which draws cards and quests anew: once
    its draws are summed up, the stop right after the payment must come back to the calm run's state after the grant,
    and every later stop in the same grant exactly to what that stop came back to."""
    if outcome.error:
        return None, outcome.error
    loaded = outcome.loaded
    candidates = calm.allowed(outcome.write)
    matching = [at for at, allowed in candidates if fits(loaded, allowed)]
    if matching:
        return matching, "ok"
    shown = [(at, {path: values[0] for path, values in allowed.items()}) for at, allowed in candidates]
    if outcome.again and paid is not None and paid is not outcome and paid.loaded is not None:
        if not differences(paid.loaded, loaded):
            return [at for at, _ in shown], "ok"
        return None, (f"came back otherwise than the stop right after the store was paid (write {paid.write}), "
                      f"which the store's delivery made whole: {differences(paid.loaded, loaded)}")
    # A start on a new day deals the quests anew, with draws of its own.
    summed_states = [(at, drawn_summed(state)) for at, state in shown]
    matching = [at for at, state in summed_states if not differences(state, drawn_summed(loaded))]
    if matching and not outcome.again:
        return matching, "ok"
    summed = ""
    if outcome.again:
        # The stop right after the payment left nothing of the grant on the disk: its purchase is granted anew, with
        # new draws, whose points are not the calm run's.
        with_points = paid is not outcome
        loaded = drawn_summed(loaded, with_points)
        shown = [(at, drawn_summed(state, with_points)) for at, state in shown]
        matching = [at for at, state in shown if not differences(state, loaded)]
        if matching:
            return matching, "ok"
        summed = ", its purchase granted at a later start and what that drew summed up"
    at, nearest = min(shown, key=lambda pair: len(differences(pair[1], loaded, most=10**6)))
    which = "before" if at == shown[0][0] else "after" if at == shown[-1][0] else "in between"
    return None, (f"came back to a state that the calm run never showed there{summed}; against its state {which}: "
                  f"{differences(nearest, loaded)}")


def granted_again(folder):
    """Whether one of the two starts after the stop granted a purchase that the store delivered again."""
    try:
        with open(os.path.join(folder, "data", "log.txt"), encoding="utf-8", errors="replace") as file:
            text = file.read()
    except OSError:
        return False
    starts = [match.start() for match in re.finditer(re.escape(STARTED), text)]
    since = text[starts[-2]:] if len(starts) >= 2 else text
    return any("was granted before" not in line for line in since.splitlines() if GRANTED in line)


def holds_purchase(folder):
    try:
        with open(os.path.join(folder, "data", STORE_STATE), encoding="utf-8") as file:
            return bool(json.load(file).get("pending"))
    except (OSError, ValueError):
        return False


def record_names(playtest):
    """The save files' names, such as g001, with the record each holds."""
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "records.txt")
        with open(script, "w", encoding="utf-8") as file:
            file.write("records\n")
        done = run([playtest, "--data-dir", os.path.join(folder, "data"), script])
    names = {}
    for line in done.stdout.splitlines():
        if line.startswith("record "):
            _, path, member = line.split(" ", 3)[:3]
            names[os.path.basename(path)] = member
    return names


def file_kind(path, names):
    name = os.path.basename(path)
    if name in names:
        return names[name]
    return {"mergehold-backend.sqlite": "backend"}.get(name, name)


def draw_stops(count, sample, rng, chosen):
    if chosen is not None:
        return [write for write in chosen if write <= count]
    if sample is None or sample >= count:
        return list(range(1, count + 1))
    return sorted(rng.sample(range(1, count + 1), sample))


def play_script(playtest, root, script, seed, start, sample, chosen, jobs, names, report):
    trial = Trial(playtest, root, script, seed, start)
    error = trial.prepare()
    calm, error = (None, error) if error else trial.calm()
    if error:
        report(f"{script.name:<22}seed {seed:<10}FAILED: {error}")
        return [], 1
    last = calm.progress_at(len(calm.steps) - 1)
    if trial.calm_restarted != flatten(calm.steps[last].value):
        report(f"{script.name:<22}note: two starts after the calm run change "
               f"{differences(flatten(calm.steps[last].value), trial.calm_restarted)}")
    rng = random.Random(seed)
    writes = draw_stops(len(calm.writes), sample, rng, chosen)
    # The stop right after the store took each payment, which the later stops of that purchase are held to.
    payments = [write for write in range(1, len(calm.writes) + 1)
                if os.path.basename(calm.steps[calm.writes[write - 1]].value) == STORE_STATE]
    paid_by = {write: max((paid for paid in payments if paid <= write), default=None) for write in writes}
    extra = sorted({paid for paid in paid_by.values() if paid is not None} - set(writes))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        outcomes = dict(zip(writes + extra, pool.map(trial.stop, writes + extra)))
    stops, failures, reached = [], 0, -1
    for write in sorted(outcomes):
        outcome = outcomes[write]
        paid = outcomes.get(max((paid for paid in payments if paid <= write), default=None))
        matching, verdict = judge(calm, outcome, paid)
        path = outcome.written or calm.steps[calm.writes[write - 1]].value
        kind, change = file_kind(path, names), calm.change_of(write)
        if matching is not None:
            later = [at for at in matching if at >= reached]
            if not later:
                verdict = "came back to an earlier state than a stop after an earlier write: what was written is lost"
            else:
                reached = later[0]
        failed = verdict != "ok"
        failures += failed
        stops.append((kind, change, failed))
        if failed:
            report(f"{script.name:<22}seed {seed:<10}FAILED: after write {write} ({kind}, {os.path.basename(path)}) "
                   f"in «{change}»: {verdict}")
    writes = sorted(outcomes)
    report(f"{script.name:<22}seed {seed:<10}{len(writes)} of {len(calm.writes)} writes stopped after, "
           f"{failures} failed")
    return stops, failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--scripts", help="comma-separated names from tools/campaign/stops; by default all")
    parser.add_argument("--sample", type=int, help="stops after that many writes of each script, drawn afresh")
    parser.add_argument("--stops", help="comma-separated numbers of writes to stop after, in place of all or a sample")
    parser.add_argument("--first-seed", type=int, help="plays the scripts from this seed again; by default drawn afresh")
    parser.add_argument("--utc", help="when the calm runs start, such as 2027-01-15T12:00:00; by default now")
    parser.add_argument("--jobs", type=int, default=6)
    arguments = parser.parse_args()

    names = sorted(os.path.splitext(name)[0] for name in os.listdir(SCRIPTS) if name.endswith(".txt"))
    if arguments.scripts:
        unknown = set(arguments.scripts.split(",")) - set(names)
        if unknown:
            parser.error(f"no such script: {', '.join(sorted(unknown))} (there are {', '.join(names)})")
        names = arguments.scripts.split(",")
    scripts = [Script(os.path.join(SCRIPTS, f"{name}.txt")) for name in names]
    chosen = [int(word) for word in arguments.stops.split(",")] if arguments.stops else None
    first_seed = arguments.first_seed
    if first_seed is None:
        first_seed = random.SystemRandom().randrange(1, MOST_SEED - len(scripts) - 2 * RESTART_SEED)
    now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None, microsecond=0)
    start = datetime.datetime.strptime(arguments.utc, UTC_GIVEN) if arguments.utc else now
    print(f"seeds {first_seed} to {first_seed + len(scripts) - 1}, starting at {start.strftime(UTC_GIVEN)} "
          f"(again: --first-seed {first_seed} --utc {start.strftime(UTC_GIVEN)})", flush=True)

    records = record_names(arguments.playtest)
    begun = time.monotonic()
    by_kind, by_change, failures = collections.Counter(), collections.Counter(), 0
    with tempfile.TemporaryDirectory() as root:
        for number, script in enumerate(scripts):
            stops, failed = play_script(arguments.playtest, root, script, first_seed + number, start, arguments.sample,
                                        chosen, arguments.jobs, records, lambda text: print(text, flush=True))
            failures += failed
            for kind, change, _ in stops:
                by_kind[kind] += 1
                by_change[change] += 1
    total = sum(by_kind.values())
    print(f"{total} stops in {len(scripts)} scripts from seed {first_seed}, {failures} failed, "
          f"{time.monotonic() - begun:.0f} s")
    print("after the write of: " + ", ".join(f"{kind} {count}" for kind, count in by_kind.most_common()))
    print("within: " + ", ".join(f"{change} {count}" for change, count in sorted(by_change.items())))
    return min(failures, 125)


if __name__ == "__main__":
    sys.exit(main())
