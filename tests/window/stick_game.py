#!/usr/bin/env python3
"""The stick game in a real window under Xvfb, driven by the console: the sky, the stands and the
hero at the start, the stick growing upright while the finger is down, the hero walking on the laid
stick, and the game-over window after a fall. Screenshots are checked at points the console gives.

usage: stick_game.py PATH/TO/roomie OUT_DIR
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_demo import Game, Shot, check, failures  # noqa: E402

INK = (20, 20, 24)   # the silhouettes' colour
TOLERANCE = 30       # per channel, 0..255
CREAM = (255, 246, 232)


def point(game, target):
    a = game.ok(cmd='screenPoint', target=target)
    return a['x'], a['y']


def shoot(game, out, name):
    path = os.path.join(out, 'stick_%s.png' % name)
    game.ok(cmd='screenshot', path=path)
    return Shot(path)


def world_point(game, shot, x, y):
    """Pixels of a world point: the camera is orthographic and unrotated, its view the whole shot."""
    cam = game.ok(cmd='get', target='Main Camera', field='position')['value']
    size = game.ok(cmd='get', target='Main Camera:Camera', field='orthographicSize')['value']
    scale = shot.height / (2 * size)
    return shot.width / 2 + (x - cam[0]) * scale, shot.height / 2 + (y - cam[1]) * scale


def run(game, out):
    game.ok(cmd='step', seconds=0.5)
    start = shoot(game, out, 'start')
    first = game.ok(cmd='get', target='@StandSpawner', field='currentStand.position')['value']
    ok, p = start.near(*world_point(game, start, first[0], first[1]), INK, TOLERANCE)
    check(ok, 'the first stand is a dark silhouette: %s' % (p,))
    sky = start.pixel(start.width / 2, start.height * 0.6)
    check(max(abs(a - b) for a, b in zip(sky, INK)) > 60, 'the sky above is not dark ink: %s' % (sky,))

    game.ok(cmd='touch', finger=0, phase='began', x=270, y=500)
    game.ok(cmd='step', seconds=1.0)
    growing = shoot(game, out, 'growing')
    pivot = game.ok(cmd='get', target='Rotator', field='position')['value']
    ok, p = growing.near(*world_point(game, growing, pivot[0], pivot[1] + 0.5), INK, TOLERANCE)
    check(ok, 'half a unit above the pivot the upright stick shows: %s' % (p,))

    game.ok(cmd='touch', finger=0, phase='ended', x=270, y=500)
    game.ok(cmd='step', seconds=0.3 + 0.5)
    walking = shoot(game, out, 'walk')
    hero = game.ok(cmd='get', target='Hero/Body', field='position')['value']
    check(hero[0] > pivot[0] - 0.3 + 0.1, 'the hero has left its place: x %.2f' % hero[0])
    ok, p = walking.near(*world_point(game, walking, hero[0], hero[1] + 0.1), INK, TOLERANCE)
    check(ok, 'the hero is drawn where it walks: %s' % (p,))
    ok, p = walking.near(*world_point(game, walking, pivot[0] + 0.2, pivot[1]), INK, TOLERANCE)
    check(ok, 'the stick lies flat to the right of the pivot: %s' % (p,))

    # Seed 1's second stand is out of reach of a one-second stick: the hero falls.
    game.ok(cmd='step', seconds=2.0)
    over = game.ok(cmd='get', target='@GameManager', field='isGameOver')['value']
    check(over, 'the fall ends the game')
    game.ok(cmd='ads', action='close')   # an interstitial, if one showed
    game.ok(cmd='step', seconds=0.5)
    window = shoot(game, out, 'game_over')
    ok, p = window.near(*point(game, 'Canvas/Game Over Window/Panel'), CREAM, TOLERANCE)
    check(ok, 'the game-over panel shows: %s' % (p,))
    text = game.ok(cmd='get', target='Canvas/Game Over Window/Panel/Coins/Coins Text:Text', field='text')['value']
    check(text == '+0 coins', 'it reads %r' % text)


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    data_dir = os.path.join(out, 'stick_game_data')
    shutil.rmtree(data_dir, ignore_errors=True)
    game = Game(roomie, data_dir, scene='Game2', seed=1)
    try:
        run(game, out)
    finally:
        status = game.close()
    check(status == 0, 'roomie exits with status 0 (got %s)' % status)
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


if __name__ == '__main__':
    main()
