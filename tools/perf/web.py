#!/usr/bin/env python3
"""Prints the web build's figures, each next to its floor from the same browser run.

- Size: every file the page needs before its first frame, raw, gzipped and brotli'd (what the
  site's server, scripts/web/serve.py, sends to a browser that accepts it).
- Time to first frame: Page.navigate to the page's first-frame flag, in headless Chromium
  (SwiftShader WebGL 2), a cold load with a fresh profile and then warm reloads, against the bare
  WebGL2 clear page of bench/floors/web/clear.html timed the same way; and a cold load over a
  slow phone network (--throttle: 1.6 Mbit/s down, 150 ms round trips), both pages alike.
- Frame time: the interval between animation frames and the main thread's busy time per frame
  (DevTools Performance.getMetrics TaskDuration), over the same seconds in MainScene and on the
  clear page; MainScene once with the multisampling the game picked on its first frames and once
  with it stored as off (the page's WebGL work is timed by the browser, not by those frames).

usage: tools/perf/web.py [SITE_DIR] [--seconds S] [--reloads N] [--throttle]   (default build-web/site)
"""
import argparse
import gzip
import json
import os
import statistics
import sys
import time

repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(repo, 'tests', 'web'))
import cdp  # noqa: E402
from browser_test import BRIDGE, FIRST_FRAME, PAGE_QUERY  # noqa: E402

FLOOR_DIR = os.path.join(repo, 'bench', 'floors', 'web')
FLOOR_FIRST_FRAME = 'window.floor && window.floor.firstFrame > 0'
# Animation-frame intervals, gathered in the page itself for the timed window.
SAMPLE_FRAMES = """new Promise(done => {
  const gaps = []; let last = 0; const end = performance.now() + %d;
  function frame(now) { if (last) gaps.push(now - last); last = now;
    if (now < end) requestAnimationFrame(frame); else done(gaps); }
  requestAnimationFrame(frame); })"""


MIB = 1024 * 1024
# 1.6 Mbit/s down, 0.75 up, 150 ms round trips (DevTools' bytes per second).
SLOW = {'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8, 'uploadThroughput': 0.75e6 / 8}


def site_files(site):
    table = os.path.join(site, 'files.json')
    if not os.path.isfile(table):  # a site from before the packager: fixed names
        return ['index.html', 'roomie.js', 'roomie.wasm', 'roomie.data']
    with open(table) as f:
        return ['index.html'] + [v['name'] for v in json.load(f)['files'].values()]


def sizes(site):
    print('size of what loads before the first frame (MiB)')
    print('  %-28s %8s %8s %8s' % ('', 'raw', 'gzip', 'brotli'))
    totals = [0, 0, 0]
    for name in site_files(site):
        path = os.path.join(site, name)
        with open(path, 'rb') as f:
            raw = f.read()
        br = os.path.getsize(path + '.br') if os.path.isfile(path + '.br') else float('nan')
        row = (len(raw), len(gzip.compress(raw, 9)), br)
        totals = [t + r for t, r in zip(totals, row)]
        print('  %-28s %8.2f %8.2f %8.2f' % ((name,) + tuple(v / MIB for v in row)))
    print('  %-28s %8.2f %8.2f %8.2f' % (('total',) + tuple(v / MIB for v in totals)))


def slow_cold(folder, path, flag):
    """Seconds from navigation to the first frame, cold, over the slow network."""
    server = cdp.StaticServer(folder)
    browser = cdp.Browser()
    try:
        browser.page('Network.enable')
        browser.page('Network.emulateNetworkConditions', **SLOW)
        start = time.monotonic()
        browser.navigate(server.url(path))
        if not browser.wait_for(flag, 600):
            raise SystemExit('%s: no first frame' % path)
        return time.monotonic() - start
    finally:
        browser.close()
        server.close()


def first_frame(browser, url, flag, reloads):
    times = []
    for i in range(reloads + 1):
        start = time.monotonic()
        if i == 0:
            browser.navigate(url)
        else:
            browser.reload()
        if not browser.wait_for(flag, 180):
            raise SystemExit('%s: no first frame' % url)
        times.append(time.monotonic() - start)
    return times[0], statistics.median(times[1:]) if reloads else float('nan')


def frames(browser, seconds):
    browser.page('Performance.enable')
    before = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
    gaps = browser.evaluate(SAMPLE_FRAMES % (seconds * 1000), timeout=seconds + 60)
    after = {m['name']: m['value'] for m in browser.page('Performance.getMetrics')['metrics']}
    busy = (after['TaskDuration'] - before['TaskDuration']) * 1000 / max(len(gaps), 1)
    gaps.sort()
    return statistics.mean(gaps), gaps[int(len(gaps) * 0.95)], busy


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site', nargs='?', default=os.path.join(repo, 'build-web', 'site'))
    parser.add_argument('--seconds', type=int, default=5)
    parser.add_argument('--reloads', type=int, default=3)
    parser.add_argument('--throttle', action='store_true')
    args = parser.parse_args()
    sizes(args.site)
    if args.throttle:
        game = slow_cold(args.site, PAGE_QUERY, FIRST_FRAME)
        floor = slow_cold(FLOOR_DIR, 'clear.html', FLOOR_FIRST_FRAME)
        print('first frame, cold, 1.6 Mbit/s and 150 ms round trips: game %.1f s, floor %.1f s, ratio %.1f'
              % (game, floor, game / floor))

    rows = {}
    for name, folder, path, flag in (('game', args.site, PAGE_QUERY, FIRST_FRAME),
                                     ('floor', FLOOR_DIR, 'clear.html', FLOOR_FIRST_FRAME)):
        server = cdp.StaticServer(folder)
        browser = cdp.Browser()
        try:
            cold, warm = first_frame(browser, server.url(path), flag, args.reloads)
            browser.pump(2.0)
            rows[name] = (cold, warm) + frames(browser, args.seconds)
            if name == 'game':
                picked = browser.evaluate("%s('{\"cmd\": \"prefs\"}')" % BRIDGE)
                print('multisampling picked: %s' % json.loads(picked)['values'].get('msaaSamples'))
                browser.evaluate("%s('{\"cmd\": \"prefs\", \"set\": {\"msaaSamples\": {\"int\": 0}}}')" % BRIDGE)
                browser.pump(1.0)
                rows['game, no multisampling'] = (float('nan'), float('nan')) + frames(browser, args.seconds)
        finally:
            browser.close()
            server.close()

    print('headless Chromium, SwiftShader WebGL 2, 540x1170 page pixels')
    labels = ('first frame, cold (s)', 'first frame, reload (s)', 'frame interval, mean (ms)',
              'frame interval, p95 (ms)', 'main thread busy per frame (ms)')
    plain = rows['game, no multisampling']
    print('  %-34s %10s %10s %8s %14s %8s' % ('', 'game', 'floor', 'ratio', 'game, no MSAA', 'ratio'))
    for i, label in enumerate(labels):
        g, f, p = rows['game'][i], rows['floor'][i], plain[i]
        print('  %-34s %10.2f %10.2f %8.1f %14.2f %8.1f' % (label, g, f, g / f, p, p / f))


if __name__ == '__main__':
    main()
