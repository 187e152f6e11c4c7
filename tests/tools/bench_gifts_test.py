#!/usr/bin/env python3
"""Holds a start with many collected global gifts to a cost linear in their number: bench_gifts_test.py PATH_TO_BENCH"""
import json
import subprocess
import sys
import unittest

BENCH = sys.argv.pop()
# A linear cost adds the same processor time for each further gift; one that grows with the square of the number adds
# about four times as much for each gift from 10,000 to 30,000 as from 1,000 to 10,000.
MOST_GROWTH = 2
UNITS_IN_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


class BenchGiftsTest(unittest.TestCase):
    def test_each_further_collected_gift_costs_the_start_about_the_same(self):
        run = subprocess.run([BENCH, "--benchmark_filter=StartWithTakenGifts/", "--benchmark_format=json"],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 0, run.stderr)
        results = json.loads(run.stdout)["benchmarks"]
        for result in results:
            self.assertNotIn("error_message", result)
        cost = {int(result["gifts"]): result["cpu_time"] * UNITS_IN_MS[result["time_unit"]] for result in results}
        self.assertEqual(sorted(cost), [1000, 10000, 30000])
        print(", ".join(f"{gifts} gifts in {ms:.0f} ms" for gifts, ms in sorted(cost.items())))
        first = (cost[10000] - cost[1000]) / 9000
        then = (cost[30000] - cost[10000]) / 20000
        print(f"each gift costs {first * 1000:.2f} us up to 10,000 and {then * 1000:.2f} us beyond")
        self.assertLess(then, MOST_GROWTH * first)


if __name__ == "__main__":
    unittest.main()
