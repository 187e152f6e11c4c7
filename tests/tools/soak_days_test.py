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
        # The first day's upgrade is paid for, and what it completes is collected: the second day does not begin with
        # the purse that the first had before it.
        self.assertTrue(lived[0]["upgraded"])
        self.assertNotEqual(lived[1]["coins"] - lived[1]["coins_earned"], lived[0]["coins"])
        self.assertEqual(days("--days", "2", "--seed", "3"), lived)

    def test_days_take_no_mode(self):
        self.assertNotEqual(soak("--days", "1", "--mode", "pvp").returncode, 0)
        self.assertNotEqual(soak("--seed", "3").returncode, 0)


if __name__ == "__main__":
    unittest.main()
