#!/usr/bin/env python3
"""Mip levels by size on screen, in a real window under Xvfb: the render demo's eye quad seen far
away first (its texture goes up from a coarse level only) and then brought close draws exactly as
it does when the demo starts with it close, and the far view of a fresh start matches a start that
saw it close first.

usage: texture_detail.py PATH/TO/roomie OUT_DIR
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from render_demo import Game, Shot, check, failures  # noqa: E402

NEAR = [0, 2.3, -4.8]   # a couple of units in front of the camera: the texture's full picture shows
FAR = [0, 1.95, 30]     # far behind the scene: a few pixels across, its coarse levels only


def shot_after(roomie, out, name, places):
    """A fresh demo that shows the eye quad at each place in turn for two frames, then a screenshot."""
    data_dir = os.path.join(out, 'texture_detail_data_' + name)
    shutil.rmtree(data_dir, ignore_errors=True)
    game = Game(roomie, data_dir)
    try:
        for place in places:
            game.ok(cmd='set', target='Eyes', field='position', value=place)
            game.ok(cmd='step', frames=2)
        path = os.path.join(out, 'texture_detail_%s.png' % name)
        game.ok(cmd='screenshot', path=path)
    finally:
        status = game.close()
    check(status == 0, '%s: roomie exits with status 0 (got %s)' % (name, status))
    return Shot(path)


def differing(a, b):
    return sum(1 for ra, rb in zip(a.rows, b.rows) for i in range(0, len(ra), a.channels) if ra[i:i + 3] != rb[i:i + 3])


def main():
    roomie, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    came_close = shot_after(roomie, out, 'far_then_near', [FAR, NEAR])
    started_close = shot_after(roomie, out, 'near', [NEAR, NEAR])
    check(differing(came_close, started_close) == 0,
          'brought close after a far start, the eye quad draws as it does close from the start (%d pixels differ)'
          % differing(came_close, started_close))
    went_far = shot_after(roomie, out, 'near_then_far', [NEAR, FAR])
    started_far = shot_after(roomie, out, 'far', [FAR, FAR])
    check(differing(went_far, started_far) == 0,
          'far away, the quad draws alike whether its finer levels went up or not (%d pixels differ)'
          % differing(went_far, started_far))
    if failures:
        raise SystemExit('%d check(s) failed' % len(failures))


if __name__ == '__main__':
    main()
