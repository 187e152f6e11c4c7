#!/usr/bin/env python3
"""Plays a few matches in every mode, and holds that a seed repeats, drawn or not: soak_test.py PATH_TO_SOAK"""
import json
import subprocess
import sys
import unittest

SOAK = sys.argv.pop()


def digests(*arguments):
    run = subprocess.run([SOAK, "--fps", "15", *arguments], capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise AssertionError(run.stderr)
    return [json.loads(line)["digest"] for line in run.stdout.splitlines()]


class SoakTest(unittest.TestCase):
    def test_a_seed_repeats_drawn_or_not_and_whatever_came_before(self):
        for mode in ("pvp", "pve", "rogue", "equality"):
            with self.subTest(mode):
                first, second = digests("--mode", mode, "--seed", "7", "--matches", "2")
                self.assertNotEqual(first, second)
                self.assertEqual(digests("--mode", mode, "--seed", "8", "--draw"), [second])


if __name__ == "__main__":
    unittest.main()
