#!/usr/bin/env python3
"""Plays a few matches in one mode, and holds that a seed repeats, drawn or not: soak_test.py PATH_TO_SOAK MODE"""
import json
import subprocess
import sys
import unittest

MODE = sys.argv.pop()
SOAK = sys.argv.pop()


def digests(*arguments):
    run = subprocess.run([SOAK, "--fps", "15", *arguments], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise AssertionError(run.stderr)
    return [json.loads(line)["digest"] for line in run.stdout.splitlines()]


class SoakTest(unittest.TestCase):
    def test_a_seed_repeats_drawn_or_not(self):
        first, second = digests("--mode", MODE, "--seed", "7", "--matches", "2")
        self.assertNotEqual(first, second)
        self.assertEqual(digests("--mode", MODE, "--seed", "7", "--draw"), [first])


if __name__ == "__main__":
    unittest.main()
