#!/usr/bin/env python3
"""Makes a current screenshot of every scene in assets/scenes, in the real window, through the
console: docs/screenshots/<Scene>.png, the pictures the README shows, and one of each of the scene's
windows opened over it: docs/screenshots/windows/<Scene>-<Window>.png.

usage: tools/screenshots.py [PATH/TO/roomie] [--out DIR] [--seconds S]
       default: build/app/roomie, docs/screenshots, 2 simulated seconds after the scene starts

Each scene starts on its own (--scene NAME) with a fixed seed, a fresh data folder and a phone-sized
window (540x1170); the script re-runs itself under xvfb-run when there is no display. Run it after
changing what a scene looks like, look at the pictures, and commit them.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'soak'))
from roomie_console import ConsoleError, Game, shipped_scenes  # noqa: E402

WINDOW = '540x1170'
SEED = 1
WINDOW_SECONDS = 0.5   # a window's pop is over by then


def shoot_windows(game, scene, out):
    """Each window of the scene opened on its own, once its opening pop is over."""
    for found in game.ok(cmd='find', type='GUIWindow')['objects']:
        window = found['path']
        os.makedirs(out, exist_ok=True)
        game.ok(cmd='call', target=window + ':GUIWindow', method='Open', args=[])
        game.ok(cmd='step', seconds=WINDOW_SECONDS)
        name = '%s-%s.png' % (scene, window.split('/')[-1].replace(' ', ''))
        game.ok(cmd='screenshot', path=os.path.join(out, name))
        game.ok(cmd='call', target=window + ':GUIWindow', method='Close', args=[])
        game.ok(cmd='step', seconds=WINDOW_SECONDS)


def shoot(roomie, scene, out, seconds):
    data = tempfile.mkdtemp(prefix='roomie-shots-')
    try:
        game = Game(roomie, data, scene=scene, seed=SEED, headless=False,
                    extra=['--screen', WINDOW, '--ads', 'off'])
        game.ok(cmd='step', seconds=seconds)
        path = os.path.join(out, scene + '.png')
        game.ok(cmd='screenshot', path=path)
        shoot_windows(game, scene, os.path.join(out, 'windows'))
        status = game.quit()
        if status != 0:
            raise ConsoleError('the game ended with status %d' % status)
        return path
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('roomie', nargs='?', default=os.path.join(ROOT, 'build', 'app', 'roomie'))
    p.add_argument('--out', default=os.path.join(ROOT, 'docs', 'screenshots'))
    p.add_argument('--seconds', type=float, default=2.0)
    args = p.parse_args()
    if not os.environ.get('DISPLAY') and shutil.which('xvfb-run'):
        os.execvp('xvfb-run', ['xvfb-run', '-a', '-s', '-screen 0 1280x1024x24', sys.executable] + sys.argv)
    os.makedirs(args.out, exist_ok=True)
    failed = 0
    for scene in shipped_scenes(os.path.join(ROOT, 'assets')):
        try:
            print('screenshots: %s' % os.path.relpath(shoot(os.path.abspath(args.roomie), scene,
                                                             os.path.abspath(args.out), args.seconds), ROOT))
        except ConsoleError as e:
            print('screenshots: %s: %s' % (scene, e))
            failed += 1
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
