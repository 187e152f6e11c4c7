"""Runs the game itself, as a player would, on the X display of the caller: real_game_test.py MERGEHOLD"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

GAME = pathlib.Path(sys.argv.pop(1)).resolve()
PATIENCE = 120  # Seconds: the machine may be busy with the other tests.


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, timeout=PATIENCE)


class RealGame(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "mergehold"
        self.environment = os.environ | {
            "XDG_DATA_HOME": str(self.folder),
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "none",  # Unknown to SDL: a machine without a sound card.
        }

    def run_to_end(self, *command):
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, timeout=PATIENCE)

    def assert_refused(self, reason, *command):
        result = self.run_to_end(*command)
        self.assertGreater(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, rf"\Amergehold: .*{reason}.*\n\Z")

    def test_a_click_arrives_a_second_game_is_refused_and_closing_is_clean(self):
        game = subprocess.Popen([GAME, "--skip-logo"], env=self.environment)
        self.addCleanup(game.wait)
        self.addCleanup(game.kill)
        log = self.data / "log.txt"

        # The window is looked for each time, because SDL replaces it once as the game starts. It is given half the
        # size of the canvas, with a border of 100 at the left and at the right.
        deadline = time.monotonic() + PATIENCE
        while not (log.exists() and "[Input] Press at 300 400 " in log.read_text()):
            self.assertIsNone(game.poll(), "The game has ended")
            self.assertLess(time.monotonic(), deadline, "No click arrives")
            xdotool("search", "--onlyvisible", "--name", "^Mergehold$", "windowsize", "%1", 560, 640, "sleep", 0.2,
                    "mousemove", "--window", "%1", 100 + 150, 200, "click", 1)
            time.sleep(0.2)

        self.assert_refused("already using the data folder", GAME)

        game.terminate()  # SDL reports it as the window being closed.
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertNotIn("[Failure]", log.read_text())

    def test_help_and_version_touch_nothing(self):
        for option, answer in ("--help", "--data-dir"), ("--version", r"Mergehold \d"):
            result = self.run_to_end(GAME, option)
            self.assertEqual(result.returncode, 0)
            self.assertRegex(result.stdout, answer)
        self.assertFalse(self.data.exists())

    def test_an_unknown_option(self):
        self.assert_refused("--colour", GAME, "--colour")

    def test_no_display(self):
        for variable in "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER":
            self.environment.pop(variable, None)
        self.assert_refused("no display", GAME)

    def test_an_unwritable_data_folder(self):
        self.assert_refused("data folder /proc/mergehold", GAME, "--data-dir", "/proc/mergehold")

    def test_a_missing_font(self):
        without_fonts = ["unshare", "--map-root-user", "--mount", "sh", "-c",
                         'mount -t tmpfs none /usr/share/fonts && exec "$0"']
        if self.run_to_end(*without_fonts, "true").returncode != 0:
            self.skipTest("This machine does not let a process hide a folder from itself")
        self.assert_refused("install the package fonts-", *without_fonts, GAME)

    def test_a_bad_asset(self):
        build, copy = GAME.parent.parent, self.folder / "copy"
        shutil.copytree(build / "assets", copy / "assets")
        for made in "audio", "text":
            (copy / made).symlink_to(build / made)
        (copy / "bin").mkdir()
        (copy / "assets/data/sounds.json").write_text('{"kazoo": 1}')
        self.assert_refused(r"sounds\.json.*kazoo", shutil.copy(GAME, copy / "bin"), "--skip-logo")


if __name__ == "__main__":
    unittest.main()
