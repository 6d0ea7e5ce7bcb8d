#!/usr/bin/env python3
"""The web build in headless Chromium, as a player on a phone meets it: the page loads and draws
the main room; a tap on the dance button (a real touch event) switches the room, as the page's
pixels show; a purchase made with real taps through the menu and the clothes shop survives a
reload; and the browser reports no error on the way. Screenshots are kept in OUT_DIR.

usage: browser_test.py SITE_DIR OUT_DIR
Exits 77 (a skip for CTest) when chromium, emscripten or the built site is missing.
"""
import json
import os
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, '..', 'window'))
import cdp  # noqa: E402
from render_demo import Shot  # noqa: E402  (the PNG reader and pixel helpers)

SKIP = 77
# The page's hooks (docs/web.md): the console bridge, on with ?console=1, and the first-frame flag.
PAGE_QUERY = 'index.html?console=1'
FIRST_FRAME = "typeof Module !== 'undefined' && Module.roomieFirstFrame === true"
BRIDGE = 'Module.roomieConsole'

failures = []


def check(condition, message):
    print(('ok   ' if condition else 'FAIL ') + message)
    if not condition:
        failures.append(message)
    return condition


def missing_parts(site):
    if not cdp.find_chromium():
        return 'chromium is not installed (scripts/setup.sh installs it)'
    if not shutil.which('emcc'):
        return 'emscripten is not installed (scripts/setup.sh installs it)'
    for name in ('index.html', 'roomie.js', 'roomie.wasm', 'roomie.data'):
        if not os.path.isfile(os.path.join(site, name)):
            return 'no built site: %s is missing (scripts/web/build.sh builds it)' % os.path.join(site, name)
    return None


class Page:
    """The game's page in the browser: its console bridge and its canvas in page coordinates."""

    def __init__(self, browser):
        self.browser = browser

    def send(self, **command):
        line = json.dumps(command)
        reply = self.browser.evaluate('Promise.resolve(%s(%s))' % (BRIDGE, json.dumps(line)))
        return json.loads(reply)

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get('ok'):
            raise SystemExit('%s failed: %s' % (command, answer))
        return answer

    def get(self, target, field):
        return self.ok(cmd='get', target=target, field=field)['value']

    def prefs(self):
        return {k: next(iter(v.values())) for k, v in self.ok(cmd='prefs')['values'].items()}

    def wait_prefs(self, test, timeout=5.0):
        """The stored preferences once test(prefs) holds (a tap acts a few frames later), else the last."""
        deadline = time.monotonic() + timeout
        while True:
            prefs = self.prefs()
            if test(prefs) or time.monotonic() > deadline:
                return prefs
            self.browser.pump(0.1)

    def canvas(self):
        return self.browser.evaluate(
            "(() => { const c = Module.canvas || document.querySelector('canvas');"
            " const r = c.getBoundingClientRect();"
            " return {left: r.left, top: r.top, width: r.width, height: r.height, w: c.width, h: c.height}; })()")

    def tap_object(self, target, settle=0.6, mouse=False):
        """A real touch (or mouse click) where the player sees the object; the console only says
        where that is."""
        point = self.ok(cmd='screenPoint', target=target)
        c = self.canvas()
        x = c['left'] + point['x'] * c['width'] / c['w']
        y = c['top'] + (c['h'] - point['y']) * c['height'] / c['h']
        if mouse:
            self.browser.click(x, y)
        else:
            self.browser.tap(x, y)
        self.browser.pump(settle)

    def shot(self, path):
        return Shot(self.browser.screenshot(path))


def changed(a, b, rect, threshold=48, step=3):
    """Share of the sampled pixels in rect (x, y, w, h; origin bottom-left) that differ clearly."""
    x0, y0, w, h = (int(v) for v in rect)
    total = hits = 0
    for y in range(y0, y0 + h, step):
        for x in range(x0, x0 + w, step):
            total += 1
            if max(abs(p - q) for p, q in zip(a.pixel(x, y), b.pixel(x, y))) > threshold:
                hits += 1
    return hits / max(total, 1)


def red_on_head(shot):
    """Strongly red pixels where the character's head and a cap on it are."""
    rect = (shot.width * 0.28, shot.height * 0.60, shot.width * 0.44, shot.height * 0.12)
    return shot.count(rect, lambda p: p[0] > 170 and p[1] < 90 and p[2] < 90)


def load(browser, page, url, what):
    # A mark on the old document tells its first-frame flag from the new one's.
    browser.evaluate('window.roomieOldPage = true')
    start = time.monotonic()
    browser.navigate(url) if url else browser.reload()
    seen = len(browser.errors())
    # An error before the first frame ends the wait: the page will not draw.
    drawn = browser.wait_for('!window.roomieOldPage && ' + FIRST_FRAME, 180,
                             give_up=lambda: len(browser.errors()) > seen)
    if not drawn:
        for line in browser.console_lines()[-20:] + browser.errors():
            print('  ' + line)
        raise SystemExit('%s: no first frame (%.0f s)' % (what, time.monotonic() - start))
    print('%s: first frame after %.1f s' % (what, time.monotonic() - start))
    browser.pump(2.0)  # the scene's start-up tweens
    check(page.ok(cmd='scene')['name'] == 'MainScene', '%s: MainScene is the active scene' % what)


def switch_mode(page, out):
    """A real touch on the dance button and a mouse click back on the main one, judged from the
    page's pixels. Returns the first screenshot of the main room (no cap yet)."""
    browser = page.browser
    before = page.shot(os.path.join(out, 'web-main.png'))
    browser.pump(0.5)
    idle = page.shot(os.path.join(out, 'web-main-idle.png'))
    page.tap_object('Mode Buttons/Dance Button', settle=1.5)
    after = page.shot(os.path.join(out, 'web-dance.png'))
    room = (0, before.height * 0.25, before.width, before.height * 0.65)
    noise, change = changed(before, idle, room), changed(before, after, room)
    print('room pixels changed: %.1f%% idle, %.1f%% after the tap' % (100 * noise, 100 * change))
    check(change > 0.3 and change > 3 * noise, 'a tap on the dance button changes the room on screen')
    check(page.get('@MainController', 'modes.2.isActive') is True, 'the dance mode is active')
    page.tap_object('Mode Buttons/Main Button', settle=1.5, mouse=True)
    back = page.shot(os.path.join(out, 'web-main-again.png'))
    check(changed(before, back, room) < max(0.15, 3 * noise), 'a click on the main button brings the room back')
    return before


def buy_cap(page):
    coins = page.prefs().get('coinsCount')
    check(coins == 100, 'a new game starts with 100 coins (%s)' % coins)
    page.tap_object('Canvas/Safe Area/UI Panel/Menu Button')
    page.tap_object('Windows Canvas/Gameplay Menu/Panel/Clothes Button')
    page.tap_object('Shop Canvas/Clothes Shop/Panel/Bottom/Tabs/Head')
    name = page.get('Shop Canvas/Clothes Shop/Panel/Bottom/Product Panel/Name:Text', 'text')
    check(name == 'Red Cap', 'the head tab shows the red cap (%s)' % name)
    page.tap_object('Shop Canvas/Clothes Shop/Panel/Bottom/Product Panel/Buy')
    prefs = page.wait_prefs(lambda p: p.get('coinsCount') != 100)
    check(prefs.get('coinsCount') == 40 and prefs.get('isProductBought_head.cap') == 1,
          'the cap is bought for 60 of the 100 coins (%s coins)' % prefs.get('coinsCount'))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    site, out = (os.path.abspath(a) for a in sys.argv[1:3])
    reason = missing_parts(site)
    if reason:
        print('SKIP: ' + reason)
        return SKIP
    os.makedirs(out, exist_ok=True)
    server = cdp.StaticServer(site)
    browser = cdp.Browser(log_path=os.path.join(out, 'chromium.log'))
    page = Page(browser)
    try:
        load(browser, page, server.url(PAGE_QUERY), 'first visit')
        bare = switch_mode(page, out)
        buy_cap(page)
        page.shot(os.path.join(out, 'web-bought.png'))
        check(browser.wait_for('Module.roomieSaving && !Module.roomieSaving.busy', 10),
              'the purchase is written to IndexedDB')
        load(browser, page, None, 'reload')
        prefs = page.prefs()
        check(prefs.get('coinsCount') == 40, 'the coins survive a reload (%s)' % prefs.get('coinsCount'))
        check(prefs.get('isProductBought_head.cap') == 1 and prefs.get('isProductApplied_head.cap') == 1,
              'the cap is still bought and worn after a reload')
        shown = page.get('MainController:MainController', 'coinsText.text')
        check(shown == '40', 'the room shows 40 coins after a reload (%s)' % shown)
        worn = page.shot(os.path.join(out, 'web-reloaded.png'))
        print('red pixels on the head: %d bare, %d after the reload' % (red_on_head(bare), red_on_head(worn)))
        check(red_on_head(worn) > max(1000, 4 * red_on_head(bare)), 'the red cap is on the head after a reload')
        errors = browser.errors()
        for e in errors:
            print('  ' + e)
        check(not errors, 'no error in the browser console (%d)' % len(errors))
    finally:
        with open(os.path.join(out, 'console.log'), 'w') as f:
            f.write('\n'.join(browser.console_lines()) + '\n')
        browser.close()
        server.close()
    print('screenshots and the page console in ' + out)
    print('%d failed' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
