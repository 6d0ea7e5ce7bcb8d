#!/usr/bin/env python3
"""Monkey soak: the real game, headless, driven through its console by seeded random play on every
scene in assets/scenes, checked as it goes.

usage: monkey.py PATH/TO/roomie [--minutes M] [--seed N] [--scenes A,B] [--segment S] [--verbose]

Each scene starts in a fresh data folder and gets M simulated minutes (default 2) of taps, swipes,
drags, two-finger touches, keys, taps on the room's 3D buttons and props, calls of the bound
onClick events of the buttons on screen, and pauses. After every action:
  - the game still answers and its log has no error line
  - in the room, exactly one of @MainController's modes is active
  - the coins are never negative, and change only by the game's own coin flows: an advert's
    reward, a promo code, coins picked up in the stick game, a won duel, less the price of what
    the shops and the dance moves sell
Every few actions, besides: every object's transform is finite, and every prop (Movable) is
inside the room. Every S simulated seconds (default 60), at the end, and when a bound call is a quit
button's, the game quits and starts again on the same folder: the store it reads must equal what
the console said before the quit. A tap that lands on a quit button ends the game too; the monkey
then starts it again and goes on (the coin check carries over).

A fault prints the scene, the seed, the check and the last actions, and ends that scene's run.
The last line is "N passed, M failed" over the scenes; the status is 1 when any failed.
"""
import argparse
import math
import os
import random
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomie_console import ConsoleError, Game, shipped_scenes  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
SCREEN = (1080, 2340)        # the headless default, pixels
FRAME = 1 / 60.0             # the console's default frame time, seconds
HEAVY_EVERY = 25             # actions between the transform and prop checks
ROOM_MARGIN = 0.5            # metres a prop may stray past a wall or the floor (a bounce)
ROOM_HEIGHT = 6.0            # metres above the floor still counted as inside the room
LARGEST_COORDINATE = 1e5     # metres; a transform past this has run away
COIN_KEY = 'coinsCount'
KEYS = ['escape', 'space', 'return', 'left', 'right', 'up', 'down', 'a', 'backspace']
MAX_REWARDS_PER_ACTION = 3   # coin rewards one action may bring: an advert, a code, a won duel
MAX_STICK_COINS_PER_ACTION = 12   # coins picked up on one walk of the stick game
QUIT = re.compile('quit', re.IGNORECASE)   # a button that ends the game, as a player may press
CODE_COINS = 1000            # the coins promo code (CodesController)
FIGHT_WIN_COINS = 50         # a won duel (Fight)


class Fault(Exception):
    pass


def rand_point(rng):
    return [rng.uniform(0, SCREEN[0]), rng.uniform(0, SCREEN[1])]


class Monkey:
    def __init__(self, roomie, scene, seed, verbose):
        self.roomie, self.scene, self.verbose = roomie, scene, verbose
        self.rng = random.Random('%s/%d' % (scene, seed))
        self.seed = seed
        self.data = tempfile.mkdtemp(prefix='roomie-soak-')
        self.history = []
        self.actions = 0
        self.elapsed = 0.0     # simulated seconds in the current process
        self.base = 0.0        # simulated seconds of the processes before it
        self.game = None
        self.coins = None

    # --- the game's process ------------------------------------------------------------------

    def start(self):
        self.game = Game(self.roomie, self.data, scene=self.scene, seed=self.rng.randrange(1 << 30))
        self.stored = self.game.ok(cmd='prefs')['values']
        self.discover()

    def restart(self):
        """Quits, starts again on the same folder and checks the store it reads."""
        said = self.game.ok(cmd='prefs')['values']
        status = self.game.quit()
        self.base += self.elapsed
        self.elapsed = 0.0
        if status != 0:
            raise Fault('quit ended with status %s' % status)
        self.start()
        if self.stored != said:
            raise Fault('a restart reads %s, but before the quit the store held %s' % (self.stored, said))
        self.note('restart: the store reads back (%d keys)' % len(said))

    def discover(self):
        """What the current scene offers to play with and to check."""
        g = self.game
        self.current = g.ok(cmd='scene')['name']
        self.main = bool(g.ok(cmd='find', type='MainController')['objects'])
        self.mode_count = len(g.ok(cmd='get', target='@MainController', field='modes')['value']) if self.main else 0
        self.stick = self.found('GameManager')
        self.reward_amounts = self.rewards()
        self.price_amounts = self.prices()
        self.room = self.room_bounds()
        self.buttons3d = [o['path'] for o in g.ok(cmd='find', type='Button3D')['objects']]
        self.props = [o['path'] for o in g.ok(cmd='find', type='Movable')['objects']]
        g.ok(cmd='log')   # start checking from here

    def rewards(self):
        """The coin amounts the game's coin flows hand out in this scene."""
        amounts = set()
        for target, field in (('@MainController', 'coinsCountForAd'), ('@GameManager', 'coinsPlus')):
            a = self.game.send(cmd='get', target=target, field=field)
            if a.get('ok') and isinstance(a['value'], int) and a['value'] > 0:
                amounts.add(a['value'])
        if self.found('CodesController'):
            amounts.add(CODE_COINS)
        if self.found('Fight'):
            amounts.add(FIGHT_WIN_COINS)
        return sorted(amounts)

    def prices(self):
        """What the shops and the dance moves here sell for."""
        g = self.game
        out = set()
        for target, field in (('@ClothesController', 'products'), ('@DecorController', 'products'),
                              ('@WindowMoves', 'moves')):
            a = g.send(cmd='get', target=target, field=field)
            if a.get('ok'):
                out |= {p['price'] for p in a['value'] if isinstance(p, dict) and p.get('price', 0) > 0}
        return sorted(out)

    def found(self, type_name):
        return bool(self.game.ok(cmd='find', type=type_name)['objects'])

    def room_bounds(self):
        """[min x, max x, min y, max y, max z] from the room's walls and floor, or None."""
        g = self.game
        parts = {}
        for name in ('Floor', 'Left Wall', 'Right Wall', 'Back Wall'):
            a = g.send(cmd='get', target='Room/' + name, field='position')
            if not a.get('ok'):
                return None
            parts[name] = a['value']
        floor = parts['Floor'][1]
        return [parts['Left Wall'][0] - ROOM_MARGIN, parts['Right Wall'][0] + ROOM_MARGIN,
                floor - ROOM_MARGIN, floor + ROOM_HEIGHT, parts['Back Wall'][2] + ROOM_MARGIN]

    # --- play --------------------------------------------------------------------------------

    def note(self, text):
        self.history = (self.history + [text])[-12:]
        if self.verbose:
            print('  %s %7.1fs %s' % (self.scene, self.base + self.elapsed, text))

    def send(self, **command):
        self.note(str(command))
        a = self.game.send(**command)
        if not a.get('ok') and a.get('kind') not in ('target', 'state', 'method', 'argument'):
            raise Fault('the console refused %s: %s' % (command, a))
        return a

    def pause(self, frames):
        a = self.send(cmd='step', frames=frames)
        self.elapsed = a.get('unscaledTime', self.elapsed)

    def act(self):
        r, g = self.rng, self.game
        choice = r.choices(['tap', 'swipe', 'drag', 'multi', 'key', 'button3d', 'prop', 'call', 'ads', 'idle'],
                           weights=[22, 12, 12, 6, 4, 8, 8, 14, 4, 10])[0]
        if choice == 'tap':
            x, y = rand_point(r)
            self.send(cmd='tap', x=x, y=y)
        elif choice == 'swipe':
            self.send(cmd='swipe', **{'from': rand_point(r), 'to': rand_point(r), 'seconds': r.uniform(0.05, 0.6)})
        elif choice == 'drag':
            self.drag([0])
        elif choice == 'multi':
            self.drag([0, 1] if r.random() < 0.7 else [0, 1, 2])
        elif choice == 'key':
            key = r.choice(KEYS)
            self.send(cmd='key', key=key, action='down')
            self.pause(r.randint(1, 5))
            self.send(cmd='key', key=key, action='up')
        elif choice == 'button3d' and self.buttons3d:
            self.send(cmd='tapObject', target=r.choice(self.buttons3d))
        elif choice == 'prop' and self.props:
            self.send(cmd='tapObject', target=r.choice(self.props))
        elif choice == 'call':
            self.call_button()
        elif choice == 'ads':
            self.send(cmd='ads', action=r.choice(['finish', 'close']))
        self.pause(r.randint(1, 40) if choice == 'idle' else r.randint(1, 6))
        self.actions += 1

    def drag(self, fingers):
        r = self.rng
        points = {f: rand_point(r) for f in fingers}
        for f in fingers:
            self.send(cmd='touch', finger=f, phase='began', x=points[f][0], y=points[f][1])
        for _ in range(r.randint(2, 20)):
            self.pause(1)
            for f in fingers:
                points[f] = [min(max(points[f][0] + r.uniform(-120, 120), 0), SCREEN[0]),
                             min(max(points[f][1] + r.uniform(-120, 120), 0), SCREEN[1])]
                self.send(cmd='touch', finger=f, phase='moved', x=points[f][0], y=points[f][1])
        self.pause(1)
        for f in fingers:
            self.send(cmd='touch', finger=f, phase=r.choice(['ended', 'ended', 'ended', 'canceled']),
                      x=points[f][0], y=points[f][1])

    def call_button(self):
        """The bound onClick of a button a player could press now (active, on screen)."""
        g = self.game
        shown = [o['path'] for o in g.ok(cmd='find', type='Button')['objects'] if o['activeInHierarchy']]
        if not shown:
            return
        path = self.rng.choice(shown)
        a = g.send(cmd='get', target=path + ':Button', field='onClick')
        if not a.get('ok'):
            return
        for call in a['value'] or []:
            if QUIT.search(call['method']):
                self.note('the player quits: %s' % call['method'])
                self.restart()   # the same as the quit button, and the store is checked on the way
                return
            self.send(cmd='call', target=call['target'], method=call['method'], args=call.get('args', []))

    # --- checks ------------------------------------------------------------------------------

    def check(self):
        g = self.game
        for line in g.ok(cmd='log')['lines']:
            if line['level'] == 'error':
                raise Fault('error in the log: %s' % line['text'])
        scene = g.ok(cmd='scene')
        if scene['loading']:
            return
        if scene['name'] != self.current:
            # The new scene's first frame has not run yet: look at it after the next action.
            self.note('now in %s' % scene['name'])
            self.discover()
            self.coins = None
            return
        if self.main:
            active = [i for i in range(self.mode_count)
                      if g.ok(cmd='get', target='@MainController', field='modes.%d.isActive' % i)['value']]
            if len(active) != 1:
                raise Fault('modes active: %s of %d (exactly one must be)' % (active, self.mode_count))
        self.check_coins(g.ok(cmd='prefs')['values'])

    def check_coins(self, values):
        entry = values.get(COIN_KEY)
        if entry is None:
            return
        if 'int' not in entry:
            raise Fault('the coins are stored as %s' % entry)
        coins = entry['int']
        if coins < 0:
            raise Fault('negative coins: %d' % coins)
        if self.coins is not None and coins != self.coins:
            delta = coins - self.coins
            if not self.reachable(delta):
                raise Fault('coins went from %d to %d; the coin flows here hand out %s and sell for %s'
                            % (self.coins, coins, self.reward_amounts, self.price_amounts))
            self.note('coins %d -> %d' % (self.coins, coins))
        self.coins = coins

    def reachable(self, delta):
        """Whether delta is a few rewards less at most two purchases."""
        gains = {0}
        for _ in range(MAX_STICK_COINS_PER_ACTION if self.stick else MAX_REWARDS_PER_ACTION):
            gains |= {s + a for s in gains for a in self.reward_amounts}
        spends = {0} | set(self.price_amounts)
        spends |= {a + b for a in self.price_amounts for b in self.price_amounts}
        return any(delta + spend in gains for spend in spends)

    def check_heavy(self):
        g = self.game
        for path in self.all_paths():
            for field in ('position', 'localScale'):
                a = g.send(cmd='get', target=path, field=field)
                if not a.get('ok'):
                    continue   # gone since the tree was read
                v = a['value']
                if not all(isinstance(c, (int, float)) and math.isfinite(c) and abs(c) < LARGEST_COORDINATE for c in v):
                    raise Fault('%s.%s is %s' % (path, field, v))
        if self.room:
            x0, x1, y0, y1, z1 = self.room
            for path in self.props:
                a = g.send(cmd='get', target=path, field='position')
                if not a.get('ok') or not g.ok(cmd='get', target=path, field='activeInHierarchy')['value']:
                    continue
                x, y, z = a['value']
                if not (x0 <= x <= x1 and y0 <= y <= y1 and z <= z1):
                    raise Fault('prop %s left the room: at %s, the room is x %.2f..%.2f, y %.2f..%.2f, z < %.2f'
                                % (path, a['value'], x0, x1, y0, y1, z1))

    def all_paths(self):
        """Every loaded object's path, with [k] where siblings share a name."""
        out = []

        def walk(nodes, prefix):
            counts = {}
            for n in nodes:
                counts[n['name']] = counts.get(n['name'], 0) + 1
            seen = {}
            for n in nodes:
                k = seen.get(n['name'], 0)
                seen[n['name']] = k + 1
                name = n['name'] + ('[%d]' % k if counts[n['name']] > 1 else '')
                path = prefix + name
                out.append(path)
                walk(n.get('children', []), path + '/')
        walk(self.game.ok(cmd='tree')['objects'], '')
        return out

    # --- the run -----------------------------------------------------------------------------

    def run(self, minutes, segment):
        started = time.time()
        try:
            self.start()
            while self.base + self.elapsed < minutes * 60:
                try:
                    self.act()
                    self.check()
                    if self.actions % HEAVY_EVERY == 0:
                        self.check_heavy()
                except ConsoleError:
                    if self.game.proc.poll() != 0:
                        raise
                    # A tap found the quit button: as a player would, start the game again.
                    self.note('the game quit by itself (status 0); starting again')
                    self.base += self.elapsed
                    self.elapsed = 0.0
                    self.start()
                    continue
                if self.elapsed >= segment:
                    self.restart()
            self.check_heavy()
            self.restart()
            self.game.quit()
            print('monkey: %s: ok, %d actions, %.1f simulated minutes in %.0f s (seed %d)'
                  % (self.scene, self.actions, self.total_minutes(), time.time() - started, self.seed))
            return True
        except (Fault, ConsoleError) as e:
            print('monkey: %s: FAULT after %d actions, %.1f simulated minutes (seed %d): %s'
                  % (self.scene, self.actions, self.total_minutes(), self.seed, e))
            for h in self.history:
                print('    ' + h)
            if self.game and self.game.proc.poll() is None:
                self.game.kill()
            return False
        finally:
            shutil.rmtree(self.data, ignore_errors=True)

    def total_minutes(self):
        return (self.base + self.elapsed) / 60


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('roomie')
    p.add_argument('--minutes', type=float, default=2.0)
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--scenes', default='')
    p.add_argument('--segment', type=float, default=60.0)
    p.add_argument('--verbose', action='store_true')
    args = p.parse_args()
    scenes = args.scenes.split(',') if args.scenes else shipped_scenes(ASSETS)
    passed = failed = 0
    for scene in scenes:
        if Monkey(args.roomie, scene, args.seed, args.verbose).run(args.minutes, args.segment):
            passed += 1
        else:
            failed += 1
    print('%d passed, %d failed' % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
