"""A script that is wrong, or whose claim is false, fails and names its line: playtest_test.py PLAYTEST"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

PLAYTEST = sys.argv.pop(1)

# The title of the loading view is the same in every language.
TO_THE_TITLE = "# A comment\nuntil game_title  # Another\n"

FAILING_LINES = {
    "dance": "no command",
    "wait soon": "not a number",
    "wait 0 0": "Too many",
    'type "open': "quote",
    "expect nothing": "not visible",
    "expect game_title MERGE": "MERGEHOLD",
    "absent game_title": "is visible",
    "until nothing 0.1": "not visible",
    "gone game_title 0": "stays",
    "fail weather": "weather",
    "restart --tz Atlantis": "time zone",
    "restart --profile nobody": "nobody",
    "tutorial_queue main": "Expected additional",
    "database players_data/{uid}/Name Name Rider": "Nobody is signed in",
    'put players_data/{uid}/Name "Rider"': "Nobody is signed in",
}


def play(script, *options):
    return subprocess.run([PLAYTEST, *options, "-"], input=script, capture_output=True, text=True)


class Playtest(unittest.TestCase):
    def test_the_first_failing_line_ends_the_run(self):
        for line, reason in FAILING_LINES.items():
            with self.subTest(line):
                result = play(f"{TO_THE_TITLE}{line}\ntree\n")
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn(f"-:3: {line}\n", result.stderr)
                self.assertIn(reason, result.stderr.splitlines()[-1])

    def test_the_command_line_holds_over_the_first_line(self):
        script = "#! --tz Atlantis\nwait 0\n"
        self.assertEqual(play(script).returncode, 1)
        self.assertEqual(play(script, "--tz", "Asia/Tokyo").returncode, 0)

    def test_a_census_names_the_buttons_that_do_nothing_and_only_those(self):
        # The gallery's plain buttons lead nowhere and its first tabs are chosen already; its popup button, its
        # toggle and its fields do something.
        to_the_gallery = "#! --skip-logo --profile veteran\nuntil pvp 30\ngallery\n"
        result = play(f"{to_the_gallery}census 0.5\n")
        self.assertEqual(result.returncode, 1)
        idle = [line.strip() for line in result.stdout.splitlines()[1:]]
        self.assertIn("gallery/Yes_Key", idle)
        for busy in ("gallery/popup", "gallery/toggle", "gallery/input", "gallery/No_Key"):
            self.assertNotIn(busy, idle)
        self.assertIn("6 buttons do nothing", result.stderr)

        passed = play(f"{to_the_gallery}census 0.5 {' '.join(idle)}\nexpect gallery\n")
        self.assertEqual(passed.returncode, 0, passed.stderr)
        self.assertEqual(passed.stdout, "17 buttons, 11 tapped, 0 do nothing\n")

    def test_a_stop_after_a_write_ends_the_run_where_the_trace_counted_that_write(self):
        buying = ("#! --skip-logo --profile veteran\nuntil fight_page 30\ntrace\nbuy small_crystals\n"
                  "until purchase_sheet/buy 5\nwait 0.6\ntap purchase_sheet/buy\nwait 2\n")
        with tempfile.TemporaryDirectory() as folder:
            calm = play(buying, "--data-dir", os.path.join(folder, "calm", "data"), "--trace-writes")
            self.assertEqual(calm.returncode, 0, calm.stderr)
            lines = calm.stdout.splitlines()
            crystals = [json.loads(line[len("progress "):])["General"]["Crystals"] for line in lines
                        if line.startswith("progress ")]
            self.assertEqual(crystals, [50, 130])
            self.assertIn("done tap purchase_sheet/buy", calm.stdout)
            writes = [line for line in lines if line.startswith("wrote ")]
            payment = next(number for number, line in enumerate(writes, 1) if line.endswith("pending_purchases.json"))

            stopped = play(buying, "--data-dir", os.path.join(folder, "stopped", "data"), "--trace-writes",
                           "--stop-after-write", str(payment))
            self.assertEqual(stopped.returncode, 86)
            self.assertTrue(stopped.stderr.endswith("pending_purchases.json\n"), stopped.stderr)
            self.assertEqual(sum(line.startswith("wrote ") for line in stopped.stdout.splitlines()), payment)
            self.assertTrue(stopped.stdout.splitlines()[-1].endswith("pending_purchases.json"))


if __name__ == "__main__":
    unittest.main()
