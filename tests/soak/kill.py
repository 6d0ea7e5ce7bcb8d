#!/usr/bin/env python3
"""SIGKILL test: a scripted session of coin gains and purchases in the room, killed at random frames; after each
kill, a restart must read the store as it was at the end of the last frame that completed.

usage: kill.py PATH/TO/roomie [--kills N] [--frames F] [--seed S]

A reference run plays the session once, F frames, taking the console's `prefs` answer after every
frame. Each kill run plays the same session (same seed, same commands, so the same frames) in a
fresh data folder up to a random frame k, then either stops there or sends the next frame's step
and kills the process a random moment later, in the middle of it. The store a restart reads must
equal the reference after frame k, or after frame k+1 when the kill came after that frame's end.
The last line is "N passed, M failed" over the kills; the status is 1 when any failed.
"""
import argparse
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomie_console import ConsoleError, Game, stored_prefs  # noqa: E402

SCENE = 'MainScene'
GAME_SEED = 5
GAIN_EVERY = 12   # frames between coin gains
MOVES = 5         # dance moves for sale in the moves window


def session(frames):
    """Commands sent before each frame's step, by frame: the room's coin flows and purchases."""
    script = {2: [dict(cmd='call', target='@WindowMoves', method='Open', args=[])]}
    purchase = 0
    for start in range(4, frames, GAIN_EVERY * 2):
        # The coins button's rewarded advert, watched to its end; then the coins promo code; then a
        # dance move bought in the moves window, the next one each time.
        script.setdefault(start, []).append(dict(cmd='call', target='@MainController', method='WatchAds', args=[]))
        script.setdefault(start + 2, []).append(dict(cmd='ads', action='finish'))
        script.setdefault(start + GAIN_EVERY, []).append(
            dict(cmd='call', target='@CodesController', method='CODE_Add1000Coins', args=[]))
        script.setdefault(start + GAIN_EVERY + 6, []).append(
            dict(cmd='call', target='@MoveButton#%d' % (purchase % MOVES), method='btn_Buy', args=[]))
        purchase += 1
    return script


def play(roomie, data, script, upto, check=True):
    """Starts the game and plays frames 1..upto; returns the game and the prefs after each frame."""
    game = Game(roomie, data, scene=SCENE, seed=GAME_SEED)
    after = [game.ok(cmd='prefs')['values']]   # [0]: as started
    for frame in range(1, upto + 1):
        for command in script.get(frame, []):
            a = game.send(**command)
            if check and not a.get('ok'):
                raise ConsoleError('%s answered %s' % (command, a))
        game.ok(cmd='step', frames=1)
        after.append(game.ok(cmd='prefs')['values'])
    return game, after


def coins(values):
    return values.get('coinsCount', {}).get('int')


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('roomie')
    p.add_argument('--kills', type=int, default=50)
    p.add_argument('--frames', type=int, default=240)
    p.add_argument('--seed', type=int, default=1)
    args = p.parse_args()
    rng = random.Random(args.seed)
    script = session(args.frames)
    started = time.time()

    data = tempfile.mkdtemp(prefix='roomie-kill-')
    try:
        game, reference = play(args.roomie, data, script, args.frames)
        game.quit()
    finally:
        shutil.rmtree(data, ignore_errors=True)
    changes = sum(1 for a, b in zip(reference, reference[1:]) if a != b)
    # Frame 1 is the new game's start: its coins and the free items.
    bought = sum(1 for k in reference[-1] if k.startswith('isProductBought_')) - \
        sum(1 for k in reference[1] if k.startswith('isProductBought_'))
    print('kill: the session changes the store on %d of %d frames: coins %s -> %s, %d purchases'
          % (changes, args.frames, coins(reference[1]), coins(reference[-1]), bought))
    if coins(reference[-1]) is None or coins(reference[-1]) <= coins(reference[1]) or bought <= 0:
        print('kill: the session gained no coins or bought nothing; nothing to test')
        print('0 passed, 1 failed')
        sys.exit(1)

    passed = failed = 0
    for n in range(args.kills):
        k = rng.randrange(1, args.frames)
        in_flight = rng.random() < 0.8
        delay = rng.uniform(0, 0.004)
        data = tempfile.mkdtemp(prefix='roomie-kill-')
        try:
            game, after = play(args.roomie, data, script, k)
            if after != reference[:k + 1]:
                raise ConsoleError('the session is not reproducible: frame %d differs from the reference' % k)
            if in_flight:
                for command in script.get(k + 1, []):
                    game.send(**command)
                game.proc.stdin.write('{"cmd":"step","frames":1}\n')
                game.proc.stdin.flush()
                time.sleep(delay)
            game.kill()
            read = stored_prefs(args.roomie, data, SCENE)
            allowed = [reference[k]] + ([reference[k + 1]] if in_flight else [])
            if read in allowed:
                passed += 1
            else:
                failed += 1
                print('kill %d: killed %s frame %d (delay %.4f s): a restart reads %s, expected %s'
                      % (n, 'during' if in_flight else 'after', k + 1 if in_flight else k, delay, read,
                         ' or '.join(str(a) for a in allowed)))
        except ConsoleError as e:
            failed += 1
            print('kill %d: %s' % (n, e))
        finally:
            shutil.rmtree(data, ignore_errors=True)
    print('kill: %d kills in %.0f s' % (args.kills, time.time() - started))
    print('%d passed, %d failed' % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
