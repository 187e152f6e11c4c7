#!/usr/bin/env python3
"""Lives a new free player's first days: soak_days_test.py PATH_TO_SOAK"""
import json
import subprocess
import sys
import unittest

SOAK = sys.argv.pop()


def soak(*arguments):
    return subprocess.run([SOAK, "--fps", "15", *arguments], capture_output=True, text=True, check=False)


def days(*arguments):
    run = soak(*arguments)
    if run.returncode != 0:
        raise AssertionError(run.stderr)
    return [json.loads(line) for line in run.stdout.splitlines()]


class FreeDaysTest(unittest.TestCase):
    def test_each_day_says_what_it_did_and_a_seed_repeats(self):
        lived = days("--days", "2", "--seed", "3")
        self.assertEqual([day["day"] for day in lived], [1, 2])
        for day in lived:
            self.assertGreater(day["matches"], 0)
            self.assertEqual(day["quests"] - day["quests_done"], len(day["open_quests"]))
            # The cheapest upgrade is bought, and only one that could be.
            self.assertEqual(day["upgraded"], day["upgradable"][0] if day["upgradable"] else "")
        self.assertEqual(days("--days", "2", "--seed", "3"), lived)

    def test_days_take_no_mode(self):
        self.assertNotEqual(soak("--days", "1", "--mode", "pvp").returncode, 0)
        self.assertNotEqual(soak("--seed", "3").returncode, 0)


if __name__ == "__main__":
    unittest.main()
