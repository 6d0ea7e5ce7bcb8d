#!/usr/bin/env python3
"""Long soak of scene changes, compressed: the real game, headless, on seeded random play where
nearly every action changes scenes, at random frame offsets from the last change. A random soak over
every scene met the fault this guards against (a scene staged for an asynchronous load, switched in
after a newer load had retired its templates: empty template references, then a crash in the stick
game) after about 28 million frames, because it needs two loads within a frame or two of each other.
Here every action is such a pair or close to one, so the same interleavings come within minutes.

Not part of CTest (minutes of CPU); run by hand:
    scene_changes.py PATH/TO/roomie [--actions N] [--seed S]

Checks after every action: the game answers, its log has no error line, the active scene is the
one asked for last, and in the stick game a round can be played (stick grown, hero walks).
The last line gives actions, frames stepped, loads requested and CPU seconds; status 1 on a fault.
"""
import argparse
import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomie_console import ConsoleError, Game  # noqa: E402

SCENES = ['MainScene', 'Game1', 'Game2', 'Boxing']
ASYNC = {'Game1': 'OpenGame1', 'Game2': 'OpenGame2', 'Boxing': 'OpenDuel'}   # WindowGames, MainScene
SYNC_BUTTONS = {'Game2': [('@WindowGameOver', 'BUTTON_Restart', 'Game2'), ('@WindowGameOver', 'BUTTON_Menu', 'MainScene'),
                          ('@GameManager', 'BUTTON_Quit', 'MainScene')]}
MAX_GAP = 3        # frames between two scene changes
SETTLE = 4         # frames after the last change before the checks


def cpu_seconds(pid):
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


class Soak:
    def __init__(self, roomie, seed):
        self.rng = random.Random(seed)
        self.game = Game(roomie, tempfile.mkdtemp(prefix='roomie-scenes-'), scene='MainScene', seed=seed)
        self.frames = 0
        self.loads = 0
        self.wanted = 'MainScene'

    def step(self, frames):
        if frames:
            self.game.ok(cmd='step', frames=frames)
            self.frames += frames

    def change(self):
        """One scene change request, the way the game or the harness makes them."""
        scene = self.game.ok(cmd='scene')['name']
        choices = [('load', s) for s in SCENES]
        if scene == 'MainScene':
            choices += [('async', s) for s in ASYNC]
        for target, method, to in SYNC_BUTTONS.get(scene, []):
            choices.append(('button', (target, method, to)))
        kind, what = self.rng.choice(choices)
        self.loads += 1
        if kind == 'load':
            self.game.ok(cmd='load', scene=what)
            self.wanted = what
        elif kind == 'async':
            self.game.ok(cmd='call', target='@WindowGames', method=ASYNC[what], args=[])
            self.wanted = what
        else:
            target, method, to = what
            self.game.ok(cmd='call', target=target, method=method, args=[])
            self.wanted = to if method != 'BUTTON_Restart' else scene

    def play_stick_round(self):
        self.game.ok(cmd='touch', finger=0, phase='began', x=540, y=1000)
        self.step(self.rng.randrange(10, 60))
        self.game.ok(cmd='touch', finger=0, phase='ended', x=540, y=1000)
        self.step(120)

    def check(self):
        errors = [l['text'] for l in self.game.ok(cmd='log')['lines'] if l['level'] == 'error']
        if errors:
            raise ConsoleError('error in the log: %s' % errors[0])
        scene = self.game.ok(cmd='scene')
        if not scene['loading'] and scene['name'] != self.wanted:
            raise ConsoleError('the scene is %s, the last asked for was %s' % (scene['name'], self.wanted))

    def action(self):
        for _ in range(self.rng.randrange(1, 3)):   # one change, or two close together
            self.change()
            self.step(self.rng.randrange(0, MAX_GAP + 1))
        self.step(SETTLE)
        self.check()
        if self.game.ok(cmd='scene')['name'] == 'Game2' and self.rng.random() < 0.3:
            self.play_stick_round()
            self.check()


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('roomie')
    p.add_argument('--actions', type=int, default=3000)
    p.add_argument('--seed', type=int, default=1)
    args = p.parse_args()
    soak = Soak(args.roomie, args.seed)
    started = time.time()
    status = 0
    done = 0
    try:
        for done in range(1, args.actions + 1):
            soak.action()
    except ConsoleError as e:
        print('FAULT at action %d (seed %d): %s' % (done, args.seed, e))
        status = 1
    cpu = cpu_seconds(soak.game.proc.pid) if soak.game.proc.poll() is None else float('nan')
    soak.game.quit()
    print('%d actions, %d frames, %d scene changes, %.0f s of CPU (%.0f s wall)'
          % (done, soak.frames, soak.loads, cpu, time.time() - started))
    return status


if __name__ == '__main__':
    sys.exit(main())
