"""A script that is wrong, or whose claim is false, fails and names its line: playtest_test.py PLAYTEST"""
import subprocess
import sys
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


if __name__ == "__main__":
    unittest.main()
