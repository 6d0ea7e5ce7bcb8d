#!/usr/bin/env python3
"""The game's moments of feedback in a real window under Xvfb, driven by the console: each first-run
hint over the room, a poke's reaction, the daily gift waiting and claimed, and the stick game's new
best. Screenshots land in OUT_DIR as feedback_<moment>.png; a few pixels are checked where the
console says the hint, the gift and the label are.

usage: feedback_moments.py PATH/TO/roomie OUT_DIR
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_demo import Game, Shot, check, failures, point  # noqa: E402

NAVY = (30, 42, 68)
GOLD = (255, 200, 61)


def shoot(game, out, name):
    path = os.path.join(out, 'feedback_%s.png' % name)
    game.ok(cmd='screenshot', path=path)
    return Shot(path)


def inside(shot, x, y, w, h):
    """The rectangle cut to the shot, so a line near an edge is counted where it shows."""
    x0, y0 = max(0, int(x)), max(0, int(y))
    return x0, y0, min(shot.width, int(x + w)) - x0, min(shot.height, int(y + h)) - y0


def near_colour(p, rgb, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(p, rgb))


def check_hint(game, out, name, line):
    game.ok(cmd='step', seconds=1.6)
    text = game.ok(cmd='get', target='Hints Canvas/Pill/Line:Text', field='text')['value']
    check(text == line, 'the %s hint reads "%s" (got "%s")' % (name, line, text))
    shot = shoot(game, out, 'hint_' + name)
    x, y = point(game, 'Hints Canvas/Pill')
    navy = shot.count(inside(shot, x - 150, y - 30, 300, 60), lambda p: near_colour(p, NAVY, 60))
    white = shot.count(inside(shot, x - 150, y - 30, 300, 60), lambda p: min(p) > 220)
    check(navy > 800 and white > 100, 'the %s line shows white on its navy pill (%d navy, %d white)' % (name, navy, white))
    hx, hy = point(game, 'Hints Canvas/Hand')
    pale = shot.count(inside(shot, hx - 60, hy - 60, 120, 120), lambda p: min(p) > 225)
    check(pale > 400, 'the drawn hand shows over the %s hint (%d pale pixels)' % (name, pale))


def hints(game, out):
    game.ok(cmd='set', target='@CharacterAnimation', field='randomAnimationsEnabled', value=False)
    check_hint(game, out, 'swipe', 'Swipe the character up or down')
    game.ok(cmd='swipe', **{'from': [270, 500], 'to': [270, 750]}, seconds=0.3)
    check_hint(game, out, 'drag', 'Drag a toy around')
    x, y = point(game, 'Room/Main Objects/Props/BeachBall')
    game.ok(cmd='touch', finger=0, phase='began', x=x, y=y)
    game.ok(cmd='step', frames=2)
    game.ok(cmd='touch', finger=0, phase='moved', x=x + 60, y=y + 40)
    game.ok(cmd='step', frames=4)
    game.ok(cmd='touch', finger=0, phase='ended', x=x + 60, y=y + 40)
    game.ok(cmd='step', seconds=1.0)
    check_hint(game, out, 'button', 'Press a big button')
    # The lamp's button is a 3D button that leaves the room in the main mode.
    game.ok(cmd='tapObject', target='Room/Main Buttons/Lamp Button')
    game.ok(cmd='step', seconds=0.6)
    check_hint(game, out, 'menu', 'Open the menu')


def reaction(game, out):
    game.ok(cmd='step', seconds=2)
    game.ok(cmd='tapObject', target='Character/Body/Torso')
    game.ok(cmd='step', seconds=0.25)
    kind = game.ok(cmd='get', target='@TouchReactions', field='lastReaction')['value']
    check(kind == 'giggle', 'a poke on the belly giggles (got %s)' % kind)
    shoot(game, out, 'reaction')


def gift(game, out):
    game.ok(cmd='prefs', set={'dailyGiftDay': {'int': 1}, 'dailyGiftStreak': {'int': 0}})
    game.ok(cmd='load', scene='MainScene')
    game.ok(cmd='step', seconds=1.0)
    shot = shoot(game, out, 'gift_waiting')
    x, y = point(game, 'Room/Main Objects/Daily Gift/Box/Base')
    red = shot.count((x - 20, y - 20, 40, 40), lambda p: p[0] > 150 and p[1] < 120 and p[2] < 120)
    check(red > 200, 'the red gift box stands in the room (%d red pixels)' % red)
    game.ok(cmd='tapObject', target='Room/Main Objects/Daily Gift/Box/Base')
    game.ok(cmd='step', seconds=0.3)
    shot = shoot(game, out, 'gift_claimed')
    lx, ly = point(game, 'Room/Main Objects/Daily Gift/Label')
    gold = shot.count((lx - 60, ly - 25, 120, 50), lambda p: near_colour(p, GOLD, 50))
    check(gold > 100, 'the gold "+50" rises over the opened box (%d gold pixels)' % gold)


def purchase(game, out):
    """The clothes shop's red cap bought: the wallet's word of the spend starts both decorations."""
    game.ok(cmd='load', scene='MainScene')
    game.ok(cmd='step', seconds=0.5)
    game.ok(cmd='tapObject', target='Canvas/Safe Area/UI Panel/Menu Button')
    game.ok(cmd='tapObject', target='Windows Canvas/Gameplay Menu/Panel/Clothes Button')
    game.ok(cmd='step', seconds=0.5)
    game.ok(cmd='tapObject', target='Shop Canvas/Clothes Shop/Panel/Bottom/Tabs/Head')
    game.ok(cmd='tapObject', target='Shop Canvas/Clothes Shop/Panel/Bottom/Product Panel/Buy')
    game.ok(cmd='step', seconds=0.2)
    shoot(game, out, 'purchase')
    bursts = game.ok(cmd='get', target='@PurchaseSparkle', field='bursts')['value']
    check(bursts == 1, 'the stars burst from the bought cap (%s burst)' % bursts)


def new_best(game, out):
    game.ok(cmd='prefs', set={'BestScore': {'int': 5}})
    game.ok(cmd='load', scene='Game2')
    game.ok(cmd='set', target='@GameManager', field='score', value=7)
    game.ok(cmd='call', target='@GameManager', method='GameOver', args=[])
    game.ok(cmd='ads', action='close')
    game.ok(cmd='step', seconds=0.3)
    shot = shoot(game, out, 'new_best')
    x, y = point(game, 'Canvas/Game Over Window/Panel/New Best/Label')
    gold = shot.count((x - 150, y - 20, 300, 40), lambda p: near_colour(p, GOLD, 50))
    check(gold > 300, '"New best!" shows in gold (%d gold pixels)' % gold)


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    data_dir = os.path.join(out, 'feedback_data')
    shutil.rmtree(data_dir, ignore_errors=True)
    game = Game(roomie, data_dir, scene='MainScene', seed=3)
    try:
        hints(game, out)
        reaction(game, out)
        gift(game, out)
        purchase(game, out)
        new_best(game, out)
    finally:
        status = game.close()
    check(status == 0, 'roomie exits with status 0 (got %s)' % status)
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


if __name__ == '__main__':
    main()
