#!/usr/bin/env python3
"""Checks the include rules between the layers; prints every breach and exits 1 when there is one.

Usage: check_layers.py REPOSITORY_ROOT

  - game/ includes no third-party header (it reaches them through engine/) and no header from an
    engine subsystem's internal/ folder (backend-side: Bullet, OpenGL ES, OpenAL...)
  - engine/ includes nothing from game/ or app/
  - engine/core/ includes nothing from engine/reflect, flow, input or anim (the ground floor)
  - engine/platform/ includes nothing from engine/console/ (the console sits on top of it)
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# First path segment or file name of the libraries the game must not see.
THIRD_PARTY = re.compile(r'^(SDL2?/|SDL|GLES\d?/|GL/|EGL/|KHR/|AL/|al\.h|alc\.h|bullet/|bt[A-Z]|Bullet|LinearMath/|'
                         r'box2d/|sqlite3|stb|kiss_?fft|kissfft/|nlohmann/|glm/)')
RULES = [
    # (folder, what an include must not match, why)
    ("game", lambda kind, path: kind == "<" and THIRD_PARTY.match(path), "a third-party header"),
    ("game", lambda kind, path: re.match(r"engine/[^/]+/internal/", path), "an engine subsystem's internal header"),
    ("engine", lambda kind, path: re.match(r"(game|app)/", path), "game/ or app/ from the engine"),
    ("engine/core", lambda kind, path: re.match(r"engine/(reflect|flow|input|anim)/", path),
     "a higher engine floor from engine/core"),
    ("engine/platform", lambda kind, path: path.startswith("engine/console/"), "the console from engine/platform"),
]


def sources(folder):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(base, name)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    root = sys.argv[1]
    breaches = []
    for folder, bad, why in RULES:
        for path in sources(os.path.join(root, folder)):
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and bad(m.group(1), m.group(2)):
                        breaches.append(f"{os.path.relpath(path, root)}:{number}: includes {why}: {m.group(2)}")
    for b in breaches:
        print(b)
    print(f"{len(breaches)} breach(es) of the layer rules")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
