#!/usr/bin/env python3
"""The data folder against a hostile setting, through the real game (headless, console): each case
of the table prepares a folder, runs the game on it and checks what it did.

  - two copies of the game on one folder: the second plays read-only and says so; whatever each
    does, the store holds the first copy's state whole (an item is never owned unpaid, coins never
    vanish)
  - prefs.db, prefs.db-wal or prefs.db-shm a link out of the folder, or prefs.db a FIFO: refused
    with a warning, nothing outside is created or written, the start does not hang
  - --data-dir file:x?mode=memory: a folder of that name, not an SQLite URI
  - a file-size limit (ulimit -f 40): writes past it fail and are warned of, the game plays on and
    ends with status 0 instead of dying of SIGXFSZ

usage: data_folder.py PATH/TO/roomie
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'soak'))
from roomie_console import Game, ConsoleError  # noqa: E402

SCENE = 'Game2'          # a small scene: the cases are about the folder, not the room
RUN_TIMEOUT = 60         # seconds a case's game may take; a hang fails the case
FILE_LIMIT_BLOCKS = 40   # ulimit -f: 1024-byte blocks
BIG_VALUE = 'x' * 8000   # characters; a few commits of these pass the limit above

failures = []


def check(condition, what):
    print(('ok   ' if condition else 'FAIL ') + what)
    if not condition:
        failures.append(what)


def start(roomie, data_dir, err_path, cwd=None, limit=None):
    """The game on data_dir, its standard error in err_path; `limit` is a file-size limit in blocks.
    (subprocess gives the child SIGXFSZ's default action back, as a shell would.)"""
    args = [roomie, '--console', '--headless', '--seed', '1', '--data-dir', data_dir, '--ads', 'simulated',
            '--scene', SCENE]
    size = limit * 1024 if limit else None
    game = Game.__new__(Game)
    game.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(err_path, 'w'),
                                 text=True, bufsize=1, cwd=cwd,
                                 preexec_fn=(lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, size)))
                                 if limit else None)
    return game


def stored(roomie, data_dir, tmp):
    game = start(roomie, data_dir, os.path.join(tmp, 'read.err'))
    try:
        return {k: list(v.values())[0] for k, v in game.ok(cmd='prefs')['values'].items()}
    finally:
        game.quit()


def text(path):
    with open(path, errors='replace') as f:
        return f.read()


def set_prefs(game, **values):
    game.ok(cmd='prefs', set={k: ({'int': v} if isinstance(v, int) else {'string': v}) for k, v in values.items()})
    game.ok(cmd='step', frames=1)   # a frame's end commits


def two_copies(roomie, tmp, order):
    data = os.path.join(tmp, 'data')
    first = start(roomie, data, os.path.join(tmp, 'first.err'))
    coins = 100
    set_prefs(first, coinsCount=coins)
    second = start(roomie, data, os.path.join(tmp, 'second.err'))
    second.ok(cmd='step', frames=2)
    for who in order:
        if who == 'first':     # buys the cap: 60 coins
            set_prefs(first, coinsCount=coins - 60, isProductBought_cap=1)
        else:                  # redeems a code: 1000 coins
            set_prefs(second, coinsCount=second.ok(cmd='prefs')['values']['coinsCount']['int'] + 1000)
    check(first.quit() == 0 and second.quit() == 0, '%s: both copies end with status 0' % '-'.join(order))
    check('another copy of the game' in text(os.path.join(tmp, 'second.err')),
          '%s: the second copy warns that another copy uses the folder' % '-'.join(order))
    after = stored(roomie, data, tmp)
    check(after.get('coinsCount') == coins - 60 and after.get('isProductBought_cap') == 1,
          '%s: the store holds the first copy\'s purchase whole: %s' % ('-'.join(order), after))


def planted(roomie, tmp, suffix, fifo):
    data = os.path.join(tmp, 'data')
    os.makedirs(data)
    outside = os.path.join(tmp, 'outside.db')
    target = os.path.join(data, 'prefs.db' + suffix)
    if fifo:
        os.mkfifo(target)
    else:
        os.symlink(outside, target)
    err = os.path.join(tmp, 'game.err')
    game = start(roomie, data, err)
    try:
        set_prefs(game, coinsCount=5)
        status = game.quit(timeout=RUN_TIMEOUT)
    except (ConsoleError, subprocess.TimeoutExpired) as e:
        game.kill()
        status = 'hung or failed: %s' % e
    name = 'prefs.db%s as %s' % (suffix, 'a FIFO' if fifo else 'a link')
    check(status == 0, '%s: the game ends with status 0 (%s)' % (name, status))
    check('in memory only' in text(err) and 'prefs.db' + suffix in text(err), '%s: refused with a warning' % name)
    check(not any(os.path.lexists(outside + s) for s in ('', '-wal', '-shm')), '%s: nothing made outside' % name)


def uri_folder(roomie, tmp):
    game = start(roomie, 'file:x?mode=memory', os.path.join(tmp, 'game.err'), cwd=tmp)
    set_prefs(game, coinsCount=77)
    check(game.quit() == 0, 'file: folder: the game ends with status 0')
    folder = os.path.join(tmp, 'file:x?mode=memory')
    check(os.path.isfile(os.path.join(folder, 'prefs.db')), 'file: folder: the store is in a folder of that name')
    check(not os.path.exists(os.path.join(tmp, 'x')), 'file: folder: nothing in x/')


def file_limit(roomie, tmp):
    data = os.path.join(tmp, 'data')
    err = os.path.join(tmp, 'game.err')
    game = start(roomie, data, err, limit=FILE_LIMIT_BLOCKS)
    try:
        for i in range(12):
            set_prefs(game, **{'filler%d' % i: BIG_VALUE})
        status = game.quit()
    except ConsoleError as e:
        status = str(e)
    check(status == 0, 'ulimit -f %d: the game ends with status 0, not by SIGXFSZ (%s)' % (FILE_LIMIT_BLOCKS, status))
    check('commit failed' in text(err), 'ulimit -f %d: the failed write is warned of' % FILE_LIMIT_BLOCKS)


CASES = [
    ('two copies, purchase first', lambda r, t: two_copies(r, t, ['first', 'second'])),
    ('two copies, code first', lambda r, t: two_copies(r, t, ['second', 'first'])),
    ('prefs.db a link', lambda r, t: planted(r, t, '', False)),
    ('prefs.db a FIFO', lambda r, t: planted(r, t, '', True)),
    ('prefs.db-wal a link', lambda r, t: planted(r, t, '-wal', False)),
    ('prefs.db-shm a link', lambda r, t: planted(r, t, '-shm', False)),
    ('--data-dir file:x', uri_folder),
    ('file-size limit', file_limit),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    roomie = os.path.abspath(sys.argv[1])
    for name, case in CASES:
        tmp = tempfile.mkdtemp(prefix='roomie-folder-')
        try:
            case(roomie, tmp)
        except Exception as e:   # a case that breaks is a failure, the others still run
            check(False, '%s: %s' % (name, e))
        finally:
            shutil.rmtree(tmp, ignore_errors=True)
    print('%d failure(s)' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
