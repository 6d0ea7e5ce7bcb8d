#!/usr/bin/env python3
"""Prints the web build's figures, each next to its floor from the same browser run.

- Size: roomie.wasm and roomie.data, raw and gzipped (what a server sending gzip transfers).
- Time to first frame: Page.navigate to the page's first-frame flag, in headless Chromium
  (SwiftShader WebGL 2), a cold load with a fresh profile and then warm reloads, against the bare
  WebGL2 clear page of bench/floors/web/clear.html timed the same way.
- Frame time: the interval between animation frames and the main thread's busy time per frame
  (DevTools Performance.getMetrics TaskDuration), over the same seconds in MainScene and on the
  clear page; MainScene once with the multisampling the game picked on its first frames and once
  with it stored as off (the page's WebGL work is timed by the browser, not by those frames).

usage: tools/perf/web.py [SITE_DIR] [--seconds S] [--reloads N]     (default build-web/site)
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


def sizes(site):
    print('size')
    for name in ('roomie.wasm', 'roomie.data', 'roomie.js'):
        path = os.path.join(site, name)
        with open(path, 'rb') as f:
            raw = f.read()
        print('  %-12s %8.2f MB   gzipped %8.2f MB' % (name, len(raw) / 1e6, len(gzip.compress(raw, 9)) / 1e6))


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
    args = parser.parse_args()
    sizes(args.site)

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
