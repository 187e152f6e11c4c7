#!/usr/bin/env python3
"""Holds src/ to the three include rules of docs/architecture.md: check_includes.py [SOURCE_FOLDER]"""
import functools
import pathlib
import re
import sys

GAME = ["gamedata", "services", "shell", "battle", "cards", "modifiers", "progression", "shop", "liveops", "menus"]
LAYER = {"core": 0, "engine": 1, "platform": 2, **dict.fromkeys(GAME, 3), "app": 4}

SYSTEM_LIBRARY = re.compile(r"SDL|box2d/|sqlite3|openssl/|curl/|libav|libsw")
SEE_SYSTEM_LIBRARIES = ("engine", "platform")

HUBS = ("screen_manager", "popup_manager", "ui_controller")
# The tutorial's gates and hooks: every feature calls them, so their headers, like a rule, may include no screen.
TUTORIAL_GATES = (
    "menus/tutorial/tutorial_controller.h",
    "menus/tutorial/tutorial_elements.h",
    "menus/tutorial/tutorial_steps.h",
)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)')


def folder_of(path):
    return path.split("/")[0]


def is_hub(path):
    return folder_of(path) == "shell" and pathlib.PurePath(path).stem in HUBS


def is_screen(path):
    if folder_of(path) not in GAME or is_hub(path) or path in TUTORIAL_GATES:
        return False
    return folder_of(path) == "menus" or "/ui/" in path


def may_include_screen(path, screen):
    if is_screen(path) or is_hub(path) or folder_of(path) == "app":
        return True
    return folder_of(path) == "battle" and path.endswith(".cpp") and screen.startswith("battle/ui/")


class Sources:
    def __init__(self, root):
        self.includes = {}  # By file: (line number, included name, whether it stands in quotes).
        for file in sorted(root.rglob("*")):
            if file.suffix in (".h", ".cpp"):
                lines = enumerate(file.read_text(encoding="utf-8").splitlines(), 1)
                matches = ((number, INCLUDE.match(line)) for number, line in lines if "include" in line)
                self.includes[file.relative_to(root).as_posix()] = [
                    (number, match[2], match[1] == '"') for number, match in matches if match
                ]

    @functools.cache
    def system_library_behind(self, header):
        """The system library that including this header of ours would bring in, or None."""
        pending, seen = [header], {header}
        while pending:
            for _, name, _ in self.includes.get(pending.pop(), []):
                if SYSTEM_LIBRARY.match(name):
                    return name
                if name not in seen:
                    seen.add(name)
                    pending.append(name)
        return None

    def fault_of(self, path, name, is_quoted):
        """What is wrong with `path` including `name` and what to do about it, or None."""
        here, there = folder_of(path), folder_of(name)
        if SYSTEM_LIBRARY.match(name):
            if here not in SEE_SYSTEM_LIBRARIES:
                return "only engine/ and platform/ see system libraries; put what you need behind an interface there"
            return None
        if name not in self.includes:
            return "name a header by its whole path below src/" if is_quoted else None
        if there not in LAYER:
            return None
        if LAYER[there] > LAYER[here]:
            return f"{here}/ lies below {there}/; move what both need down, or let {there}/ connect to a signal"
        if there != here and there in SEE_SYSTEM_LIBRARIES and (library := self.system_library_behind(name)):
            return f"that header is private to {there}/ because it brings in <{library}>; use the public interface"
        if path.endswith(".h") and here in GAME and there in GAME and GAME.index(there) > GAME.index(here):
            return (f"a header of {here}/ cannot see {there}/; forward-declare and include it in the .cpp, "
                    "or define the enum or record in gamedata/")
        if is_screen(name) and not may_include_screen(path, name):
            return "rules do not know screens; raise a signal, or call ScreenManager, PopupManager or UIController"
        return None

    def faults(self):
        for path, includes in self.includes.items():
            if folder_of(path) not in LAYER:
                yield f"{path}: belongs to no layer; move it into one of {', '.join(LAYER)}"
                continue
            for number, name, is_quoted in includes:
                if fault := self.fault_of(path, name, is_quoted):
                    yield f"{path}:{number}: includes {name}: {fault}"


def main(root=pathlib.Path(__file__).resolve().parent.parent / "src"):
    faults = list(Sources(pathlib.Path(root)).faults())
    for fault in faults:
        print(f"src/{fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
