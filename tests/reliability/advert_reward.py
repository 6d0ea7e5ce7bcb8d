#!/usr/bin/env python3
"""A watched rewarded advert pays its coins exactly once, whatever happens after it: the game quits
in the frame of the reward or the next, the scene changes or the room reloads while the advert
shows, or a second advert follows. Each case of the table runs the real game (headless, console,
simulated adverts) on a fresh folder, then reads the store from a new start.

usage: advert_reward.py PATH/TO/roomie
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'soak'))
from roomie_console import Game, stored_prefs  # noqa: E402

REWARD = 200           # coinsCountForAd in MainScene
LOAD_WAIT_STEPS = 40   # half-seconds to wait for the rewarded advert to load

failures = []


def check(condition, what):
    print(('ok   ' if condition else 'FAIL ') + what)
    if not condition:
        failures.append(what)


def coins(game):
    return game.ok(cmd='prefs')['values']['coinsCount']['int']


def watch(game):
    for _ in range(LOAD_WAIT_STEPS):
        if game.ok(cmd='ads')['rewarded']['loaded']:
            break
        game.ok(cmd='step', seconds=0.5)
    game.ok(cmd='call', target='@MainController', method='WatchAds', args=[])
    return game.ok(cmd='ads')['rewarded']['showing']


def reward_shown(game):
    """The reloaded room shows the reward as the one that asked would have: balance, music."""
    label = game.ok(cmd='get', target='@MainController', field='coinsText.text')['value']
    check(label == str(coins(game)), 'the reloaded room shows the new balance (%s)' % label)
    playing = game.ok(cmd='get', target='@SoundManager', field='music.isPlaying')['value']
    check(playing, 'the music the advert paused plays again')


# Each case: what happens around the advert, and how many rewards it earns.
CASES = [
    ('quit in the frame of finish', lambda g: g.ok(cmd='ads', action='finish'), 1),
    ('quit in the frame after finish', lambda g: (g.ok(cmd='ads', action='finish'), g.ok(cmd='step', frames=1)), 1),
    ('another scene while it shows', lambda g: (g.ok(cmd='load', scene='Game2'), g.ok(cmd='ads', action='finish'),
                                                g.ok(cmd='step', frames=3)), 1),
    ('the room reloads while it shows', lambda g: (g.ok(cmd='load', scene='MainScene'),
                                                   g.ok(cmd='ads', action='finish'), g.ok(cmd='step', frames=3),
                                                   reward_shown(g)), 1),
    ('closed early', lambda g: (g.ok(cmd='ads', action='close'), g.ok(cmd='step', frames=3)), 0),
    ('a second advert after the first', lambda g: (g.ok(cmd='ads', action='finish'), g.ok(cmd='step', frames=3),
                                                   watch(g), g.ok(cmd='ads', action='finish'),
                                                   g.ok(cmd='step', frames=3)), 2),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    roomie = os.path.abspath(sys.argv[1])
    for name, action, rewards in CASES:
        data = tempfile.mkdtemp(prefix='roomie-reward-')
        try:
            game = Game(roomie, data, scene='MainScene')
            game.ok(cmd='step', frames=2)
            before = coins(game)
            check(watch(game), '%s: the rewarded advert shows' % name)
            action(game)
            check(game.quit() == 0, '%s: the game ends with status 0' % name)
            after = stored_prefs(roomie, data, 'MainScene')['coinsCount']['int']
            check(after == before + rewards * REWARD,
                  '%s: %d coins stored, %d before and %d reward(s) of %d' % (name, after, before, rewards, REWARD))
        except Exception as e:
            check(False, '%s: %s' % (name, e))
        finally:
            shutil.rmtree(data, ignore_errors=True)
    print('%d failure(s)' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
