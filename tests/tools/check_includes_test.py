"""The include check passes what the rules allow, and refuses a breach of each."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools/check_includes.py"

# A file, what it includes, and a word of the complaint (None where the rules allow it).
CASES = [
    ("engine/a.cpp", "core/a.h", None),
    ("core/b.cpp", "engine/b.h", "lies below"),
    ("menus/a.cpp", "app/a.h", "lies below"),
    ("engine/private.h", "SDL.h", None),
    ("engine/leaky.h", "engine/private.h", None),
    ("shop/a.cpp", "engine/leaky.h", "private"),
    ("gamedata/a.cpp", "openssl/evp.h", "system libraries"),
    ("shop/b.h", "battle/b.h", None),
    ("battle/c.h", "shop/c.h", "forward-declare"),
    ("battle/c.cpp", "shop/c.h", None),
    ("shop/d.cpp", "shop/ui/d.h", "screens"),
    ("shop/e.cpp", "menus/e.h", "screens"),
    ("shop/ui/f.cpp", "menus/e.h", None),
    ("shell/popup_manager.cpp", "shop/ui/d.h", None),
    ("battle/g.cpp", "battle/ui/g.h", None),
    ("battle/g.h", "battle/ui/g.h", "screens"),
    ("cards/h.cpp", "menus/tutorial/tutorial_controller.h", None),
    ("menus/tutorial/tutorial_controller.h", "menus/e.h", "screens"),
]


class IncludeRules(unittest.TestCase):
    def test_each_case(self):
        with tempfile.TemporaryDirectory() as folder:
            for path, included, _ in CASES:
                for file in (pathlib.Path(folder, path), pathlib.Path(folder, included)):
                    if not file.match("SDL.h") and not file.match("openssl/*"):
                        file.parent.mkdir(parents=True, exist_ok=True)
                        file.touch()
                pathlib.Path(folder, path).write_text(f'#include "{included}"\n')
            result = subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)

        self.assertEqual(result.returncode, 1)
        complaints = {line.split(":")[0]: line for line in result.stderr.splitlines()}
        self.assertEqual(set(complaints), {f"src/{path}" for path, _, word in CASES if word})
        for path, _, word in CASES:
            if word:
                self.assertIn(word, complaints[f"src/{path}"])


if __name__ == "__main__":
    unittest.main()
