#!/usr/bin/env python3
"""Checks the include rules between the layers; prints every breach and exits 1 when there is one.

Usage: check_layers.py REPOSITORY_ROOT

  - game/ includes no third-party header (it reaches them through engine/) and no header from an
    engine subsystem's internal/ folder (backend-side: Bullet, OpenGL ES, OpenAL...)
  - game/'s folders point one way (GAME_FLOORS, bottom first): a folder includes only its own
    headers and those of the floors below it, never one above it or beside it on its floor
  - engine/ includes nothing from game/ or app/
  - engine/core/ includes nothing from engine/reflect, flow, input or anim (the ground floor)
  - engine/platform/ includes nothing from engine/console/ (the console sits on top of it)
  - engine/ads/ includes nothing from engine/platform/ or engine/console/ (the composition root and
    the console sit above the advert network)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# First path segment or file name of the libraries the game must not see.
THIRD_PARTY = re.compile(r'^(SDL2?/|SDL|GLES\d?/|GL/|EGL/|KHR/|AL/|al\.h|alc\.h|bullet/|bt[A-Z]|Bullet|LinearMath/|'
                         r'box2d/|sqlite3|stb|kiss_?fft|kissfft/|nlohmann/|glm/)')

# The game's folders, bottom floor first. The model (wallet, inventory, services, sounds, saves) is
# at the bottom, the window framework on it, then the advert service and the room's parts; the
# menus, the voice, the extras and the mini-games above, and on top the feedback (hints, reactions,
# celebrations) that watches them all. Folders on one floor do not include each other either.
GAME_FLOORS = [
    ["core"],
    ["windows"],
    ["ads"],
    ["props"],
    ["character"],
    ["room"],
    ["modes"],
    ["shop"],
    ["ui"],
    ["voice", "extras", "minigames/stick"],
    ["minigames/punch"],  # the duel reuses the stick game's coins window
    ["feedback"],  # hints, reactions and celebrations watch every floor below and change none
]


def game_folder(path):
    """The GAME_FLOORS folder a game/ path lies in ("minigames/stick"), or None."""
    for floor in GAME_FLOORS:
        for folder in floor:
            if path == folder or path.startswith(folder + "/"):
                return folder
    return None


def floor_of(folder):
    return next(i for i, floor in enumerate(GAME_FLOORS) if folder in floor)


def runs_back(source_folder, include):
    """True when a file in game/<source_folder> may not include `include`."""
    if not include.startswith("game/"):
        return False
    target = game_folder(include[len("game/"):])
    if target is None or target == source_folder:
        return False
    return floor_of(target) >= floor_of(source_folder)


RULES = [
    # (folder, what an include must not match, why)
    ("game", lambda kind, path, rel: kind == "<" and THIRD_PARTY.match(path), "a third-party header"),
    ("game", lambda kind, path, rel: re.match(r"engine/[^/]+/internal/", path), "an engine subsystem's internal header"),
    ("game", lambda kind, path, rel: kind == '"' and game_folder(rel[len("game/"):]) is not None
     and runs_back(game_folder(rel[len("game/"):]), path),
     "a game folder on its own floor or above"),
    ("engine", lambda kind, path, rel: re.match(r"(game|app)/", path), "game/ or app/ from the engine"),
    ("engine/core", lambda kind, path, rel: re.match(r"engine/(reflect|flow|input|anim)/", path),
     "a higher engine floor from engine/core"),
    ("engine/platform", lambda kind, path, rel: path.startswith("engine/console/"), "the console from engine/platform"),
    ("engine/ads", lambda kind, path, rel: re.match(r"engine/(platform|console)/", path),
     "the composition root or the console from engine/ads"),
]


def sources(folder):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(base, name)


def check(root):
    """Every breach under `root`, as "file:line: includes why: header" lines."""
    breaches = []
    for path in sources(os.path.join(root, "game")):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if game_folder(rel[len("game/"):]) is None:
            breaches.append(f"{rel}: lies in no game folder the layer check knows (GAME_FLOORS)")
    for folder, bad, why in RULES:
        for path in sources(os.path.join(root, folder)):
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and bad(m.group(1), m.group(2), rel):
                        breaches.append(f"{rel}:{number}: includes {why}: {m.group(2)}")
    return breaches


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    breaches = check(sys.argv[1])
    for b in breaches:
        print(b)
    print(f"{len(breaches)} breach(es) of the layer rules")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
