#!/usr/bin/env python3
"""Holds a start with a thousand live events to its budget of processor time: bench_events_test.py PATH_TO_BENCH"""
import json
import subprocess
import sys
import unittest

BENCH = sys.argv.pop()
BUDGET_MS = 1000
UNITS_IN_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}


class BenchEventsTest(unittest.TestCase):
    def test_a_thousand_templates_and_their_boards_are_read_within_a_second(self):
        run = subprocess.run([BENCH, "--benchmark_filter=StartWithEvents/1000/", "--benchmark_format=json"],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 0, run.stderr)
        (result,) = json.loads(run.stdout)["benchmarks"]
        self.assertNotIn("error_message", result)
        cpu_ms = result["cpu_time"] * UNITS_IN_MS[result["time_unit"]]
        print(f"{cpu_ms:.0f} ms of processor time for {result['templates']:.0f} templates")
        self.assertLess(cpu_ms, BUDGET_MS)


if __name__ == "__main__":
    unittest.main()
