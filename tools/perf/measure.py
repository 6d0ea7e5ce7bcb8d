#!/usr/bin/env python3
"""Prints the game's performance figures, each next to its floor from the same run and the ratio.

The windowed figures come from the real game and from bench/floors/bare_window (a bare SDL2 +
GLES3 window with the same off-screen 4x target, resolve, blit and swap, and no draws; and the
same window drawing straight into its own framebuffer, `--direct 1`), started in turn and timed
the same way: exec -> the answer to the first `step` (the first presented frame), then
milliseconds per frame over `step` lines and the CPU time of all the process's threads per frame
(utime + stime from /proc), then the peak resident memory (VmHWM).
Frames are timed twice: with the console's 4x multisampling against the floor's 4x target, and
with the setting stored as off (what the first-frame measurement picks on llvmpipe) against the
floor without multisampling.
Then the game loads each mini-game scene and MainScene after it, timed to the `load` answer
(the scene active and its first frame run), against bench/floors/bare_json_parse reading the
same scene files. The rest run bench/ programs: MainSceneBench (headless frame against an empty scene, triangles),
PhysicsBench against bench/floors/bare_bullet_heap, and the package is summed from the build.
`memory` runs a player's first start (no console: the window picks its multisampling, the loop
runs on its own for START_SECONDS) and a shortened session of play (PLAY_ROUNDS round trips
from MainScene to each mini-game with random taps, multisampling off; a proxy for 30 minutes),
each against bare_window.

usage: xvfb-run -a -s "-screen 0 1280x1280x24" tools/perf/measure.py [BUILD_DIR] [--runs N]
       [--only window,headless,memory,physics,package]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = '540x1170'
START_SECONDS = 8    # a player's first start: the room's start-up tweens have run
PLAY_ROUNDS = 5      # round trips to each mini-game in the play proxy
PLAY_TAPS = 10       # random taps in each scene of a round
WARM_FRAMES = 30     # after the first frame, before timing: uploads settle
TIMED_FRAMES = 120


def step_line(frames):
    return json.dumps({'cmd': 'step', 'frames': frames}) + '\n'


def peak_mib(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmHWM:'):
                return int(line.split()[1]) / 1024
    return float('nan')


def cpu_seconds(pid):
    """utime + stime of every thread of the process so far."""
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')


def rss_mib(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmRSS:'):
                return int(line.split()[1]) / 1024
    return float('nan')


def timed(p, line):
    t = time.perf_counter()
    p.stdin.write(line)
    p.stdin.flush()
    if not p.stdout.readline():
        raise RuntimeError('the program ended early')
    return (time.perf_counter() - t) * 1000


def windowed_run(cmd, switches=(), prefs=None):
    """(ms to the first presented frame, ms per frame, peak MiB, {scene: [ms to load it]}, CPU ms of all
    threads per frame) of one run of a console program; the game then loads each scene of `switches`
    and MainScene after it."""
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        p.stdin.write(step_line(1))
        p.stdin.flush()
        if not p.stdout.readline():
            raise RuntimeError(f'{cmd[0]} ended before its first frame')
        first = (time.perf_counter() - t0) * 1000
        if prefs:
            timed(p, json.dumps({'cmd': 'prefs', 'set': prefs}) + '\n')
        p.stdin.write(step_line(WARM_FRAMES))
        p.stdin.flush()
        p.stdout.readline()
        t1, c1 = time.perf_counter(), cpu_seconds(p.pid)
        p.stdin.write(step_line(TIMED_FRAMES))
        p.stdin.flush()
        p.stdout.readline()
        frame = (time.perf_counter() - t1) * 1000 / TIMED_FRAMES
        cpu = (cpu_seconds(p.pid) - c1) * 1000 / TIMED_FRAMES
        peak = peak_mib(p.pid)
        loads = {}
        for scene in switches:
            for name in (scene, 'MainScene'):
                loads.setdefault(name, []).append(timed(p, json.dumps({'cmd': 'load', 'scene': name}) + '\n'))
        p.stdin.write('{"cmd":"quit"}\n')
        p.stdin.flush()
        p.wait(timeout=30)
    finally:
        if p.poll() is None:
            p.kill()
    return first, frame, peak, loads, cpu


def bench_json(cmd):
    out = subprocess.run(cmd + ['--benchmark_format=json'], capture_output=True, text=True, check=True).stdout
    return {b['name']: b for b in json.loads(out)['benchmarks']}


def row(name, value, floor, unit, aim):
    if floor is None:
        print(f'| {name} | {value:,.1f} {unit} | — | — | {aim} |')
    else:
        print(f'| {name} | {value:,.1f} {unit} | {floor:,.1f} {unit} | {value / floor:.2f}x | {aim} |')


def scene_files(source, scene):
    """The scene's file and the parts it includes, as the loader reads them."""
    path = f'{source}/assets/scenes/{scene}.json'
    with open(path) as f:
        includes = json.load(f).get('includes', [])
    return [path] + [f'{source}/assets/{i}.json' for i in includes]


def clear(folder):
    """Empties the data folder, the kept shader programs with it."""
    for f in os.listdir(folder):
        path = os.path.join(folder, f)
        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)


def window_figures(build, source, runs, switches):
    game, floor, direct, game_off, floor_off, direct_off = [], [], [], [], [], []
    bare = f'{build}/bench/floors/bare_window'
    with tempfile.TemporaryDirectory() as data:
        for _ in range(runs):
            # A fresh data folder each time: every run is a first launch.
            clear(data)
            game.append(windowed_run([f'{build}/app/roomie', '--console', '--screen', SCREEN, '--seed', '1',
                                      '--data-dir', data], switches))
            floor.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '4']))
            direct.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '4', '--direct', '1']))
            clear(data)
            game_off.append(windowed_run([f'{build}/app/roomie', '--console', '--screen', SCREEN, '--seed', '1',
                                          '--data-dir', data], prefs={'msaaSamples': {'int': 0}}))
            floor_off.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '0']))
            direct_off.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '0', '--direct', '1']))
    med = lambda runs_, i: statistics.median(r[i] for r in runs_)
    spread = lambda runs_, i: f'{min(r[i] for r in runs_):,.1f}–{max(r[i] for r in runs_):,.1f}'

    def both(name, runs_, off_screen, own, i, unit, aim):
        g = med(runs_, i)
        print(f'| {name} | {g:,.1f} {unit} ({spread(runs_, i)}) | off-screen {med(off_screen, i):,.1f} · own framebuffer '
              f'{med(own, i):,.1f} {unit} | {g / med(off_screen, i):.2f}x · {g / med(own, i):.2f}x | {aim} |')

    both(f'exec -> first presented frame, windowed {SCREEN}', game, floor, direct, 0, 'ms', '<= 1.3x own')
    both(f'windowed frame {SCREEN} (MainScene), 4x multisampling, wall', game, floor, direct, 1, 'ms', '<= 2x')
    both('same, CPU of all threads per frame', game, floor, direct, 4, 'ms', '<= 3x')
    both(f'windowed frame {SCREEN} (MainScene), multisampling off, wall', game_off, floor_off, direct_off, 1, 'ms', '<= 2x')
    both('same, CPU of all threads per frame', game_off, floor_off, direct_off, 4, 'ms', '<= 3x')
    g, f = med(game, 2), med(floor, 2)
    # A tenth of a MiB: the figure sits near its aim, where whole MiB would round it either way.
    print(f'| peak memory, windowed (console, 4x) | {g:.1f} MiB | {f:.1f} MiB | +{g - f:.1f} MiB | <= floor + 40 MiB |')
    for scene in list(switches) + (['MainScene'] if switches else []):
        times = [t for r in game for t in r[3][scene]]
        parse = json.loads(subprocess.run([f'{build}/bench/floors/bare_json_parse'] + scene_files(source, scene),
                                          capture_output=True, text=True, check=True).stdout)['ms']
        row(f'scene switch -> {scene} (windowed, floor: parsing its JSON)', statistics.median(times), parse, 'ms',
            '<= 100 ms')


def first_start_peak(build, data):
    """Peak MiB of a player's first start: no console, a fresh data folder, START_SECONDS of the room."""
    clear(data)
    p = subprocess.Popen([f'{build}/app/roomie', '--screen', SCREEN, '--data-dir', data],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(START_SECONDS)
        peak = peak_mib(p.pid)
        p.terminate()
        p.wait(timeout=30)
    finally:
        if p.poll() is None:
            p.kill()
    return peak


def play_session(build, data, switches):
    """(peak MiB, MiB resident at the end) of the play proxy: PLAY_ROUNDS round trips to each mini-game
    with random taps in every scene, multisampling off."""
    import random
    rng = random.Random(7)
    clear(data)
    p = subprocess.Popen([f'{build}/app/roomie', '--console', '--screen', SCREEN, '--seed', '1', '--data-dir', data],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    w, h = (int(v) for v in SCREEN.split('x'))
    try:
        timed(p, step_line(1))
        timed(p, json.dumps({'cmd': 'prefs', 'set': {'msaaSamples': {'int': 0}}}) + '\n')
        for _ in range(PLAY_ROUNDS):
            for scene in list(switches) + ['MainScene']:
                timed(p, json.dumps({'cmd': 'load', 'scene': scene}) + '\n')
                for _ in range(PLAY_TAPS):
                    timed(p, json.dumps({'cmd': 'tap', 'x': rng.uniform(0, w), 'y': rng.uniform(0, h)}) + '\n')
                    timed(p, step_line(3))
                # A tap may have opened a window or started a game: back to the room for the next.
                timed(p, json.dumps({'cmd': 'load', 'scene': 'MainScene'}) + '\n')
        timed(p, step_line(30))
        peak, rss = peak_mib(p.pid), rss_mib(p.pid)
        p.stdin.write('{"cmd":"quit"}\n')
        p.stdin.flush()
        p.wait(timeout=30)
    finally:
        if p.poll() is None:
            p.kill()
    return peak, rss


def memory_figures(build, runs, switches):
    starts, plays, floor, floor_off = [], [], [], []
    bare = f'{build}/bench/floors/bare_window'
    with tempfile.TemporaryDirectory() as data:
        for _ in range(runs):
            starts.append(first_start_peak(build, data))
            floor.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '4'])[2])
            plays.append(play_session(build, data, switches))
            floor_off.append(windowed_run([bare, '--screen', SCREEN, '--msaa', '0'])[2])
    s, f, fo = statistics.median(starts), statistics.median(floor), statistics.median(floor_off)
    print(f'| peak memory, a player\'s first start (no console, {START_SECONDS} s) | {s:.1f} MiB | {f:.1f} MiB (4x) · '
          f'{fo:.1f} MiB (off) | +{s - f:.1f} · +{s - fo:.1f} MiB | <= +30 MiB |')
    peak = statistics.median(x[0] for x in plays)
    rss = statistics.median(x[1] for x in plays)
    print(f'| peak memory, play proxy ({PLAY_ROUNDS} round trips to {", ".join(switches)}, taps, MSAA off) | '
          f'{peak:.1f} MiB (resident at the end {rss:.1f}) | {fo:.1f} MiB | +{peak - fo:.1f} MiB | <= +30 MiB |')


def headless_figures(build):
    b = bench_json([f'{build}/bench/MainSceneBench'])
    scene, empty = b['BM_MainSceneFrame'], b['BM_EmptySceneFrame']
    print(f'| triangles per frame ({SCREEN}) | {scene["triangles"]:,.0f} | — | — | <= 30,000 |')
    row('headless MainScene frame', scene['real_time'], empty['real_time'], 'us', '<= 10 us')
    drawn = b['BM_MainSceneDrawnFrame']
    row('CPU side of a drawn frame (step + draw list), CPU time', drawn['cpu_time'], scene['cpu_time'], 'us',
        '<= 10 us')
    for n in (16, 64):
        r = b.get(f'BM_MainSceneRestingProps/{n}')
        if r:
            print(f'| headless step with {n} extra props set down ({r["awake_bodies"]:.0f} awake), CPU time | '
                  f'{r["cpu_time"]:,.1f} us | {scene["cpu_time"]:,.1f} us | {r["cpu_time"] / scene["cpu_time"]:.2f}x | '
                  f'<= 10 us |')


def physics_figures(build, runs):
    wrapped, bare = [], []
    for _ in range(runs):
        wrapped.append(bench_json([f'{build}/bench/PhysicsBench', '--benchmark_filter=Settling'])['BM_HeapOf200Settling']['per_step'])
        bare.append(bench_json([f'{build}/bench/floors/bare_bullet_heap'])['BM_BareHeapOf200Settling']['per_step'])
    row('physics wrapper, 200-body heap, a step', statistics.median(wrapped) * 1e6, statistics.median(bare) * 1e6, 'us',
        '<= 1.1x')


def package_figures(build, source):
    with tempfile.TemporaryDirectory() as tmp:
        stripped = os.path.join(tmp, 'roomie')
        subprocess.run(['strip', '-o', stripped, f'{build}/app/roomie'], check=True)
        parts = {'binary': os.path.getsize(stripped)}
    kinds = {}
    for root in (f'{source}/assets', f'{build}/generated-assets'):
        for folder, _, files in os.walk(root):
            for name in files:
                ext = os.path.splitext(name)[1].lower() or '(none)'
                if ext == '.py':
                    continue  # the scripts that write scene files do not ship
                kinds[ext] = kinds.get(ext, 0) + os.path.getsize(os.path.join(folder, name))
    # The fonts ship as generated assets (tools/fonts cuts them down), counted under .ttf above.
    parts['fonts'] = kinds.get('.ttf', 0)
    total = parts['binary'] + sum(kinds.values())
    detail = ', '.join(f'{k} {v / 1e6:.1f}' for k, v in sorted(kinds.items(), key=lambda kv: -kv[1]) if v > 50e3)
    print(f'| package (stripped binary, assets, fonts) | {total / 1e6:.2f} MB | — | — | <= 8 MB |')
    print(f'\npackage, MB: binary {parts["binary"] / 1e6:.1f}, fonts {parts["fonts"] / 1e6:.1f}, {detail}')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(os.path.dirname(here))
    ap = argparse.ArgumentParser()
    ap.add_argument('build', nargs='?', default=os.path.join(source, 'build'))
    ap.add_argument('--runs', type=int, default=5)
    ap.add_argument('--only', default='window,headless,memory,physics,package')
    ap.add_argument('--switch', default='Game1,Game2,Boxing', help='scenes to load from MainScene and back')
    a = ap.parse_args()
    only = set(a.only.split(','))
    if ('window' in only or 'memory' in only) and not os.environ.get('DISPLAY'):
        sys.exit('measure.py: no DISPLAY; run it under xvfb-run (see the usage line)')
    print('| figure | today | floor | ratio | aim |')
    print('|---|---|---|---|---|')
    if 'window' in only:
        window_figures(a.build, source, a.runs, [x for x in a.switch.split(',') if x])
    if 'headless' in only:
        headless_figures(a.build)
    if 'memory' in only:
        memory_figures(a.build, max(1, a.runs // 2), [x for x in a.switch.split(',') if x])
    if 'physics' in only:
        physics_figures(a.build, max(1, a.runs // 2))
    if 'package' in only:
        package_figures(a.build, source)


if __name__ == '__main__':
    main()
