#!/usr/bin/env python3
"""The program cache in the data folder refuses what it must not follow, in a real window under
Xvfb: programs/ a link to a folder outside, programs/quad.program.part a link to a file outside,
programs/quad.program a FIFO. Each start draws the same picture as a fresh one (compiling instead),
nothing outside changes, and the FIFO does not hold the start.

usage: program_cache_links.py PATH/TO/roomie OUT_DIR
"""
import os
import shutil
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_demo import first_picture  # noqa: E402

START_TIMEOUT = 60   # seconds a start may take before it counts as held

failures = []


def check(condition, what):
    print(('ok   ' if condition else 'FAIL ') + what)
    if not condition:
        failures.append(what)


def programs_link(data, outside):
    os.makedirs(outside)
    os.symlink(outside, os.path.join(data, 'programs'))


def part_link(data, outside):
    os.makedirs(os.path.join(data, 'programs'))
    with open(outside, 'w') as f:
        f.write('outside')
    os.symlink(outside, os.path.join(data, 'programs', 'quad.program.part'))


def fifo(data, outside):
    os.makedirs(os.path.join(data, 'programs'))
    os.mkfifo(os.path.join(data, 'programs', 'quad.program'))


CASES = [('programs/ a link', programs_link), ('quad.program.part a link', part_link),
         ('quad.program a FIFO', fifo)]


def snapshot(path):
    if os.path.isdir(path):
        return sorted(os.listdir(path))
    if os.path.isfile(path):
        with open(path) as f:
            return f.read()
    return None


def picture(roomie, data, path):
    """first_picture, given up on after START_TIMEOUT (a held start)."""
    result = {}
    worker = threading.Thread(target=lambda: result.update(rows=first_picture(roomie, data, path)), daemon=True)
    worker.start()
    worker.join(START_TIMEOUT)
    return result.get('rows')


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    fresh = os.path.join(out, 'links_fresh')
    shutil.rmtree(fresh, ignore_errors=True)
    reference = picture(roomie, fresh, os.path.join(out, 'links_fresh.png'))
    check(reference is not None, 'a fresh start draws')
    for name, plant in CASES:
        root = os.path.join(out, 'links_' + name.split()[0].replace('/', '').replace('.', '_'))
        shutil.rmtree(root, ignore_errors=True)
        data, outside = os.path.join(root, 'data'), os.path.join(root, 'outside')
        os.makedirs(data)
        plant(data, outside)
        before = snapshot(outside)
        rows = picture(roomie, data, os.path.join(root, 'shot.png'))
        check(rows is not None, '%s: the start is not held' % name)
        check(rows == reference, '%s: the picture is the fresh one' % name)
        check(snapshot(outside) == before, '%s: nothing outside the data folder changed' % name)
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


if __name__ == '__main__':
    main()
