#!/usr/bin/env python3
"""The punch games in a real window under Xvfb, driven by the console: the aim's red centre over
the character's head, a miss that whitens the screen with a crack which then fades, and the duel's
win window. Screenshots are kept in OUT_DIR and checked at a few pixels.

usage: punch_games.py PATH/TO/roomie OUT_DIR
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_demo import Shot  # noqa: E402  (the PNG reader and pixel helpers)

failures = []


def check(condition, message):
    print(('ok   ' if condition else 'FAIL ') + message)
    if not condition:
        failures.append(message)


class Game:
    def __init__(self, roomie, scene, data_dir):
        cmd = [roomie, '--console', '--scene', scene, '--seed', '3', '--data-dir', data_dir]
        if not os.environ.get('DISPLAY'):
            cmd = ['xvfb-run', '-a', '-s', '-screen 0 1280x1280x24'] + cmd
        env = dict(os.environ, ALSOFT_DRIVERS='null')
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=env)

    def ok(self, **command):
        self.proc.stdin.write(json.dumps(command) + '\n')
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit('roomie ended early (status %s)' % self.proc.wait())
        answer = json.loads(line)
        if not answer.get('ok'):
            raise SystemExit('%s failed: %s' % (command, answer))
        return answer

    def shot(self, path):
        self.ok(cmd='screenshot', path=path)
        return Shot(path)

    def press(self):
        self.ok(cmd='key', key='space', action='down')
        self.ok(cmd='step', frames=1)
        self.ok(cmd='key', key='space', action='up')

    def close(self):
        self.ok(cmd='quit')
        self.proc.stdin.close()
        return self.proc.wait(timeout=30)


def run_game(roomie, scene, out, body):
    data_dir = os.path.join(out, 'punch_%s_data' % scene)
    shutil.rmtree(data_dir, ignore_errors=True)
    game = Game(roomie, scene, data_dir)
    try:
        body(game, out)
    finally:
        status = game.close()
    check(status == 0, '%s: roomie exits with status 0 (got %s)' % (scene, status))


def red(p):
    return p[0] > 170 and p[1] < 110 and p[2] < 110


def target_punch(game, out):
    game.ok(cmd='step', seconds=2.1)
    game.ok(cmd='set', target='Fight:Fight', field='points', value=[{'path': 'Points/Head', 'type': 'Point'}])
    game.ok(cmd='step', seconds=0.9)
    shot = game.shot(os.path.join(out, 'punch_game1_aim.png'))
    at = game.ok(cmd='screenPoint', target='Points/Head')
    x, y = at['x'], at['y']
    check(shot.count((x - 8, y - 8, 16, 16), red) > 40, 'the aim shows its red centre on the head at (%d, %d)' % (x, y))

    game.ok(cmd='set', target='Fight:Fight', field='points', value=[{'path': 'Points/Above', 'type': 'Point'}])
    game.ok(cmd='step', seconds=1.2)
    before = game.shot(os.path.join(out, 'punch_game1_before_miss.png'))
    game.press()
    game.ok(cmd='step', seconds=0.5)
    cracked = game.shot(os.path.join(out, 'punch_game1_cracked.png'))
    # The crack's lines lighten the picture behind them; the character's own moves barely count.
    whiter = lighter(before, cracked)
    check(whiter > 300, 'the crack lightens the screen (%d pixels)' % whiter)
    game.ok(cmd='step', seconds=3.0)
    faded = game.shot(os.path.join(out, 'punch_game1_faded.png'))
    left = lighter(before, faded)
    check(left < whiter / 5, 'the crack has faded (%d lighter pixels left)' % left)


def lighter(before, after):
    """Pixels much lighter after than before, counted beside the character (who moves meanwhile)."""
    w, h = before.width, before.height
    xs = [x for x in range(0, w, 2) if x < 0.2 * w or x > 0.8 * w]
    return sum(1 for y in range(0, h, 2) for x in xs if sum(after.pixel(x, y)) - sum(before.pixel(x, y)) > 150)


def duel_won(game, out):
    game.ok(cmd='step', frames=3)
    game.ok(cmd='tapObject', target='Canvas/Safe Area/Start Button')
    game.ok(cmd='set', target='Game Controller:GameController2', field='points',
            value=[{'path': 'Points/Head', 'type': 'GoalPoint'}])
    game.ok(cmd='step', seconds=1.2)
    game.ok(cmd='set', target='Game Controller:GameController2', field='health', value=20)
    game.press()
    game.ok(cmd='step', seconds=4.0)
    shot = game.shot(os.path.join(out, 'punch_boxing_win.png'))
    rect = game.ok(cmd='get', target='Canvas/Win Window/Panel:RectTransform', field='screenRect')['value']
    cx, cy = rect['x'] + rect['width'] / 2, rect['y'] + rect['height'] * 0.3
    ok, p = shot.near(cx - rect['width'] * 0.35, cy, (255, 246, 232), 30)
    check(ok, 'the win window shows its cream panel: %s' % (p,))
    title = game.ok(cmd='get', target='Canvas/Win Window/Panel/Title Bar:RectTransform', field='screenRect')['value']
    gold = shot.count((title['x'], title['y'], title['width'], title['height']),
                      lambda p: p[0] > 220 and 150 < p[1] < 225 and p[2] < 110)
    check(gold > 1000, 'its title bar is gold (%d pixels)' % gold)


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    run_game(roomie, 'Game1', out, target_punch)
    run_game(roomie, 'Boxing', out, duel_won)
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


if __name__ == '__main__':
    main()
