#!/usr/bin/env python3
"""Every on-screen text and button of every shipped scene at the art direction's minimums: text at
least 40 reference pixels, buttons at least 140 on their shorter side.

usage: ui_minimums.py PATH/TO/roomie [--verbose]

Each scene starts headless on the 1080 x 1920 reference screen (one screen pixel is one reference
pixel) and is looked at in every view a player can reach: as it starts, then (in the room) in each
mode and during a dance, and with each of its windows open. In each view the walk lists every text
and button active in the hierarchy and reads their rectangles through the console. Texts that are
empty, fully transparent or off the screen do not count. A button counts by what shows of it: its
picture's opaque part (the round and pill pictures have clear margins around their face), placed as
the image places it (kept to its aspect, or nine-sliced with the margins in the borders). Exits 1
naming every item below the minimums.
"""
import argparse
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'soak'))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'window'))
from render_demo import read_png  # noqa: E402
from roomie_console import Game, shipped_scenes  # noqa: E402

SCREEN = (1080, 1920)
MIN_TEXT = 40
MIN_BUTTON = 140
OPAQUE = 128             # alpha from which a picture's pixel shows
REFERENCE_PIXELS_PER_UNIT = 100   # a sprite at 100 px per unit shows its nine-slice border 1:1
SETTLE_SECONDS = 1.0     # a window's pop, a mode's switch and a scene's start are over by then


def on_screen(rect):
    x, y, w, h = rect['x'], rect['y'], rect['width'], rect['height']
    return w > 0 and h > 0 and x < SCREEN[0] and y < SCREEN[1] and x + w > 0 and y + h > 0


def active(game, kind):
    return [o['path'] for o in game.ok(cmd='find', type=kind)['objects'] if o['activeInHierarchy']]


def get(game, target, field):
    return game.ok(cmd='get', target=target, field=field)['value']


def rect_of(game, path):
    return get(game, path + ':RectTransform', 'screenRect')


def small_texts(game):
    found = []
    for path in active(game, 'Text'):
        target = path + ':Text'
        if not get(game, target, 'enabled') or not get(game, target, 'text').strip():
            continue
        if get(game, target, 'color')[3] <= 0.05 or not on_screen(rect_of(game, path)):
            continue
        size = get(game, target, 'screenFontSize')
        if size < MIN_TEXT - 0.5:
            found.append('text %s "%s" at %.0f' % (path, get(game, target, 'text')[:30], size))
    return found


class Margins:
    """The clear margins of each picture: pixels left, bottom, right, top outside its opaque part."""

    def __init__(self, textures):
        self.textures = textures
        self.known = {}

    def of(self, texture):
        if texture not in self.known:
            path = os.path.join(self.textures, os.path.basename(texture) + '.png')
            self.known[texture] = self.measure(path) if os.path.exists(path) else None
        return self.known[texture]

    @staticmethod
    def measure(path):
        width, height, channels, rows = read_png(path)
        if channels < 4:
            return (0, 0, 0, 0), (width, height)
        xs, ys = [], []
        for y, row in enumerate(rows):
            opaque = [x for x in range(width) if row[x * 4 + 3] >= OPAQUE]
            if opaque:
                xs += [opaque[0], opaque[-1]]
                ys.append(y)
        if not xs:
            return (0, 0, 0, 0), (width, height)
        # Rows come top first; the margins are bottom-up like the engine's.
        return (min(xs), height - 1 - max(ys), width - 1 - max(xs), min(ys)), (width, height)


def shown_size(game, path, margins):
    """Width and height on the screen of what shows of the button at `path`."""
    rect = rect_of(game, path)
    size = get(game, path + ':RectTransform', 'canvasSize')
    whole = rect['width'], rect['height']
    per_unit = rect['width'] / size[0] if size[0] else 1
    image = get(game, path + ':Button', 'targetGraphic') or {'path': path}
    target = image['path'] + ':Image'
    answer = game.send(cmd='get', target=target, field='sprite')
    if not answer.get('ok') or not answer.get('value'):
        return whole
    measured = margins.of(get(game, target, 'sprite.texture'))
    if not measured:
        return whole
    (left, bottom, right, top), (tw, th) = measured
    w, h = size
    kind = get(game, target, 'type')
    border = get(game, target, 'sprite.border')
    if kind == 'Sliced' and any(border):
        unit = REFERENCE_PIXELS_PER_UNIT / max(get(game, target, 'sprite.pixelsPerUnit'), 1e-3) / \
            max(get(game, target, 'pixelsPerUnitMultiplier'), 1e-3)
        fx = min(1, w / ((border[0] + border[2]) * unit)) if border[0] + border[2] else 1
        fy = min(1, h / ((border[1] + border[3]) * unit)) if border[1] + border[3] else 1
        shown = (w - (left + right) * unit * fx, h - (bottom + top) * unit * fy)
    else:
        if get(game, target, 'preserveAspect') and kind == 'Simple':
            k = min(w / tw, h / th)
            w, h = tw * k, th * k
        shown = (w * (tw - left - right) / tw, h * (th - bottom - top) / th)
    return shown[0] * per_unit, shown[1] * per_unit


def small_buttons(game, margins):
    found = []
    for path in active(game, 'Button'):
        if not get(game, path + ':Button', 'enabled') or not on_screen(rect_of(game, path)):
            continue
        w, h = shown_size(game, path, margins)
        if min(w, h) < MIN_BUTTON - 0.5:
            found.append('button %s at %.0f x %.0f' % (path, w, h))
    return found


def look(game, view, failures, verbose):
    game.ok(cmd='step', seconds=SETTLE_SECONDS)
    found = small_texts(game) + small_buttons(game, game.margins)
    failures += ['%s: %s' % (view, f) for f in found]
    if verbose:
        print('%s: %d below the minimums' % (view, len(found)))


def windows(game):
    return [o['path'] for o in game.ok(cmd='find', type='GUIWindow')['objects']]


def room_views(game, scene, failures, verbose):
    """The room in each of its modes, and a dance with its controls."""
    modes = get(game, '@MainController', 'modes')
    for index in range(len(modes)):
        game.ok(cmd='call', target='@MainController', method='BUTTON_ChangeMode', args=[index])
        look(game, '%s mode %d' % (scene, index), failures, verbose)
    dance = get(game, '@ModeDance', 'moves')
    for index, mode in enumerate(modes):
        if mode and 'ModeDance' in str(mode.get('type', '')) and dance:
            game.ok(cmd='call', target='@MainController', method='BUTTON_ChangeMode', args=[index])
            game.ok(cmd='call', target='@ModeDance', method='BUTTON_PlayDanceByIndex', args=[0])
            look(game, '%s dancing' % scene, failures, verbose)
    game.ok(cmd='call', target='@MainController', method='BUTTON_ChangeMode', args=[1])


def walk(roomie, scene, margins, failures, verbose):
    data = tempfile.mkdtemp(prefix='roomie-minimums-')
    try:
        game = Game(roomie, data, scene=scene, extra=['--screen', '%dx%d' % SCREEN])
        game.margins = margins
        look(game, scene, failures, verbose)
        if scene == 'MainScene':
            room_views(game, scene, failures, verbose)
        for window in windows(game):
            game.ok(cmd='call', target=window + ':GUIWindow', method='Open', args=[])
            look(game, '%s window %s' % (scene, window), failures, verbose)
            game.ok(cmd='call', target=window + ':GUIWindow', method='Close', args=[])
        status = game.quit()
        if status != 0:
            failures.append('%s: the game ended with status %d' % (scene, status))
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('roomie')
    p.add_argument('--textures', help='the generated pictures (default: next to the build\'s app folder)')
    p.add_argument('--verbose', action='store_true')
    args = p.parse_args()
    roomie = os.path.abspath(args.roomie)
    textures = args.textures or os.path.join(os.path.dirname(os.path.dirname(roomie)), 'generated-assets', 'Textures')
    margins = Margins(textures)
    failures = []
    for scene in shipped_scenes(os.path.join(ROOT, 'assets')):
        walk(roomie, scene, margins, failures, args.verbose)
    for f in failures:
        print(f)
    print('ui_minimums: %d below the minimums' % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
